// Figure 5: the section at the governing station with the strain diagram and the internal
// forces at failure.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <array>

namespace velmora {

void DrawUlsState(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const TUlsState& u = results.Uls;
    const int hu = H - 8 * U;
    const double s = MinReal(0.26 * W / input.Bf, hu / input.H);
    const int cx = RoundPx(0.17 * W);
    const int t = 4 * U;
    DrawSection(dc, cx, t, s, input, ColLightGrey);

    // Neutral axis and the depth of the compression block.
    const int yn = t + RoundPx(s * u.X);
    const int yl = t + RoundPx(s * results.Lambda * u.X);
    dc.Surface.SetClearBrush();
    SetDrawPen(dc, ColBlue, 1, true);
    DrawLine(dc, cx - RoundPx(s * input.Bf / 2), yn, W - U, yn);
    DrawLabel(dc, W - U, yn - U - 2, "x = " + FmtNum(u.X, 0) + " mm", AlignRight, false);

    for (int k = 1; k <= TendonRows(input); ++k) {
        if (input.Tendons[k - 1].Strands > 0) {
            DrawDot(dc, cx, t + RoundPx(s * u.D[k - 1]), 5, ColRed);
        }
    }

    BoldLabel(dc, RoundPx(0.5 * W), U, "Deformacije [\\permil]", AlignCentre);
    BoldLabel(dc, RoundPx(0.8 * W), U, "Sile [kN]", AlignCentre);

    // Strains in per mille, compression to the left.
    const int xs = RoundPx(0.5 * W);
    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, xs, t, xs, t + hu);
    const double ec = results.EpsCu3;
    const double eb = (input.H - u.X) * ec / u.X;
    const double ks = 0.16 * W / MaxReal(2 * ec, eb);
    const int yh = t + RoundPx(s * input.H);
    dc.Surface.SetSolidBrush(ColLightBlue);
    SetDrawPen(dc, ColBlue, 2, false);
    const std::array<TPoint, 4> strains{{
        {xs, t},
        {xs - RoundPx(ec * ks), t},
        {xs + RoundPx(eb * ks), yh},
        {xs, yh},
    }};
    dc.Surface.Polygon(strains);
    dc.Surface.SetClearBrush();
    DrawLabel(dc, xs - RoundPx(ec * ks) - 4, t + 2, FmtNum(ec * 1000, 2), AlignRight, false);
    DrawLabel(dc, xs + RoundPx(eb * ks) + 4, yh - U, FmtNum(eb * 1000, 2), AlignLeft, false);

    // Concrete force.
    const int xf = RoundPx(0.72 * W);
    SetDrawPen(dc, ColInk, 2, false);
    DrawLine(dc, xf, t, xf, t + hu);
    const int bb = RoundPx(0.09 * W);
    dc.Surface.SetSolidBrush(ColLightBlue);
    SetDrawPen(dc, ColBlue, 2, false);
    dc.Surface.Rectangle(xf - bb, t, xf, yl);
    const int zc = t + RoundPx(s * u.Zc);
    DrawArrow(dc, xf - bb, zc, -1, 0, U, ColBlue);
    dc.Surface.SetClearBrush();
    ColorLabel(dc, xf + 8, zc - U / 2, "F_{c} = " + FmtNum(u.Fc / 1000, 0), AlignLeft, ColBlue);

    // Tendon forces; consecutive labels sit alternately above and below their lines.
    int alt = 0;
    for (int k = 1; k <= TendonRows(input); ++k) {
        if (input.Tendons[k - 1].Strands <= 0) {
            continue;
        }
        const int y = t + RoundPx(s * u.D[k - 1]);
        SetDrawPen(dc, ColRed, 3, false);
        DrawLine(dc, xf, y, xf + bb, y);
        DrawArrow(dc, xf + bb, y, 1, 0, U, ColRed);
        dc.Surface.SetClearBrush();
        ColorLabel(dc, xf + bb + U + 8, y + alt * (U + 2) - (1 - alt) * U,
                   "F_{p" + IntText(k) + "} = " + FmtNum(u.Fp[k - 1] / 1000, 0), AlignLeft, ColRed);
        alt = 1 - alt;
    }

    const int iu = StationIndex(results.IUls);
    ColorLabel(dc, U, H - U - 6,
               "x = " + FmtNum(results.X[iu] / 1000, 2) +
                   " m;  M_{Rd} = " + FmtNum(u.MRd / 1e6, 0) + " kNm",
               AlignLeft, ColGrey);
}

} // namespace velmora
