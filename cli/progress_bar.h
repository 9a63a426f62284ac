// A progress bar on stderr for long runs: drawn only when stderr is a terminal and the work has
// run for a second, at most ten times a second, and wiped when the bar goes.
#pragma once

#include <chrono>
#include <cstdint>

namespace velmora {

class TProgressBar {
public:
    using TClock = std::chrono::steady_clock;

    explicit TProgressBar(TClock::time_point start);
    ~TProgressBar();
    TProgressBar(const TProgressBar&) = delete;
    TProgressBar& operator=(const TProgressBar&) = delete;

    // `done` of about `planned` pieces of work.
    void Show(std::int64_t done, std::int64_t planned);

private:
    TClock::time_point Start;
    TClock::time_point LastDraw;
    bool Enabled;
    bool Drawn = false;
};

} // namespace velmora
