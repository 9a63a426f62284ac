// The drawing surface of the sketches tab: TSurface over a QPainter. Texts are placed with the
// advances the figures measured (FreeType on the same Arial-compatible face the metafiles name),
// glyph by glyph, so the sketch lays out every label exactly as the report's pictures do.
#pragma once

#include "uDraw.h"

#include <QFont>
#include <QPainter>
#include <QString>

namespace velmora {

class TQtSurface : public TSurface {
public:
    explicit TQtSurface(QPainter& painter);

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

private:
    QPainter& Painter;
    TDrawFont Font{};
    QFont QtFont;
    QPen Pen;
};

// The family Qt knows the measuring face by (loaded from its file once per process).
QString MeasuringFamily(bool bold);

} // namespace velmora
