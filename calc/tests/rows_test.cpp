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

// A count of a record read through its helper: the count itself within the table, the nearest
// end of the table outside it.
template <class R>
void ExpectWithinTable(const char* name, std::int32_t R::*count, int (*read)(const R&), int table) {
    const std::int32_t counts[] = {INT32_MIN, -1, 0, 2, table, table + 1, INT32_MAX};
    const int expected[] = {0, 0, 0, 2, table, table, table};
    for (int c = 0; c < 7; ++c) {
        R record{};
        record.*count = counts[c];
        EXPECT_EQ(read(record), expected[c]) << name << " " << counts[c];
    }
}

TEST(RowCounts, StayWithinTheirTables) {
    ExpectWithinTable("TendonRowCount", &TInput::TendonCount, TendonRowCount, MaxTendons);
    ExpectWithinTable("PointLoadRowCount", &TInput::LoadCount, PointLoadRowCount, MaxPointLoads);
    ExpectWithinTable("CheckRowCount", &TResults::CheckCount, CheckRowCount, MaxChecks);
    ExpectWithinTable("LayerRowCount", &TResults::LayerCount, LayerRowCount, MaxLayers);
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
