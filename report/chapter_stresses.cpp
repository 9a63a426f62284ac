// Chapters 7 and 8: service stresses at the critical section and along the beam, and the
// bending resistance at the decisive section.
#include "report_doc.h"
#include "uDocx.h"

#include <string>

namespace velmora {

namespace {

// One load stage at station i: the substitution for the top edge over two lines, then the
// bottom edge. k selects the force factor (0 r_sup, 1 r_inf), s the stage.
void WriteSectionStresses(TReportContext& ctx, std::string_view title, const TResults& res, int i,
                          double r, double dM, double P, int k, int s) {
    // Eccentricity of the tendons from the net centroid. Both depths run from the top edge, so e
    // is positive when the tendons lie below the centroid: Dp 900 and Yn 500 give e = 400.
    const double e = res.Dp[i] - res.Yn[i];
    // P arrives in N and is printed in kN, so the formula text carries a factor 10^3 to stay
    // consistent with mm² and MPa.
    const double rP = r * P / 1000;
    AddBold(ctx, title);
    // At the top edge y is 0, so the lever arm y-y_n becomes -Yn. With positive e, the minus
    // before the fraction and the negative arm make the eccentric term tensile, against the
    // uniform compression of the first term.
    AddEq(ctx, R"(\sigma_{g}=-\frac{)" + Fmt0(rP) + R"(\cdot 10^{3}}{)" + Fmt0(res.An[i]) +
                   R"(}-\frac{)" + Fmt0(rP) + R"(\cdot 10^{3}\cdot )" + Fmt1(e) + R"(\cdot )" +
                   FmtSigned(1, -res.Yn[i]) + "}{" + FmtS4(res.In[i]) + "}");
    // The self-weight moment uses net properties (Yn, In), the added moment ideal ones (Yi, Ii).
    // The result is not computed from the printed terms: it is read from SigTop[s][k][i], so the
    // caller must pass r, dM and P that belong to the same s and k, or the substitution and its
    // result will disagree.
    AddEq(ctx, R"(\;\;\;\;+\frac{)" + FmtKNm(res.Mg1[i]) + R"(\cdot 10^{6}\cdot )" +
                   FmtSigned(1, -res.Yn[i]) + "}{" + FmtS4(res.In[i]) + R"(}+\frac{)" + FmtKNm(dM) +
                   R"(\cdot 10^{6}\cdot )" + FmtSigned(1, -res.Yi[i]) + "}{" + FmtS4(res.Ii[i]) +
                   "}=" + Fmt2(res.SigTop[s][k][i]) + R"(\text{ MPa})");
    AddEq(ctx, R"(\sigma_{d}=)" + Fmt2(res.SigBot[s][k][i]) + R"(\text{ MPa})");
}

// Expects the stress arrays already filled for every stage and factor pair listed in stageFactor.
// The order of those pairs must match the header columns, because cells are appended in that
// order.
void WriteStressesAlongBeam(TReportContext& ctx, const TResults& res) {
    BeginCaptionedTable(ctx, "Naprezanja uzduž nosača [MPa], gornji / donji rub",
                        {20, 36, 36, 36, 36},
                        {"x [m]", "Unos sile ($r_{sup}$)", "Karakt. ($r_{inf}$)",
                         "Česta ($r_{inf}$)", "Nazovistalna ($r_{inf}$)"});
    // Transfer with r_sup, the three service combinations with r_inf.
    constexpr int stageFactor[4][2] = {{0, 0}, {1, 1}, {2, 1}, {3, 1}};
    // Prints every fourth station (0, 4, 8, ...), which keeps the table short. The last station
    // appears only when StationCount - 1 is divisible by 4.
    for (int i = 0; i < StationCount; i += 4) {
        std::vector<std::string> row = {Fmt2(res.X[i] / 1000)};
        for (const auto& [s, k] : stageFactor) {
            row.push_back(Fmt2(res.SigTop[s][k][i]) + " / " + Fmt2(res.SigBot[s][k][i]));
        }
        AddRow(ctx, row);
    }
    EndTable(ctx);
}

// Lists the internal forces of the ultimate state held in res.Uls, the same state from which
// WriteBending prints x and M_Rd. Forces are divided by 1000 from N to kN, and strains multiplied
// by 1000 to per mille.
void WriteUlsForces(TReportContext& ctx, const TInput& in, const TResults& res) {
    const TUlsState& U = res.Uls;
    BeginCaptionedTable(
        ctx, "Sile u presjeku pri slomu", {55, 28, 28, 30, 25},
        {"Element", "$d_{i}$ [mm]", "$\\epsilon$ [$\\permil$]", "$\\sigma$ [MPa]", "Sila [kN]"});
    // Compression forces are shown with their sign reversed.
    AddRow(ctx, {"Beton (tlak), težište na $z_{c}$", Fmt1(U.Zc), "-", Fmt2(res.Eta * res.Fcd),
                 Fmt1(-U.Fc / 1000)});
    if (in.As2 > 0) {
        AddRow(ctx, {"Tlačna armatura $A_{s2}$", Fmt1(in.YAs2), "-", "-", Fmt1(-U.Fs2 / 1000)});
    }
    // YAs1 is measured from the bottom edge, while the column shows depth from the top, hence H -
    // YAs1: H 1000 and YAs1 50 print 950. YAs2 above is already a depth from the top.
    if (in.As1 > 0) {
        AddRow(ctx, {"Vlačna armatura $A_{s1}$", Fmt1(in.H - in.YAs1), Fmt2(U.EpsS1 * 1000),
                     Fmt1(U.SigS1), Fmt1(U.Fs1 / 1000)});
    }
    // k is the one-based number shown to the reader; the arrays are zero-based, hence k - 1.
    // Skipped empty rows keep their number, so with strands only in rows 1 and 3 the table shows
    // tendons 1 and 3.
    for (int k = 1; k <= TendonRowCount(in); ++k) {
        if (in.Tendons[k - 1].Strands <= 0) {
            continue;
        }
        AddRow(ctx, {"Natega " + FmtI(k), Fmt1(U.D[k - 1]), Fmt2(U.EpsP[k - 1] * 1000),
                     Fmt1(U.SigP[k - 1]), Fmt1(U.Fp[k - 1] / 1000)});
    }
    EndTable(ctx);
}

} // namespace

void WriteStresses(TReportContext& ctx, const TInput& in, const TResults& res) {
    const int c = StationIndex(res.ICrit);
    Heading1(ctx, "7. Naprezanja u betonu (granično stanje uporabljivosti)");
    Heading2(ctx, "7.1 Izraz za naprezanje");
    AddPar(ctx, "Sila prednapinjanja i moment od vlastite težine djeluju na neto presjek, a "
                "dodatni momenti na idealni presjek. Vlak je pozitivan, tlak negativan, a y se "
                "mjeri od gornjeg ruba.");
    AddEq(ctx,
          R"(\sigma(y)=-\frac{r\cdot P}{A_{n}}-\frac{r\cdot P\cdot e_{n}\cdot (y-y_{n})}{I_{n}})"
          R"(+\frac{M_{g1}\cdot (y-y_{n})}{I_{n}}+\frac{\Delta M\cdot (y-y_{i})}{I_{i}})");
    AddPar(ctx, "Računa se s obje karakteristične vrijednosti sile (5.10.9): "
                "$P_{k,sup}=r_{sup}\\cdot P_{m}$ i $P_{k,inf}=r_{inf}\\cdot P_{m}$, a mjerodavna "
                "je nepovoljnija.");

    Heading2(ctx, "7.2 Naprezanja u kritičnom presjeku");
    AddPar(ctx, "Presjek x = " + Fmt2(res.X[c] / 1000) +
                    " m. Primjer uvrštavanja za gornji rub ($y-y_{n}=-y_{n}$), a za donji rub "
                    "vrijedi isti izraz uz $y=h$:");
    // At transfer no moment beyond self-weight acts, so dM is 0 and the ideal-section term is
    // printed with a zero moment. The force is the initial Pm0Eff, with indices k = 0 and s = 0.
    WriteSectionStresses(ctx, "Unos sile, $r_{sup}$ = " + Fmt2(in.RSup), res, c, in.RSup, 0,
                         res.Pm0Eff[c], 0, 0);
    // Mk contains the self-weight moment, which the net-section term already covers; subtracting
    // Mg1 avoids counting it twice. For example, Mk 900 and Mg1 300 leave 600 for the ideal
    // section. The next two calls do the same with Mf and Mqp, and only the stage index changes.
    WriteSectionStresses(ctx, "Karakteristična kombinacija, $r_{inf}$ = " + Fmt2(in.RInf), res, c,
                         in.RInf, res.Mk[c] - res.Mg1[c], res.PmInfEff[c], 1, 1);
    WriteSectionStresses(ctx, "Česta kombinacija, $r_{inf}$ = " + Fmt2(in.RInf), res, c, in.RInf,
                         res.Mf[c] - res.Mg1[c], res.PmInfEff[c], 1, 2);
    WriteSectionStresses(ctx, "Nazovistalna kombinacija, $r_{inf}$ = " + Fmt2(in.RInf), res, c,
                         in.RInf, res.Mqp[c] - res.Mg1[c], res.PmInfEff[c], 1, 3);
    AddFigure(ctx, 4, "Dijagrami naprezanja u kritičnom presjeku", in, res, 160);

    Heading2(ctx, "7.3 Granične vrijednosti");
    AddEq(ctx, R"(\sigma_{c}(t_{0})\le k_{6}\cdot f_{ck}(t_{0})=)" + Fmt2(in.K6) + R"(\cdot )" +
                   Fmt2(res.FckT0) + "=" + Fmt2(in.K6 * res.FckT0) +
                   R"(\text{ MPa},\;\;\sigma_{ct}(t_{0})\le f_{ctm}(t_{0})=)" + Fmt2(res.FctmT0) +
                   R"(\text{ MPa})");
    // The factors 0.6 and 0.45 stand both in the formula text and in the arithmetic, so a change
    // must be made in both. Fck 40 gives limits of 24 and 18 MPa.
    AddEq(ctx, R"(\sigma_{c,k}\le 0,6\cdot f_{ck}=)" + Fmt2(0.6 * in.Fck) +
                   R"(\text{ MPa},\;\;\sigma_{c,qp}\le 0,45\cdot f_{ck}=)" + Fmt2(0.45 * in.Fck) +
                   R"(\text{ MPa})");
    AddEq(ctx,
          R"(\sigma_{p,k}=\frac{P_{m\infty}}{A_{p}}+\alpha_{p}\cdot \frac{(M_{k}-M_{g1})\cdot )"
          R"(z_{i}}{I_{i}}=)" +
              Fmt1(res.SigPkMax) + R"(\text{ MPa})" +
              Le(res, check_row::TendonStressCharacteristic) + R"(0,75\cdot f_{pk}=)" +
              Fmt1(0.75 * in.Fpk) + R"(\text{ MPa})");
    WriteStressesAlongBeam(ctx, res);
}

void WriteBending(TReportContext& ctx, const TInput& in, const TResults& res) {
    // The bending section has its own station index, which may differ from the critical section
    // used for stresses; every per-station value in this chapter must be read at u.
    const int u = StationIndex(res.IUls);
    const TUlsState& U = res.Uls;
    Heading1(ctx, "8. Granično stanje nosivosti – savijanje (6.1)");
    AddPar(ctx, "Primijenjen je pravokutni dijagram naprezanja betona i ravninski zakon "
                "deformacija. Čelik natega i meka armatura imaju bilinearni dijagram s vodoravnom "
                "granom. Mjerodavni presjek je x = " +
                    Fmt2(res.X[u] / 1000) + " m.");
    AddEq(ctx, R"(\lambda=)" + Fmt2(res.Lambda) + R"(,\;\eta=)" + Fmt2(res.Eta) +
                   R"(,\;\epsilon_{cu3}=)" + Fmt2(res.EpsCu3 * 1000) + R"(\permil)");
    AddPar(ctx, "Početna deformacija natega od sile u beskonačnosti ($\\gamma_{P}$ = 1,0):");
    // The force is printed in kN with 10^3, but the quotient uses the unrounded value in N. For
    // example, 3,000,000 N over 2000 mm² times 195,000 MPa is 0.00769, printed as 7.69 per mille.
    AddEq(ctx,
          R"(\epsilon_{p0}=\frac{P_{m\infty}}{A_{p}\cdot E_{p}}=\frac{)" + FmtKN(res.PmInfEff[u]) +
              R"(\cdot 10^{3}}{)" + Fmt0(res.Ap) + R"(\cdot )" + Fmt0(in.Ep) + "}=" +
              Fmt2(Quotient(res.PmInfEff[u], res.Ap * in.Ep, "epsilon_p0") * 1000) + R"(\permil)");
    AddPar(ctx, "Deformacija i naprezanje na dubini $d_{i}$, uz položaj neutralne osi x iz uvjeta "
                "ravnoteže:");
    AddEq(ctx, R"(\epsilon_{pi}=\epsilon_{p0}+\epsilon_{cu3}\cdot \frac{d_{i}-x}{x},\;\;)"
               R"(\sigma_{pi}=\text{min}\p{E_{p}\cdot \epsilon_{pi};\;f_{pd}})");
    AddEq(ctx, R"(\eta\cdot f_{cd}\cdot A_{c}(\lambda\cdot x)+F_{s2}=\sum_{i}{F_{pi}}+F_{s1})");
    AddEq(ctx, "x=" + Fmt1(U.X) + R"(\text{ mm},\;\;\lambda\cdot x=)" + Fmt1(res.Lambda * U.X) +
                   R"(\text{ mm},\;\;\frac{x}{d_{p}}=)" + Fmt3(Quotient(U.X, res.Dp[u], "x/d_p")));
    WriteUlsForces(ctx, in, res);
    AddPar(ctx, "Moment nosivosti je zbroj momenata svih sila oko gornjeg ruba:");
    // The formula treats F_s2 and F_c as magnitudes and subtracts them, whereas U stores
    // compression as negative, which is why the force table reverses those signs. Since the axial
    // forces balance, the sum would be the same about another axis.
    AddEq(ctx, R"(M_{Rd}=\sum_{i}{F_{pi}\cdot d_{i}}+F_{s1}\cdot d_{s1}-F_{s2}\cdot d_{s2}-F_{c})"
               R"(\cdot z_{c}=)" +
                   FmtKNm(U.MRd) + R"(\text{ kNm})");
    AddEq(ctx, "M_{Ed}=" + FmtKNm(res.MEd[u]) + R"(\text{ kNm})" + Le(res, check_row::Bending) +
                   "M_{Rd}=" + FmtKNm(U.MRd) + R"(\text{ kNm},\;\;\frac{M_{Ed}}{M_{Rd}}=)" +
                   Fmt3(Quotient(res.MEd[u], U.MRd, "M_Ed/M_Rd")));
    AddFigure(ctx, 5, "Stanje deformacija i sile pri slomu", in, res, 160);
    AddPar(ctx, "Sprječavanje krtog loma (5.10.1(6), metoda E): pukotine se moraju pojaviti prije "
                "sloma. Moment pojave pukotina računa se s gornjom vrijednošću sile:");
    // The bracket is the tensile strength plus the prestress compression at the bottom edge, and
    // I_n/y_d turns that stress into a moment. A larger force raises M_cr, so r_sup gives the more
    // demanding value.
    AddEq(ctx, R"(M_{cr}=\b{f_{ctm}+\frac{r_{sup}\cdot P_{m\infty}}{A_{n}}+\frac{r_{sup}\cdot )"
               R"(P_{m\infty}\cdot e_{n}\cdot y_{d}}{I_{n}}}\cdot \frac{I_{n}}{y_{d}}=)" +
                   FmtKNm(res.Mcr) + R"(\text{ kNm})");
    // The figure number selects the drawing and its file name in AddFigure; it is not a running
    // count within the chapter.
    AddFigure(ctx, 7, "Računske vrijednosti i otpornosti uzduž nosača", in, res, 160);
}

} // namespace velmora
