// Dimension lines and the T-section outline.
#include "pixels.h"
#include "uDraw.h"

#include <array>

namespace velmora {

namespace {

// A tick or slash of a dimension: drawn, and kept clear of every label.
void Tick(TDrawContext& dc, int x1, int y1, int x2, int y2) {
    DrawLine(dc, x1, y1, x2, y2);
    dc.Layout.AddSegment({x1, y1}, {x2, y2});
}

} // namespace

void DimHorizontal(TDrawContext& dc, int x1, int x2, int y, std::string_view label) {
    const int U = dc.TextUnit;
    const int d = U / 3;
    SetDrawPen(dc, ColInk, 1, false);
    DrawLine(dc, x1, y, x2, y);
    Tick(dc, x1, y - d, x1, y + d);
    Tick(dc, x2, y - d, x2, y + d);
    Tick(dc, x1 - d, y + d, x1 + d, y - d);
    Tick(dc, x2 - d, y + d, x2 + d, y - d);
    // Above the middle; a label wider than the dimension stands beside it, past the ticks.
    const TLabelSpot spots[] = {
        {(x1 + x2) / 2, y - U - 3, 1},
        {x2 + d + 4, y, 0, true},
        {x1 - d - 4, y, 2, true},
        {(x1 + x2) / 2, y - U - 3, 1, false, TSlide::Horizontal},
    };
    PlaceLabel(dc, label, spots);
    // Other labels keep off the line; its own label stands on it.
    dc.Layout.AddSegment({x1, y}, {x2, y});
}

void DimVertical(TDrawContext& dc, int x, int y1, int y2, std::string_view label, int side) {
    const int d = dc.TextUnit / 3;
    SetDrawPen(dc, ColInk, 1, false);
    DrawLine(dc, x, y1, x, y2);
    Tick(dc, x - d, y1, x + d, y1);
    Tick(dc, x - d, y2, x + d, y2);
    Tick(dc, x - d, y1 + d, x + d, y1 - d);
    Tick(dc, x - d, y2 + d, x + d, y2 - d);
    dc.Layout.AddSegment({x, y1}, {x, y2});
    const int m = (y1 + y2) / 2;
    const TLabelSpot spot = side < 0 ? TLabelSpot{x - d - 4, m, 2, true, TSlide::Vertical}
                                     : TLabelSpot{x + d + 4, m, 0, true, TSlide::Vertical};
    PlaceLabel(dc, label, {&spot, 1}, TPoint{side < 0 ? x - d : x + d, m});
}

void DrawSection(TDrawContext& dc, int cx, int top, double scale, const TInput& input,
                 TColor fill) {
    const double bf = input.Bf / 2;
    const double bw = input.Bw / 2;
    const double uv[10][2] = {
        {-bf, 0},
        {bf, 0},
        {bf, input.Hf},
        {bw + input.Bv, input.Hf},
        {bw, input.Hf + input.Hv},
        {bw, input.H},
        {-bw, input.H},
        {-bw, input.Hf + input.Hv},
        {-bw - input.Bv, input.Hf},
        {-bf, input.Hf},
    };
    std::array<TPoint, 10> outline{};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        outline[i] = {cx + RoundPx(uv[i][0] * scale), top + RoundPx(uv[i][1] * scale)};
    }
    dc.Surface.SetSolidBrush(fill);
    SetDrawPen(dc, ColInk, 3, false);
    dc.Surface.Polygon(outline);
}

} // namespace velmora
