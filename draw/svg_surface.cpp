// SVG back end. Shapes follow the GDI box convention: a rectangle or an ellipse box from
// (left, top) to (right, bottom) covers right − left pixels.
#include "svg_surface.h"

#include "uText.h"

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

std::string PointsText(std::span<const TPoint> points) {
    std::string text;
    for (const TPoint& p : points) {
        if (!text.empty()) {
            text += ' ';
        }
        text += IntText(p.X) + ',' + IntText(p.Y);
    }
    return text;
}

// XML 1.0 cannot hold control characters, U+FFFE, U+FFFF or a lone surrogate; each such code
// unit becomes U+FFFD, so there is still one character per measured position.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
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
        // The dash of a one-pixel GDI pen.
        Xml.Attribute("stroke-dasharray", "18 6").Attribute("stroke-linecap", "butt");
    }
}

void TSvgSurface::Fill() {
    Xml.Attribute("fill", Brush ? ColorText(*Brush) : "none");
}

void TSvgSurface::Line(int x1, int y1, int x2, int y2) {
    Xml.Empty("line")
        .Attribute("x1", IntText(x1))
        .Attribute("y1", IntText(y1))
        .Attribute("x2", IntText(x2))
        .Attribute("y2", IntText(y2));
    Stroke();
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
    Xml.Empty("rect")
        .Attribute("x", IntText(left))
        .Attribute("y", IntText(top))
        .Attribute("width", IntText(static_cast<long long>(right) - left))
        .Attribute("height", IntText(static_cast<long long>(bottom) - top));
    Fill();
    Stroke();
}

void TSvgSurface::Polygon(std::span<const TPoint> points) {
    if (points.size() < 2) {
        return;
    }
    Xml.Empty("polygon").Attribute("points", PointsText(points));
    Fill();
    Stroke();
}

void TSvgSurface::Polyline(std::span<const TPoint> points) {
    if (points.size() < 2) {
        return;
    }
    Xml.Empty("polyline").Attribute("points", PointsText(points)).Attribute("fill", "none");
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
        AppendUtf8(utf8, code);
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
