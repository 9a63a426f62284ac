// The three searches DesignStrands combines (see uDesign.h for what each one promises).
#pragma once

#include "variants.h"

#include <optional>

namespace velmora {

// Same mode: k = 1, 2, … in every active row until one passes.
struct TSameSearch {
    bool Rejected = false;        // the first variant met a validation message
    std::optional<TVariant> Best; // the first passing variant
    std::optional<TVariant> Top;  // the best ranked variant tried (passing or not)
    bool Complete = false;        // not stopped: Best is the optimum, or none passes
};
TSameSearch SearchSame(TSearchContext& context, int maxStrands);

// Each mode, exactly, total by total up to upperTotal, within maxEvaluations.
struct TExactSearch {
    std::optional<TVariant> Best; // the best passing variant evaluated
    bool Complete = false;        // Best is the optimum, or no variant up to upperTotal passes
    bool OutOfBudget = false;     // the next total did not fit into maxEvaluations
};
TExactSearch SearchEachExactly(TSearchContext& context, int maxStrands, int upperTotal,
                               std::int64_t maxEvaluations);

// The local search from `start`, with at most maxEvaluations evaluations; never ranks below
// start.
TVariant SearchLocally(TSearchContext& context, const TVariant& start, int maxStrands,
                       std::int64_t maxEvaluations);

} // namespace velmora
