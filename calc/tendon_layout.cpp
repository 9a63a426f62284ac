// Where the prestressing steel lies: parabolic cables over the member length (post-tensioned) or
// straight strand layers (pretensioned), and their resultant at every station.
#include "stage_helpers.h"
#include "uCalculate.h"
#include "uFormulas.h"
#include "uOptions.h"
#include "uRows.h"

namespace velmora {

// Height above the bottom fibre, so depths are H minus it. k counts from 1, while x is in mm from
// the left support and A and L are in metres. At the member end s = 0 gives YEnd; at s = lu/2 the
// factor 4·s·(lu − s)/lu² is 1 and gives YMid.
double TendonY(const TInput& input, std::int32_t k, double x) {
    const TTendon& tendon = input.Tendons[k - 1];
    if (Method(input) == TMethod::Pretensioned) {
        return tendon.YMid;
    }
    const double lu = (2 * input.A + input.L) * 1000;
    const double s = 1000 * input.A + x;
    return tendon.YEnd + (tendon.YMid - tendon.YEnd) * 4 * s * (lu - s) / (lu * lu);
}

void CalcTendonLayout(const TInput& input, TResults& results) {
    results.Ap = 0;
    results.NTendons = 0;
    double n = 0;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        results.Ap += tendon.Strands * input.ApS;
        ++results.NTendons;
        n += tendon.Strands;
    }
    // Has to be the member length that TendonY works out from A and L, or slope and height would
    // belong to different parabolas.
    const double lu = results.Lu;
    for (int i = 0; i < StationCount; ++i) {
        const double x = results.X[i];
        const double s = 1000 * input.A + x;
        double sumY = 0;
        double sumSlope = 0;
        for (const auto& [k, tendon] : UsedTendons(input)) {
            sumY += tendon.Strands * TendonY(input, k + 1, x);
            // Derivative of the parabola in TendonY, weighted by strands: negative while a sagging
            // cable descends, zero at mid-length.
            sumSlope += tendon.Strands * (tendon.YMid - tendon.YEnd) * 4 * (lu - 2 * s) / (lu * lu);
        }
        results.Yp[i] = sumY / n;
        results.Dp[i] = input.H - results.Yp[i];
        results.Slope[i] = Method(input) == TMethod::Pretensioned ? 0 : sumSlope / n;
        results.Ecc[i] = results.Dp[i] - results.Yc;
    }
}

} // namespace velmora
