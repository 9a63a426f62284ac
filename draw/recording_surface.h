// A surface that keeps every call with its arguments, for tests of the drawing code.
#pragma once

#include "uDraw.h"

#include <string>
#include <vector>

namespace velmora {

struct TSurfaceCall {
    enum TKind {
        Font,
        Pen,
        SolidBrush,
        ClearBrush,
        Line,
        Ellipse,
        Rectangle,
        Polygon,
        Polyline,
        Text
    };
    TKind Kind = Font;
    TDrawFont DrawFont{};       // Font, and the font current at Text
    TColor Color{};             // Pen, SolidBrush
    int Width = 0;              // Pen
    bool Dashed = false;        // Pen
    std::vector<int> Box;       // Line: x1 y1 x2 y2; Ellipse, Rectangle: left top right bottom;
                                // Text: x y
    std::vector<TPoint> Points; // Polygon, Polyline
    std::u16string String;      // Text
    std::vector<int> Advances;  // Text
};

class TRecordingSurface final : public TSurface {
public:
    void SetFont(const TDrawFont& font) override;
    void SetPen(TColor color, int width, bool dashed) override;
    void SetSolidBrush(TColor color) override;
    void SetClearBrush() override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Ellipse(int left, int top, int right, int bottom) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void Polygon(std::span<const TPoint> points) override;
    void Polyline(std::span<const TPoint> points) override;
    void Text(int x, int y, std::u16string_view text, std::span<const int> advances) override;

    std::vector<TSurfaceCall> Calls;

private:
    TDrawFont CurrentFont{};
};

} // namespace velmora
