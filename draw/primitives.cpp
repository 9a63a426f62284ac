// Font, pen, lines, dots, arrowheads and plain text over a drawing surface.
#include "pixels.h"
#include "uDraw.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace velmora {

// Passes basic drawing steps to dc.Surface while the context remembers the font and pen set
// through it. Later calls read that memory: text is measured with dc.Font and DrawLine branches on
// dc.PenDashed, so a font or pen set straight on the surface would leave them working from old
// values. Dots and arrowheads leave their own brush and pen in force, so set the pen again before
// the next line.
void SetDrawFont(TDrawContext& dc, int height, bool bold, TColor color) {
    dc.Font = TDrawFont{height, bold, color};
    dc.Surface.SetFont(dc.Font);
}

void SetDrawPen(TDrawContext& dc, TColor color, int width, bool dashed) {
    dc.PenColor = color;
    dc.PenWidth = dashed ? 1 : width;
    dc.PenDashed = dashed;
    dc.Surface.SetPen(color, dc.PenWidth, dashed);
}

void DrawLine(TDrawContext& dc, int x1, int y1, int x2, int y2) {
    if (!dc.PenDashed) {
        dc.Surface.Line(x1, y1, x2, y2);
        return;
    }
    // A dashed line (an axis, a limit, a centroid) stops short of the labels in its way, and the
    // labels placed after it keep clear of it.
    const int gap = std::max(dc.TextUnit / 6, 2);
    for (const auto& [a, b] : dc.Layout.FreeStretches({x1, y1}, {x2, y2}, gap)) {
        dc.Surface.Line(a.X, a.Y, b.X, b.Y);
    }
    dc.Layout.AddSegment({x1, y1}, {x2, y2});
}

void DrawDot(TDrawContext& dc, int x, int y, int r, TColor color) {
    dc.Surface.SetSolidBrush(color);
    SetDrawPen(dc, color, 1, false);
    // The box leaves out its right and bottom edge, hence the + 1: x = 10, r = 2 gives 8 to 13,
    // five pixels centred on 10.
    dc.Surface.Ellipse(x - r, y - r, x + r + 1, y + r + 1);
}

void DrawArrow(TDrawContext& dc, int x, int y, int dx, int dy, int s, TColor color) {
    const int e = dx * s;
    const int c = dy * s;
    // The tip is (x, y) and (dx, dy) the pointing direction: dx = 1, dy = 0, s = 9 puts the base
    // corners at (x - 9, y - 3) and (x - 9, y + 3).
    const std::array<TPoint, 3> triangle{{
        {x, y},
        {x - e - c / 3, y - c - e / 3},
        {x + c / 3 - e, y + e / 3 - c},
    }};
    dc.Surface.SetSolidBrush(color);
    SetDrawPen(dc, color, 1, false);
    dc.Surface.Polygon(triangle);
}

int WideTextWidth(const TDrawContext& dc, std::u16string_view text) {
    if (text.empty()) {
        return 0;
    }
    const std::vector<int> advances = TextAdvances(text, dc.Font.Height, dc.Font.Bold);
    return std::accumulate(advances.begin(), advances.end(), 0);
}

void WideTextOut(TDrawContext& dc, int x, int y, std::u16string_view text) {
    if (text.empty()) {
        return;
    }
    const std::vector<int> advances = TextAdvances(text, dc.Font.Height, dc.Font.Bold);
    dc.Surface.Text(x, y, text, advances);
}

TStationArray ScaleSeries(const TStationArray& values, double factor) {
    TStationArray scaled{};
    for (std::size_t j = 0; j < values.size(); ++j) {
        scaled[j] = values[j] * factor;
    }
    return scaled;
}

} // namespace velmora
