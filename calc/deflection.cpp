// Deflection at transfer and at the end of the design life (EN 1992-1-1 7.4.3) by the unit-load
// method, and the cracking moment at the critical station (5.10.1(6), method E).
#include "cracked_section.h"
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalculate.h"
#include "uFormulas.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

// Moment at which the bottom fibre reaches fctm under the prestress P on the net section.
double CrackingMoment(const TInput& input, const TResults& results, int i, double P) {
    const double yd = input.H - results.Yn[i];
    const double in = results.In[i];
    return (results.Fctm + P / results.An[i] + P * (results.Dp[i] - results.Yn[i]) * yd / in) * in /
           yd;
}

// Distribution coefficient of (7.19) with beta = 0.5. A section without moment keeps its
// uncracked curvature: prestress alone may crack the bottom fibre at a support, where Mqp is 0.
double Distribution(double mcr, double m) {
    if (m == 0) {
        return 0.0;
    }
    const double ratio = mcr / m;
    return std::max(1 - 0.5 * (ratio * ratio), 0.0);
}

// The moment at station i of a unit load at station j, for every pair: m = (L − xj)·xi/L left of
// the load, (L − xi)·xj/L right of it. The two forms exchange their roles with i and j, so the
// table is symmetric and each entry is worked out once.
using TUnitMoments = std::array<TStationArray, StationCount>;

TUnitMoments UnitLoadMoments(const TStationArray& x, double L) {
    TUnitMoments m; // every entry is set below
    for (int j = 0; j < StationCount; ++j) {
        const double xj = x[j];
        for (int i = 0; i <= j; ++i) {
            m[j][i] = x[i] <= xj ? (L - xj) * x[i] / L : (L - x[i]) * xj / L;
            m[i][j] = m[j][i];
        }
    }
    return m;
}

// Trapezoidal rule over the stations of curvature times the unit-load moment, for the curvatures
// at transfer and at the end of the design life together.
struct TDeflections {
    double W0 = 0;
    double WInf = 0;
};

TDeflections UnitLoadIntegrals(const TStationArray& kappa0, const TStationArray& kappaInf,
                               const TStationArray& unitMoment, double L) {
    double sum0 = 0;
    double sumInf = 0;
    for (int i = 0; i < StationCount; ++i) {
        const double m = unitMoment[i];
        const double weight = (i == 0 || i == StationCount - 1) ? 0.5 : 1.0;
        sum0 += weight * kappa0[i] * m;
        sumInf += weight * kappaInf[i] * m;
    }
    return {L / 40 * sum0, L / 40 * sumInf};
}

} // namespace

void CalcDeflection(const TInput& input, TResults& results) {
    const double h = input.H;
    const double ecm = results.Ecm;
    const double ic = results.Ic;
    const double phi = results.Phi;
    results.EcEff = ecm / (1 + phi);
    const double reinforcementMoment =
        input.As1 * (h - input.YAs1 - results.Yc) - input.As2 * (results.Yc - input.YAs2);
    results.KappaCs = results.DEpsCs * (input.Es / results.EcEff) * reinforcementMoment / ic;

    TStationArray kappa0{};
    TStationArray kappaInf{};
    const TCrackedBeam beam = MakeCrackedBeam(input, results);
    for (int i = 0; i < StationCount; ++i) {
        const double e = results.Ecc[i];
        const double pm0 = results.Pm0Eff[i];
        const double pmInf = results.PmInfEff[i];
        const double mqp = results.Mqp[i];
        kappa0[i] = (results.Mg1[i] - pm0 * e) / (results.EcmT0 * ic);
        kappaInf[i] = mqp / (results.EcEff * ic) - pmInf * e / (ecm * ic) -
                      (pm0 + pmInf) / 2 * e * phi / (ecm * ic) + results.KappaCs;

        // Where the quasi-permanent combination cracks the bottom fibre, interpolate (7.18).
        const double sigma = StressAt(results, i, h, pmInf, results.Mg1[i], mqp - results.Mg1[i]);
        if (sigma > results.Fctm) {
            const double mcr = CrackingMoment(input, results, i, pmInf);
            const TCrackedSection cs =
                SolveCrackedSection(beam, results, i, results.EcEff, pmInf, mqp);
            if (cs.Found) {
                const double kappaII = cs.SigC / (results.EcEff * cs.X);
                const double zeta = Distribution(mcr, mqp);
                kappaInf[i] = zeta * kappaII + (1 - zeta) * kappaInf[i];
            }
        }
    }

    const int c = results.ICrit;
    results.Mcr = CrackingMoment(input, results, c, input.RSup * results.PmInfEff[c]);

    const double L = results.Lmm;
    const TUnitMoments unitMoments = UnitLoadMoments(results.X, L);
    results.IDefl = 0;
    for (int j = 0; j < StationCount; ++j) {
        const TDeflections w = UnitLoadIntegrals(kappa0, kappaInf, unitMoments[j], L);
        results.W0[j] = w.W0;
        results.WInf[j] = w.WInf;
        if (ExceedsBest(std::fabs(results.WInf[j]), std::fabs(results.WInf[results.IDefl]))) {
            results.IDefl = j;
        }
    }
}

} // namespace velmora
