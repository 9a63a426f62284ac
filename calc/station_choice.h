// Choosing the station of the largest value along the beam. A symmetric beam gives its mirrored
// stations x and L − x values that differ only by rounding; with a plain "greater than" the chosen
// station would flip between them from one input digit or one build to the next. A later value
// takes over only when it is larger beyond rounding, so of two equal values the first (left) one
// stays.
#pragma once

#include <cmath>

namespace velmora {

// Relative margin by which a value must exceed the best so far to take its place.
inline constexpr double StationChoiceMargin = 1e-12;

// Whether value replaces best as the largest so far: value > best + 1e-12·|best|. A NaN value
// never replaces.
inline bool ExceedsBest(double value, double best) {
    return value > best + StationChoiceMargin * std::fabs(best);
}

} // namespace velmora
