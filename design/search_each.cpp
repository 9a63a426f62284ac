// Each mode: the exact search by increasing total, and the local search that stands in for it
// when the space is too large.
#include "search.h"

#include <algorithm>
#include <map>

namespace velmora {

namespace {

// The best passing variant of those evaluated, if any.
std::optional<TVariant> BestPassing(std::span<const TVariant> variants) {
    std::optional<TVariant> best;
    for (const TVariant& variant : variants) {
        // After a stop some variants were never calculated. Their default outcome must not be
        // taken for a verdict.
        if (variant.Outcome.Evaluated && variant.Outcome.Passes &&
            (!best || RanksAbove(variant, *best))) {
            best = variant;
        }
    }
    return best;
}

} // namespace

// Takes the totals in rising order and evaluates each one whole, so the first total with a passing
// variant ends the search.
TExactSearch SearchEachExactly(TSearchContext& context, int maxStrands, int upperTotal,
                               std::int64_t maxEvaluations) {
    TExactSearch search;
    const int n = static_cast<int>(context.Rows.size());
    // One above the budget is enough to tell that a count does not fit, and it keeps the sums from
    // growing without limit: a budget of 1000 caps them at 1001.
    const std::int64_t cap = maxEvaluations + 1;
    std::int64_t planned = 0;
    // A dry run over the totals, for the progress figure only. It starts at n because each row has
    // at least one strand.
    for (int total = n; total <= upperTotal && planned <= maxEvaluations; ++total) {
        planned = std::min(cap, planned + CountCompositions(n, total, maxStrands, cap));
    }
    context.Planned = context.Evaluated + std::min(planned, maxEvaluations);

    std::int64_t used = 0;
    for (int total = n; total <= upperTotal; ++total) {
        const std::int64_t count = CountCompositions(n, total, maxStrands, cap);
        // A total is taken whole or not at all, since half of one proves nothing. Three rows with
        // room for 8 or more strands have 1, 3, 6, 10, 15, 21 and 28 variants for totals 3 to 9,
        // together 84. Total 10 adds 36, so a budget of 100 ends there.
        if (used + count > maxEvaluations) {
            search.OutOfBudget = true;
            return search;
        }
        std::vector<TVariant> variants = Compositions(n, total, maxStrands);
        // Only the passing variants are ranked here, so the others need no utilisation.
        EvaluateAll(context, variants, TEvaluation::Verdict);
        used += count;
        // Nothing is lost by overwriting, because an earlier total with a passing variant would
        // have returned already.
        search.Best = BestPassing(variants);
        if (context.StopRequested()) {
            return search; // whatever passed so far, not proved
        }
        // Every smaller total has been evaluated without success, so the best of this one is the
        // optimum.
        if (search.Best) {
            search.Complete = true;
            return search;
        }
    }
    search.Complete = true;
    return search;
}

// Moves to the best ranked neighbour for as long as that improves on the current variant. The
// result is a local best and carries no proof.
TVariant SearchLocally(TSearchContext& context, const TVariant& start, int maxStrands,
                       std::int64_t maxEvaluations) {
    const std::size_t n = context.Rows.size();
    // Outcomes are kept by counts, so a variant reached again from another side costs no
    // evaluation.
    std::map<TCounts, TOutcome> seen{{start.Counts, start.Outcome}};
    TVariant current = start;
    std::int64_t used = 0;
    context.Planned = context.Evaluated + maxEvaluations;
    while (used < maxEvaluations && !context.StopRequested()) {
        std::vector<TCounts> neighbours;
        for (std::size_t i = 0; i < n; ++i) {
            if (current.Counts[i] > 1) {
                TCounts fewer = current.Counts;
                --fewer[i];
                neighbours.push_back(fewer);
            }
        }
        for (std::size_t i = 0; i < n; ++i) {
            for (std::size_t j = 0; j < n; ++j) {
                // Moving one strand between two rows keeps the total. The source must keep at
                // least one strand and the target must have room.
                if (i != j && current.Counts[i] > 1 && current.Counts[j] < maxStrands) {
                    TCounts moved = current.Counts;
                    --moved[i];
                    ++moved[j];
                    neighbours.push_back(moved);
                }
            }
        }
        // Adding strands is tried only while the current variant fails. With three rows away from
        // both limits that makes 3 + 6 + 3 = 12 neighbours, against 9 for a passing one.
        if (!current.Outcome.Passes) {
            for (std::size_t i = 0; i < n; ++i) {
                if (current.Counts[i] < maxStrands) {
                    TCounts more = current.Counts;
                    ++more[i];
                    neighbours.push_back(more);
                }
            }
        }
        std::vector<TVariant> fresh;
        for (const TCounts& counts : neighbours) {
            // The variants already queued count against the budget too, so a round cannot overrun
            // it.
            if (!seen.contains(counts) &&
                used + static_cast<std::int64_t>(fresh.size()) < maxEvaluations) {
                fresh.push_back(TVariant{counts, {}});
            }
        }
        EvaluateAll(context, fresh);
        for (const TVariant& variant : fresh) {
            // Those skipped by a stop stay out of seen and are not charged.
            if (variant.Outcome.Evaluated) {
                ++used;
                seen.emplace(variant.Counts, variant.Outcome);
            }
        }
        std::optional<TVariant> best;
        for (const TCounts& counts : neighbours) {
            const auto found = seen.find(counts);
            if (found != seen.end()) {
                const TVariant variant{counts, found->second};
                if (!best || RanksAbove(variant, *best)) {
                    best = variant;
                }
            }
        }
        // Each step must rank strictly higher. This ends the loop and keeps the result from
        // falling below start.
        if (!best || !RanksAbove(*best, current)) {
            break;
        }
        current = *best;
    }
    return current;
}

} // namespace velmora
