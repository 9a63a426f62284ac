// Evaluation and ranking of one variant of a design search.
#include "variants.h"

#include <algorithm>
#include <limits>

namespace velmora {

// Turns strand counts into outcomes and orders them. An evaluator writes the counts into its own
// input copy, runs the calculation on it and condenses the results to a pass flag and the largest
// check ratio, which RanksAbove then compares. Verdict stops after bending when that already fails
// and otherwise hands over to Evaluate; both fill the same result and message members, so the next
// run overwrites them.
double CheckRatio(const TCheck& check) {
    // A limit at or near zero, or a negative one, is not divided by: the check's own flag then
    // gives 0 or infinity. Effect 80 against Limit 100 gives 0.8.
    if (check.Limit > 1e-9) {
        return check.Effect / check.Limit;
    }
    return check.Ok ? 0.0 : std::numeric_limits<double>::infinity();
}

std::vector<int> ActiveRows(const TInput& input) {
    std::vector<int> rows;
    for (const auto& [k, tendon] : UsedTendons(input)) {
        rows.push_back(k);
    }
    return rows;
}

int TotalStrands(const TCounts& counts) {
    int total = 0;
    for (std::int32_t count : counts) {
        total += count;
    }
    return total;
}

bool RanksAbove(const TVariant& a, const TVariant& b) {
    if (a.Outcome.Passes != b.Outcome.Passes) {
        return a.Outcome.Passes;
    }
    if (a.Outcome.Passes) {
        const int totalA = TotalStrands(a.Counts);
        const int totalB = TotalStrands(b.Counts);
        if (totalA != totalB) {
            return totalA < totalB;
        }
    }
    // Two infinite ratios compare equal, so variants that could not be calculated fall through to
    // the strand totals.
    if (a.Outcome.Ratio != b.Outcome.Ratio) {
        return a.Outcome.Ratio < b.Outcome.Ratio;
    }
    if (!a.Outcome.Passes) {
        const int totalA = TotalStrands(a.Counts);
        const int totalB = TotalStrands(b.Counts);
        if (totalA != totalB) {
            return totalA < totalB;
        }
    }
    // Arrays compare element by element: {3, 2} ranks above {2, 3}. Equal counts give false, as a
    // strict ordering for sorting requires.
    return a.Counts > b.Counts; // the lower row numbers carry the extra strands
}

TEvaluator::TEvaluator(const TInput& base, std::span<const int> rows)
    : Variant(base), Rows(rows.begin(), rows.end()) {}

void TEvaluator::SetCounts(const TCounts& counts) {
    for (std::size_t j = 0; j < Rows.size(); ++j) {
        // counts is indexed by position in Rows, not by tendon row: with Rows {0, 2}, counts[1]
        // goes to Tendons[2].
        Variant.Tendons[Rows[j]].Strands = counts[j];
    }
}

TOutcome TEvaluator::Verdict(const TCounts& counts) {
    constexpr int BendingStage = 9; // materials … stresses, then bending resistance
    SetCounts(counts);
    try {
        CalculateThrough(Variant, Outcome, BendingStage);
    } catch (const TCalcError&) {
        return Evaluate(counts); // the whole run reports the fault
    }
    if (Outcome.Error.empty()) {
        // The bending row as the checks table builds it, with the table's own pass rule.
        const int i = Outcome.IUls;
        if (!CheckPasses(Outcome.MEd[i] / 1e6, Outcome.MRd[i] / 1e6)) {
            Fault.clear();
            TOutcome outcome;
            outcome.Evaluated = true;
            return outcome;
        }
    }
    return Evaluate(counts);
}

TOutcome TEvaluator::Evaluate(const TCounts& counts) {
    SetCounts(counts);
    TOutcome outcome;
    outcome.Evaluated = true;
    Fault.clear();
    try {
        Calculate(Variant, Outcome);
    } catch (const TCalcError& e) {
        Fault = e.what();
        // The ratio stays infinite and Rejected stays false, since an arithmetic fault may concern
        // this variant alone.
        return outcome;
    }
    if (!Outcome.Error.empty()) {
        Fault = Outcome.Error;
        outcome.Rejected = true;
        return outcome;
    }
    outcome.Passes = Outcome.AllOk;
    // Starts below every ratio, so the first check replaces it.
    double worst = -std::numeric_limits<double>::infinity();
    for (int c = 0; c < Outcome.CheckCount; ++c) {
        worst = std::max(worst, CheckRatio(Outcome.Checks[c]));
    }
    outcome.Ratio = worst;
    return outcome;
}

} // namespace velmora
