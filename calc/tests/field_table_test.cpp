// The field lists cover every member of every record, and each results field names the stage
// that really writes it.
#include "field_table.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace velmora {
namespace {

struct TSpan {
    std::size_t Offset;
    std::size_t Size;
    std::size_t Align;
    std::string Name;
};

// The listed members, by offset. Together with the padding rules they must tile the record: a
// member missing from the list leaves a gap at least as wide as the alignment of what follows.
template <class R>
std::vector<std::string> Gaps() {
    const R record{};
    std::vector<TSpan> spans;
    ForEachField(record, [&](const TField<R>& field, const auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        const auto offset = static_cast<std::size_t>(reinterpret_cast<const char*>(&value) -
                                                     reinterpret_cast<const char*>(&record));
        spans.push_back({offset, sizeof(T), alignof(T), std::string(field.Name)});
    });
    std::vector<std::string> gaps;
    if (spans.empty()) {
        return {"no fields"};
    }
    if (!std::is_sorted(spans.begin(), spans.end(),
                        [](const TSpan& a, const TSpan& b) { return a.Offset < b.Offset; })) {
        gaps.push_back("not in declared order");
    }
    if (spans.front().Offset != 0) {
        gaps.push_back("before " + spans.front().Name);
    }
    for (std::size_t k = 1; k < spans.size(); ++k) {
        const std::size_t end = spans[k - 1].Offset + spans[k - 1].Size;
        if (spans[k].Offset < end || spans[k].Offset - end >= spans[k].Align) {
            gaps.push_back("between " + spans[k - 1].Name + " and " + spans[k].Name);
        }
    }
    const std::size_t end = spans.back().Offset + spans.back().Size;
    if (sizeof(R) - end >= alignof(R)) {
        gaps.push_back("after " + spans.back().Name);
    }
    return gaps;
}

TEST(FieldTable, CoversEveryMemberOfEveryRecord) {
    EXPECT_EQ(Gaps<TInput>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TTendon>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TPointLoad>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TResults>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TLayer>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TUlsState>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TShearState>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TCrackState>(), std::vector<std::string>{});
    EXPECT_EQ(Gaps<TCheck>(), std::vector<std::string>{});
    EXPECT_EQ(FieldsOf<TResults>().size(), 155u);
    EXPECT_EQ(FieldsOf<TInput>().size(), 72u);
}

TEST(FieldTable, EveryResultsFieldHasAWriter) {
    for (const auto& field : FieldsOf<TResults>()) {
        if (field.Name == "Error") {
            EXPECT_EQ(field.Stage, StageNone);
        } else {
            EXPECT_GE(field.Stage, StageMaterials) << field.Name;
            EXPECT_LE(field.Stage, StageChecks) << field.Name;
        }
    }
}

constexpr double Sentinel = 1234.5;
constexpr std::int32_t IntSentinel = 12345;

// Every number of the record set to the sentinel (flags and texts stay).
template <class T>
void Fill(T& value) {
    if constexpr (std::is_same_v<T, double>) {
        value = Sentinel;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        value = IntSentinel;
    } else if constexpr (TIsStdArray<T>::value) {
        for (auto& entry : value) {
            Fill(entry);
        }
    } else if constexpr (IsRecord<T>) {
        ForEachField(value, [](const auto&, auto& member) { Fill(member); });
    }
}

// Number of numbers inside the value that still hold the sentinel, and of all numbers.
template <class T>
void Count(const T& value, int& untouched, int& total) {
    if constexpr (std::is_same_v<T, double>) {
        ++total;
        untouched += value == Sentinel;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        ++total;
        untouched += value == IntSentinel;
    } else if constexpr (TIsStdArray<T>::value) {
        for (const auto& entry : value) {
            Count(entry, untouched, total);
        }
    } else if constexpr (IsRecord<T>) {
        ForEachField(value,
                     [&](const auto&, const auto& member) { Count(member, untouched, total); });
    }
}

// Runs the first seven stages one by one on a record full of sentinels: after each stage, the
// fields the list gives to it are written completely and no field of a later stage is touched.
TEST(FieldTable, StagesWriteExactlyTheirFields) {
    using TRun = void (*)(const TInput&, TResults&);
    const TRun stages[] = {CalcMaterials,    CalcSection,          CalcCreepShrinkage, CalcLoads,
                           CalcTendonLayout, CalcNetIdealSections, CalcPrestress};
    TInput input;
    SetDefaults(input);
    input.Mode = true; // the pretensioned run writes every field of the prestress stage
    input.Hv = 50;     // three layers
    TResults results;
    Fill(results);
    for (int stage = 1; stage <= 7; ++stage) {
        stages[stage - 1](input, results);
        ForEachField(results, [&](const TField<TResults>& field, const auto& value) {
            int untouched = 0;
            int total = 0;
            Count(value, untouched, total);
            if (field.Stage == stage) {
                EXPECT_EQ(untouched, 0) << field.Name << " after stage " << stage;
            } else if (field.Stage > stage) {
                EXPECT_EQ(untouched, total) << field.Name << " after stage " << stage;
            }
        });
    }
}

TEST(FirstNonFinite, NamesThePathOfTheValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TResults r;
    EXPECT_EQ(FirstNonFinite(r, StageBending), "");
    r.Uls.EpsP[1] = nan;
    EXPECT_EQ(FirstNonFinite(r, StageBending), "Uls.EpsP[1]");
    EXPECT_EQ(FirstNonFinite(r, StageMaterials), ""); // only the stage's own fields
    r.Xu[7] = -inf;
    EXPECT_EQ(FirstNonFinite(r, StageBending), "Xu[7]"); // in the order of the list
    r.SigTop[2][1][5] = inf;
    EXPECT_EQ(FirstNonFinite(r, StageStresses), "SigTop[2][1][5]");
    // Rows beyond the count are not part of the record.
    r.Checks[3].Effect = nan;
    r.CheckCount = 3;
    EXPECT_EQ(FirstNonFinite(r, StageChecks), "");
    r.CheckCount = 4;
    EXPECT_EQ(FirstNonFinite(r, StageChecks), "Checks[3].Effect");
    r.Layers[1].B2 = nan;
    r.LayerCount = 2;
    EXPECT_EQ(FirstNonFinite(r, StageSection), "Layers[1].B2");
}

TEST(FieldTable, NamesAreUnique) {
    std::set<std::string_view> names;
    for (const auto& field : FieldsOf<TResults>()) {
        EXPECT_TRUE(names.insert(field.Name).second) << field.Name;
    }
}

} // namespace
} // namespace velmora
