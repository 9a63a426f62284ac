// SVG back end. Shapes follow the GDI box convention: a rectangle or an ellipse box from
// (left, top) to (right, bottom) covers right − left pixels.
#include "svg_surface.h"

#include "uText.h"

#include <algorithm>

namespace velmora {
namespace {

std::string ColorText(TColor color) {
    constexpr char digits[] = "0123456789abcdef";
    std::string text = "#";
    for (const std::uint8_t part : {color.R, color.G, color.B}) {
        text += digits[part >> 4];
        text += digits[part & 15];
    }
    return text;
}

// A number of half pixels as SVG text ("12", "12.5", "-0.5").
std::string HalfText(long long halves) {
    std::string text = (halves < 0 && halves > -2) ? "-" : "";
    text += IntText(halves / 2);
    if (halves % 2 != 0) {
        text += ".5";
    }
    return text;
}

// The points, each moved by half a pixel right and down when `half` is set.
std::string PointsText(std::span<const TPoint> points, bool half) {
    const long long shift = half ? 1 : 0;
    std::string text;
    for (const TPoint& p : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += HalfText(2LL * p.X + shift) + ',' + HalfText(2LL * p.Y + shift);
    }
    return text;
}

bool IsHigh(char16_t u) {
    return u >= 0xD800 && u < 0xDC00;
}
bool IsLow(char16_t u) {
    return u >= 0xDC00 && u < 0xE000;
}

} // namespace

TSvgSurface::TSvgSurface(int width, int height) {
    Xml.Declaration();
    Xml.Start("svg")
        .Attribute("xmlns", "http://www.w3.org/2000/svg")
        .Attribute("version", "1.1")
        .Attribute("width", IntText(width))
        .Attribute("height", IntText(height))
        .Attribute("viewBox", "0 0 " + IntText(width) + " " + IntText(height));
    // Wide pens of a GDI device have round ends and joins.
    Xml.Start("g").Attribute("stroke-linecap", "round").Attribute("stroke-linejoin", "round");
}

void TSvgSurface::SetFont(const TDrawFont& font) {
    Font = font;
}

void TSvgSurface::SetPen(TColor color, int width, bool dashed) {
    PenColor = color;
    PenWidth = dashed ? 1 : std::max(width, 1);
    PenDashed = dashed;
}

void TSvgSurface::SetSolidBrush(TColor color) {
    Brush = color;
}

void TSvgSurface::SetClearBrush() {
    Brush.reset();
}

void TSvgSurface::Stroke() {
    Xml.Attribute("stroke", ColorText(PenColor));
    Xml.Attribute("stroke-width", IntText(PenWidth));
    if (PenDashed) {
        // The dashes LibreOffice draws for the metafiles' one-pixel dashed pen (measured: 6 on,
        // 2 off, in pixels of the picture).
        Xml.Attribute("stroke-dasharray", "6 2").Attribute("stroke-linecap", "butt");
    }
}

// An odd pen is centred on the middle of a pixel, as a device lights it: half a pixel across
// the line, so that it covers whole pixels instead of blurring over two.
bool TSvgSurface::OddPen() const {
    return PenWidth % 2 == 1;
}

void TSvgSurface::Fill() {
    Xml.Attribute("fill", Brush ? ColorText(*Brush) : "none");
}

void TSvgSurface::Line(int x1, int y1, int x2, int y2) {
    // A horizontal or vertical line covers the pixels a device lights: from x1 up to x2 (the
    // last one left out, so a one-pixel line has flat ends) in the row or column of y1 or x1.
    // Lying on whole pixels is what keeps it crisp at its own size; it is still smoothed, so that
    // a viewer that shows the picture smaller thins the line instead of dropping it.
    const bool horizontal = y1 == y2;
    const bool vertical = x1 == x2 && !horizontal;
    const int across = OddPen() && (horizontal || vertical) ? 1 : 0;
    const int ax = vertical ? across : 0;
    const int ay = horizontal ? across : 0;
    Xml.Empty("line")
        .Attribute("x1", HalfText(2LL * x1 + ax))
        .Attribute("y1", HalfText(2LL * y1 + ay))
        .Attribute("x2", HalfText(2LL * x2 + ax))
        .Attribute("y2", HalfText(2LL * y2 + ay));
    Stroke();
    if ((horizontal || vertical) && PenWidth == 1 && !PenDashed) {
        Xml.Attribute("stroke-linecap", "butt");
    }
}

void TSvgSurface::Ellipse(int left, int top, int right, int bottom) {
    Xml.Empty("ellipse")
        .Attribute("cx", HalfText(static_cast<long long>(left) + right))
        .Attribute("cy", HalfText(static_cast<long long>(top) + bottom))
        .Attribute("rx", HalfText(static_cast<long long>(right) - left))
        .Attribute("ry", HalfText(static_cast<long long>(bottom) - top));
    Fill();
    Stroke();
}

void TSvgSurface::Rectangle(int left, int top, int right, int bottom) {
    // The outline of an odd pen runs through the middle of the box's first and last pixels.
    const long long inset = OddPen() ? 1 : 0;
    Xml.Empty("rect")
        .Attribute("x", HalfText(2LL * left + inset))
        .Attribute("y", HalfText(2LL * top + inset))
        .Attribute("width", IntText(std::max(0LL, static_cast<long long>(right) - left - inset)))
        .Attribute("height", IntText(std::max(0LL, static_cast<long long>(bottom) - top - inset)));
    Fill();
    Stroke();
}

void TSvgSurface::Polygon(std::span<const TPoint> points) {
    if (points.size() < 2) {
        return;
    }
    Xml.Empty("polygon").Attribute("points", PointsText(points, OddPen()));
    Fill();
    Stroke();
}

void TSvgSurface::Polyline(std::span<const TPoint> points) {
    if (points.size() < 2) {
        return;
    }
    Xml.Empty("polyline")
        .Attribute("points", PointsText(points, OddPen()))
        .Attribute("fill", "none");
    Stroke();
}

void TSvgSurface::Text(int x, int y, std::u16string_view text, std::span<const int> advances) {
    if (text.empty()) {
        return;
    }
    // One position per character: a surrogate pair is one character at its first unit.
    std::string utf8;
    std::string positions;
    long long cx = x;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t unit = text[i];
        char32_t code = unit;
        if (IsHigh(unit) && i + 1 < text.size() && IsLow(text[i + 1])) {
            code = 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00);
        } else if (IsHigh(unit) || IsLow(unit) || unit < 0x20 || unit == 0xFFFE || unit == 0xFFFF) {
            code = 0xFFFD;
        }
        // XML 1.0 cannot hold control characters, U+FFFE, U+FFFF or a lone surrogate; each such
        // unit became U+FFFD above, so there is still one character per measured position.
        utf8 += Utf8Char(code);
        if (!positions.empty()) {
            positions += ' ';
        }
        positions += IntText(cx);
        cx += i < advances.size() ? advances[i] : 0;
        if (code >= 0x10000) {
            ++i;
            cx += i < advances.size() ? advances[i] : 0;
        }
    }
    Xml.Start("text")
        .Attribute("x", positions)
        .Attribute("y", IntText(static_cast<long long>(y) + TextAscent(Font.Height, Font.Bold)))
        .Attribute("font-family", "Arial, 'Liberation Sans', sans-serif")
        .Attribute("font-size", IntText(Font.Height));
    if (Font.Bold) {
        Xml.Attribute("font-weight", "bold");
    }
    Xml.Attribute("fill", ColorText(Font.Color))
        .Attribute("xml:space", "preserve")
        .Text(utf8)
        .End();
}

std::string TSvgSurface::Finish() {
    Xml.End(); // g
    Xml.End(); // svg
    return Xml.Take();
}

} // namespace velmora
