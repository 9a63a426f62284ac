// Same mode: one count for every active row, tried from one strand up.
#include "search.h"

namespace velmora {

TSameSearch SearchSame(TSearchContext& context, int maxStrands) {
    TSameSearch search;
    TEvaluator evaluator(context.Base, context.Rows);
    for (int k = 1; k <= maxStrands; ++k) {
        if (context.StopRequested()) {
            return search;
        }
        TVariant variant;
        for (std::size_t j = 0; j < context.Rows.size(); ++j) {
            variant.Counts[j] = k;
        }
        variant.Outcome = evaluator.Evaluate(variant.Counts);
        ++context.Evaluated;
        context.Report();
        if (variant.Outcome.Rejected) {
            // Every variant gets the same validation message (uDesign.h).
            search.Rejected = true;
            search.Complete = true;
            return search;
        }
        if (!search.Top || RanksAbove(variant, *search.Top)) {
            search.Top = variant;
        }
        if (variant.Outcome.Passes) {
            search.Best = variant;
            search.Complete = true;
            return search;
        }
    }
    search.Complete = true;
    return search;
}

} // namespace velmora
