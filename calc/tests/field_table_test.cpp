// The field lists cover every member of every record, and each results field names the stage
// that really writes it.
#include "design_runs.h"
#include "field_table.h"
#include "sentinel_records.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

struct TSpan {
    std::size_t Offset;
    std::size_t Size;
    std::size_t Align;
    std::string Name;
};

// Converts to the type of any member; only named in unevaluated braces.
struct TAnyMember {
    template <class T>
    operator T() const;
};

template <class R, std::size_t... I>
constexpr bool BracesTake(std::index_sequence<I...>) {
    return requires {
        R{(void(I), TAnyMember{})...};
    };
}

// The number of members of an aggregate: the most initialisers its braces take.
template <class R, std::size_t N = 0>
constexpr std::size_t MemberCount() {
    if constexpr (BracesTake<R>(std::make_index_sequence<N + 1>{})) {
        return MemberCount<R, N + 1>();
    } else {
        return N;
    }
}

static_assert(MemberCount<TTendon>() == 3);
static_assert(MemberCount<TCrackState>() == 17);

// The listed members, by offset. Together with the padding rules they must tile the record: a
// member missing from the list leaves a gap at least as wide as the alignment of what follows.
// A narrower member can hide in the padding before the next one (a flag between an integer and a
// double), so the number of listed members must also be the number the record has.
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
    if (spans.size() != MemberCount<R>()) {
        gaps.push_back("listed " + std::to_string(spans.size()) + " of " +
                       std::to_string(MemberCount<R>()) + " members");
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

// The stage of a results field, from its path ("Uls.EpsP[1]" is the field Uls).
std::int32_t StageOfPath(const std::string& path) {
    const std::string name = path.substr(0, path.find_first_of(".["));
    for (const auto& field : FieldsOf<TResults>()) {
        if (field.Name == name) {
            return field.Stage;
        }
    }
    ADD_FAILURE() << "no field " << name;
    return -1;
}

// A beam of each method with all eight tendon rows in use (so that the per-row entries of the
// failure state are all written) that cracks under the frequent combination.
TInput EightRowBeam(bool pretensioned) {
    if (pretensioned) {
        return PretensionedCrackingBeam();
    }
    TInput input = CrackingBeam();
    input.TendonCount = MaxTendons;
    for (int k = 0; k < MaxTendons; ++k) {
        input.Tendons[k] = TTendon{2, 100.0 + 30 * k, 300.0 + 100 * k};
    }
    return input;
}

// Runs the thirteen stages one by one on a record full of sentinels. After each stage, every
// field the list gives to it is written completely, and no other field has changed: the check for
// non-finite values after each stage looks at exactly the fields of this list.
TEST(FieldTable, StagesWriteExactlyTheirFields) {
    using TRun = void (*)(const TInput&, TResults&);
    const TRun stages[] = {
        CalcMaterials,        CalcSection,    CalcCreepShrinkage, CalcLoads,   CalcTendonLayout,
        CalcNetIdealSections, CalcPrestress,  CalcStresses,       CalcBending, CalcShear,
        CalcCrackWidth,       CalcDeflection, BuildChecks};
    static_assert(std::size(stages) == StageChecks);
    for (const bool pretensioned : {false, true}) {
        const TInput input = EightRowBeam(pretensioned);
        ASSERT_EQ(Validate(input), "");
        TResults results;
        FillWithSentinels(results);
        for (int stage = StageMaterials; stage <= StageChecks; ++stage) {
            const TResults before = results;
            stages[stage - 1](input, results);
            for (const std::string& path : DifferentFields(before, results)) {
                EXPECT_EQ(StageOfPath(path), stage)
                    << path << " changed by stage " << stage << ", pretensioned " << pretensioned;
            }
            ForEachField(results, [&](const TField<TResults>& field, const auto& value) {
                using T = std::remove_cvref_t<decltype(value)>;
                std::size_t used = 0;
                if constexpr (TIsStdArray<T>::value) {
                    used = UsedEntries(results, field, value);
                }
                TSentinelCount count;
                CountSentinels(value, used, count);
                const bool keptByPostTensioned = !pretensioned && field.Name == "SigPm0";
                if (field.Stage == stage && !keptByPostTensioned) {
                    EXPECT_EQ(count.Untouched, 0) << field.Name << " after stage " << stage
                                                  << ", pretensioned " << pretensioned;
                } else if (field.Stage >= stage) {
                    EXPECT_EQ(count.Untouched, count.Total)
                        << field.Name << " after stage " << stage << ", pretensioned "
                        << pretensioned;
                }
            });
        }
        EXPECT_TRUE(results.Crack.Cracked) << pretensioned; // the cracked branch ran too
        EXPECT_EQ(results.CheckCount, 20);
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
