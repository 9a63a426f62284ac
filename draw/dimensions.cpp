// Dimension lines and the T-section outline.
#include "pixels.h"
#include "uDraw.h"

#include <array>

namespace velmora {

void DimHorizontal(TDrawContext& dc, int x1, int x2, int y, std::string_view label) {
    const int U = dc.TextUnit;
    const int d = U / 3;
    SetDrawPen(dc, ColInk, 1, false);
    DrawLine(dc, x1, y, x2, y);
    DrawLine(dc, x1, y - d, x1, y + d);
    DrawLine(dc, x2, y - d, x2, y + d);
    DrawLine(dc, x1 - d, y + d, x1 + d, y - d);
    DrawLine(dc, x2 - d, y + d, x2 + d, y - d);
    DrawLabel(dc, (x1 + x2) / 2, y - U - 3, label, 1, false);
}

void DimVertical(TDrawContext& dc, int x, int y1, int y2, std::string_view label, int side) {
    const int d = dc.TextUnit / 3;
    SetDrawPen(dc, ColInk, 1, false);
    DrawLine(dc, x, y1, x, y2);
    DrawLine(dc, x - d, y1, x + d, y1);
    DrawLine(dc, x - d, y2, x + d, y2);
    DrawLine(dc, x - d, y1 + d, x + d, y1 - d);
    DrawLine(dc, x - d, y2 + d, x + d, y2 - d);
    const int m = (y1 + y2) / 2;
    if (side < 0) {
        DrawLabel(dc, x - d - 4, m, label, 2, true);
    } else {
        DrawLabel(dc, x + d + 4, m, label, 0, true);
    }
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
