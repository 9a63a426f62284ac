// Ctrl+C during a long search or table: the work stops early and the command prints what it has,
// instead of the program ending.
#pragma once

#include <atomic>
#include <csignal>

namespace velmora {

// While a guard lives, SIGINT sets the flag (and nothing else) instead of ending the program.
class TInterruptGuard {
public:
    TInterruptGuard();
    ~TInterruptGuard();
    TInterruptGuard(const TInterruptGuard&) = delete;
    TInterruptGuard& operator=(const TInterruptGuard&) = delete;

    // The flag, false when the guard is made; the work reads it.
    const std::atomic<bool>& Requested() const;

private:
    struct sigaction Previous {};
    bool Installed = false;
};

} // namespace velmora
