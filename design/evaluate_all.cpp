// Many variants at once on the search's threads, each worker with its own evaluator; the calling
// thread takes part and reports the progress.
#include "variants.h"

#include <atomic>

namespace velmora {

TSearchContext::TSearchContext(const TInput& base, int threads, const std::atomic<bool>* stop,
                               std::function<void(const TDesignProgress&)> progress)
    : Base(base), Rows(ActiveRows(base)), Workers(threads),
      Evaluators(static_cast<std::size_t>(Workers.Count()), TEvaluator(base, Rows)), Stop(stop),
      Progress(std::move(progress)) {}

void TSearchContext::Report(std::int64_t running) const {
    if (Progress) {
        const std::int64_t evaluated = Evaluated + running;
        Progress(TDesignProgress{evaluated, std::max(Planned, evaluated)});
    }
}

void EvaluateAll(TSearchContext& context, std::span<TVariant> variants, TEvaluation evaluation) {
    std::atomic<std::int64_t> done{0};
    context.Workers.Run(variants.size(), [&](std::size_t v, int worker) {
        if (context.StopRequested()) {
            return; // the variant keeps Outcome.Evaluated = false
        }
        TEvaluator& evaluator = context.EvaluatorOf(worker);
        variants[v].Outcome = evaluation == TEvaluation::Verdict
                                  ? evaluator.Verdict(variants[v].Counts)
                                  : evaluator.Evaluate(variants[v].Counts);
        const std::int64_t finished = done.fetch_add(1) + 1;
        if (worker == 0) {
            context.Report(finished);
        }
    });
    context.Evaluated += done.load();
}

} // namespace velmora
