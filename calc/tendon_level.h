// The concrete at the level of the tendon resultant, where the prestress and the self weight both
// act on the net section: for the elastic shortening, the time-dependent losses (5.10.6) and the
// linear-creep limit at transfer (3.1.4(4)).
#pragma once

#include "uResults.h"

namespace velmora {

// Depth of the tendon resultant below the net centroid (positive below).
inline double NetEccentricity(const TResults& results, int i) {
    return results.Dp[i] - results.Yn[i];
}

// Concrete stress (compression positive) at the tendon resultant of station i from a prestressing
// force p (N) and the self-weight moment Mg1.
inline double ConcreteStressAtTendon(const TResults& results, int i, double p) {
    const double en = NetEccentricity(results, i);
    return p / results.An[i] + p * en * en / results.In[i] - results.Mg1[i] * en / results.In[i];
}

} // namespace velmora
