// The EMF recorder. Objects are created, selected, and the one they replace deleted; indices are
// reused lowest first, so a figure needs only a handful of handles.
#include "emf_surface.h"

#include <algorithm>
#include <bit>
#include <limits>
#include <stdexcept>

namespace velmora {
namespace {

// Record type numbers fixed by the EMF format. The two names ending in 16 hold each point in four
// bytes instead of eight; PolyRecord chooses between the forms.
enum : std::uint32_t {
    EmrHeader = 1,
    EmrPolygon = 3,
    EmrPolyline = 4,
    EmrEof = 14,
    EmrSetMapMode = 17,
    EmrSetBkMode = 18,
    EmrSetPolyFillMode = 19,
    EmrSetTextAlign = 22,
    EmrSetTextColor = 24,
    EmrMoveToEx = 27,
    EmrSelectObject = 37,
    EmrCreatePen = 38,
    EmrCreateBrushIndirect = 39,
    EmrDeleteObject = 40,
    EmrEllipse = 42,
    EmrRectangle = 43,
    EmrLineTo = 54,
    EmrExtCreateFontIndirectW = 82,
    EmrExtTextOutW = 84,
    EmrPolygon16 = 86,
    EmrPolyline16 = 87,
};

// The high bit marks a stock object, which exists without a create record. Such a value may go to
// Select but not to Delete, which uses its argument as a position in Live.
constexpr std::uint32_t Stock = 0x80000000;
constexpr std::uint32_t WhiteBrush = Stock | 0;
constexpr std::uint32_t NullBrush = Stock | 5;
constexpr std::uint32_t BlackPen = Stock | 7;
constexpr std::uint32_t SystemFont = Stock | 13;

constexpr std::uint32_t MmText = 1;
constexpr std::uint32_t Transparent = 1;
constexpr std::uint32_t Alternate = 1;
constexpr std::uint32_t TaBaselineLeft = 24;
constexpr std::uint32_t PsSolid = 0;
constexpr std::uint32_t PsDash = 1;
constexpr std::uint32_t BsSolid = 0;
constexpr std::uint32_t GmCompatible = 1;
constexpr std::uint8_t EastEuropeCharset = 238;

// The reference device: a 96-dpi screen of 1920 × 1440 pixels, 508 × 381 mm.
constexpr int DeviceWidthPx = 1920;
constexpr int DeviceHeightPx = 1440;
constexpr int DeviceWidthMm = 508;
constexpr int DeviceHeightMm = 381;

// Length in bytes of the whole font record, its type and size fields included; ApplyFont fills up
// to it with zeros.
constexpr std::size_t FontRecordSize = 332;

// Pixels to 0.01 mm at 96 dpi, rounded.
int HundredthsOfMm(int px) {
    // The product is taken in 64 bits so that a large pixel count cannot overflow, and 48, half
    // the divisor, rounds. For example, 96 px gives (243840 + 48) / 96 = 2540, which is 25.4 mm.
    return static_cast<int>((static_cast<long long>(px) * 2540 + 48) / 96);
}

bool FitsShort(const TPoint& p) {
    constexpr int lo = std::numeric_limits<std::int16_t>::min();
    constexpr int hi = std::numeric_limits<std::int16_t>::max();
    return p.X >= lo && p.X <= hi && p.Y >= lo && p.Y <= hi;
}

} // namespace

// Writes the header and the lasting drawing state. The header has to be the first record, because
// Finish patches it at fixed offsets from the start of Bytes. Sizes are raised to at least 1 so
// that the inclusive bounds never fall below zero.
TEmfSurface::TEmfSurface(int width, int height)
    : Width(std::max(width, 1)), Height(std::max(height, 1)) {
    BeginRecord(EmrHeader);
    // Bounds in device pixels, frame in 0.01 mm, both inclusive.
    I32(0);
    I32(0);
    I32(Width - 1);
    I32(Height - 1);
    I32(0);
    I32(0);
    I32(HundredthsOfMm(Width) - 1);
    I32(HundredthsOfMm(Height) - 1);
    U32(0x464D4520); // " EMF"
    U32(0x00010000);
    U32(0); // nBytes, nRecords, nHandles: patched by Finish
    U32(0);
    U32(0);
    U32(0); // no description
    U32(0);
    U32(0); // no palette
    I32(DeviceWidthPx);
    I32(DeviceHeightPx);
    I32(DeviceWidthMm);
    I32(DeviceHeightMm);
    U32(0); // no pixel format, no OpenGL
    U32(0);
    U32(0);
    // The device size once more, in micrometres.
    I32(DeviceWidthMm * 1000);
    I32(DeviceHeightMm * 1000);
    EndRecord();

    // These four settings hold for the whole picture, as no other method changes them: one unit is
    // one pixel, and text leaves what lies behind it visible.
    StateRecord(EmrSetMapMode, MmText);
    StateRecord(EmrSetBkMode, Transparent);
    StateRecord(EmrSetTextAlign, TaBaselineLeft);
    StateRecord(EmrSetPolyFillMode, Alternate);
}

// Only one record can be open at a time, since RecordStart is a single position. The Apply methods
// write records of their own, so the drawing methods call them before BeginRecord.
void TEmfSurface::BeginRecord(std::uint32_t type) {
    RecordStart = Bytes.size();
    U32(type);
    U32(0); // size, set by EndRecord
}

void TEmfSurface::EndRecord() {
    // Records must be a multiple of four bytes long, and the size stored in bytes 4 to 7 of the
    // record counts this padding.
    while (Bytes.size() % 4 != 0) {
        Bytes.push_back('\0');
    }
    const auto size = static_cast<std::uint32_t>(Bytes.size() - RecordStart);
    for (int i = 0; i < 4; ++i) {
        Bytes[RecordStart + 4 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
    }
    ++RecordCount;
}

// Writes the low byte first whatever the byte order of the machine, as the format requires.
void TEmfSurface::U32(std::uint32_t value) {
    for (int i = 0; i < 4; ++i) {
        Bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

void TEmfSurface::Color(TColor color) {
    // COLORREF: red, green, blue, then a zero byte.
    U32(color.R | (color.G << 8) | (static_cast<std::uint32_t>(color.B) << 16));
}

void TEmfSurface::StateRecord(std::uint32_t type, std::uint32_t value) {
    BeginRecord(type);
    U32(value);
    EndRecord();
}

void TEmfSurface::Select(std::uint32_t object) {
    StateRecord(EmrSelectObject, object);
}

// Frees the index for NewIndex. Call it only once another object has been selected in place of
// this one.
void TEmfSurface::Delete(std::uint32_t index) {
    StateRecord(EmrDeleteObject, index);
    Live[index] = false;
}

// The search starts at 1 because index 0 is reserved for the metafile itself; here 0 also means
// that no created object is held. With a pen at 1 and a brush at 2, a new pen gets 3, the old pen
// is deleted, and the next object takes 1 again. MaxIndex remembers the highest index for the
// header.
std::uint32_t TEmfSurface::NewIndex() {
    for (std::uint32_t i = 1; i < Live.size(); ++i) {
        if (!Live[i]) {
            Live[i] = true;
            MaxIndex = std::max(MaxIndex, i);
            return i;
        }
    }
    // At most a pen, a brush and a font live at once, plus the one replacing them.
    throw std::logic_error("EMF: no free object slot");
}

// The setters only note what is wanted. Records are written by the Apply methods when something is
// drawn, so a setting replaced before any drawing leaves no trace in the file.
void TEmfSurface::SetFont(const TDrawFont& font) {
    WantedFont = font;
}

void TEmfSurface::SetPen(TColor color, int width, bool dashed) {
    // A dashed pen is held to width 1, because GDI draws the plain dash style solid at greater
    // widths.
    WantedPen = TPen{color, dashed ? 1 : std::max(width, 1), dashed};
}

void TEmfSurface::SetSolidBrush(TColor color) {
    WantedBrush = color;
}

void TEmfSurface::SetClearBrush() {
    WantedBrush.reset();
}

void TEmfSurface::ApplyPen() {
    if (PenInFile == WantedPen) {
        return;
    }
    const std::uint32_t index = NewIndex();
    BeginRecord(EmrCreatePen);
    U32(index);
    U32(WantedPen.Dashed ? PsDash : PsSolid);
    I32(WantedPen.Width);
    I32(0);
    Color(WantedPen.Color);
    EndRecord();
    // The new pen is selected before the old one is deleted, so the file never deletes an object
    // still in use. For that moment both need a slot.
    Select(index);
    if (PenIndex != 0) {
        Delete(PenIndex);
    }
    PenIndex = index;
    PenInFile = WantedPen;
}

void TEmfSurface::ApplyBrush() {
    if (BrushInFile == WantedBrush) {
        return;
    }
    // Stays 0 when no fill is wanted: the stock null brush is then selected, and there is nothing
    // to delete later.
    std::uint32_t index = 0;
    if (WantedBrush) {
        index = NewIndex();
        BeginRecord(EmrCreateBrushIndirect);
        U32(index);
        U32(BsSolid);
        Color(*WantedBrush);
        U32(0);
        EndRecord();
        Select(index);
    } else {
        Select(NullBrush);
    }
    if (BrushIndex != 0) {
        Delete(BrushIndex);
    }
    BrushIndex = index;
    BrushInFile = WantedBrush;
}

void TEmfSurface::ApplyFont() {
    // The colour is left out of the comparison because EMF sets text colour by a separate record.
    // Text that changes only in colour therefore creates no new font.
    const TDrawFont shape{WantedFont.Height, WantedFont.Bold, {}};
    if (!FontInFile || FontInFile->Height != shape.Height || FontInFile->Bold != shape.Bold) {
        const std::uint32_t index = NewIndex();
        BeginRecord(EmrExtCreateFontIndirectW);
        U32(index);
        // A height of 0 would ask for the default size, hence the minimum of 1.
        I32(-std::max(WantedFont.Height, 1)); // em height, without internal leading
        I32(0);                               // width, escapement, orientation
        I32(0);
        I32(0);
        I32(WantedFont.Bold ? 700 : 400);
        Bytes.push_back('\0'); // italic, underline, strike-out
        Bytes.push_back('\0');
        Bytes.push_back('\0');
        Bytes.push_back(static_cast<char>(EastEuropeCharset));
        Bytes.append(4, '\0'); // precisions, quality, pitch and family
        const std::u16string_view face = u"Arial";
        for (const char16_t unit : face) {
            Bytes.push_back(static_cast<char>(unit & 0xFF));
            Bytes.push_back(static_cast<char>(unit >> 8));
        }
        // The face name starts at byte 40 and its five letters end at 50, so 282 zero bytes
        // follow. They also end the name.
        Bytes.append(RecordStart + FontRecordSize - Bytes.size(), '\0');
        EndRecord();
        Select(index);
        if (FontIndex != 0) {
            Delete(FontIndex);
        }
        FontIndex = index;
        FontInFile = shape;
    }
    if (TextColorInFile != WantedFont.Color) {
        BeginRecord(EmrSetTextColor);
        Color(WantedFont.Color);
        EndRecord();
        TextColorInFile = WantedFont.Color;
    }
}

void TEmfSurface::Line(int x1, int y1, int x2, int y2) {
    ApplyPen();
    BeginRecord(EmrMoveToEx);
    I32(x1);
    I32(y1);
    EndRecord();
    BeginRecord(EmrLineTo);
    I32(x2);
    I32(y2);
    EndRecord();
}

void TEmfSurface::Ellipse(int left, int top, int right, int bottom) {
    ApplyPen();
    ApplyBrush();
    BeginRecord(EmrEllipse);
    I32(left);
    I32(top);
    I32(right);
    I32(bottom);
    EndRecord();
}

void TEmfSurface::Rectangle(int left, int top, int right, int bottom) {
    ApplyPen();
    ApplyBrush();
    BeginRecord(EmrRectangle);
    I32(left);
    I32(top);
    I32(right);
    I32(bottom);
    EndRecord();
}

// Needs at least one point, as the bounds start from points[0]; both callers pass two or more. One
// point outside the 16-bit range puts the whole record in the 32-bit form.
void TEmfSurface::PolyRecord(std::uint32_t type16, std::uint32_t type32,
                             std::span<const TPoint> points) {
    const bool shortPoints = std::all_of(points.begin(), points.end(), FitsShort);
    BeginRecord(shortPoints ? type16 : type32);
    int left = points[0].X, top = points[0].Y, right = left, bottom = top;
    for (const TPoint& p : points) {
        left = std::min(left, p.X);
        top = std::min(top, p.Y);
        right = std::max(right, p.X);
        bottom = std::max(bottom, p.Y);
    }
    I32(left);
    I32(top);
    I32(right);
    I32(bottom);
    U32(static_cast<std::uint32_t>(points.size()));
    for (const TPoint& p : points) {
        if (shortPoints) {
            // Going through the signed type keeps negative coordinates in two's complement, with x
            // in the low half: (-1, 2) becomes 0x0002FFFF.
            const auto x = static_cast<std::uint16_t>(static_cast<std::int16_t>(p.X));
            const auto y = static_cast<std::uint16_t>(static_cast<std::int16_t>(p.Y));
            U32(x | (static_cast<std::uint32_t>(y) << 16));
        } else {
            I32(p.X);
            I32(p.Y);
        }
    }
    EndRecord();
}

// Readers refuse a poly record of more than 65535 points.
constexpr std::size_t MaxPolyPoints = 65535;

void TEmfSurface::Polygon(std::span<const TPoint> points) {
    if (points.size() < 2) {
        return;
    }
    // Unlike a polyline, a filled outline cannot be cut into pieces without changing its fill, so
    // too many points is an error.
    if (points.size() > MaxPolyPoints) {
        throw std::length_error("EMF: polygon of more than 65535 points");
    }
    ApplyPen();
    ApplyBrush();
    PolyRecord(EmrPolygon16, EmrPolygon, points);
}

void TEmfSurface::Polyline(std::span<const TPoint> points) {
    ApplyPen();
    // A long polyline goes out in pieces that share their end points.
    while (points.size() >= 2) {
        const std::size_t n = std::min(points.size(), MaxPolyPoints);
        PolyRecord(EmrPolyline16, EmrPolyline, points.first(n));
        // Steps back by one point so that the next piece starts where this one ended. Of 100000
        // points the first piece takes 65535 and 34466 remain.
        points = points.subspan(n - 1);
        if (points.size() == 1) {
            break;
        }
    }
}

void TEmfSurface::Text(int x, int y, std::u16string_view text, std::span<const int> advances) {
    if (text.empty()) {
        return;
    }
    ApplyFont();
    const auto n = static_cast<std::uint32_t>(text.size());
    // The fixed fields take 76 bytes, then come two bytes per unit, rounded up to a multiple of
    // four for the advances. Five units take 10 bytes, rounded to 12, so the advances start at 88.
    const std::uint32_t offDx = 76 + (2 * n + 3) / 4 * 4;
    BeginRecord(EmrExtTextOutW);
    I32(0); // bounds: not used by readers
    I32(0);
    I32(-1);
    I32(-1);
    U32(GmCompatible);
    const std::uint32_t scale = std::bit_cast<std::uint32_t>(2540.0f / 96.0f);
    U32(scale);
    U32(scale);
    // Baseline-left reference: the top of the line plus the font's ascent.
    I32(x);
    I32(y + TextAscent(WantedFont.Height, WantedFont.Bold));
    U32(n);
    U32(76);
    U32(0); // options: none, and the rectangle is always present
    I32(0);
    I32(0);
    I32(0);
    I32(0);
    U32(offDx);
    for (const char16_t unit : text) {
        Bytes.push_back(static_cast<char>(unit & 0xFF));
        Bytes.push_back(static_cast<char>(unit >> 8));
    }
    Bytes.append(RecordStart + offDx - Bytes.size(), '\0');
    // The record needs exactly one advance per UTF-16 unit: missing ones are written as 0 and
    // surplus ones ignored.
    for (std::size_t i = 0; i < text.size(); ++i) {
        I32(i < advances.size() ? advances[i] : 0);
    }
    EndRecord();
}

// Must be the last call on the surface, since it closes the recording and moves Bytes out to the
// caller.
std::string TEmfSurface::Finish() {
    // Back to stock objects, then every created object deleted.
    Select(BlackPen);
    Select(WhiteBrush);
    Select(SystemFont);
    for (std::uint32_t index : {PenIndex, BrushIndex, FontIndex}) {
        if (index != 0) {
            Delete(index);
        }
    }
    PenIndex = BrushIndex = FontIndex = 0;

    // The closing record has no palette entries, and its last field repeats its own length of 20
    // bytes.
    BeginRecord(EmrEof);
    U32(0);
    U32(16);
    U32(20);
    EndRecord();

    auto patch = [this](std::size_t offset, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) {
            Bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        }
    };
    // Patched only now, when the totals include the closing record. The handle count covers the
    // reserved index 0, so a highest index of 4 gives 5.
    patch(48, static_cast<std::uint32_t>(Bytes.size()), 4);
    patch(52, RecordCount, 4);
    patch(56, MaxIndex + 1, 2);
    patch(58, 0, 2);
    return std::move(Bytes);
}

} // namespace velmora
