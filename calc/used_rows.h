// The rows of the tendon and point-load tables that the calculation reads: the first TendonCount
// (LoadCount) rows, and of the tendons only those with strands.
#pragma once

#include "uCalc.h"

#include <algorithm>
#include <ranges>

namespace velmora {

// The counts are trusted to lie within the tables; clamping keeps a corrupt count from reading
// past the fixed arrays.
inline int TendonRowCount(const TInput& input) {
    return std::clamp<int>(input.TendonCount, 0, MaxTendons);
}

inline int PointLoadRowCount(const TInput& input) {
    return std::clamp<int>(input.LoadCount, 0, MaxPointLoads);
}

// A tendon row with strands. Index counts from 0 (the per-row arrays such as Uls.EpsP); TendonY
// counts rows from 1.
struct TUsedTendon {
    int Index;
    const TTendon& Row;
};

// The tendon rows that take part, in table order; a row with Strands <= 0 is ignored everywhere:
//   for (const auto& [k, tendon] : UsedTendons(input)) ...
inline auto UsedTendons(const TInput& input) {
    return std::views::iota(0, TendonRowCount(input)) |
           std::views::filter([&input](int k) { return input.Tendons[k].Strands > 0; }) |
           std::views::transform([&input](int k) {
               return TUsedTendon{k, input.Tendons[k]};
           });
}

} // namespace velmora
