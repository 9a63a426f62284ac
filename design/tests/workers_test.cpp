// The search's threads: every index of a batch runs once, on distinct workers at a time, over
// many batches of every size (a helper must never take part in a batch twice or in one it was
// not asked into), and the first exception of a batch reaches the caller.
#include "workers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace velmora {
namespace {

TEST(Workers, RunEveryIndexOnceOverManyBatchesOfEverySize) {
    for (const int threads : {1, 2, 3}) {
        TWorkers workers(threads);
        ASSERT_EQ(workers.Count(), threads);
        // Sizes 0, 1 and 2 alternate so that helpers are asked in, left out and asked in again.
        for (int batch = 0; batch < 3000; ++batch) {
            const std::size_t count =
                static_cast<std::size_t>(batch % 3 == 0 ? batch % 7 : batch % 3);
            std::vector<std::atomic<int>> runs(count);
            std::vector<std::atomic<int>> active(static_cast<std::size_t>(threads));
            std::atomic<bool> shared{false};
            workers.Run(count, [&](std::size_t index, int worker) {
                ASSERT_GE(worker, 0);
                ASSERT_LT(worker, threads);
                if (active[static_cast<std::size_t>(worker)].fetch_add(1) != 0) {
                    shared = true;
                }
                ++runs[index];
                --active[static_cast<std::size_t>(worker)];
            });
            ASSERT_FALSE(shared) << "two calls at once on one worker, batch " << batch;
            for (std::size_t i = 0; i < count; ++i) {
                ASSERT_EQ(runs[i].load(), 1) << "index " << i << " of batch " << batch;
            }
        }
    }
}

TEST(Workers, TheFirstExceptionReachesTheCallerAndTheWorkersGoOn) {
    for (const int threads : {1, 2}) {
        TWorkers workers(threads);
        std::atomic<int> ran{0};
        const auto throwAtThree = [&](std::size_t index, int) {
            ++ran;
            if (index == 3) {
                throw std::runtime_error("variant 3");
            }
        };
        EXPECT_THROW(workers.Run(50, throwAtThree), std::runtime_error);
        if (threads == 1) {
            EXPECT_EQ(ran.load(), 4); // the indices after the failure were skipped
        }
        std::atomic<int> after{0};
        workers.Run(10, [&](std::size_t, int) { ++after; });
        EXPECT_EQ(after.load(), 10);
    }
}

} // namespace
} // namespace velmora
