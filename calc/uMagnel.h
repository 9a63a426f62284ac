// The Magnel diagram at the critical section: the four classic stress limits as lines in the plane
// of the inverse prestress and the eccentricity, and where the present design stands.
#pragma once

#include "uInput.h"
#include "uResults.h"

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// One of the four classic stress limits at the critical section as a line in the plane of
// u = 1/P0 (1/N, P0 = Pm0Eff) and the tendons' eccentricity e about the net centroid (mm): the
// design satisfies it where A·u ≤ B0 + B1·e, on the side of the line the sign of A gives.
struct TMagnelLimit {
    std::string Name; // "T1", "T2" (transfer, rsup), "S1" (characteristic), "S2" (frequent)
    double A = 0;     // MPa
    double B0 = 0;    // 1/mm²
    double B1 = 0;    // 1/mm³
    bool Ok = false;  // the present design keeps the limit (its stress, as the checks compare)
};

struct TMagnel {
    std::int32_t I = 0;  // the station, ICrit
    double XM = 0;       // its distance from the left bearing axis, m
    double E = 0;        // Dp − Yn, mm
    double U = 0;        // 1 / Pm0Eff, 1/N (infinite without prestress)
    double EMax = 0;     // h − Yn − half the duct or strand − 50 mm
    bool Inside = false; // every limit kept and E ≤ EMax
    std::array<TMagnelLimit, 4> Limits{};
};

// T1: top fibre at transfer, σ ≤ fctm(t0); T2: bottom fibre at transfer, −σ ≤ k6·fck(t0);
// S1: top fibre, characteristic, −σ ≤ 0.6·fck; S2: bottom fibre, frequent, σ ≤ fctm. σ as
// StressAt gives it, with rsup·P0 at transfer and rinf·Pm∞ in service.
TMagnel MagnelDiagram(const TInput& input, const TResults& results);

// {"i":…,"x_m":…,"e":…,"u":…,"emax":…,"inside":…,"limits":[{"name":"T1","A":…,"B0":…,"B1":…},…]}
// with numbers in their shortest round-trip form (non-finite ones as null).
std::string MagnelToJson(const TMagnel& magnel);

} // namespace velmora
