// The neutral axis at failure with every midpoint of the bisection evaluated, or with those whose
// sign is already certain taken as known (bending.cpp says why both give the same bits).
#pragma once

#include "uInput.h"
#include "uResults.h"

namespace velmora {

enum class TUlsSearch { EveryMidpoint, Shortcut };

// hint: a neutral-axis depth near the one sought (the neighbouring station's), 0 for none; it
// changes only which midpoints are evaluated.
TUlsState UlsAtStationSearch(const TInput& input, const TResults& results, int i, TUlsSearch search,
                             double hint);

} // namespace velmora
