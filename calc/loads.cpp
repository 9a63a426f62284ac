// Internal forces of the simply supported span at the 41 stations and their combinations
// (EN 1990 6.10 and the three service combinations).
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalculate.h"
#include "uRows.h"

namespace velmora {

TPointLoadEffect PointLoadEffects(const TInput& input, bool variable, double L, double x) {
    TPointLoadEffect effect;
    for (int j = 0; j < PointLoadRowCount(input); ++j) {
        const TPointLoad& load = input.Loads[j];
        const double force = 1000 * (variable ? load.Qk : load.Gk);
        const double a = 1000 * load.A;
        const double reaction = force * (L - a) / L;
        if (x >= a) { // at the load itself: the value just right of it
            effect.M += reaction * x - force * (x - a);
            effect.V += reaction - force;
        } else {
            effect.M += reaction * x;
            effect.V += reaction;
        }
    }
    return effect;
}

void CalcLoads(const TInput& input, TResults& results) {
    const double L = results.Lmm;
    results.G1 = input.GammaCon * results.AcSt * 1e-6; // kN/m³ · mm² → N/mm
    const double g = results.G1 + input.DG;
    const double q = input.QK;
    results.ICrit = 0;
    for (int i = 0; i < StationCount; ++i) {
        const double x = i * L / 40;
        results.X[i] = x;
        results.Mg1[i] = results.G1 * x * (L - x) / 2;
        const TPointLoadEffect permanent = PointLoadEffects(input, false, L, x);
        results.MG[i] = g * x * (L - x) / 2 + permanent.M;
        results.VG[i] = g * (L / 2 - x) + permanent.V;
        const TPointLoadEffect variable = PointLoadEffects(input, true, L, x);
        results.MQ[i] = q * x * (L - x) / 2 + variable.M;
        results.VQ[i] = q * (L / 2 - x) + variable.V;
        results.MEd[i] = input.GamG * results.MG[i] + input.GamQ * results.MQ[i];
        results.VEd[i] = input.GamG * results.VG[i] + input.GamQ * results.VQ[i];
        results.Mk[i] = results.MG[i] + results.MQ[i];
        results.Mf[i] = results.MG[i] + input.Psi1 * results.MQ[i];
        results.Mqp[i] = results.MG[i] + input.Psi2 * results.MQ[i];
        // The first of equal maxima wins, also when they differ only by rounding.
        if (ExceedsBest(results.MEd[i], results.MEd[results.ICrit])) {
            results.ICrit = i;
        }
    }
}

} // namespace velmora
