// Same mode: one count for every active row, tried from one strand up. With more than one
// thread the next counts are calculated alongside; they are taken in order, and those after the
// first passing (or rejected) count are dropped uncounted, so the search and its figures are the
// same on any number of threads.
#include "search.h"

#include <algorithm>

namespace velmora {

TSameSearch SearchSame(TSearchContext& context, int maxStrands) {
    TSameSearch search;
    const int batch = context.Workers.Count();
    std::vector<TVariant> variants;
    for (int first = 1; first <= maxStrands; first += batch) {
        if (context.StopRequested()) {
            return search;
        }
        variants.assign(static_cast<std::size_t>(std::min(batch, maxStrands - first + 1)), {});
        for (std::size_t v = 0; v < variants.size(); ++v) {
            for (std::size_t j = 0; j < context.Rows.size(); ++j) {
                variants[v].Counts[j] = first + static_cast<int>(v);
            }
        }
        context.Workers.Run(variants.size(), [&](std::size_t v, int worker) {
            variants[v].Outcome = context.EvaluatorOf(worker).Evaluate(variants[v].Counts);
        });
        for (const TVariant& variant : variants) {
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
    }
    search.Complete = true;
    return search;
}

} // namespace velmora
