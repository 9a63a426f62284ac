// DesignStrands: the searches of the chosen mode, then the record of the proposal.
#include "search.h"

#include <algorithm>
#include <stdexcept>
#include <thread>

namespace velmora {

namespace {

// Runs the same-count search first, then in the other mode uses its outcome to bound the exact
// search and, when the budget runs out, to start the local one. All the searches share one
// context, which holds the workers, their evaluators and the running count of evaluations.
// KeepBetter merges the candidates into one best variant. That variant, or the largest design when
// there is none, is then calculated in full to fill the result.
std::vector<TRatedCheck> RatedChecks(const TResults& results) {
    std::vector<TRatedCheck> rated;
    for (int c = 0; c < results.CheckCount; ++c) {
        rated.push_back(TRatedCheck{results.Checks[c], CheckRatio(results.Checks[c])});
    }
    return rated;
}

// The failing check with the largest utilisation (the first of equals in table order).
TRatedCheck WorstFailing(const TResults& results) {
    TRatedCheck worst;
    bool any = false;
    for (const TRatedCheck& rated : RatedChecks(results)) {
        // The strict comparison keeps the earlier of two equal ratios. When nothing fails, the
        // default record is returned.
        if (!rated.Check.Ok && (!any || rated.Ratio > worst.Ratio)) {
            worst = rated;
            any = true;
        }
    }
    return worst;
}

// The proposal: its records, the governing checks and the designs with one strand fewer (all
// calculated at once on the search's threads).
void DescribeFound(TSearchContext& context, const TVariant& best, TDesignResult& result) {
    // These are positions in context.Rows, not tendon rows: counts 3, 1, 2 give positions 0 and 2.
    std::vector<std::size_t> rows; // the rows that can lose a strand within the space
    for (std::size_t j = 0; j < context.Rows.size(); ++j) {
        if (best.Counts[j] > 1) {
            rows.push_back(j);
        }
    }
    // Sized before the run, so each job writes its own element and needs no lock.
    std::vector<TLeanerDesign> leaner(rows.size());
    context.Workers.Run(rows.size() + 1, [&](std::size_t n, int worker) {
        TEvaluator& evaluator = context.EvaluatorOf(worker);
        // Job 0 is the proposal itself, and job n is the design with one strand fewer in rows[n -
        // 1].
        if (n == 0) {
            evaluator.Evaluate(best.Counts);
            result.Design = evaluator.Input();
            result.Results = evaluator.Results();
            return;
        }
        const std::size_t j = rows[n - 1];
        TCounts fewer = best.Counts;
        --fewer[j];
        const TOutcome outcome = evaluator.Evaluate(fewer);
        TLeanerDesign& design = leaner[n - 1];
        design.Row = context.Rows[j] + 1;
        design.Strands = fewer[j];
        design.Passes = outcome.Passes;
        design.Message = evaluator.Message();
        if (!outcome.Passes && design.Message.empty()) {
            design.Failing = WorstFailing(evaluator.Results());
        }
    });
    // Only the leaner designs are added, because the search has already counted the proposal:
    // three such rows add 3, not 4.
    context.Evaluated += static_cast<std::int64_t>(rows.size());
    result.Leaner = std::move(leaner);
    for (const TRatedCheck& rated : RatedChecks(result.Results)) {
        if (rated.Ratio >= 0.95) {
            result.Governing.push_back(rated);
        }
    }
    std::stable_sort(result.Governing.begin(), result.Governing.end(),
                     [](const TRatedCheck& a, const TRatedCheck& b) { return a.Ratio > b.Ratio; });
}

// No design passes (or none was found): the design with the largest counts and why it fails.
void DescribeNotFound(TSearchContext& context, int maxStrands, TDesignResult& result) {
    // No workers are running at this point, so the calling thread can use the first evaluator.
    // This calculation is not added to Evaluated.
    TEvaluator& evaluator = context.Evaluators.front();
    TCounts largest{};
    for (std::size_t j = 0; j < context.Rows.size(); ++j) {
        largest[j] = maxStrands;
    }
    evaluator.Evaluate(largest);
    result.Design = evaluator.Input();
    result.Results = evaluator.Results();
    result.Message = evaluator.Message();
    if (result.Message.empty()) {
        for (const TRatedCheck& rated : RatedChecks(result.Results)) {
            if (!rated.Check.Ok) {
                result.FailingAtLargest.push_back(rated);
            }
        }
    }
}

void KeepBetter(std::optional<TVariant>& best, const std::optional<TVariant>& candidate) {
    // The check on Passes matters for the local search, which returns a failing variant when it
    // never reaches a passing one.
    if (candidate && candidate->Outcome.Passes && (!best || RanksAbove(*candidate, *best))) {
        best = candidate;
    }
}

} // namespace

TDesignResult DesignStrands(const TInput& input, const TDesignOptions& options) {
    if (options.MaxStrands < 1) {
        throw std::invalid_argument("MaxStrands must be at least 1");
    }
    if (options.MaxEvaluations < 0) {
        throw std::invalid_argument("MaxEvaluations must not be negative");
    }
    // hardware_concurrency may return 0 when the number is unknown, and the search needs at least
    // one thread.
    const int threads = options.Threads > 0
                            ? options.Threads
                            : std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    TSearchContext context(input, threads, options.Stop, options.Progress);
    context.Planned = options.MaxStrands; // the same mode's counts, until a search says more

    TDesignResult result;
    result.Mode = options.Mode;
    const TSameSearch same = SearchSame(context, options.MaxStrands);
    std::optional<TVariant> best = same.Best;
    bool proved = same.Complete;
    // A rejected input would be rejected for every other variant too, and a stopped search must
    // not start another one.
    if (options.Mode == TDesignMode::Each && same.Complete && !same.Rejected) {
        const int n = static_cast<int>(context.Rows.size());
        // A passing equal count limits the totals worth trying: 3 rows of 4 strands pass, so
        // nothing above 12 is needed. Without one the limit is the whole space, such as 3 * 20 =
        // 60.
        const int upper = best ? TotalStrands(best->Counts) : n * options.MaxStrands;
        const TExactSearch exact =
            SearchEachExactly(context, options.MaxStrands, upper, options.MaxEvaluations);
        KeepBetter(best, exact.Best);
        // The proof of the equal-count search does not cover separate counts, so the exact search
        // replaces it.
        proved = exact.Complete;
        if (exact.OutOfBudget && same.Top) {
            // With no passing design yet, the local search climbs from the best ranked failing
            // one.
            const TVariant start = best ? *best : *same.Top;
            KeepBetter(best,
                       SearchLocally(context, start, options.MaxStrands, options.MaxEvaluations));
        }
    }
    result.Stopped = context.StopRequested();
    // A stop withdraws the proof even when it came after the last search had completed.
    result.Proved = proved && !result.Stopped;
    result.Found = best.has_value();
    if (best) {
        DescribeFound(context, *best, result);
    } else {
        DescribeNotFound(context, options.MaxStrands, result);
    }
    // Read last, because DescribeFound still adds the leaner designs.
    result.Evaluated = context.Evaluated;
    return result;
}

} // namespace velmora
