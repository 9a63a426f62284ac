// The results record: every quantity the calculation computes, in the order the stages write
// them, with the checks table at its end. The summary, the figures and the report read it.
//
// Units: lengths mm, areas mm², second moments mm⁴, forces N, moments N·mm, stresses and moduli
// MPa, strains plain ratios (not ‰), curvatures 1/mm; conversion to kN, kNm, m or ‰ happens only
// where values are shown and in the checks table. Arrays of TStationArray hold one value per
// station. Depths (Layers, Yc, Yn, Yi, Dp, neutral axes) are measured down from the top fibre,
// tendon heights (Yp) up from the bottom edge. Stresses are tension positive; SigCQP alone is
// compression positive.
#pragma once

#include "uResultParts.h"
#include "uSizes.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Service stresses by [stage][factor][station]: stage 0 transfer (Pm0Eff, self weight only),
// 1 characteristic, 2 frequent, 3 quasi-permanent combination (PmInfEff); factor 0 rsup, 1 rinf.
using TServiceStresses = std::array<std::array<TStationArray, 2>, 4>;

struct TResults {
    bool AllOk = false; // every row of Checks passes
    // materials (3.1, 3.2, 3.3)
    double Fcm = 0;     // MPa, mean strength fcm
    double Fctm = 0;    // MPa, mean tensile strength fctm
    double Fctk005 = 0; // MPa, fctk,0,05
    double Ecm = 0;     // MPa, secant modulus Ecm
    double Fcd = 0;     // MPa, design compressive strength fcd
    double Fctd = 0;    // MPa, design tensile strength fctd
    double Fyd = 0;     // MPa, design yield strength of the reinforcement fyd (also fywd)
    double Fpd = 0;     // MPa, design strength of the prestressing steel fpd
    double Eta = 0;     // η of the rectangular stress block
    double Lambda = 0;  // λ of the rectangular stress block
    double EpsCu3 = 0;  // ultimate compressive strain εcu3
    double SCem = 0;    // cement coefficient s
    double BetaCc = 0;  // βcc(t0)
    double FckT0 = 0;   // MPa, fck(t0) used by the checks
    double FcmT0 = 0;   // MPa, fcm(t0)
    double FctmT0 = 0;  // MPa, fctm(t0)
    double EcmT0 = 0;   // MPa, Ecm(t0)
    // section
    double Lmm = 0;                         // mm, span L
    double Lu = 0;                          // mm, member length L + 2a (the cable profile)
    double Beff = 0;                        // mm, effective flange width beff
    double Beff1 = 0;                       // mm, beff,1 of one flange outstand
    std::array<TLayer, MaxLayers> Layers{}; // layers of the section (flange width Beff)
    std::int32_t LayerCount = 0;            // layers in use (2 or 3)
    double Ac = 0;                          // mm², area of the section with flange width Beff
    double Yc = 0;                          // mm, depth of its centroid
    double Ic = 0;                          // mm⁴, its second moment of area about the centroid
    double AcSt = 0;                        // mm², area with the full flange width bf
    double U = 0;                           // mm, perimeter of the section
    double H0 = 0;                          // mm, notional size h0
    // creep and shrinkage (3.1.4, Annex B)
    double T0Adj = 0;    // days, t0 adjusted for the cement class
    double Alpha1 = 0;   // α1 = (35/fcm)^0.7
    double Alpha2 = 0;   // α2 = (35/fcm)^0.2
    double Alpha3 = 0;   // α3 = (35/fcm)^0.5
    double PhiRH = 0;    // φRH
    double BetaFcm = 0;  // β(fcm)
    double BetaT0 = 0;   // β(t0)
    double Phi0 = 0;     // φ0
    double BetaH = 0;    // βH
    double BetaC = 0;    // βc(t, t0)
    double Phi = 0;      // creep coefficient φ(t, t0)
    double EpsCd0 = 0;   // εcd,0
    double BetaRH = 0;   // βRH
    double Kh = 0;       // kh
    double BetaDs = 0;   // βds(t, ts)
    double EpsCd = 0;    // εcd(t), drying shrinkage
    double EpsCaInf = 0; // εca(∞)
    double BetaAs = 0;   // βas(t)
    double EpsCa = 0;    // εca(t), autogenous shrinkage
    double EpsCs = 0;    // εcs(t), total shrinkage
    double EpsCsT0 = 0;  // εcs(t0)
    double DEpsCs = 0;   // Δεcs, shrinkage after transfer
    // loads and internal forces
    double G1 = 0;          // N/mm (= kN/m), self weight g1
    TStationArray X{};      // mm, station abscissa from the left bearing axis
    TStationArray Mg1{};    // N·mm, moment from self weight
    TStationArray MG{};     // N·mm, moment from all permanent actions
    TStationArray MQ{};     // N·mm, moment from all variable actions
    TStationArray VG{};     // N, shear force from permanent actions
    TStationArray VQ{};     // N, shear force from variable actions
    TStationArray MEd{};    // N·mm, ultimate design moment
    TStationArray VEd{};    // N, ultimate design shear force (signed)
    TStationArray Mk{};     // N·mm, characteristic combination
    TStationArray Mf{};     // N·mm, frequent combination
    TStationArray Mqp{};    // N·mm, quasi-permanent combination
    std::int32_t ICrit = 0; // critical station for bending (largest MEd)
    // tendon layout, net and ideal sections
    double Ap = 0;             // mm², total prestressing steel
    std::int32_t NTendons = 0; // tendon rows with strands
    double SigPMax = 0;        // MPa, largest permitted stressing stress σp,max
    double SigP0 = 0;          // MPa, stressing stress used σp0
    double PMax = 0;           // N, jacking force Pmax
    TStationArray Yp{};        // mm, height of the tendon resultant above the bottom edge
    TStationArray Dp{};        // mm, depth of the tendon resultant
    TStationArray Ecc{};       // mm, eccentricity of the resultant about Yc (positive below)
    TStationArray Slope{};     // dy/ds of the resultant (0 for pretensioned)
    TStationArray An{};        // mm², net section area
    TStationArray Yn{};        // mm, net centroid depth
    TStationArray In{};        // mm⁴, net second moment of area
    TStationArray Ai{};        // mm², ideal (transformed) section area
    TStationArray Yi{};        // mm, ideal centroid depth
    TStationArray Ii{};        // mm⁴, ideal second moment of area
    double AlphaP = 0;         // αp = Ep/Ecm
    double AlphaPT0 = 0;       // αp(t0) = Ep/Ecm(t0)
    double AlphaS = 0;         // αs = Es/Ecm
    // prestress and losses (5.10)
    double CFric = 0;         // 1/mm, friction exponent c
    double Sag = 0;           // mm, sag f of the resultant cable profile
    double Ls = 0;            // mm, influence length of the wedge draw-in
    double DPLs = 0;          // N, uniform extra loss when the draw-in reaches the stressed length
    double ThetaMid = 0;      // rad, angle change from the end to midspan
    double JEl = 0;           // factor j of the elastic shortening of sequential stressing
    double LsApprox = 0;      // mm, closed-form estimate of Ls
    TStationArray PMu{};      // N, force after friction
    TStationArray P{};        // N, after friction and draw-in (pretensioned: after the bed losses)
    TStationArray DPEl{};     // N, loss by elastic shortening
    TStationArray Pm0Eff{};   // N, Pm0 reduced within the transmission length
    TStationArray DPcsr{};    // N, time-dependent loss ΔPc+s+r
    TStationArray PmInfEff{}; // N, PmInf reduced within the transmission length
    TStationArray Pm0{};      // N, force after the immediate losses Pm0
    TStationArray PmInf{};    // N, final force Pm∞
    TStationArray SigCQP{};   // MPa, concrete at the tendon, quasi-permanent (compression positive)
    TStationArray DSigPr{};   // MPa, relaxation loss Δσpr
    TStationArray SigPQP{};   // MPa, tendon stress, quasi-permanent
    TStationArray LossNum{};  // MPa, numerator of the time-dependent loss
    TStationArray LossDen{};  // denominator of the time-dependent loss
    double DSigSl = 0;        // MPa, bed: loss by anchorage slip
    double DSigR = 0;         // MPa, bed: relaxation before transfer
    double DSigTheta = 0;     // MPa, bed: loss by heat curing
    double Pi = 0;            // N, force just before transfer (pretensioned)
    double Lpt = 0;           // mm, transmission length lpt
    double Lpt1 = 0;          // mm, lpt1 = 0.8 lpt
    double Lpt2 = 0;          // mm, lpt2 = 1.2 lpt
    double Fbpt = 0;          // MPa, bond stress at transfer fbpt
    double Fbpd = 0;          // MPa, bond stress for anchorage fbpd
    double Lbpd = 0;          // mm, anchorage length lbpd
    double Alpha2P = 0;       // α2 of the transmission length (0.19)
    double SigPm0 = 0;        // MPa, σpm0 at midspan (pretensioned)
    TStationArray KTr0{};     // transmission factor at transfer
    TStationArray KTrInf{};   // transmission factor in service
    // service stresses (7.2)
    TServiceStresses SigTop{}; // MPa, top-fibre stress
    TServiceStresses SigBot{}; // MPa, bottom-fibre stress
    double SigPk = 0;          // MPa, largest tendon stress, characteristic combination
    double SigPkMax = 0;       // MPa, the same value (working maximum)
    double SigDec = 0;         // MPa, largest stress at the decompression level
    std::int32_t IDec = 0;     // station of SigDec
    double YDec = 0;           // mm, decompression level above the bottom edge at IDec
    // bending resistance (6.1)
    TStationArray MRd{};   // N·mm, bending resistance
    TStationArray Xu{};    // mm, neutral-axis depth at failure
    std::int32_t IUls = 0; // governing station for bending
    TUlsState Uls{};       // failure state at IUls
    double Mcr = 0;        // N·mm, cracking moment at ICrit
    // shear (6.2)
    TStationArray VRdC{};   // N, VRd,c
    TStationArray VRdS{};   // N, VRd,s
    TStationArray VRdMax{}; // N, VRd,max
    TStationArray VEdRed{}; // N, shear force reduced by the prestress component
    TShearState Shear{};    // shear state at the governing station
    double VEd0 = 0;        // N, magnitude of VEd at station 0
    double VRdMax0 = 0;     // N, VRd,max at station 0
    double DMEd = 0;        // N·mm, largest moment increment over a quarter span
    double DFd = 0;         // N, flange force increment ΔFd
    double Dx = 0;          // mm, length Δx = L/4
    double VEdF = 0;        // MPa, web-flange shear stress vEd
    double VLimF = 0;       // MPa, 0.4 fctd
    double AsfReq = 0;      // mm²/m, required transverse flange reinforcement
    double VRdMaxF = 0;     // MPa, strut limit of the flange
    double AsMin = 0;       // mm², minimum longitudinal reinforcement
    double AsProv = 0;      // mm², provided longitudinal steel As1 + Ap
    // crack width (7.3.4)
    TCrackState Crack{}; // crack-width state of the governing station
    double SigFMax = 0;  // MPa, largest bottom stress, frequent combination with rinf
    // deflection (7.4)
    TStationArray W0{};     // mm, deflection at transfer (downward positive)
    TStationArray WInf{};   // mm, long-term deflection (downward positive)
    std::int32_t IDefl = 0; // station of the largest magnitude of WInf
    double EcEff = 0;       // MPa, effective modulus Ecm/(1 + φ)
    double KappaCs = 0;     // 1/mm, shrinkage curvature
    // checks
    std::int32_t CheckCount = 0;            // rows of Checks in use
    std::array<TCheck, MaxChecks> Checks{}; // the checks table
    std::string Error;                      // validation message; empty after a successful run
};

} // namespace velmora
