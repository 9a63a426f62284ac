// Pixel arithmetic shared by the primitives and the figures.
#pragma once

#include <cmath>

namespace velmora {

// round(v): halves away from zero. A value far outside any picture (or not a number, which a
// calculated record never holds) is held at a large finite coordinate instead of overflowing.
inline int RoundPx(double v) {
    constexpr double Limit = 1.0e7;
    if (!(v > -Limit)) {
        return static_cast<int>(std::isnan(v) ? 0 : -Limit);
    }
    if (v > Limit) {
        return static_cast<int>(Limit);
    }
    return static_cast<int>(std::lround(v));
}

} // namespace velmora
