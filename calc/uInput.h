// The input record: one design case as the engineer types it, its built-in example and its
// validation. The calculation only reads it.
//
// Units are those the engineer types and are never converted on input: the cross-section and the
// reinforcement in mm, the span and positions along the beam in m, distributed loads in kN/m,
// point loads in kN, stresses and moduli in MPa, ages in days, the bed time in hours. Tendon
// heights and the height of As1 are measured up from the bottom edge, the depth of As2 down from
// the top. The field names are the project file's keys.
#pragma once

#include "uSizes.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One cable (post-tensioned) or one strand layer (pretensioned).
struct TTendon {
    std::int32_t Strands = 0; // number of strands; a row with Strands <= 0 is ignored everywhere
    double YMid = 0; // mm, height above the bottom edge at midspan (pretensioned: everywhere)
    double YEnd = 0; // mm, height above the bottom edge at the member ends (post-tensioned)
};

// One concentrated load.
struct TPointLoad {
    double A = 0;  // m, distance from the left bearing axis
    double Gk = 0; // kN, permanent part
    double Qk = 0; // kN, variable part
};

struct TInput {
    // titles
    std::string Projekt; // project title (title page, project file)
    std::string Nosac;   // beam title
    std::string Izradio; // author
    // cross-section and span
    double Bf = 0; // mm, flange width bf
    double Hf = 0; // mm, flange thickness hf
    double Bw = 0; // mm, web width bw
    double H = 0;  // mm, total height h
    double Hv = 0; // mm, haunch height hv (0: no haunch)
    double Bv = 0; // mm, haunch width bv on each side of the web
    double L = 0;  // m, span L between the bearing axes
    double A = 0;  // m, overhang a of the member beyond each bearing axis
    // loads and combination factors
    double GammaCon = 0;                           // kN/m³, unit weight of concrete
    double DG = 0;                                 // kN/m, additional permanent load Δg
    double QK = 0;                                 // kN/m, variable load qk
    std::int32_t LoadCount = 0;                    // used rows of Loads (0 to 6)
    std::array<TPointLoad, MaxPointLoads> Loads{}; // point loads
    double Psi0 = 0; // ψ0 (shown in the report, used by no computation)
    double Psi1 = 0; // ψ1 of the frequent combination
    double Psi2 = 0; // ψ2 of the quasi-permanent combination
    double GamG = 0; // γG, partial factor of permanent actions
    double GamQ = 0; // γQ, partial factor of variable actions
    // concrete and time
    double Fck = 0;        // MPa, characteristic cylinder strength fck
    std::int32_t Cem = 0;  // cement class: 0 S, 1 N, 2 R (any other value acts as R)
    double T0 = 0;         // days, age of the concrete at transfer of prestress t0
    double FckT0 = 0;      // MPa, strength at transfer fck(t0); 0: computed by 3.1.2
    double RH = 0;         // %, relative humidity
    double TS = 0;         // days, age at the start of drying ts
    double TInf = 0;       // days, age at the end of the design life t
    double GamC = 0;       // γc, partial factor of concrete
    double GamS = 0;       // γs, partial factor of reinforcing and prestressing steel
    double AlfaCC = 0;     // αcc, long-term factor of the compressive strength
    double AlfaCT = 0;     // αct, long-term factor of the tensile strength
    double K6 = 0;         // k6, limit factor of the concrete compression at transfer
    std::int32_t Expo = 0; // exposure group: 0 X0, XC1; 1 XC2–XC4; 2 XD, XS (above 2 acts as 2)
    double WMax = 0;       // mm, limiting crack width wmax
    // prestressing steel
    double Fpk = 0;       // MPa, tensile strength fpk
    double Fp01k = 0;     // MPa, 0.1 % proof stress fp0,1k
    double Ep = 0;        // MPa, modulus Ep
    double ApS = 0;       // mm², area of one strand Ap1
    double DiaS = 0;      // mm, nominal strand diameter
    std::int32_t Rel = 0; // relaxation class 1, 2 or 3 (any other value acts as 2)
    double Rho = 0;       // %, relaxation loss ρ1000 at 1000 h
    bool Mode = false;    // false: post-tensioned (cables in grouted ducts), true: pretensioned
    double Sig0 = 0;      // MPa, stress at stressing σp0; 0: the largest permitted σp,max
    std::int32_t TendonCount = 0;              // used rows of Tendons (0 to 8)
    std::array<TTendon, MaxTendons> Tendons{}; // cables or strand layers
    // losses of post-tensioning
    double Mu = 0;     // μ, friction coefficient
    double KW = 0;     // 1/m, unintentional angular displacement k
    double Slip = 0;   // mm, wedge draw-in Δs at the stressing anchor
    double DuctD = 0;  // mm, outer duct diameter
    bool Ends = false; // false: stressed from the left end only, true: from both ends
    // losses of pretensioning
    double LBed = 0;    // m, length of the stressing bed
    double BedSlip = 0; // mm, anchorage slip on the bed
    double TBed = 0;    // h, time from stressing to transfer
    double DTherm = 0;  // K, temperature difference ΔT of heat curing
    double Alfa1 = 0;   // α1 of the transmission length (1.0 gradual, 1.25 sudden release)
    // characteristic values of the prestress (5.10.9)
    double RSup = 0; // rsup, upper factor
    double RInf = 0; // rinf, lower factor
    // reinforcement
    double Fyk = 0;    // MPa, yield strength fyk
    double Es = 0;     // MPa, modulus Es
    double As1 = 0;    // mm², bottom (tension) reinforcement
    double YAs1 = 0;   // mm, height of the As1 centroid above the bottom edge
    double DiaAs1 = 0; // mm, bar diameter of As1
    double As2 = 0;    // mm², top (compression) reinforcement
    double YAs2 = 0;   // mm, depth of the As2 centroid below the top edge
    double Cover = 0;  // mm, concrete cover c (crack spacing)
    // shear reinforcement
    double DiaSw = 0; // mm, stirrup bar diameter
    double NLeg = 0;  // number of stirrup legs
    double Sw = 0;    // mm, stirrup spacing s
    double CotT = 0;  // cot θ of the web strut
    double Asf = 0;   // mm²/m, transverse reinforcement provided in the flange
    double CotTf = 0; // cot θf of the flange strut
};

// Fills the record with the built-in example beam.
void SetDefaults(TInput& input);

// The message of the last failing test, empty when the record can be calculated. Never throws.
std::string Validate(const TInput& input);

} // namespace velmora
