// Figure 1: the member from end to end with the tendon profile, loads above and supports below;
// heights are exaggerated.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <array>

namespace velmora {

void DrawElevation(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results) {
    const int U = dc.TextUnit;
    const int w = W - 4 * U;
    const double sx = w / results.Lu;
    // x in mm from the left bearing axis; the member's ends fall on 2U and 2U + w.
    const auto xp = [&](double x) { return RoundPx((1000 * input.A + x) * sx) + 2 * U; };
    const int yt = RoundPx(0.34 * H);
    const int hb = RoundPx(0.3 * H);

    // Beam and flange underside.
    dc.Surface.SetSolidBrush(ColLightGrey);
    SetDrawPen(dc, ColInk, 3, false);
    dc.Surface.Rectangle(2 * U, yt, 2 * U + w, yt + hb);
    SetDrawPen(dc, ColGrey, 1, false);
    const int yf = yt + RoundPx(hb * input.Hf / input.H);
    DrawLine(dc, 2 * U, yf, 2 * U + w, yf);

    // Tendons.
    for (int k = 1; k <= TendonRows(input); ++k) {
        if (input.Tendons[k - 1].Strands <= 0) {
            continue;
        }
        SetDrawPen(dc, ColRed, 3, false);
        std::array<TPoint, StationCount> profile{};
        for (int j = 0; j < StationCount; ++j) {
            const double y = TendonY(input, k, results.X[j]);
            profile[j] = {xp(results.X[j]), yt + hb - RoundPx(y * hb / input.H)};
        }
        dc.Surface.Polyline(profile);
    }

    // Supports.
    for (const double x : {0.0, results.Lmm}) {
        const int xs = xp(x);
        dc.Surface.SetSolidBrush(ColWhite);
        SetDrawPen(dc, ColInk, 2, false);
        const std::array<TPoint, 3> support{{
            {xs, yt + hb},
            {xs - U, yt + hb + 3 * U / 2},
            {xs + U, yt + hb + 3 * U / 2},
        }};
        dc.Surface.Polygon(support);
    }

    // Distributed load.
    const int yq = yt - RoundPx(0.13 * H) - U / 2;
    dc.Surface.SetClearBrush();
    SetDrawPen(dc, ColBlue, 2, false);
    DrawLine(dc, 2 * U, yq, 2 * U + w, yq);
    for (int i = 0; i <= 16; ++i) {
        const int x = 2 * U + w * i / 16;
        SetDrawPen(dc, ColBlue, 2, false);
        DrawLine(dc, x, yq, x, yt - U / 2);
        DrawArrow(dc, x, yt - 4, 0, 1, 2 * U / 3, ColBlue);
    }
    ColorLabel(dc, W / 2, yq - U - 6,
               "g_{1} = " + FmtNum(results.G1, 2) + ";  \\Delta g = " + FmtNum(input.DG, 2) +
                   ";  q = " + FmtNum(input.QK, 2) + " kN/m",
               AlignCentre, ColBlue);

    // Point loads. A label that would run past the right edge is set to the left of its load.
    const int loads = input.LoadCount < 0               ? 0
                      : input.LoadCount > MaxPointLoads ? MaxPointLoads
                                                        : input.LoadCount;
    for (int n = 0; n < loads; ++n) {
        const TPointLoad& load = input.Loads[n];
        const int x = xp(1000 * load.A);
        SetDrawPen(dc, ColOrange, 3, false);
        DrawLine(dc, x, yq - 2 * U, x, yt - 4);
        DrawArrow(dc, x, yt - 2, 0, 1, U, ColOrange);
        const std::string label = "G=" + FmtNum(load.Gk, 1) + ", Q=" + FmtNum(load.Qk, 1);
        if (x + 6 + LabelWidth(dc, label) > W) {
            ColorLabel(dc, x - 6, yq - 3 * U, label, AlignRight, ColOrange);
        } else {
            ColorLabel(dc, x + 6, yq - 3 * U, label, AlignLeft, ColOrange);
        }
    }

    DimHorizontal(dc, xp(0), xp(results.Lmm), yt + hb + 3 * U + U,
                  "L = " + FmtNum(input.L, 2) + " m");
    ColorLabel(dc, W / 2, yt + hb + U / 4, "trasa natega (visina crtana u povećanom mjerilu)",
               AlignCentre, ColRed);
}

} // namespace velmora
