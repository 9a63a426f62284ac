// Net section (gross minus the ducts: carries the prestress and the self weight) and ideal
// section (net plus the transformed steel: carries every later load) at every station.
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"

#include <numbers>

namespace velmora {

namespace {

void AddArea(TSectionSums& sums, double area, double depth) {
    sums.A += area;
    sums.S += area * depth;
    sums.I += area * depth * depth;
}

} // namespace

void CalcNetIdealSections(const TInput& input, TResults& results) {
    results.AlphaP = input.Ep / results.Ecm;
    results.AlphaPT0 = input.Ep / results.EcmT0;
    results.AlphaS = input.Es / results.Ecm;
    const double ductArea = std::numbers::pi * input.DuctD * input.DuctD / 4;
    for (int i = 0; i < StationCount; ++i) {
        const double x = results.X[i];
        TSectionSums sums = IntegrateLayers(results, 0, input.H);
        if (Method(input) == TMethod::PostTensioned) {
            for (const auto& [k, tendon] : UsedTendons(input)) {
                AddArea(sums, -ductArea, input.H - TendonY(input, k + 1, x));
            }
        }
        results.An[i] = sums.A;
        results.Yn[i] = sums.S / sums.A;
        results.In[i] = sums.I - sums.A * results.Yn[i] * results.Yn[i];
        // Ideal section with Ecm as the reference modulus; the grout is ignored.
        for (const auto& [k, tendon] : UsedTendons(input)) {
            // A cable fills a hole already deducted; a bonded strand displaces concrete.
            const double area = Method(input) == TMethod::Pretensioned
                                    ? (results.AlphaP - 1) * tendon.Strands * input.ApS
                                    : tendon.Strands * results.AlphaP * input.ApS;
            AddArea(sums, area, input.H - TendonY(input, k + 1, x));
        }
        AddArea(sums, (results.AlphaS - 1) * input.As1, input.H - input.YAs1);
        AddArea(sums, (results.AlphaS - 1) * input.As2, input.YAs2);
        results.Ai[i] = sums.A;
        results.Yi[i] = sums.S / sums.A;
        results.Ii[i] = sums.I - sums.A * results.Yi[i] * results.Yi[i];
    }
}

} // namespace velmora
