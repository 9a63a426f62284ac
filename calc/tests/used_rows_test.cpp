// The rows the calculation reads: the tendon rows with strands up to TendonCount, in table order,
// and never past the fixed tables whatever the counts say.
#include "used_rows.h"

#include <gtest/gtest.h>

#include <vector>

namespace velmora {
namespace {

std::vector<int> UsedIndexes(const TInput& input) {
    std::vector<int> indexes;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        EXPECT_EQ(&tendon, &input.Tendons[k]); // the row itself, not a copy
        indexes.push_back(k);
    }
    return indexes;
}

TEST(UsedTendons, SkipsRowsWithoutStrandsAndStopsAtTheCount) {
    TInput input;
    const std::int32_t strands[MaxTendons] = {0, 4, -2, 7, 0, 3, 5, 1};
    for (int k = 0; k < MaxTendons; ++k) {
        input.Tendons[k].Strands = strands[k];
    }
    struct TCase {
        std::int32_t Count;
        std::vector<int> Expected;
    };
    const TCase cases[] = {
        {0, {}},
        {1, {}}, // the only row counted is empty
        {4, {1, 3}},
        {6, {1, 3, 5}},
        {8, {1, 3, 5, 6, 7}},
        {12, {1, 3, 5, 6, 7}}, // a corrupt count does not read past the table
        {-3, {}},
    };
    for (const TCase& c : cases) {
        input.TendonCount = c.Count;
        EXPECT_EQ(UsedIndexes(input), c.Expected) << c.Count;
    }
}

TEST(PointLoadRowCount, StaysWithinTheTable) {
    TInput input;
    const std::int32_t counts[] = {-1, 0, 3, 6, 7};
    const int expected[] = {0, 0, 3, 6, 6};
    for (int c = 0; c < 5; ++c) {
        input.LoadCount = counts[c];
        EXPECT_EQ(PointLoadRowCount(input), expected[c]) << counts[c];
    }
}

} // namespace
} // namespace velmora
