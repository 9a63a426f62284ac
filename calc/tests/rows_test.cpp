// The rows every folder reads: the tendon rows with strands up to TendonCount, in table order, the
// counts of every table and the stations, never past the fixed arrays whatever the records say.
#include "uRows.h"

#include <gtest/gtest.h>

#include <cstdint>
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

// Each count of the records read through its helper: the count itself within the table, the
// nearest end of the table outside it.
TEST(RowCounts, StayWithinTheirTables) {
    struct TCase {
        const char* Name;
        int Table;
        int (*Read)(std::int32_t count);
    };
    const TCase cases[] = {
        {"TendonRowCount", MaxTendons,
         [](std::int32_t n) {
             TInput input;
             input.TendonCount = n;
             return TendonRowCount(input);
         }},
        {"PointLoadRowCount", MaxPointLoads,
         [](std::int32_t n) {
             TInput input;
             input.LoadCount = n;
             return PointLoadRowCount(input);
         }},
        {"CheckRowCount", MaxChecks,
         [](std::int32_t n) {
             TResults results;
             results.CheckCount = n;
             return CheckRowCount(results);
         }},
        {"LayerRowCount", MaxLayers,
         [](std::int32_t n) {
             TResults results;
             results.LayerCount = n;
             return LayerRowCount(results);
         }},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(c.Read(-1), 0) << c.Name;
        EXPECT_EQ(c.Read(0), 0) << c.Name;
        EXPECT_EQ(c.Read(2), 2) << c.Name;
        EXPECT_EQ(c.Read(c.Table), c.Table) << c.Name;
        EXPECT_EQ(c.Read(c.Table + 1), c.Table) << c.Name;
        EXPECT_EQ(c.Read(INT32_MIN), 0) << c.Name;
        EXPECT_EQ(c.Read(INT32_MAX), c.Table) << c.Name;
    }
}

TEST(StationIndex, StaysOnTheBeam) {
    const int indexes[] = {-41, -1, 0, 1, 20, 39, 40, 41, 1000};
    const int expected[] = {0, 0, 0, 1, 20, 39, 40, 40, 40};
    for (int c = 0; c < 9; ++c) {
        EXPECT_EQ(StationIndex(indexes[c]), expected[c]) << indexes[c];
    }
}

} // namespace
} // namespace velmora
