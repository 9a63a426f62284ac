// Distance of a station from the nearer end of the member, for the transmission and anchorage
// lengths of pretensioned strands.
#pragma once

#include "uInput.h"
#include "uResults.h"

namespace velmora {

// Distance (mm) of station i from the nearer member end; the overhang a counts.
inline double EndDistance(const TInput& input, const TResults& results, int i) {
    const double overhang = 1000.0 * input.A;
    double s = overhang + results.X[i];
    if (s > results.Lmm / 2 + overhang) {
        s = results.Lmm - results.X[i] + overhang;
    }
    return s;
}

} // namespace velmora
