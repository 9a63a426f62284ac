// Chapters 4 and 5: loads and internal forces, creep and shrinkage.
#include "report_doc.h"

#include <string>

namespace velmora {

namespace {

// Prints one row per point load, with position and permanent and variable force. The three widths,
// the three headings and the three cells of a row belong together, so a new column has to be added
// in each place.
void WritePointLoadTable(TReportContext& ctx, const TInput& in) {
    // Without point loads there is no table, and the tables after it take the lower numbers.
    if (in.LoadCount <= 0) {
        return;
    }
    BeginCaptionedTable(ctx, "Koncentrirane sile", {40, 40, 40},
                        {"a [m]", "$G_{k}$ [kN]", "$Q_{k}$ [kN]"});
    // The guard above tests LoadCount, but the rows are bounded by PointLoadRowCount, so that
    // helper decides how far in.Loads is read.
    for (int j = 0; j < PointLoadRowCount(in); ++j) {
        const TPointLoad& f = in.Loads[j];
        AddRow(ctx, {Fmt2(f.A), Fmt1(f.Gk), Fmt1(f.Qk)});
    }
    EndTable(ctx);
}

void WriteForcesAlongBeam(TReportContext& ctx, const TResults& res) {
    BeginCaptionedTable(ctx, "Rezne sile uzduž nosača", {20, 26, 26, 26, 26, 26, 26},
                        {"x [m]", "$M_{g1}$ [kNm]", "$M_{qp}$ [kNm]", "$M_{f}$ [kNm]",
                         "$M_{k}$ [kNm]", "$M_{Ed}$ [kNm]", "$V_{Ed}$ [kN]"});
    // Every fourth station is printed: 0, 4, 8 and so on. The last station gets a row only when
    // StationCount - 1 is a multiple of 4, and the critical section may fall between two rows,
    // which is why WriteLoads prints its values separately.
    for (int i = 0; i < StationCount; i += 4) {
        AddRow(ctx, {Fmt2(res.X[i] / 1000), FmtKNm(res.Mg1[i]), FmtKNm(res.Mqp[i]),
                     FmtKNm(res.Mf[i]), FmtKNm(res.Mk[i]), FmtKNm(res.MEd[i]), FmtKN(res.VEd[i])});
    }
    EndTable(ctx);
}

} // namespace

void WriteLoads(TReportContext& ctx, const TInput& in, const TResults& res) {
    // This index is used for every array read at the critical section below, so the moments and
    // the printed x belong to the same station.
    const int c = StationIndex(res.ICrit);
    Heading1(ctx, "4. Opterećenja i rezne sile");
    Heading2(ctx, "4.1 Karakteristična opterećenja");
    // The area is held in mm² and the factor 1e-6 turns it into m²: 350000 mm² becomes 0.35 m²,
    // which at 25 kN/m³ gives 8.75 kN/m. The product itself comes from res and is not recomputed
    // here.
    AddEq(ctx, R"(g_{1}=\gamma_{b}\cdot A_{c,st}=)" + Fmt1(in.GammaCon) + R"(\cdot )" +
                   Fmt4(res.AcSt * 1e-6) + "=" + Fmt2(res.G1) + R"(\text{ kN/m})");
    AddEq(ctx, R"(\Delta g=)" + Fmt2(in.DG) + R"(\text{ kN/m},\;q_{k}=)" + Fmt2(in.QK) +
                   R"(\text{ kN/m},\;\psi_{0}=)" + Fmt2(in.Psi0) + R"(,\;\psi_{1}=)" +
                   Fmt2(in.Psi1) + R"(,\;\psi_{2}=)" + Fmt2(in.Psi2));
    WritePointLoadTable(ctx, in);

    Heading2(ctx, "4.2 Rezne sile proste grede");
    AddEq(ctx, R"(M_{q}(x)=\frac{q\cdot x\cdot (L-x)}{2},\;\;V_{q}(x)=q\cdot \p{\frac{L}{2}-x})");
    // The two branches meet at x = a, where the subtracted term is zero. With F = 100, L = 10 and
    // a = 4 both give 240 at x = 4, and the second gives 600 - 600 = 0 at the right support.
    AddEq(ctx, R"(M_{F}(x)=\frac{F\cdot (L-a)\cdot x}{L}\;\;(x<a),\;\;)"
               R"(M_{F}(x)=\frac{F\cdot (L-a)\cdot x}{L}-F\cdot (x-a)\;\;(x\ge a))");

    Heading2(ctx, "4.3 Kombinacije djelovanja");
    AddEq(ctx, R"(M_{Ed}=\gamma_{G}\cdot M_{G}+\gamma_{Q}\cdot M_{Q},\;\;\gamma_{G}=)" +
                   Fmt2(in.GamG) + R"(,\;\gamma_{Q}=)" + Fmt2(in.GamQ));
    // With M_G = 500, M_Q = 200, psi1 = 0.5 and psi2 = 0.3 the three combinations give 700, 600
    // and 560. Psi0, printed in 4.1, does not enter them.
    AddEq(ctx, R"(M_{k}=M_{G}+M_{Q},\;\;M_{f}=M_{G}+\psi_{1}\cdot M_{Q},\;\;)"
               R"(M_{qp}=M_{G}+\psi_{2}\cdot M_{Q})");
    AddPar(ctx, "Kritični presjek za savijanje je na x = " + Fmt2(res.X[c] / 1000) + " m:");
    // MG and MQ are the unfactored moments and MEd is the stored result, so the factors are
    // applied in the printed text alone. Rounding of the operands can make the last digit differ
    // from a hand calculation.
    AddEq(ctx, "M_{Ed}=" + Fmt2(in.GamG) + R"(\cdot )" + FmtKNm(res.MG[c]) + "+" + Fmt2(in.GamQ) +
                   R"(\cdot )" + FmtKNm(res.MQ[c]) + "=" + FmtKNm(res.MEd[c]) + R"(\text{ kNm})");
    AddEq(ctx, "M_{k}=" + FmtKNm(res.Mk[c]) + R"(\text{ kNm},\;M_{f}=)" + FmtKNm(res.Mf[c]) +
                   R"(\text{ kNm},\;M_{qp}=)" + FmtKNm(res.Mqp[c]) + R"(\text{ kNm})");
    AddFigure(ctx, 2, "Dijagrami momenata savijanja i poprečnih sila", in, res, 160);
    WriteForcesAlongBeam(ctx, res);
}

// Prints the chain behind the creep coefficient and then the one behind shrinkage, in the order in
// which each value is needed by the next. The results are read from res; the loading duration is
// the one quantity derived here.
void WriteCreepShrinkage(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading1(ctx, "5. Puzanje i skupljanje betona");
    Heading2(ctx, "5.1 Koeficijent puzanja (dodatak B)");
    AddEq(ctx, R"(t_{0,adj}=t_{0}\cdot \p{\frac{9}{2+t_{0}^{1,2}}+1}^{\alpha}=)" + Fmt2(res.T0Adj) +
                   R"(\text{ dana})");
    // (B.3a) for fcm <= 35, (B.3b) with the factors alpha1..alpha3 above; the same choice sets
    // betaH below.
    const bool lowStrength = res.Fcm <= 35;
    // A strength of exactly 35 takes the short form. At that value the alpha factors would all be
    // 1, so the two forms agree at the boundary.
    if (lowStrength) {
        AddEq(ctx, R"(\phi_{RH}=1+\frac{1-RH/100}{0,1\cdot h_{0}^{1/3}}=)" + Fmt3(res.PhiRH));
    } else {
        // The ratio is below 1 in this branch, so the factors reduce the result. For fcm = 50 it
        // is 0.7, and the factors are about 0.779, 0.931 and 0.837.
        AddEq(ctx, R"(\alpha_{1}=\p{\frac{35}{f_{cm}}}^{0,7}=)" + Fmt3(res.Alpha1) +
                       R"(,\;\alpha_{2}=\p{\frac{35}{f_{cm}}}^{0,2}=)" + Fmt3(res.Alpha2) +
                       R"(,\;\alpha_{3}=\p{\frac{35}{f_{cm}}}^{0,5}=)" + Fmt3(res.Alpha3));
        AddEq(ctx, R"(\phi_{RH}=\b{1+\frac{1-RH/100}{0,1\cdot h_{0}^{1/3}}\cdot \alpha_{1}})"
                   R"(\cdot \alpha_{2}=\b{1+\frac{1-)" +
                       Fmt0(in.RH) + R"(/100}{0,1\cdot )" + Fmt1(res.H0) + R"(^{1/3}}\cdot )" +
                       Fmt3(res.Alpha1) + R"(}\cdot )" + Fmt3(res.Alpha2) + "=" + Fmt3(res.PhiRH));
    }
    AddEq(ctx, R"(\beta(f_{cm})=\frac{16,8}{\sqrt{f_{cm}}}=)" + Fmt3(res.BetaFcm) +
                   R"(,\;\;\beta(t_{0})=\frac{1}{0,1+t_{0,adj}^{0,2}}=)" + Fmt3(res.BetaT0));
    AddEq(ctx, R"(\phi_{0}=\phi_{RH}\cdot \beta(f_{cm})\cdot \beta(t_{0})=)" + Fmt3(res.PhiRH) +
                   R"(\cdot )" + Fmt3(res.BetaFcm) + R"(\cdot )" + Fmt3(res.BetaT0) + "=" +
                   Fmt3(res.Phi0));
    if (lowStrength) {
        // (B.8a): no alpha3 for fcm <= 35, as computed.
        AddEq(ctx, R"(\beta_{H}=1,5\cdot \b{1+(0,012\cdot RH)^{18}}\cdot h_{0}+250=)" +
                       Fmt0(res.BetaH) + R"(\;\;(\le 1500))");
    } else {
        // Alpha3 scales both the constant term and the upper limit: with 0.837 they become about
        // 209 and 1255.
        AddEq(ctx, R"(\beta_{H}=1,5\cdot \b{1+(0,012\cdot RH)^{18}}\cdot h_{0}+250\cdot )"
                   R"(\alpha_{3}=)" +
                       Fmt0(res.BetaH) + R"(\;\;(\le 1500\cdot \alpha_{3}))");
    }
    // The duration counts from the real loading age T0, not from the adjusted age, which enters
    // through beta(t0) alone. An end time of 18250 days and loading at 28 days give 18222.
    const double duration = in.TInf - in.T0;
    AddEq(ctx, R"(\beta_{c}(t,t_{0})=\p{\frac{t-t_{0}}{\beta_{H}+t-t_{0}}}^{0,3}=\p{\frac{)" +
                   Fmt0(duration) + "}{" + Fmt0(res.BetaH) + "+" + Fmt0(duration) +
                   "}}^{0,3}=" + Fmt3(res.BetaC));
    AddEq(ctx, R"(\phi(t,t_{0})=\phi_{0}\cdot \beta_{c}(t,t_{0})=)" + Fmt3(res.Phi0) + R"(\cdot )" +
                   Fmt3(res.BetaC) + "=" + Fmt3(res.Phi));

    Heading2(ctx, "5.2 Skupljanje (3.1.4 i dodatak B.2)");
    AddEq(ctx, R"(\beta_{RH}=1,55\cdot \b{1-\p{\frac{RH}{100}}^{3}}=)" + Fmt3(res.BetaRH));
    AddEq(ctx, R"(\epsilon_{cd,0}=0,85\cdot \b{(220+110\cdot \alpha_{ds1})\cdot \text{exp})"
               R"(\p{-\alpha_{ds2}\cdot \frac{f_{cm}}{10}}}\cdot 10^{-6}\cdot \beta_{RH}=)" +
                   FmtS3(res.EpsCd0));
    AddEq(ctx, R"(\beta_{ds}(t,t_{s})=\frac{t-t_{s}}{(t-t_{s})+0,04\cdot \sqrt{h_{0}^{3}}}=)" +
                   Fmt3(res.BetaDs) + R"(,\;k_{h}=)" + Fmt3(res.Kh));
    AddEq(ctx,
          R"(\epsilon_{cd}(t)=\beta_{ds}\cdot k_{h}\cdot \epsilon_{cd,0}=)" + FmtS3(res.EpsCd));
    AddEq(ctx, R"(\epsilon_{ca}(\infty)=2,5\cdot (f_{ck}-10)\cdot 10^{-6}=)" + FmtS3(res.EpsCaInf) +
                   R"(,\;\beta_{as}(t)=1-\text{exp}\p{-0,2\cdot \sqrt{t}}=)" + Fmt3(res.BetaAs));
    // The drying part already contains its time factor from the line for epsilon_cd, so just the
    // autogenous part is multiplied by one here.
    AddEq(ctx, R"(\epsilon_{cs}(t)=\epsilon_{cd}+\beta_{as}\cdot \epsilon_{ca}(\infty)=)" +
                   FmtS3(res.EpsCs));
    AddPar(ctx, "Skupljanje nakon unosa sile (vrijednost ostvarena do $t_{0}$ se oduzima):");
    // This difference, not the total shrinkage, is the strain that appears in the loss formula of
    // chapter 6 and the shrinkage curvature of chapter 10.
    AddEq(ctx, R"(\Delta \epsilon_{cs}=\epsilon_{cs}(t)-\epsilon_{cs}(t_{0})=)" + FmtS3(res.EpsCs) +
                   "-" + FmtS3(res.EpsCsT0) + "=" + FmtS3(res.DEpsCs));
}

} // namespace velmora
