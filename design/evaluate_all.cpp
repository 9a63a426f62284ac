// Many variants at once: the threads take small chunks of the list in turn, each with its own
// records; the calling thread takes part and reports the progress.
#include "variants.h"

#include <algorithm>
#include <mutex>
#include <thread>

namespace velmora {

void TSearchContext::Report(std::int64_t running) const {
    if (Progress) {
        const std::int64_t evaluated = Evaluated + running;
        Progress(TDesignProgress{evaluated, std::max(Planned, evaluated)});
    }
}

void EvaluateAll(TSearchContext& context, std::span<TVariant> variants, TEvaluation evaluation) {
    constexpr std::size_t Chunk = 4;
    std::atomic<std::size_t> next{0};
    std::atomic<std::int64_t> done{0};
    std::exception_ptr failure;
    std::mutex failureLock;

    auto work = [&](bool reports) {
        try {
            TEvaluator evaluator(context.Base, context.Rows);
            for (;;) {
                if (context.StopRequested()) {
                    return;
                }
                const std::size_t first = next.fetch_add(Chunk);
                if (first >= variants.size()) {
                    return;
                }
                const std::size_t last = std::min(first + Chunk, variants.size());
                for (std::size_t v = first; v < last; ++v) {
                    variants[v].Outcome = evaluation == TEvaluation::Verdict
                                              ? evaluator.Verdict(variants[v].Counts)
                                              : evaluator.Evaluate(variants[v].Counts);
                }
                done.fetch_add(static_cast<std::int64_t>(last - first));
                if (reports) {
                    context.Report(done.load());
                }
            }
        } catch (...) {
            const std::lock_guard lock(failureLock);
            failure = std::current_exception();
            next.store(variants.size());
        }
    };

    const std::size_t wanted =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(context.Threads, 1)),
                              (variants.size() + Chunk - 1) / Chunk);
    {
        std::vector<std::jthread> helpers;
        for (std::size_t t = 1; t < wanted; ++t) {
            helpers.emplace_back(work, false);
        }
        work(true);
    } // the helpers join here
    context.Evaluated += done.load();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace velmora
