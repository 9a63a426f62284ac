// Service stresses at the top and bottom fibre (EN 1992-1-1 5.10.9, 7.2).
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uFormulas.h"

namespace velmora {

// The prestress and the self weight act on the net section, every later load on the ideal one.
double StressAt(const TResults& results, int i, double y, double P, double M, double dM) {
    const double yn = results.Yn[i];
    const double in = results.In[i];
    const double en = results.Dp[i] - yn;
    return -P / results.An[i] - P * en * (y - yn) / in + M * (y - yn) / in +
           dM * (y - results.Yi[i]) / results.Ii[i];
}

void CalcStresses(const TInput& input, TResults& results) {
    const double h = input.H;
    for (int i = 0; i < StationCount; ++i) {
        const double mg1 = results.Mg1[i];
        // stage 0 transfer, 1 characteristic, 2 frequent, 3 quasi-permanent
        const double force[4] = {results.Pm0Eff[i], results.PmInfEff[i], results.PmInfEff[i],
                                 results.PmInfEff[i]};
        const double dM[4] = {0.0, results.Mk[i] - mg1, results.Mf[i] - mg1, results.Mqp[i] - mg1};
        for (int c = 0; c < 4; ++c) {
            for (int r = 0; r < 2; ++r) {
                const double P = (r == 0 ? input.RSup : input.RInf) * force[c];
                results.SigTop[c][r][i] = StressAt(results, i, 0.0, P, mg1, dM[c]);
                results.SigBot[c][r][i] = StressAt(results, i, h, P, mg1, dM[c]);
            }
        }
    }
}

} // namespace velmora
