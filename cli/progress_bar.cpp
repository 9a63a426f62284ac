// The bar: [####......] 40 % (4 / 10)
#include "progress_bar.h"

#include "uText.h"

#include <unistd.h>

#include <iostream>
#include <string>

namespace velmora {

// Redraws one stderr line in place: Show decides whether a draw is due and sets Drawn, and the
// destructor wipes the line only if Drawn is set.
TProgressBar::TProgressBar(TClock::time_point start) : Start(start), Enabled(isatty(2) == 1) {}

TProgressBar::~TProgressBar() {
    if (Drawn) {
        std::cerr << "\r\033[K" << std::flush; // leave the line clean for what follows
    }
}

void TProgressBar::Show(std::int64_t done, std::int64_t planned) {
    const TClock::time_point now = TClock::now();
    // LastDraw counts only after a first draw, so the first one waits just for the full second.
    if (!Enabled || now - Start < std::chrono::seconds(1) ||
        (Drawn && now - LastDraw < std::chrono::milliseconds(100))) {
        return;
    }
    constexpr int Width = 40;
    const double share =
        planned > 0 ? static_cast<double>(done) / static_cast<double>(planned) : 0.0;
    // 4 of 10 gives 0.4 * 40 = 16 '#' and 24 '.'.
    const int filled = static_cast<int>(share * Width);
    std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
              << std::string(static_cast<std::size_t>(Width - filled), '.') << "] "
              << FmtNum(100 * share, 0) << " % (" << IntText(done) << " / " << IntText(planned)
              << ")" << std::flush;
    Drawn = true;
    LastDraw = now;
}

} // namespace velmora
