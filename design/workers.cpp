// A small pool of threads for the batches of one search.
#include "workers.h"

#include <algorithm>
#include <chrono>

namespace velmora {

namespace {

// About how long a thread polls before it sleeps: longer than the gap between two batches of a
// search (the caller ranks the variants of one total and sets up the next), far shorter than a
// search.
constexpr std::chrono::microseconds SpinTime{200};

} // namespace

TWorkers::TWorkers(int threads) {
    // More threads than a ticket can name would not run anyway.
    threads = std::min(threads, MaxThreads);
    for (int worker = 1; worker < threads; ++worker) {
        Helpers.emplace_back([this, worker] { HelperLoop(worker); });
    }
}

TWorkers::~TWorkers() {
    {
        const std::lock_guard lock(Lock);
        Quit = true;
    }
    Wake.notify_all();
    Helpers.clear(); // joins
}

template <class F>
void TWorkers::Await(std::condition_variable& signal, F ready) {
    const auto until = std::chrono::steady_clock::now() + SpinTime;
    while (!ready()) {
        if (std::chrono::steady_clock::now() > until) {
            std::unique_lock lock(Lock);
            signal.wait(lock, ready);
            return;
        }
        std::this_thread::yield();
    }
}

void TWorkers::Run(std::size_t count, const std::function<void(std::size_t, int)>& body) {
    const int wanted =
        static_cast<int>(std::min<std::size_t>(Helpers.size(), count > 0 ? count - 1 : 0));
    {
        const std::lock_guard lock(Lock);
        Body = &body;
        Total = count;
        Next = 0;
        Failure = nullptr;
        // Only as many helpers as there are indices beyond the calling thread's first one.
        Busy = wanted;
        Ticket = ((Ticket >> 16) + 1) << 16 | static_cast<std::uint64_t>(wanted);
    }
    if (wanted > 0) {
        Wake.notify_all();
    }
    Drain(0);
    Await(Done, [this] { return Busy.load() == 0; });
    Body = nullptr;
    if (Failure) {
        std::rethrow_exception(Failure);
    }
}

void TWorkers::HelperLoop(int worker) {
    std::uint64_t seen = 0; // the last batch taken part in
    for (;;) {
        std::uint64_t ticket = 0;
        Await(Wake, [&] {
            ticket = Ticket.load();
            return Quit.load() || ((ticket >> 16) != seen &&
                                   static_cast<std::uint64_t>(worker) <= (ticket & 0xffff));
        });
        if (Quit) {
            return;
        }
        seen = ticket >> 16;
        Drain(worker);
        if (--Busy == 0) {
            // Under the lock, so the caller is either still spinning or already asleep on Done.
            const std::lock_guard lock(Lock);
            Done.notify_one();
        }
    }
}

void TWorkers::Drain(int worker) {
    for (std::size_t index = Next++; index < Total; index = Next++) {
        try {
            (*Body)(index, worker);
        } catch (...) {
            const std::lock_guard lock(FailureLock);
            if (!Failure) {
                Failure = std::current_exception();
            }
            Next = Total;
        }
    }
}

} // namespace velmora
