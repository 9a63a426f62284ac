// Chapter 6: the prestress force, its immediate losses for either kind of beam, the
// time-dependent losses at the critical section and the force along the beam.
#include "report_doc.h"
#include "uText.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace {

// The same duration is written out as text in WriteRelaxationLoss, so a change here needs the
// sentence there changed too.
constexpr double RelaxationHours = 500000; // long-term relaxation, 3.3.2(8)

// σ_c,QP is compression positive: the word follows the sign of the value as printed.
std::string SigmaCQpText(double sigma) {
    // The sign is read from the formatted text rather than from sigma, so the word and the printed
    // number cannot disagree after rounding. A value printed as -1.25 is labelled as tension
    // (vlak), one without a minus as compression (tlak).
    const std::string value = Fmt2(sigma);
    return value + (value.front() == '-' ? R"(\text{ MPa – vlak})" : R"(\text{ MPa – tlak})");
}

// Cable profile, friction (5.10.5.2), wedge draw-in and elastic shortening (5.10.5.1).
void WritePostTensionedLosses(TReportContext& ctx, const TInput& in, const TResults& res, int c) {
    // Sections 6.2 to 6.5 here reuse numbers that WritePretensionedLosses also prints. That works
    // because WritePrestress calls just one of the two for a beam.
    Heading2(ctx, "6.2 Trasa natega");
    AddPar(ctx, "Trasa rezultante je parabola po duljini nosača $L_{u}$ = " + Fmt0(res.Lu) +
                    " mm, sa strijelom $f$ = " + Fmt1(res.Sag) +
                    " mm (s je udaljenost od lijevog kraja nosača):");
    // The fraction is 0 at both ends and 1 at the middle, so the profile runs from y_k through y_s
    // back to y_k. The angle grows linearly with s, and at s = L_u/2 it becomes the 4f/L_u of the
    // next equation: a sag of 400 mm over 20000 mm gives 0.08 rad.
    AddEq(ctx, R"(y(s)=y_{k}+(y_{s}-y_{k})\cdot \frac{4\cdot s\cdot (L_{u}-s)}{L_{u}^{2}},\;\;)"
               R"(\theta(s)=\frac{8\cdot f\cdot s}{L_{u}^{2}})");
    AddEq(ctx, R"(\theta_{sred}=\frac{4\cdot f}{L_{u}}=)" + Fmt4(res.ThetaMid) + R"(\text{ rad})");

    Heading2(ctx, "6.3 Gubici od trenja (5.10.5.2)");
    // Because the angle is linear in s, curvature and wobble merge into one constant c. With f =
    // 400 mm, L_u = 20000 mm, k = 0.005 per metre and mu = 0.19 it is 0.19·(8e-6 + 5e-6) = 2.47e-6
    // per mm.
    AddEq(
        ctx,
        R"(P_{\mu}(s)=P_{max}\cdot e^{-\mu\cdot \p{\theta+k\cdot s}}=P_{max}\cdot e^{-c\cdot s})");
    // The wobble factor is typed per metre.
    AddEq(ctx, R"(c=\mu\cdot \p{\frac{8\cdot f}{L_{u}^{2}}+k}=)" + Fmt3(in.Mu) +
                   R"(\cdot \p{\frac{8\cdot )" + Fmt1(res.Sag) + "}{" + Fmt0(res.Lu) +
                   R"(^{2}}+\frac{)" + Fmt4(in.KW) + "}{1000}}=" + FmtS4(res.CFric) +
                   R"(\text{ 1/mm})");
    if (StressingEnds(in) == TStressingEnds::BothEnds) {
        AddPar(ctx, "Napinjanje se provodi s oba kraja, pa je s najviše $L_{u}$/2.");
    } else {
        AddPar(ctx, "Napinjanje se provodi s lijevog kraja.");
    }

    Heading2(ctx, "6.4 Gubici od uvlačenja klina");
    AddPar(ctx, "Duljina utjecaja $l_{s}$ određuje se iz uvjeta da je površina između krivulje "
                "sile prije i poslije uvlačenja jednaka umnošku uvlačenja i krutosti:");
    // The factor 2 stands for the mirrored friction curve: after the draw-in the force lies as far
    // below P(l_s) as it lay above it before, and the two curves meet at l_s.
    AddEq(ctx, R"(\int_{0}^{l_{s}}{2\cdot \b{P_{\mu}(s)-P_{\mu}(l_{s})}\,ds}=\Delta_{s}\cdot E_{p})"
               R"(\cdot A_{p})");
    // The right-hand side is multiplied out here from the slip, the modulus and the area: 6 ·
    // 195000 · 1500 = 1.755e9 Nmm.
    AddEq(ctx, R"(\Delta_{s}\cdot E_{p}\cdot A_{p}=)" + Fmt1(in.Slip) + R"(\cdot )" + Fmt0(in.Ep) +
                   R"(\cdot )" + Fmt0(res.Ap) + "=" + FmtS4(in.Slip * in.Ep * res.Ap) +
                   R"(\text{ Nmm})");
    // The approximation treats the friction curve as a straight line, which turns the area into
    // P_max·c·l_s² and gives the square root. The exact length is printed beside it as the
    // comparison.
    AddEq(ctx, R"(l_{s}\approx \sqrt{\frac{\Delta_{s}\cdot E_{p}\cdot A_{p}}{P_{max}\cdot c}}=)" +
                   Fmt0(res.LsApprox) + R"(\text{ mm – približno},\;\;l_{s}=)" + Fmt0(res.Ls) +
                   R"(\text{ mm – točno rješenje})");

    Heading2(ctx, "6.5 Elastično skraćenje betona (5.10.5.1)");
    // The factor j reflects tendons stressed one after another. One tendon gives j = 0 and so no
    // loss in this formula, while four give 3/8 = 0.375.
    AddEq(ctx,
          R"(\Delta P_{el}=A_{p}\cdot E_{p}\cdot j\cdot \frac{\Delta \sigma_{c}}{E_{cm}(t_{0})})"
          R"(,\;\;j=\frac{n-1}{2\cdot n}=)" +
              Fmt3(res.JEl) + R"(,\;\;n=)" + FmtI(res.NTendons));
    AddEq(ctx, R"(\Delta \sigma_{c}=\frac{P}{A_{n}}+\frac{P\cdot e_{n}^{2}}{I_{n}})"
               R"(-\frac{M_{g1}\cdot e_{n}}{I_{n}})");
    // This line and the force table read Pm0Eff, whereas the time-dependent losses start from Pm0.
    // Keep the two arrays apart when changing either place.
    AddEq(ctx, "P_{m0}=P-\\Delta P_{el}=" + FmtKN(res.P[c]) + "-" + FmtKN(res.DPEl[c]) + "=" +
                   FmtKN(res.Pm0Eff[c]) + R"(\text{ kN}\;\;(x=)" + Fmt2(res.X[c] / 1000) +
                   R"(\text{ m}))");
}

// Losses on the bed, elastic shortening at transfer, transmission and anchorage (8.10.2).
void WritePretensionedLosses(TReportContext& ctx, const TInput& in, const TResults& res, int c) {
    // The bed losses are printed as stresses and turned into the force P_i at the end. Elastic
    // shortening, transmission and anchorage follow from that force and the concrete properties.
    Heading2(ctx, "6.2 Gubici u stazi prije unosa sile");
    // The bed length is typed in m and shown in mm.
    AddEq(ctx, R"(\Delta \sigma_{sl}=\frac{\Delta_{s}\cdot E_{p}}{L_{st}}=\frac{)" +
                   Fmt1(in.BedSlip) + R"(\cdot )" + Fmt0(in.Ep) + "}{" + Fmt0(in.LBed * 1000) +
                   "}=" + Fmt1(res.DSigSl) + R"(\text{ MPa})");
    // The relaxation on the bed is computed for at least one hour.
    AddEq(ctx, R"(\Delta \sigma_{r}=\sigma_{p0}\cdot )" + RelaxationText(RelaxationClass(in)) +
                   "=" + Fmt1(res.DSigR) + R"(\text{ MPa}\;\;(t=)" + Fmt0(std::max(in.TBed, 1.0)) +
                   R"(\text{ h}))");
    // The factor 0.5 and the expansion coefficient 10^-5 are fixed text, not inputs. For a modulus
    // of 195000 and a difference of 20 degrees the result is 19.5 MPa.
    AddEq(ctx, R"(\Delta \sigma_{\theta}=0,5\cdot E_{p}\cdot \alpha_{c}\cdot \Delta T=0,5\cdot )" +
                   Fmt0(in.Ep) + R"(\cdot 10^{-5}\cdot )" + Fmt1(in.DTherm) + "=" +
                   Fmt1(res.DSigTheta) + R"(\text{ MPa})");
    // The three losses are subtracted as stresses before the area is applied: (1400 - 6 - 30 -
    // 19.5) · 1500 gives about 2017 kN.
    AddEq(ctx, R"(P_{i}=A_{p}\cdot (\sigma_{p0}-\Delta \sigma_{sl}-\Delta \sigma_{r})"
               R"(-\Delta \sigma_{\theta})=)" +
                   FmtKN(res.Pi) + R"(\text{ kN})");

    Heading2(ctx, "6.3 Elastično skraćenje pri unosu sile");
    AddPar(ctx, "Iz uvjeta kompatibilnosti deformacija natege i betona u razini natege dobiva se:");
    // The force is released onto the net section (An, en, In), as computed.
    AddEq(ctx, R"(P_{m0}=\frac{P_{i}+A_{p}\cdot \alpha_{p}(t_{0})\cdot M_{g1}\cdot e_{n}/I_{n}})"
               R"({1+A_{p}\cdot \alpha_{p}(t_{0})\cdot \p{1/A_{n}+e_{n}^{2}/I_{n}}}=)" +
                   FmtKN(res.Pm0[c]) + R"(\text{ kN})");

    Heading2(ctx, "6.4 Duljina prijenosa i sidrenja (8.10.2)");
    AddEq(ctx, R"(f_{bpt}=\eta_{p1}\cdot \eta_{1}\cdot f_{ctd}(t_{0})=3,2\cdot 1,0\cdot )"
               R"(f_{ctd}(t_{0})=)" +
                   Fmt2(res.Fbpt) + R"(\text{ MPa})");
    // Alpha1 is an input and alpha2 a result. With 1.0, 0.19, a diameter of 12.5 mm, 1200 MPa and
    // a bond strength of 3.84 MPa, l_pt is about 742 mm, so the bounds printed next are about 594
    // and 891 mm.
    AddEq(ctx, R"(l_{pt}=\alpha_{1}\cdot \alpha_{2}\cdot \phi\cdot \frac{\sigma_{pm0}}{f_{bpt}}=)" +
                   Fmt2(in.Alfa1) + R"(\cdot )" + Fmt2(res.Alpha2P) + R"(\cdot )" + Fmt1(in.DiaS) +
                   R"(\cdot \frac{)" + Fmt1(res.SigPm0) + "}{" + Fmt2(res.Fbpt) +
                   "}=" + Fmt0(res.Lpt) + R"(\text{ mm})");
    AddEq(ctx, R"(l_{pt1}=0,8\cdot l_{pt}=)" + Fmt0(res.Lpt1) +
                   R"(\text{ mm},\;l_{pt2}=1,2\cdot l_{pt}=)" + Fmt0(res.Lpt2) + R"(\text{ mm})");
    // Anchorage uses the design tensile strength f_ctd, while f_bpt above uses its value at
    // release. The anchorage length starts from the longer bound l_pt2.
    AddEq(ctx, R"(f_{bpd}=\eta_{p2}\cdot \eta_{1}\cdot f_{ctd}=1,2\cdot 1,0\cdot )" +
                   Fmt2(res.Fctd) + "=" + Fmt2(res.Fbpd) +
                   R"(\text{ MPa},\;\;l_{bpd}=l_{pt2}+\alpha_{2}\cdot \phi\cdot )"
                   R"(\frac{\sigma_{pd}-\sigma_{pm\infty}}{f_{bpd}}=)" +
                   Fmt0(res.Lbpd) + R"(\text{ mm})");
}

// The long-term relaxation loss at the critical section.
void WriteRelaxationLoss(TReportContext& ctx, const TInput& in, const TResults& res, int c) {
    AddPar(ctx, "Gubitak od relaksacije prema izrazima (3.28)-(3.30), za t = 500 000 h:");
    if (Method(in) == TMethod::Pretensioned) {
        // The loss already taken on the bed is deducted, and the rest cannot be negative. The
        // substitution goes on a second line, indented like those of chapter 7: on one line it
        // is wider than the text.
        const double mu = Quotient(res.SigPQP[c], in.Fpk, "mu");
        // The loss stored in res is already net of the bed relaxation, so the gross value has to
        // be rebuilt here for the substitution. A gross 60 less 25 on the bed leaves 35; a gross
        // 20 would leave 0.
        const double gross =
            res.SigPQP[c] * RelaxRatio(RelaxationClass(in), in.Rho, mu, RelaxationHours);
        AddEq(ctx, R"(\Delta \sigma_{pr}=\text{max}\p{\sigma_{p,QP}\cdot )" +
                       RelaxationText(RelaxationClass(in)) + R"(-\Delta \sigma_{r};\;0})");
        AddEq(ctx, R"(\;\;\;\;=\text{max}\p{)" + Fmt1(gross) + "-" + Fmt1(res.DSigR) + R"(;\;0}=)" +
                       Fmt1(res.DSigPr[c]) + R"(\text{ MPa})");
    } else {
        // Nothing was lost on a bed in this case, so the stored loss is the full product and no
        // deduction is shown.
        AddEq(ctx, R"(\Delta \sigma_{pr}=\sigma_{p,QP}\cdot )" +
                       RelaxationText(RelaxationClass(in)) + "=" + Fmt1(res.DSigPr[c]) +
                       R"(\text{ MPa})");
    }
}

// Creep, shrinkage and relaxation, 5.10.6 (5.46).
void WriteTimeDependentLosses(TReportContext& ctx, const TInput& in, const TResults& res, int c) {
    // The heading carries no section number because the sections before it end at 6.5 for
    // post-tensioned beams and at 6.4 for pretensioned ones.
    Heading2(ctx, "Vremenski ovisni gubici (5.10.6)");
    AddEq(ctx, R"(\Delta P_{c+s+r}=A_{p}\cdot \frac{\Delta \epsilon_{cs}\cdot E_{p}+0,8\cdot )"
               R"(\Delta \sigma_{pr}+\alpha_{p}\cdot \phi\cdot \sigma_{c,QP}}{1+\alpha_{p}\cdot )"
               R"(\frac{A_{p}}{A_{n}}\cdot \p{1+\frac{A_{n}}{I_{n}}\cdot z_{cp}^{2}}\cdot )"
               R"(\p{1+0,8\cdot \phi}})");
    AddPar(ctx, "Vrijednosti u kritičnom presjeku (x = " + Fmt2(res.X[c] / 1000) + " m):");
    // The lever arm is formed here as Dp - Yn at the critical station: 900 - 450 gives 450 mm.
    AddEq(ctx, "z_{cp}=" + Fmt1(res.Dp[c] - res.Yn[c]) + R"(\text{ mm},\;A_{n}=)" +
                   Fmt0(res.An[c]) + R"(\text{ mm}^{2},\;I_{n}=)" + FmtS4(res.In[c]) +
                   R"(\text{ mm}^{4})");
    // The prestress and the self-weight moment act on the net section (A_n, I_n), and the
    // remaining quasi-permanent moment on the section with I_i. Moments enter with a minus because
    // compression counts as positive.
    AddEq(ctx, R"(\sigma_{c,QP}=\frac{P_{m0}}{A_{n}}+\frac{P_{m0}\cdot z_{cp}^{2}}{I_{n}})"
               R"(-\frac{M_{g1}\cdot z_{cp}}{I_{n}}-\frac{(M_{qp}-M_{g1})\cdot z_{i}}{I_{i}}=)" +
                   SigmaCQpText(res.SigCQP[c]));
    // The ratio mu printed here is the same quotient WriteRelaxationLoss forms from this stress,
    // so this equation has to come before that call.
    AddEq(ctx, R"(\sigma_{p,QP}=\frac{P_{m0}}{A_{p}}+\alpha_{p}\cdot \frac{(M_{qp}-M_{g1})\cdot )"
               R"(z_{i}}{I_{i}}=)" +
                   Fmt1(res.SigPQP[c]) + R"(\text{ MPa},\;\;\mu=\frac{\sigma_{p,QP}}{f_{pk}}=)" +
                   Fmt3(Quotient(res.SigPQP[c], in.Fpk, "mu")));
    WriteRelaxationLoss(ctx, in, res, c);
    // Numerator and denominator are the two parts of the general formula above. With A_p = 1500
    // mm², 280 MPa and 1.4 the loss is 300000 N, or 300 kN.
    AddEq(ctx, R"(\Delta P_{c+s+r}=)" + Fmt0(res.Ap) + R"(\cdot \frac{)" + Fmt1(res.LossNum[c]) +
                   "}{" + Fmt3(res.LossDen[c]) + "}=" + FmtKN(res.DPcsr[c]) + R"(\text{ kN})");
    AddEq(ctx, R"(P_{m\infty}=P_{m0}-\Delta P_{c+s+r}=)" + FmtKN(res.Pm0[c]) + "-" +
                   FmtKN(res.DPcsr[c]) + "=" + FmtKN(res.PmInf[c]) + R"(\text{ kN})");
}

void WriteForceAlongBeam(TReportContext& ctx, const TResults& res) {
    BeginCaptionedTable(ctx, "Sila prednapinjanja uzduž nosača [kN]", {22, 26, 26, 26, 26, 26, 26},
                        {"x [m]", "$P_{\\mu}$", "$P$", "$\\Delta P_{el}$", "$P_{m0}$",
                         "$\\Delta P_{c+s+r}$", "$P_{m\\infty}$"});
    // The step of 4 matches the table of internal forces in chapter 4, so the rows of both tables
    // refer to the same stations.
    for (int i = 0; i < StationCount; i += 4) {
        AddRow(ctx, {Fmt2(res.X[i] / 1000), FmtKN(res.PMu[i]), FmtKN(res.P[i]), FmtKN(res.DPEl[i]),
                     FmtKN(res.Pm0Eff[i]), FmtKN(res.DPcsr[i]), FmtKN(res.PmInfEff[i])});
    }
    EndTable(ctx);
}

} // namespace

void WritePrestress(TReportContext& ctx, const TInput& in, const TResults& res) {
    // The index is found once and passed to each loss section, so their substitutions describe the
    // same critical section.
    const int c = StationIndex(res.ICrit);
    Heading1(ctx, "6. Sila prednapinjanja i gubici");
    Heading2(ctx, "6.1 Početna sila (5.10.2.1)");
    // The two limits are multiplied out here, while the minimum is the stored result. With f_pk =
    // 1860 and f_p0,1k = 1600 they are 1488 and 1440, so the second governs.
    AddEq(ctx,
          R"(\sigma_{p,max}=\text{min}\p{0,80\cdot f_{pk};\;0,90\cdot f_{p0,1k}}=\text{min}\p{)" +
              Fmt0(0.80 * in.Fpk) + R"(;\;)" + Fmt0(0.90 * in.Fp01k) + "}=" + Fmt0(res.SigPMax) +
              R"(\text{ MPa})");
    // The force follows from the stress sigma_p0, not from the limit sigma_p,max printed above it.
    AddEq(ctx, R"(P_{max}=A_{p}\cdot \sigma_{p0}=)" + Fmt0(res.Ap) + R"(\cdot )" + Fmt1(res.SigP0) +
                   "=" + FmtKN(res.PMax) + R"(\text{ kN})");
    if (Method(in) == TMethod::Pretensioned) {
        WritePretensionedLosses(ctx, in, res, c);
    } else {
        WritePostTensionedLosses(ctx, in, res, c);
    }
    WriteTimeDependentLosses(ctx, in, res, c);
    AddFigure(ctx, 3, "Sila prednapinjanja uzduž nosača", in, res, 160);
    WriteForceAlongBeam(ctx, res);
}

} // namespace velmora
