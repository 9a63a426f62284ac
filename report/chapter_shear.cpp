// Chapters 9 and 10: shear at the most utilised station, and the serviceability checks
// (decompression, crack width, deflection).
#include "report_doc.h"

#include <string>

namespace velmora {

namespace {

// 6.2.2(2): the uncracked web, the least resistance over its height.
void WriteUncrackedShear(TReportContext& ctx, const TResults& res) {
    // The shear state belongs to one station, the most utilised one, so nothing in this function
    // is indexed along the beam.
    const TShearState& S = res.Shear;
    AddPar(ctx, "Presjek nije raspucao savijanjem. Budući da se širina mijenja po visini, prema "
                "6.2.2(2) traži se najmanja otpornost po visini hrpta (izrazi (6.4) i (6.5), s "
                "članom $\\tau_{cp}$ zanemarenim). Mjerodavna os je na y = " +
                    Fmt0(S.Y) + " mm od gornjeg ruba:");
    AddEq(ctx, R"(\sigma_{cp}(y)=)" + Fmt2(S.SigCpY) + R"(\text{ MPa},\;\;b(y)=)" + Fmt0(S.By) +
                   R"(\text{ mm},\;\;S(y)=)" + FmtS4(S.Sy) + R"(\text{ mm}^{3})");
    // FmtSigned is used for the axial stress because it follows a multiplication sign and may be
    // negative. With I = 5e10, b = 150, S = 8e7, f_ctd = 1.5, alpha_l = 1 and a stress of 3, the
    // result is 93750 · 2.598, about 244 kN.
    AddEq(ctx, R"(V_{Rd,c}=\frac{I\cdot b(y)}{S(y)}\cdot \sqrt{f_{ctd}^{2}+\alpha_{l}\cdot )"
               R"(\sigma_{cp}(y)\cdot f_{ctd}}=\frac{)" +
                   FmtS4(S.Iy) + R"(\cdot )" + Fmt0(S.By) + "}{" + FmtS4(S.Sy) +
                   R"(}\cdot \sqrt{)" + Fmt2(res.Fctd) + "^{2}+" + Fmt2(S.AlphaL) + R"(\cdot )" +
                   FmtSigned(2, S.SigCpY) + R"(\cdot )" + Fmt2(res.Fctd) + "}=" + FmtKN(S.VRdC) +
                   R"(\text{ kN})");
}

// (6.2a) and (6.2b) for a web cracked in bending.
void WriteCrackedShear(TReportContext& ctx, const TResults& res) {
    const TShearState& S = res.Shear;
    AddPar(ctx, "Presjek je raspucao savijanjem, pa se primjenjuju izrazi (6.2a) i (6.2b):");
    // Both printed limits matter for shallow or heavily reinforced sections. For d = 800 mm k is
    // 1.5, and at d = 200 mm it reaches the limit of 2.
    AddEq(ctx, R"(k=1+\sqrt{\frac{200}{d}}=)" + Fmt3(S.K) +
                   R"(\le 2,\;\;\rho_{l}=\frac{A_{sl}}{b_{w}\cdot d}=)" + Fmt4(S.RhoL) +
                   R"(\le 0,02)");
    // This value and the minimum below are shown separately. The resistance that counts afterwards
    // is VRdC, which WriteShear prints for cracked and uncracked webs alike.
    AddEq(ctx, R"(V_{Rd,c}=\b{\frac{0,18}{\gamma_{c}}\cdot k\cdot (100\cdot \rho_{l}\cdot )"
               R"(f_{ck})^{1/3}+0,15\cdot \sigma_{cp}}\cdot b_{w}\cdot d=)" +
                   FmtKN(S.VRdC62) + R"(\text{ kN})");
    AddEq(ctx, R"(V_{Rd,c,min}=\p{0,035\cdot k^{3/2}\cdot f_{ck}^{1/2}+0,15\cdot \sigma_{cp}})"
               R"(\cdot b_{w}\cdot d=)" +
                   FmtKN(S.VRdCMin) + R"(\text{ kN})");
}

// 6.2.4: longitudinal shear between web and flange.
void WriteFlangeShear(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading2(ctx, "9.5 Posmik između hrpta i pojasa (6.2.4)");
    // The width ratio takes the share of the flange on one side of the web: b_eff = 1200 and b_w =
    // 200 give 1000/2400, about 0.417 of the flange force.
    AddEq(ctx, R"(\Delta F_{d}=\frac{\Delta M_{Ed}}{z_{f}}\cdot \frac{b_{eff}-b_{w}}{2\cdot )"
               R"(b_{eff}}=)" +
                   FmtKN(res.DFd) + R"(\text{ kN},\;\;\Delta M_{Ed}=)" + FmtKNm(res.DMEd) +
                   R"(\text{ kNm},\;\;\Delta x=\frac{L}{4}=)" + Fmt0(res.Dx) + R"(\text{ mm})");
    AddEq(ctx, R"(v_{Ed}=\frac{\Delta F_{d}}{h_{f}\cdot \Delta x}=)" + Fmt3(res.VEdF) +
                   R"(\text{ MPa})");
    AddEq(ctx, "v_{Ed}" + Le(res, check_row::FlangeStruts) +
                   R"(\nu\cdot f_{cd}\cdot \text{sin}\theta_{f}\cdot \text{cos}\theta_{f}=)" +
                   Fmt2(res.VRdMaxF) + R"(\text{ MPa},\;\;\text{cot}\theta_{f}=)" + Fmt2(in.CotTf));
    // A stress equal to the limit needs no extra reinforcement, which agrees with the ≤ printed in
    // the other branch. The required area is per metre: 0.75 MPa, h_f = 150, f_yd = 435 and cot =
    // 1.25 give about 0.207 mm²/mm, or 207 mm²/m.
    if (res.VEdF > res.VLimF) {
        AddEq(ctx, R"(A_{sf}/s_{f}=\frac{v_{Ed}\cdot h_{f}}{f_{yd}\cdot \text{cot}\theta_{f}}=)" +
                       Fmt0(res.AsfReq) + R"(\text{ mm}^{2}\text{/m})");
    } else {
        AddEq(ctx, R"(v_{Ed}\le 0,4\cdot f_{ctd}=)" + Fmt3(res.VLimF) +
                       R"(\text{ MPa}\;\rightarrow\;\text{dodatna armatura nije potrebna})");
    }
}

// The exposure class decides which requirements are stated. The mildest group gets a crack width
// limit, the middle one a limit and decompression, and the remaining group decompression for the
// frequent combination.
void WriteExposure(TReportContext& ctx, const TInput& in, const TResults& res) {
    const TExposure exposure = Exposure(in);
    if (exposure == TExposure::X0_XC1) {
        AddPar(ctx, "Razred izloženosti X0/XC1: $w_{max}$ = " + Fmt2(in.WMax) +
                        " mm za čestu kombinaciju.");
    } else if (exposure == TExposure::XC2_XC4) {
        AddPar(ctx, "Razred izloženosti XC2–XC4: $w_{max}$ = " + Fmt2(in.WMax) +
                        " mm za čestu kombinaciju i dekompresija za nazovistalnu kombinaciju.");
    } else {
        AddPar(ctx, "Razred izloženosti XD/XS: dekompresija za čestu kombinaciju.");
    }
    // The mildest group has no decompression requirement, so its governing station, level and
    // stress are left out.
    if (exposure != TExposure::X0_XC1) {
        AddPar(ctx, "Dekompresija: beton mora biti u tlaku najmanje 25 mm od natege ili zaštitne "
                    "cijevi prema vlačnom rubu. Najnepovoljniji presjek je x = " +
                        Fmt2(res.X[StationIndex(res.IDec)] / 1000) +
                        " m, razina y = " + Fmt0(res.YDec) + " mm od donjeg ruba:");
        // Concrete is in compression here when the stress is at or below 0. This is the opposite
        // of the sign used for sigma_c,QP in chapter 6.
        AddEq(ctx, R"(\sigma_{c}=)" + Fmt2(res.SigDec) + R"(\text{ MPa})" +
                       Le(res, check_row::Decompression) + "0");
    }
}

// 7.3.4 at the governing station.
void WriteCrackWidth(TReportContext& ctx, const TInput& in, const TResults& res) {
    // The crack state has its own governing station, C.I, which need not be the one used for
    // bending or decompression.
    const TCrackState& C = res.Crack;
    AddPar(ctx, "Presjek je raspucan. Mjerodavni presjek je x = " +
                    Fmt2(res.X[StationIndex(C.I)] / 1000) +
                    " m. Položaj neutralne osi dobiven je iz ravnoteže raspucanog presjeka pod "
                    "silom dekompresije:");
    // Without tension reinforcement the steel stress is the tendon's stress increment.
    const bool bars = in.As1 > 0;
    if (bars) {
        AddEq(ctx, R"(N_{d}=P+\alpha_{p}\cdot A_{p}\cdot \sigma_{c,P}=)" + FmtKN(C.Nd) +
                       R"(\text{ kN},\;\;x_{II}=)" + Fmt1(C.XII) + R"(\text{ mm},\;\;\sigma_{s}=)" +
                       Fmt1(C.SigS) + R"(\text{ MPa})");
    } else {
        AddEq(ctx, R"(N_{d}=P+\alpha_{p}\cdot A_{p}\cdot \sigma_{c,P}=)" + FmtKN(C.Nd) +
                       R"(\text{ kN},\;\;x_{II}=)" + Fmt1(C.XII) +
                       R"(\text{ mm},\;\;\Delta \sigma_{p}=)" + Fmt1(C.DSigP) + R"(\text{ MPa})");
    }
    AddEq(ctx, R"(A_{c,eff}=h_{c,ef}\cdot b_{w}=)" + Fmt0(C.HcEf) + R"(\cdot )" + Fmt0(in.Bw) +
                   "=" + Fmt0(C.AcEff) + R"(\text{ mm}^{2},\;\;\xi_{1}=)" + Fmt3(C.Xi1));
    // Prestressing steel counts with the square of xi1. With A_s = 1000, A_p = 1500 and xi1 = 0.5
    // the numerator is 1000 + 375, and over 40000 mm² the ratio is about 0.034.
    AddEq(ctx, R"(\rho_{p,eff}=\frac{A_{s}+\xi_{1}^{2}\cdot A_{p}}{A_{c,eff}}=)" + Fmt4(C.RhoPEff));
    AddEq(ctx, R"(s_{r,max}=3,4\cdot c+)" + Fmt1(C.K1) +
                   R"(\cdot 0,5\cdot 0,425\cdot \frac{\phi}{\rho_{p,eff}}=)" + Fmt0(C.SrMax) +
                   R"(\text{ mm})");
    // The same flag chose the steel stress printed above, so the strain formula names the quantity
    // the reader has just seen. The second term is a floor: 200 MPa over a modulus of 200000 gives
    // at least 0.0006.
    if (bars) {
        AddEq(ctx, R"(\epsilon_{sm}-\epsilon_{cm}=\text{max}\p{\frac{\sigma_{s}-k_{t}\cdot )"
                   R"(\frac{f_{ct,eff}}{\rho_{p,eff}}\cdot \p{1+\alpha_{e}\cdot \rho_{p,eff}}})"
                   R"({E_{s}};\;0,6\cdot \frac{\sigma_{s}}{E_{s}}}=)" +
                       FmtS3(C.EpsDiff));
    } else {
        AddEq(ctx, R"(\epsilon_{sm}-\epsilon_{cm}=\text{max}\p{\frac{\Delta \sigma_{p}-k_{t}\cdot )"
                   R"(\frac{f_{ct,eff}}{\rho_{p,eff}}\cdot \p{1+\alpha_{e}\cdot \rho_{p,eff}}})"
                   R"({E_{s}};\;0,6\cdot \frac{\Delta \sigma_{p}}{E_{s}}}=)" +
                       FmtS3(C.EpsDiff));
    }
    AddPar(ctx, "Koeficijent trajanja opterećenja je $k_{t}$ = 0,4.");
    // Spacing in mm times a pure strain gives the width in mm: 250 · 0.0008 = 0.2 mm.
    AddEq(ctx,
          R"(w_{k}=s_{r,max}\cdot (\epsilon_{sm}-\epsilon_{cm})=)" + Fmt3(C.Wk) + R"(\text{ mm})");
}

// 7.4.3: curvatures integrated with the unit-load method.
void WriteDeflection(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading2(ctx, "10.2 Progib (7.4)");
    AddPar(ctx, "Progib je dobiven numeričkom integracijom zakrivljenosti metodom jediničnog "
                "opterećenja. Pozitivan progib je prema dolje, a negativan označava nadvišenje.");
    // Creep is covered by a reduced modulus: 35000 MPa with a coefficient of 1.5 gives 14000 MPa.
    AddEq(ctx, R"(E_{c,eff}=\frac{E_{cm}}{1+\phi}=\frac{)" + Fmt0(res.Ecm) + "}{1+" +
                   Fmt3(res.Phi) + "}=" + Fmt0(res.EcEff) + R"(\text{ MPa})");
    AddEq(ctx, R"(\kappa(t_{0})=\frac{M_{g1}-P_{m0}\cdot e}{E_{cm}(t_{0})\cdot I_{c}})");
    // The lasting moment uses the reduced modulus. The prestress falls over time, so its creep
    // part is taken from the mean of the initial and final force with the unreduced modulus.
    AddEq(ctx, R"(\kappa(\infty)=\frac{M_{qp}}{E_{c,eff}\cdot I_{c}}-\frac{P_{m\infty}\cdot e})"
               R"({E_{cm}\cdot I_{c}}-\frac{P_{m0}+P_{m\infty}}{2}\cdot \frac{e\cdot \phi})"
               R"({E_{cm}\cdot I_{c}}+\kappa_{cs})");
    AddEq(ctx, R"(\kappa_{cs}=\Delta \epsilon_{cs}\cdot \frac{E_{s}}{E_{c,eff}}\cdot )"
               R"(\frac{S}{I_{c}}=)" +
                   FmtS3(res.KappaCs) + R"(\text{ 1/mm})");
    // Zeta shifts the curvature towards the cracked state as the moment grows. It is 0.5 when M
    // equals M_cr and 0.875 when M is twice M_cr.
    AddPar(ctx, "Ako je vlačno naprezanje veće od $f_{ctm}$, zakrivljenost se interpolira između "
                "neraspucanog i raspucanog stanja: $\\kappa=\\zeta\\cdot \\kappa_{II}+(1-\\zeta)"
                "\\cdot \\kappa_{I}$, $\\zeta=1-0,5\\cdot (M_{cr}/M)^{2}$.");
    AddEq(ctx, R"(w(x_{j})=\int_{0}^{L}{\kappa(x)\cdot m_{j}(x)\,dx})");
    // The initial deflection is read at midspan and the final one at the station IDefl, so the two
    // numbers may belong to different sections. The limit is worked out here: 20000 mm gives 80
    // mm.
    AddEq(ctx, "w(t_{0})=" + Fmt1(res.W0[MidStation]) + R"(\text{ mm},\;\;w(\infty)=)" +
                   Fmt1(res.WInf[StationIndex(res.IDefl)]) + R"(\text{ mm},\;\;\frac{L}{250}=)" +
                   Fmt1(res.Lmm / 250) + R"(\text{ mm})");
    AddFigure(ctx, 6, "Progib nosača", in, res, 160);
}

} // namespace

// Prints the checks in the order the values depend on each other: effective depth and design shear
// first, then the resistance without stirrups, the stirrups, the struts, the flange and the
// minimum reinforcement.
void WriteShear(TReportContext& ctx, const TInput& in, const TResults& res) {
    const TShearState& S = res.Shear;
    Heading1(ctx, "9. Granično stanje nosivosti – poprečna sila (6.2)");
    Heading2(ctx, "9.1 Mjerodavni presjek");
    // The station comes from the shear state, not from ICrit, because the section governing for
    // shear is chosen by utilisation.
    AddPar(ctx, "Provjera je provedena u svih " + FmtI(StationCount) +
                    " presjeka; prikazan je presjek s najvećim iskorištenjem, x = " +
                    Fmt2(res.X[StationIndex(S.I)] / 1000) +
                    " m (udaljenost od ležaja najmanje d).");
    // The depth is weighted by steel area. With A_p = 1500 at 900 mm and A_s1 = 500 at 1000 mm it
    // is 925 mm, and the lever arm 832.5 mm.
    AddEq(ctx, R"(d=\frac{A_{p}\cdot d_{p}+A_{s1}\cdot d_{s1}}{A_{p}+A_{s1}}=)" + Fmt1(S.D) +
                   R"(\text{ mm},\;\;z=0,9\cdot d=)" + Fmt1(S.Z) + R"(\text{ mm})");
    if (Method(in) == TMethod::PostTensioned) {
        AddPar(ctx, "Vertikalna komponenta sile u nagnutom kabelu smanjuje poprečnu silu:");
        AddEq(ctx, R"(V_{p}=P_{m\infty}\cdot \text{tan}\alpha=)" + FmtKN(S.Vp) + R"(\text{ kN})");
    }
    // This line is printed for both kinds of beam, although the origin of V_p is explained for
    // post-tensioned ones alone. A shear of 500 kN with V_p = 60 leaves 440 kN.
    AddEq(ctx, "V_{Ed}=V_{Ed,0}-V_{p}=" + FmtKN(S.VEd0) + "-" + FmtKN(S.Vp) + "=" + FmtKN(S.VEd) +
                   R"(\text{ kN})");

    Heading2(ctx, "9.2 Nosivost bez poprečne armature");
    AddEq(ctx, R"(\sigma_{cp}=\text{min}\p{\frac{P_{m\infty}}{A_{n}};\;0,2\cdot f_{cd}}=)" +
                   Fmt2(S.SigCp) + R"(\text{ MPa})");
    AddEq(ctx, R"(\sigma_{d}(M_{Ed})=)" + Fmt2(S.SigBotEd) + R"(\text{ MPa},\;\;f_{ctd}=)" +
                   Fmt2(res.Fctd) + R"(\text{ MPa})");
    // The stored flag decides which resistance model is explained; the bottom stress and f_ctd
    // printed just above let the reader follow that choice.
    if (S.Uncracked) {
        WriteUncrackedShear(ctx, res);
    } else {
        WriteCrackedShear(ctx, res);
    }
    AddEq(ctx, "V_{Rd,c}=" + FmtKN(S.VRdC) + R"(\text{ kN})");

    Heading2(ctx, "9.3 Poprečna armatura");
    // Two legs of 10 mm at a spacing of 200 mm give 2 · 78.54 / 200, about 0.785 mm²/mm.
    AddEq(ctx, R"(\frac{A_{sw}}{s}=\frac{n\cdot \pi\cdot \phi^{2}/4}{s}=\frac{)" + Fmt0(in.NLeg) +
                   R"(\cdot \pi\cdot )" + Fmt0(in.DiaSw) + "^{2}/4}{" + Fmt0(in.Sw) +
                   "}=" + Fmt3(S.AswS) + R"(\text{ mm}^{2}\text{/mm})");
    // The stirrups are of the reinforcing steel: f_ywd = f_yd.
    AddEq(ctx, R"(V_{Rd,s}=\frac{A_{sw}}{s}\cdot z\cdot f_{ywd}\cdot \text{cot}\theta=)" +
                   Fmt3(S.AswS) + R"(\cdot )" + Fmt1(S.Z) + R"(\cdot )" + Fmt1(res.Fyd) +
                   R"(\cdot )" + Fmt2(in.CotT) + "=" + FmtKN(S.VRdS) + R"(\text{ kN})");
    // This is the V_Rd,s formula solved for the stirrup area. For 440 kN, z = 832.5, 435 MPa and
    // cot = 2.5 about 0.486 mm²/mm is needed.
    AddEq(ctx, R"(\p{A_{sw}/s}_{potr}=\frac{V_{Ed}}{z\cdot f_{ywd}\cdot \text{cot}\theta}=)" +
                   Fmt3(S.AswSReq) + R"(\text{ mm}^{2}\text{/mm})");
    // Each relation follows its own row of the checks table.
    AddEq(ctx, R"(\rho_{w}=\frac{A_{sw}}{s\cdot b_{w}}=)" + Fmt4(S.RhoW) +
                   Ge(res, check_row::MinimumShearRatio) +
                   R"(\rho_{w,min}=\frac{0,08\cdot \sqrt{f_{ck}}}{f_{yk}}=)" + Fmt4(S.RhoWMin) +
                   R"(,\;\;s)" + Le(res, check_row::StirrupSpacing) + R"(s_{max}=0,75\cdot d=)" +
                   Fmt0(S.SMax) + R"(\text{ mm})");

    Heading2(ctx, "9.4 Tlačne dijagonale");
    // The strut check uses the nominal web width BwNom, not the plain web width. For f_ck = 40 the
    // strength factor is 0.6 · 0.84 = 0.504.
    AddEq(ctx, "b_{w,nom}=" + Fmt1(S.BwNom) +
                   R"(\text{ mm},\;\;\nu_{1}=0,6\cdot \p{1-\frac{f_{ck}}{250}}=)" + Fmt3(S.Nu1) +
                   R"(,\;\;\alpha_{cw}=)" + Fmt3(S.AlphaCw));
    AddEq(ctx, R"(V_{Rd,max}=\frac{\alpha_{cw}\cdot b_{w,nom}\cdot z\cdot \nu_{1}\cdot f_{cd}})"
               R"({\text{cot}\theta+\text{tan}\theta}=)" +
                   FmtKN(S.VRdMax) + R"(\text{ kN})");
    AddPar(ctx,
           "Provjera tlačnih dijagonala provodi se za poprečnu silu na ležaju, bez redukcije:");
    // Both values come from the results for the support, not from the shear state S, whose V_Ed0
    // and V_Rd,max belong to the most utilised station.
    AddEq(ctx, "V_{Ed,0}=" + FmtKN(res.VEd0) + R"(\text{ kN})" +
                   Le(res, check_row::StrutsAtSupport) + "V_{Rd,max}=" + FmtKN(res.VRdMax0) +
                   R"(\text{ kN})");

    WriteFlangeShear(ctx, in, res);

    Heading2(ctx, "9.6 Minimalna uzdužna armatura (9.2.1.1)");
    // The larger of the two ratios governs: f_ctm = 3.5 and f_yk = 500 give 0.00182, above 0.0013.
    // The provided area counts the tendon together with the bars.
    AddEq(ctx, R"(A_{s,min}=\text{max}\p{0,26\cdot \frac{f_{ctm}}{f_{yk}};\;0,0013}\cdot b_{w})"
               R"(\cdot d=)" +
                   Fmt0(res.AsMin) + R"(\text{ mm}^{2},\;\;A_{s,prov}=A_{s1}+A_{p}=)" +
                   Fmt0(res.AsProv) + R"(\text{ mm}^{2})");
}

// Exposure comes first because it states the limits that the stress and crack results are read
// against.
void WriteServiceability(TReportContext& ctx, const TInput& in, const TResults& res) {
    Heading1(ctx, "10. Granično stanje uporabljivosti");
    Heading2(ctx, "10.1 Dekompresija i pukotine (7.3)");
    WriteExposure(ctx, in, res);
    AddEq(ctx, R"(\sigma_{d,f}=)" + Fmt2(res.SigFMax) + R"(\text{ MPa},\;\;f_{ct,eff}=f_{ctm}=)" +
                   Fmt2(res.Fctm) + R"(\text{ MPa})");
    // When the section is uncracked the crack state is not printed at all, and a sentence gives
    // w_k = 0 instead. The deflection section follows in either case.
    if (res.Crack.Cracked) {
        WriteCrackWidth(ctx, in, res);
    } else {
        AddPar(ctx, "Vlačno naprezanje u čestoj kombinaciji ne prelazi $f_{ct,eff}$, pa je "
                    "presjek neraspucan i $w_{k}$ = 0.");
    }
    WriteDeflection(ctx, in, res);
}

} // namespace velmora
