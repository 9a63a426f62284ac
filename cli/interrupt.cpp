// The one flag a signal handler may touch.
#include "interrupt.h"

namespace velmora {

namespace {

// It only ever goes from false to true while a guard lives.
std::atomic<bool> InterruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnInterrupt(int) {
    InterruptRequested.store(true);
}

} // namespace

TInterruptGuard::TInterruptGuard() {
    InterruptRequested.store(false);
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    Installed = sigaction(SIGINT, &action, &Previous) == 0;
}

TInterruptGuard::~TInterruptGuard() {
    if (Installed) {
        sigaction(SIGINT, &Previous, nullptr);
    }
}

const std::atomic<bool>& TInterruptGuard::Requested() const {
    return InterruptRequested;
}

} // namespace velmora
