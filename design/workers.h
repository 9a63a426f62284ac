// The threads of one design search, started once and woken for each batch of variants: a search
// runs many small batches (one per total of strands), too small to start threads for each, and
// too short to wait for a sleeping thread to wake, so a thread between batches first spins a
// little before it sleeps.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

class TWorkers {
public:
    static constexpr int MaxThreads = 1024;

    // threads in all, the calling thread of Run included (at least 1, at most MaxThreads).
    explicit TWorkers(int threads);
    ~TWorkers();
    TWorkers(const TWorkers&) = delete;
    TWorkers& operator=(const TWorkers&) = delete;

    int Count() const { return static_cast<int>(Helpers.size()) + 1; }

    // Calls body(index, worker) for every index below count, each once, on up to Count()
    // threads; worker 0 is the calling thread, and no two calls at a time share a worker number.
    // Returns when every call has returned. When a call throws, the indices not yet taken are
    // skipped and the first exception is thrown here.
    void Run(std::size_t count, const std::function<void(std::size_t, int)>& body);

private:
    void HelperLoop(int worker);
    void Drain(int worker);
    // Waits, spinning first, until ready() holds; ready is read under Lock once spinning ends.
    template <class F>
    void Await(std::condition_variable& signal, F ready);

    std::mutex Lock;
    std::condition_variable Wake; // a new batch, or the end
    std::condition_variable Done; // the last helper of a batch has finished
    // The current batch: its number times 2^16 plus the number of helpers taking part (workers
    // 1 … that number), in one word, so that a helper reads both of the same batch.
    std::atomic<std::uint64_t> Ticket = 0;
    std::atomic<int> Busy = 0; // helpers of the current batch not finished yet
    std::atomic<bool> Quit = false;
    const std::function<void(std::size_t, int)>* Body = nullptr;
    std::size_t Total = 0;
    std::atomic<std::size_t> Next = 0; // the next index to take
    std::mutex FailureLock;
    std::exception_ptr Failure;
    std::vector<std::jthread> Helpers;
};

} // namespace velmora
