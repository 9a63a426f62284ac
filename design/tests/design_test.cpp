// The automatic design against brute force over the same space, and its honest verdicts.
#include "uDesign.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A fresh copy of the defaults for each call, so a test can change its beam without touching
// another. The tests below rely on its first two tendon rows both holding strands.
TInput ExampleBeam() {
    TInput input;
    SetDefaults(input);
    return input;
}

// The example beam pretensioned: its given 7 + 7 strands fail the tension at transfer, and so do
// many larger designs.
TInput PretensionedExample() {
    TInput input = ExampleBeam();
    input.Mode = true;
    return input;
}

// Three cables: the second added at 310 mm (midspan) and 800 mm (ends).
TInput ThreeCables() {
    TInput input = ExampleBeam();
    input.TendonCount = 3;
    // The row counts only because TendonCount is raised to 3 as well. The first number is the
    // strand count, which the searches replace.
    input.Tendons[2] = TTendon{7, 310, 800};
    return input;
}

// Three strand layers, one of them near the top edge.
TInput ThreeLayersWithTopLayer() {
    TInput input = PretensionedExample();
    input.TendonCount = 3;
    input.Tendons[0] = TTendon{4, 60, 0};
    input.Tendons[1] = TTendon{4, 110, 0};
    input.Tendons[2] = TTendon{2, 1500, 0};
    return input;
}

// Too slender sideways whatever the prestress: h/bf > 2.5 fails the lateral stability row.
TInput SlenderBeam() {
    TInput input = ExampleBeam();
    input.Bf = 600;
    return input;
}

// The ranking as the design promises it, written out again for the brute force.
struct TBrute {
    // One count per active row, in the order that Active() lists them; the position here is not
    // the row's index.
    std::vector<int> Counts;
    double Ratio = 0;
};

double LargestRatio(const TResults& results) {
    // Minus infinity lets the first check win whatever its ratio, and remains if there are no
    // checks.
    double worst = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < results.CheckCount; ++c) {
        const TCheck& check = results.Checks[c];
        // A limit of practically zero allows no division. Such a check counts as 0 when it passes
        // and as 1e300 when it fails, which puts it above any ordinary ratio.
        const double ratio =
            check.Limit > 1e-9 ? check.Effect / check.Limit : (check.Ok ? 0.0 : 1e300);
        worst = std::max(worst, ratio);
    }
    return worst;
}

// Fewer strands in total win, then the smaller largest ratio, then the lexicographically larger
// counts: at equal total and ratio {7, 5} goes before {6, 6}. Equal designs are not better than
// each other, so the one found first stays.
bool Better(const TBrute& a, const TBrute& b) {
    const int totalA = std::accumulate(a.Counts.begin(), a.Counts.end(), 0);
    const int totalB = std::accumulate(b.Counts.begin(), b.Counts.end(), 0);
    if (totalA != totalB) {
        return totalA < totalB;
    }
    // Compared exactly, without a tolerance, since a tolerance could make the order inconsistent
    // and the winner dependent on the sequence of designs.
    if (a.Ratio != b.Ratio) {
        return a.Ratio < b.Ratio;
    }
    return a.Counts > b.Counts;
}

// Zero-based indices of the rows that hold strands. Rows with none are left out, so the brute
// force does not vary them.
std::vector<int> Active(const TInput& input) {
    std::vector<int> rows;
    for (int k = 0; k < input.TendonCount; ++k) {
        if (input.Tendons[k].Strands > 0) {
            rows.push_back(k);
        }
    }
    return rows;
}

// Every design of the space calculated; the best passing one, if any.
std::optional<TBrute> BruteForce(const TInput& input, TDesignMode mode, int maxStrands) {
    const std::vector<int> rows = Active(input);
    std::optional<TBrute> best;
    // Every active row starts with one strand and never drops to zero, so the space has maxStrands
    // designs in the same mode and maxStrands to the power of the rows in the other. At least one
    // active row is required, as counts[0] is read.
    std::vector<int> counts(rows.size(), 1);
    TInput variant = input;
    TResults results;
    for (;;) {
        for (std::size_t j = 0; j < rows.size(); ++j) {
            // Only the strand counts are overwritten, so the variant keeps all other fields of the
            // input from round to round.
            variant.Tendons[rows[j]].Strands = counts[j];
        }
        Calculate(variant, results);
        // A design counts only without an error message and with all checks passed.
        if (results.Error.empty() && results.AllOk) {
            const TBrute candidate{counts, LargestRatio(results)};
            if (!best || Better(candidate, *best)) {
                best = candidate;
            }
        }
        // next design: all rows together (same) or an odometer over the rows (each)
        if (mode == TDesignMode::Same) {
            if (counts[0] == maxStrands) {
                return best;
            }
            std::fill(counts.begin(), counts.end(), counts[0] + 1);
            continue;
        }
        // Full rows go back to 1 and the next one rises: with a maximum of 6, {6, 6, 2} becomes
        // {1, 1, 3}. When every row was full, the whole space has been visited.
        std::size_t j = 0;
        while (j < counts.size() && counts[j] == maxStrands) {
            counts[j++] = 1;
        }
        if (j == counts.size()) {
            return best;
        }
        ++counts[j];
    }
}

// Reads the counts in the order of the given rows, so that they compare directly with
// TBrute::Counts.
std::vector<int> CountsOf(const TInput& design, const std::vector<int>& rows) {
    std::vector<int> counts;
    for (int row : rows) {
        counts.push_back(design.Tendons[row].Strands);
    }
    return counts;
}

// The beam is held as a function, so each case builds its input when the test reaches it.
struct TBeamCase {
    const char* Name;
    std::function<TInput()> Beam;
    int MaxStrands;
};

// The maximum is lower for three rows, because the brute force calculates every design: 6 * 6 * 6
// = 216, where 10 would mean 1000.
const TBeamCase BeamCases[] = {
    {"example, post-tensioned", ExampleBeam, 10},
    {"example pretensioned: more strands fail at transfer", PretensionedExample, 10},
    {"three cables", ThreeCables, 6},
    {"three layers, one near the top", ThreeLayersWithTopLayer, 6},
};

TEST(DesignStrands, MatchesBruteForceInBothModes) {
    for (const TBeamCase& beam : BeamCases) {
        const TInput input = beam.Beam();
        const std::vector<int> rows = Active(input);
        for (TDesignMode mode : {TDesignMode::Same, TDesignMode::Each}) {
            SCOPED_TRACE(std::string(beam.Name) +
                         (mode == TDesignMode::Same ? ", same" : ", each"));
            const std::optional<TBrute> expected = BruteForce(input, mode, beam.MaxStrands);
            // Must be an assertion that ends the test, as the expected design is dereferenced
            // below.
            ASSERT_TRUE(expected.has_value()) << "the case needs a passing design";
            std::optional<TDesignResult> onOneThread;
            // One thread comes first, since its result is the reference for the runs with two and
            // three.
            for (int threads : {1, 2, 3}) {
                TDesignOptions options;
                options.Mode = mode;
                options.MaxStrands = beam.MaxStrands;
                options.Threads = threads;
                const TDesignResult result = DesignStrands(input, options);
                ASSERT_TRUE(result.Found);
                EXPECT_TRUE(result.Proved);
                EXPECT_FALSE(result.Stopped);
                EXPECT_EQ(CountsOf(result.Design, rows), expected->Counts);
                EXPECT_TRUE(result.Results.AllOk);
                EXPECT_EQ(result.Results.Error, "");
                EXPECT_GT(result.Evaluated, 0);
                // Only the strand counts of the active rows changed.
                TInput back = result.Design;
                // Puts the original counts back into the active rows; any difference that remains
                // is a field the search should have left alone.
                for (int row : rows) {
                    back.Tendons[row].Strands = input.Tendons[row].Strands;
                }
                EXPECT_EQ(DifferentFields(back, input), std::vector<std::string>{});
                // The same search on any number of threads: the variants it counts, the leaner
                // designs and the governing checks.
                if (!onOneThread) {
                    onOneThread = result;
                    continue;
                }
                // Equal counts show that sharing the work out does not change which variants are
                // calculated, beyond merely reaching the same optimum.
                EXPECT_EQ(result.Evaluated, onOneThread->Evaluated) << threads << " threads";
                ASSERT_EQ(result.Leaner.size(), onOneThread->Leaner.size());
                for (std::size_t j = 0; j < result.Leaner.size(); ++j) {
                    EXPECT_EQ(result.Leaner[j].Row, onOneThread->Leaner[j].Row);
                    EXPECT_EQ(result.Leaner[j].Strands, onOneThread->Leaner[j].Strands);
                    EXPECT_EQ(result.Leaner[j].Passes, onOneThread->Leaner[j].Passes);
                    // Compared exactly on purpose: the same variant has to give the same ratio,
                    // whichever thread calculated it.
                    EXPECT_EQ(result.Leaner[j].Failing.Ratio, onOneThread->Leaner[j].Failing.Ratio);
                }
                EXPECT_EQ(result.Governing.size(), onOneThread->Governing.size());
            }
        }
    }
}

// The example beam's own optimum, to see that the each mode beats the same mode at equal total.
TEST(DesignStrands, ExampleBeamProposals) {
    TDesignOptions options;
    const TDesignResult same = DesignStrands(ExampleBeam(), options);
    ASSERT_TRUE(same.Found);
    EXPECT_EQ(same.Design.Tendons[0].Strands, 6);
    EXPECT_EQ(same.Design.Tendons[1].Strands, 6);
    options.Mode = TDesignMode::Each;
    const TDesignResult each = DesignStrands(ExampleBeam(), options);
    ASSERT_TRUE(each.Found);
    ASSERT_TRUE(each.Proved);
    // The same total as 6 + 6, so only the ratio checked next can set the two designs apart.
    EXPECT_EQ(each.Design.Tendons[0].Strands + each.Design.Tendons[1].Strands, 12);
    EXPECT_LT(LargestRatio(each.Results), LargestRatio(same.Results));
}

TEST(DesignStrands, GoverningChecksAndLeanerDesigns) {
    for (TDesignMode mode : {TDesignMode::Same, TDesignMode::Each}) {
        TDesignOptions options;
        options.Mode = mode;
        options.MaxStrands = 10;
        const TDesignResult result = DesignStrands(PretensionedExample(), options);
        ASSERT_TRUE(result.Found && result.Proved);
        int governing = 0;
        for (int c = 0; c < result.Results.CheckCount; ++c) {
            const TCheck& check = result.Results.Checks[c];
            // Counts the governing checks independently: those that use at least 95 % of their
            // limit. Checks with a limit of practically zero are left out, as they have no usable
            // ratio.
            governing += check.Limit > 1e-9 && check.Effect / check.Limit >= 0.95 ? 1 : 0;
        }
        ASSERT_EQ(static_cast<int>(result.Governing.size()), governing);
        ASSERT_FALSE(result.Governing.empty());
        // The list must run from the highest ratio to the lowest; equal neighbours are allowed.
        for (std::size_t g = 1; g < result.Governing.size(); ++g) {
            EXPECT_GE(result.Governing[g - 1].Ratio, result.Governing[g].Ratio);
        }
        // A strand fewer in any row of a proved optimum fails, and the design says which check.
        ASSERT_EQ(result.Leaner.size(), 2u);
        for (const TLeanerDesign& leaner : result.Leaner) {
            EXPECT_FALSE(leaner.Passes);
            // Row is one-based in the result while Tendons is zero-based, hence the subtraction in
            // the index. The other one is the strand taken away.
            EXPECT_EQ(leaner.Strands, result.Design.Tendons[leaner.Row - 1].Strands - 1);
            EXPECT_FALSE(leaner.Failing.Check.Ok);
            EXPECT_FALSE(leaner.Failing.Check.Title.empty());
            EXPECT_GT(leaner.Failing.Ratio, 1);
        }
    }
}

TEST(DesignStrands, TinyBudgetGivesALocalSearchResultNotProved) {
    TDesignOptions options;
    options.Mode = TDesignMode::Each;
    options.MaxStrands = 10;
    // Two rows have one design with a total of 2, two with a total of 3 and three with a total of
    // 4. A limit of 3 therefore covers the first two totals and cannot take in the third.
    options.MaxEvaluations = 3;
    const TDesignResult result = DesignStrands(ExampleBeam(), options);
    ASSERT_TRUE(result.Found);
    EXPECT_FALSE(result.Proved);
    EXPECT_FALSE(result.Stopped);
    EXPECT_TRUE(result.Results.AllOk);
    // Never worse than the best same design (6 + 6), from which the local search starts.
    EXPECT_LE(result.Design.Tendons[0].Strands + result.Design.Tendons[1].Strands, 12);
    // Same search (6), the totals 2 and 3 exactly (1 + 2), at most 3 local evaluations, 2 leaner
    // designs.
    EXPECT_LE(result.Evaluated, 6 + 3 + 3 + 2);
    // More than 11 means that at least one local evaluation took place; together with the upper
    // bound this leaves 12 to 14.
    EXPECT_GT(result.Evaluated, 6 + 3 + 2);
}

TEST(DesignStrands, BeamThatNoCountSatisfies) {
    for (TDesignMode mode : {TDesignMode::Same, TDesignMode::Each}) {
        TDesignOptions options;
        options.Mode = mode;
        options.MaxStrands = 4;
        const TDesignResult result = DesignStrands(SlenderBeam(), options);
        EXPECT_FALSE(result.Found);
        // Not finding a design is a proved verdict as well, once the whole space has been covered.
        EXPECT_TRUE(result.Proved);
        // Four common counts in the same mode; the other mode adds all 4 * 4 pairs, 20 in total,
        // so nothing may be skipped or calculated twice.
        EXPECT_EQ(result.Evaluated, mode == TDesignMode::Same ? 4 : 4 + 16);
        // Without a passing design the result holds the largest one, and FailingAtLargest refers
        // to it.
        EXPECT_EQ(result.Design.Tendons[0].Strands, 4);
        EXPECT_EQ(result.Design.Tendons[1].Strands, 4);
        EXPECT_EQ(result.Message, "");
        const auto slender =
            std::find_if(result.FailingAtLargest.begin(), result.FailingAtLargest.end(),
                         [](const TRatedCheck& rated) {
                             // Matches only the beginning of the title, so the rest of its text
                             // may change without breaking the test.
                             return rated.Check.Title.starts_with("Bočna vitkost");
                         });
        EXPECT_NE(slender, result.FailingAtLargest.end());
        for (const TRatedCheck& rated : result.FailingAtLargest) {
            EXPECT_FALSE(rated.Check.Ok);
        }
    }
}

TEST(DesignStrands, ValidationMessageEndsTheSearchAtOnce) {
    TInput input = ExampleBeam();
    // Below the permitted 20 %, and independent of the strands, so no other count could cure it.
    input.RH = 10;
    for (TDesignMode mode : {TDesignMode::Same, TDesignMode::Each}) {
        TDesignOptions options;
        options.Mode = mode;
        const TDesignResult result = DesignStrands(input, options);
        EXPECT_FALSE(result.Found);
        EXPECT_TRUE(result.Proved);
        // The first variant already brings the message, and trying more would only repeat it.
        EXPECT_EQ(result.Evaluated, 1);
        EXPECT_EQ(result.Message, "Relativna vlažnost mora biti između 20 i 100 %.");
    }
}

TEST(DesignStrands, EmptyRowsStayEmpty) {
    TInput input = ExampleBeam();
    input.TendonCount = 3;
    // The row lies within TendonCount, but zero strands make it inactive. It sits in the middle so
    // that positions among the active rows differ from row indices.
    input.Tendons[1] = TTendon{0, 150, 600}; // an empty row between the two cables
    input.Tendons[2] = TTendon{7, 210, 1050};
    TDesignOptions options;
    options.Mode = TDesignMode::Each;
    options.MaxStrands = 8;
    const TDesignResult result = DesignStrands(input, options);
    ASSERT_TRUE(result.Found);
    EXPECT_EQ(result.Design.Tendons[1].Strands, 0);
    const std::optional<TBrute> expected = BruteForce(input, TDesignMode::Each, 8);
    ASSERT_TRUE(expected.has_value());
    // Zero-based rows 0 and 2 are the active ones.
    EXPECT_EQ(CountsOf(result.Design, {0, 2}), expected->Counts);
    for (const TLeanerDesign& leaner : result.Leaner) {
        // Row is one-based here, so 2 means the empty row in the middle.
        EXPECT_NE(leaner.Row, 2);
    }
}

TEST(DesignStrands, StoppedSearchIsNeverProved) {
    // Set before the search begins, so not a single variant may be calculated. The flag is atomic
    // because it can be changed while a search is reading it.
    std::atomic<bool> stop{true};
    TDesignOptions options;
    options.Stop = &stop;
    const TDesignResult before = DesignStrands(ExampleBeam(), options);
    EXPECT_FALSE(before.Found);
    EXPECT_FALSE(before.Proved);
    EXPECT_TRUE(before.Stopped);
    EXPECT_EQ(before.Evaluated, 0);

    // Stopped in the middle of the exact search: the best design so far, not proved.
    stop = false;
    options.Mode = TDesignMode::Each;
    options.MaxStrands = 10;
    options.Progress = [&stop](const TDesignProgress& progress) {
        // The planned number is an upper bound that the progress may reach but not pass.
        EXPECT_LE(progress.Evaluated, progress.Planned);
        // The same search takes at most 10 variants here, so 20 falls into the exact search that
        // follows.
        if (progress.Evaluated >= 20) {
            stop = true;
        }
    };
    const TDesignResult during = DesignStrands(ExampleBeam(), options);
    EXPECT_TRUE(during.Stopped);
    EXPECT_FALSE(during.Proved);
    ASSERT_TRUE(during.Found); // the same search had found 6 + 6 by then
    EXPECT_TRUE(during.Results.AllOk);
    // The exact search alone has 10 * 10 designs, so fewer than 100 shows that the stop took
    // effect before all were calculated.
    EXPECT_LT(during.Evaluated, 100);
}

TEST(DesignStrands, RejectsAnEmptySpace) {
    TDesignOptions options;
    // Counts start at one strand a row, so a maximum of 0 leaves no design to try. That is an
    // error of the caller and must throw, not be reported as a beam without a solution.
    options.MaxStrands = 0;
    EXPECT_THROW(DesignStrands(ExampleBeam(), options), std::invalid_argument);
}

} // namespace
} // namespace velmora
