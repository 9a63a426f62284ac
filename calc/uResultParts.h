// The records nested in the results: a layer of the cross-section, the states of one station at
// bending failure, in shear and cracked, and a row of the checks table.
//
// Units as in TResults: mm, mm², mm⁴, N, N·mm, MPa; strains as plain ratios. Depths are measured
// down from the top fibre; forces and stresses are tension positive unless a field says otherwise.
#pragma once

#include "uSizes.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One horizontal slice of the cross-section whose width varies linearly with depth.
struct TLayer {
    double Y1 = 0; // mm, depth of the upper edge below the top fibre
    double Y2 = 0; // mm, depth of the lower edge
    double B1 = 0; // mm, width at Y1
    double B2 = 0; // mm, width at Y2
};

// Strains and forces at bending failure of one station (6.1). The per-tendon entries are indexed
// by the row of TInput::Tendons; only rows with strands are written.
struct TUlsState {
    double X = 0;                          // mm, neutral-axis depth
    double Fc = 0;                         // N, concrete compression force
    double Zc = 0;                         // mm, depth of its centroid
    double Fs1 = 0;                        // N, force in As1 (tension positive)
    double Fs2 = 0;                        // N, force in As2 (compression positive)
    double MRd = 0;                        // N·mm, resisting moment
    double EpsS1 = 0;                      // strain of As1
    double SigS1 = 0;                      // MPa, stress of As1
    std::array<double, MaxTendons> EpsP{}; // total strain of each tendon row
    std::array<double, MaxTendons> SigP{}; // MPa, stress of each tendon row
    std::array<double, MaxTendons> D{};    // mm, depth of each tendon row
    std::array<double, MaxTendons> Fp{};   // N, force of each tendon row
    bool Ok = false;                       // the search found a neutral axis within a depth of 3h
};

// Shear design of one station (6.2).
struct TShearState {
    std::int32_t I = 0;     // station index
    double D = 0;           // mm, effective depth d
    double Z = 0;           // mm, lever arm z = 0.9 d
    double VEd0 = 0;        // N, magnitude of VEd at the station
    double Vp = 0;          // N, vertical component of the prestress
    double VEd = 0;         // N, design shear force after Vp
    double SigCp = 0;       // MPa, σcp of (6.2a)
    double BwNom = 0;       // mm, nominal web width bw,nom for VRd,max
    double K = 0;           // k of (6.2a)
    double RhoL = 0;        // ρl
    double VRdC62 = 0;      // N, VRd,c by (6.2a)
    double VMin = 0;        // MPa, vmin
    double VRdCMin = 0;     // N, VRd,c by (6.2b)
    double VRdC = 0;        // N, governing VRd,c
    double VRdS = 0;        // N, VRd,s
    double VRdMax = 0;      // N, VRd,max
    double AlphaCw = 0;     // αcw
    double Nu1 = 0;         // ν1
    double SigBotEd = 0;    // MPa, bottom-fibre stress under MEd (flexural cracking)
    double AswS = 0;        // mm²/mm, provided Asw/s
    double AswSReq = 0;     // mm²/mm, required Asw/s
    double RhoW = 0;        // provided ρw
    double RhoWMin = 0;     // ρw,min
    double SMax = 0;        // mm, largest stirrup spacing
    double AlphaL = 0;      // αl of (6.4)
    double Sy = 0;          // mm³, first moment of area at the governing level
    double Iy = 0;          // mm⁴, second moment of area used in (6.4)
    double Y = 0;           // mm, governing level below the top fibre
    double SigCpY = 0;      // MPa, compressive stress at that level
    double By = 0;          // mm, width at that level
    bool Uncracked = false; // the station is not cracked in flexure
};

// Crack width at one station (7.3.4).
struct TCrackState {
    std::int32_t I = 0;   // station index
    bool Cracked = false; // a cracked state was computed for this station
    double M = 0;         // N·mm, frequent moment Mf
    double P = 0;         // N, prestress force rinf · PmInfEff
    double XII = 0;       // mm, neutral-axis depth of the cracked section
    double SigC = 0;      // MPa, concrete stress at the top fibre (compression, as a magnitude)
    double SigS = 0;      // MPa, stress in As1
    double DSigP = 0;     // MPa, stress increase of the tendon beyond decompression
    double Wk = 0;        // mm, crack width wk
    double SrMax = 0;     // mm, crack spacing sr,max
    double EpsDiff = 0;   // εsm − εcm
    double RhoPEff = 0;   // ρp,eff
    double AcEff = 0;     // mm², Ac,eff
    double HcEf = 0;      // mm, hc,ef
    double Xi1 = 0;       // ξ1
    double Nd = 0;        // N, decompression force
    double K1 = 0;        // k1 of the crack spacing
};

// One row of the checks table.
struct TCheck {
    std::string Title;  // name of the check ("Napon napinjanja")
    std::string Clause; // clause of EN 1992-1-1 ("5.10.2.1 (5.41)")
    std::string
        Unit; // unit of Effect and Limit: "MPa", "mm", "kNm", "kN", "%", "mm2/m", "mm2", "-"
    double Effect = 0; // Unit, the action effect (or the required quantity)
    double Limit = 0;  // Unit, the limit (or the provided quantity)
    bool Ok = false;   // CheckPasses(Effect, Limit)
};

// The pass rule of every row: the limit, with a relative and an absolute tolerance of 1e-9, is at
// least the effect, so a row exactly at its limit passes.
inline bool CheckPasses(double effect, double limit) {
    return limit * 1.000000001 + 1e-9 >= effect;
}

} // namespace velmora
