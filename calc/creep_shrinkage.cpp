// Creep coefficient (Annex B.1) and shrinkage strains (3.1.4, Annex B.2).
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uOptions.h"
#include "uText.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// kh of Table 3.3, linear between its points.
double NotionalSizeFactor(double h0) {
    // Neighbouring branches agree at their limits, so kh has no jumps: 1.0 at 100, 0.85 at 200,
    // 0.75 at 300 and 0.70 from 500 on. For h0 = 250 the third branch gives 0.85 - 0.10 · 50 / 100
    // = 0.80.
    if (h0 <= 100) {
        return 1.0;
    }
    if (h0 <= 200) {
        return 1 - 0.15 * (h0 - 100) / 100;
    }
    if (h0 <= 300) {
        return 0.85 - 0.10 * (h0 - 200) / 100;
    }
    if (h0 <= 500) {
        return 0.75 - 0.05 * (h0 - 300) / 200;
    }
    return 0.70;
}

// βds(τ, ts) of (3.10).
double DryingFunction(double tau, double ts, double h0) {
    // Up to and including ts there is no drying strain; past it the value climbs from 0 towards 1,
    // more slowly for a larger h0.
    if (tau > ts) {
        return (tau - ts) / ((tau - ts) + 0.04 * std::sqrt(PowOrZero(h0, 3)));
    }
    return 0;
}

void Creep(const TInput& input, TResults& r) {
    const double t0 = input.T0;
    const double t = input.TInf;
    const double rh = input.RH;
    const double h0 = r.H0;
    const double fcm = r.Fcm;
    double alpha = 1; // (B.9): cement class S -1, N 0, R +1
    if (CementClass(input) == TCementClass::S) {
        alpha = -1;
    } else if (CementClass(input) == TCementClass::N) {
        alpha = 0;
    }
    // The bracket exceeds 1, so class R raises the age, S lowers it and N keeps it. At t0 = 1 the
    // bracket is 9 / 3 + 1 = 4: R gives 4, while S gives 0.25, which the floor below lifts to 0.5.
    r.T0Adj = t0 * PowOrZero(9 / (2 + PowOrZero(t0, 1.2)) + 1, alpha);
    if (r.T0Adj < 0.5) {
        r.T0Adj = 0.5;
    }
    r.Alpha1 = PowOrZero(35 / fcm, 0.7);
    r.Alpha2 = PowOrZero(35 / fcm, 0.2);
    r.Alpha3 = PowOrZero(35 / fcm, 0.5);
    const double ratio = (1 - rh / 100) / (0.1 * PowOrZero(h0, 1.0 / 3.0));
    const double humid = 1.5 * (1 + PowOrZero(0.012 * rh, 18)) * h0;
    // At fcm = 35 the three alphas are 1, so both branches give the same values there.
    if (fcm <= 35) {
        r.PhiRH = 1 + ratio;
        r.BetaH = std::min(humid + 250, 1500.0);
    } else {
        r.PhiRH = (1 + ratio * r.Alpha1) * r.Alpha2;
        r.BetaH = std::min(humid + 250 * r.Alpha3, 1500 * r.Alpha3);
    }
    r.BetaFcm = 16.8 / std::sqrt(fcm);
    r.BetaT0 = 1 / (0.1 + PowOrZero(r.T0Adj, 0.2));
    r.Phi0 = r.PhiRH * r.BetaFcm * r.BetaT0;
    // The development uses the unadjusted age at loading.
    r.BetaC = t > t0 ? PowOrZero((t - t0) / (r.BetaH + t - t0), 0.3) : 0;
    r.Phi = r.Phi0 * r.BetaC;
}

void Shrinkage(const TInput& input, TResults& r) {
    const double t0 = input.T0;
    const double t = input.TInf;
    const double ts = input.TS;
    const double h0 = r.H0;
    const double fcm = r.Fcm;
    double alphaDs1 = 6;
    double alphaDs2 = 0.11;
    if (CementClass(input) == TCementClass::S) {
        alphaDs1 = 3;
        alphaDs2 = 0.13;
    } else if (CementClass(input) == TCementClass::N) {
        alphaDs1 = 4;
        alphaDs2 = 0.12;
    }
    r.BetaRH = 1.55 * (1 - PowOrZero(input.RH / 100, 3));
    r.EpsCd0 = 0.85 * (220 + 110 * alphaDs1) * std::exp(-alphaDs2 * fcm / 10) * 1e-6 * r.BetaRH;
    r.Kh = NotionalSizeFactor(h0);
    r.BetaDs = DryingFunction(t, ts, h0);
    r.EpsCd = r.BetaDs * r.Kh * r.EpsCd0;
    // The clamp keeps the strain at zero for fck below 10; fck = 40 gives 75e-6.
    r.EpsCaInf = 2.5 * std::max(input.Fck - 10, 0.0) * 1e-6;
    r.BetaAs = 1 - std::exp(-0.2 * std::sqrt(t));
    r.EpsCa = r.BetaAs * r.EpsCaInf;
    r.EpsCs = r.EpsCd + r.EpsCa;
    // The same final strains taken at t0, so the difference below holds only what develops after
    // it. If t0 <= ts the drying term is 0.
    r.EpsCsT0 = DryingFunction(t0, ts, h0) * r.Kh * r.EpsCd0 +
                (1 - std::exp(-0.2 * std::sqrt(t0))) * r.EpsCaInf;
    r.DEpsCs = r.EpsCs - r.EpsCsT0; // acts on the member after transfer
}

} // namespace

// H0 and Fcm must be set beforehand. Neither step reads what the other writes, but CalcDeflection
// needs Phi and DEpsCs from here.
void CalcCreepShrinkage(const TInput& input, TResults& results) {
    Creep(input, results);
    Shrinkage(input, results);
}

} // namespace velmora
