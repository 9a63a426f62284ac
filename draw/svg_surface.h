// The drawing as SVG 1.1: the same geometry, texts with their measured per-character positions
// so any renderer shows our layout.
#pragma once

#include "uDraw.h"
#include "uXml.h"

#include <optional>
#include <string>

namespace velmora {

class TSvgSurface final : public TSurface {
public:
    TSvgSurface(int width, int height);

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

    // Closes the document and hands it over; the surface is spent afterwards.
    std::string Finish();

private:
    void Stroke();
    void Fill();
    bool OddPen() const;

    TXmlWriter Xml;
    TDrawFont Font{};
    TColor PenColor = ColInk;
    int PenWidth = 1;
    bool PenDashed = false;
    std::optional<TColor> Brush = ColWhite;
};

} // namespace velmora
