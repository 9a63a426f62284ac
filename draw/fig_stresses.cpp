// Figure 4: concrete stresses at the top and bottom fibre of the critical section in the four
// load stages, side by side; compression to the left of each axis, tension to the right.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmora {
namespace {

constexpr std::array<const char*, 4> PanelTitles = {
    "Unos sile (r_{sup})",
    "Karakteristična (r_{inf})",
    "Česta (r_{inf})",
    "Nazovistalna (r_{inf})",
};

// Compression and tension limits of a stage (MPa, both positive).
struct TLimits {
    double Compression = 0;
    double Tension = 0;
};

TLimits StageLimits(const TInput& input, const TResults& results, int c) {
    if (c == 0) {
        return {input.K6 * results.FckT0, results.FctmT0};
    }
    return {(c == 3 ? 0.45 : 0.6) * input.Fck, results.Fctm};
}

} // namespace

void DrawStresses(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const int i = StationIndex(results.ICrit);
    const int pw = (W - 2 * U) / 4;
    const int yT = 5 * U;
    const int yB = H - 5 * U;

    // One scale for all panels, at least 1 MPa so an all-zero state stays finite.
    double smax = std::max(1.0, 0.6 * input.Fck);
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 2; ++r) {
            smax = std::max(smax, std::fabs(results.SigTop[c][r][i]));
            smax = std::max(smax, std::fabs(results.SigBot[c][r][i]));
        }
    }
    const double k = 0.33 * pw / smax;

    for (int c = 0; c < 4; ++c) {
        const int r = c == 0 ? 0 : 1;
        const int xl = pw * c + U;
        const int xa = xl + pw * 58 / 100;
        const double st = results.SigTop[c][r][i];
        const double sb = results.SigBot[c][r][i];

        BoldLabel(dc, xl + pw / 2, U / 2, PanelTitles[c], AlignCentre);

        dc.Surface.SetSolidBrush(ColLightBlue);
        SetDrawPen(dc, ColBlue, 2, false);
        const std::array<TPoint, 4> diagram{{
            {xa, yT},
            {xa + RoundPx(k * st), yT},
            {xa + RoundPx(k * sb), yB},
            {xa, yB},
        }};
        dc.Surface.Polygon(diagram);
        SetDrawPen(dc, ColInk, 3, false);
        DrawLine(dc, xa, yT - U, xa, yB + U);

        const TLimits limits = StageLimits(input, results, c);
        dc.Surface.SetClearBrush();
        SetDrawPen(dc, ColRed, 1, true);
        const int xc = xa - RoundPx(k * limits.Compression);
        DrawLine(dc, xc, yT - U, xc, yB + U);
        const int xt = xa + RoundPx(k * limits.Tension);
        DrawLine(dc, xt, yT - U, xt, yB + U);

        DrawLabel(dc, xa, yT - 2 * U - 4, FmtNum(st, 2), AlignCentre, false);
        DrawLabel(dc, xa, yB + U + 4, FmtNum(sb, 2), AlignCentre, false);
        ColorLabel(dc, xl + pw / 2, yB + 2 * U + 10, "gran. tlak " + FmtNum(limits.Compression, 2),
                   AlignCentre, ColRed);
    }

    ColorLabel(dc, U, H - U - 6,
               "x = " + FmtNum(results.X[i] / 1000, 2) +
                   " m; naprezanja u MPa; vlak +, tlak -; crtkano: granice",
               AlignLeft, ColGrey);
}

} // namespace velmora
