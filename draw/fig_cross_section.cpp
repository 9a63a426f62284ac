// Figure 0: the section at midspan with its tendons and reinforcement.
#include "figure_text.h"
#include "pixels.h"
#include "uText.h"

#include <algorithm>

namespace velmora {
namespace {

// One tendon row at depth yk: a duct with its strand, or the strands of a layer across the web.
void DrawTendonRow(TDrawContext& dc, const TInput& input, const TTendon& tendon, int cx, int yk,
                   double s) {
    if (Method(input) == TMethod::PostTensioned) {
        const int r = std::max(RoundPx(s * input.DuctD / 2), 5);
        dc.Surface.SetSolidBrush(ColWhite);
        SetDrawPen(dc, ColRed, 2, false);
        dc.Surface.Ellipse(cx - r, yk - r, cx + r + 1, yk + r + 1);
        DrawDot(dc, cx, yk, std::max(r / 2, 3), ColRed);
        return;
    }
    const int n = tendon.Strands;
    if (n == 1) {
        DrawDot(dc, cx, yk, 4, ColRed);
        return;
    }
    // The strands spread evenly over the web less twice the cover and 20 mm.
    const int m = RoundPx(s * (input.Bw - 2 * input.Cover - 20) / 2);
    for (int i = 0; i < n; ++i) {
        DrawDot(dc, cx - m + 2 * m * i / (n - 1), yk, 4, ColRed);
    }
}

} // namespace

void DrawCrossSection(TDrawContext& dc, int W, int H, const TInput& input,
                      const TResults& results) {
    const int U = dc.TextUnit;
    const double s = std::min(0.42 * W / input.Bf, 0.7 * H / input.H);
    const int cx = RoundPx(0.4 * W);
    const int t = RoundPx(0.13 * H);
    DrawSection(dc, cx, t, s, input, ColLightGrey);

    // The centroid line first, so that the dimensions' labels keep clear of it; its own label
    // comes after the tendon list, which keeps its place.
    const int o = RoundPx(s * input.Bf / 2);
    const int yc = t + RoundPx(s * results.Yc);
    SetDrawPen(dc, ColBlue, 1, true);
    dc.Surface.SetClearBrush();
    DrawLine(dc, cx - o, yc, cx + o + 3 * U, yc);

    DimHorizontal(dc, cx - o, cx + o, t - U, "b_{f} = " + FmtNum(input.Bf, 0));
    DimVertical(dc, cx - o - 2 * U, t, t + RoundPx(s * input.H), "h = " + FmtNum(input.H, 0), -1);
    DimVertical(dc, cx + o + U, t, t + RoundPx(s * input.Hf), "h_{f} = " + FmtNum(input.Hf, 0), 1);
    const int a = RoundPx(s * input.Bw / 2);
    DimHorizontal(dc, cx - a, cx + a, t + RoundPx(s * input.H) + 2 * U + 4,
                  "b_{w} = " + FmtNum(input.Bw, 0));

    // Tendons, drawn and listed; rows keep their numbers when an empty row is skipped.
    const int E = RoundPx(0.7 * W);
    int F = t + RoundPx(0.42 * s * input.H);
    BoldLabel(dc, E, F, "Natege u sredini raspona:", AlignLeft);
    F = F + U + 8;
    for (int k = 1; k <= TendonRowCount(input); ++k) {
        const TTendon& tendon = input.Tendons[k - 1];
        if (tendon.Strands <= 0) {
            continue;
        }
        const int yk = t + RoundPx(s * (input.H - tendon.YMid));
        DrawTendonRow(dc, input, tendon, cx, yk, s);
        const char* prefix = Method(input) == TMethod::Pretensioned ? "Sloj " : "Kabel ";
        DrawLabel(dc, E, F,
                  prefix + IntText(k) + ": " + IntText(tendon.Strands) +
                      " užadi, y = " + FmtNum(tendon.YMid, 0),
                  AlignLeft, false);
        F = F + U + 6;
    }
    DrawLabel(dc, E, F, "A_{p} = " + FmtNum(results.Ap, 0) + " mm\\sq", AlignLeft, false);
    DrawLabel(dc, E, F + U + 6, "e_{p} = " + FmtNum(results.Ecc[MidStation], 0) + " mm", AlignLeft,
              false);
    F = F + 2 * U + 12;
    DrawLabel(dc, E, F, "A_{s1} = " + FmtNum(input.As1, 0) + " mm\\sq", AlignLeft, false);
    DrawLabel(dc, E, F + U + 6, "A_{s2} = " + FmtNum(input.As2, 0) + " mm\\sq", AlignLeft, false);

    // At the end of the centroid line, or above or below it with a leader.
    const TLabelSpot centroid{cx + o + 3 * U + 4, yc, AlignLeft, true, TSlide::Vertical};
    SetDrawFont(dc, U, false, ColBlue);
    PlaceLabel(dc, "težište: y_{c} = " + FmtNum(results.Yc, 0), {&centroid, 1},
               TPoint{cx + o + 3 * U, yc});
    SetDrawFont(dc, U, false, ColInk);

    // Reinforcement: two bottom bars, five top bars in the flange.
    if (input.As1 > 0) {
        const int b = RoundPx(s * (input.Bw / 2 - input.Cover));
        const int y = t + RoundPx(s * (input.H - input.YAs1));
        DrawDot(dc, cx - b, y, 5, ColInk);
        DrawDot(dc, cx + b, y, 5, ColInk);
    }
    if (input.As2 > 0) {
        const int b = RoundPx(s * (input.Bf / 2 - input.Cover - 40));
        const int y = t + RoundPx(s * input.YAs2);
        for (int i = -2; i <= 2; ++i) {
            DrawDot(dc, cx + b * i / 2, y, 4, ColInk);
        }
    }

    ColorLabel(dc, U, H - U - 4, "Sve mjere u mm. Položaj y mjeri se od donjeg ruba.", AlignLeft,
               ColGrey);
}

} // namespace velmora
