// How many rows of the tendon and point-load tables the calculation looks at.
#pragma once

#include "uCalc.h"

#include <algorithm>

namespace velmora {

// The counts are trusted to lie within the tables; clamping keeps a corrupt count from reading
// past the fixed arrays.
inline int TendonRows(const TInput& input) {
    return std::clamp<int>(input.TendonCount, 0, MaxTendons);
}

inline int LoadRows(const TInput& input) {
    return std::clamp<int>(input.LoadCount, 0, MaxPointLoads);
}

} // namespace velmora
