// A row of the checks table with its utilisation as JSON, for the design and the table writers.
#pragma once

#include "uDesign.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace velmora {

using TJson = nlohmann::ordered_json;

// A utilisation that does not exist (a zero limit) is null.
inline TJson RatioJson(double ratio) {
    return std::isfinite(ratio) ? TJson(ratio) : TJson(nullptr);
}

inline TJson RatedJson(const TRatedCheck& rated) {
    return TJson{{"Title", rated.Check.Title},     {"Clause", rated.Check.Clause},
                 {"Unit", rated.Check.Unit},       {"Effect", rated.Check.Effect},
                 {"Limit", rated.Check.Limit},     {"Ok", rated.Check.Ok},
                 {"Ratio", RatioJson(rated.Ratio)}};
}

} // namespace velmora
