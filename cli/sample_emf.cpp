// The sample picture written record by record (MS-EMF, little-endian, field by field).
#include "sample_emf.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Builds a fixed drawing in memory as a string of metafile records. TEmf's constructor lays down
// the header with zeros for the totals, each drawing call then appends one complete record, and
// Finish appends the end record, patches the totals and gives the buffer away, so it comes last.
// SampleEmf is the script: it creates an object under a number, selects it, draws with it, and at
// the end deselects and deletes what it made. Record order matters, as a drawing record uses
// whatever pen, brush or font was selected before it.
constexpr std::int32_t Width = 480;
constexpr std::int32_t Height = 300;

// Record types.
constexpr std::uint32_t EmrHeader = 1;
constexpr std::uint32_t EmrEof = 14;
constexpr std::uint32_t EmrSetMapMode = 17;
constexpr std::uint32_t EmrSetBkMode = 18;
constexpr std::uint32_t EmrSetPolyFillMode = 19;
constexpr std::uint32_t EmrSetTextAlign = 22;
constexpr std::uint32_t EmrSetTextColor = 24;
constexpr std::uint32_t EmrMoveToEx = 27;
constexpr std::uint32_t EmrSelectObject = 37;
constexpr std::uint32_t EmrCreatePen = 38;
constexpr std::uint32_t EmrCreateBrushIndirect = 39;
constexpr std::uint32_t EmrDeleteObject = 40;
constexpr std::uint32_t EmrEllipse = 42;
constexpr std::uint32_t EmrLineTo = 54;
constexpr std::uint32_t EmrExtCreateFontIndirectW = 82;
constexpr std::uint32_t EmrExtTextOutW = 84;
constexpr std::uint32_t EmrPolygon16 = 86;

// The high bit marks an object built into the system, so these are selected without being created
// and are not deleted.
constexpr std::uint32_t StockWhiteBrush = 0x80000000;
constexpr std::uint32_t StockBlackPen = 0x80000007;
constexpr std::uint32_t StockSystemFont = 0x8000000D;

// COLORREF: red in the low byte.
constexpr std::uint32_t Rgb(std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return r | g << 8 | b << 16;
}

// The metafile being recorded; the header's totals are filled in at the end.
class TEmf {
public:
    // Field order fixes the offsets Finish patches: total size at 48, record count at 52, handles
    // at 56. The whole header comes to 108 bytes.
    TEmf() {
        Begin(EmrHeader);
        Rect(0, 0, Width - 1, Height - 1);                         // bounds, device pixels
        // Both rectangles include their right and bottom edges, hence the - 1: 480 pixels are
        // 12700 hundredths of a millimetre, stored as 12699.
        Rect(0, 0, Hundredths(Width) - 1, Hundredths(Height) - 1); // frame, 0.01 mm
        U32(0x464D4520);                                           // " EMF"
        U32(0x00010000);
        U32(0); // total size
        U32(0); // record count
        U16(0); // handles
        U16(0);
        U32(0); // no description
        U32(0);
        U32(0);    // no palette
        I32(1920); // reference device: 1920 × 1080 pixels at 96 dpi
        I32(1080);
        // 1920 pixels * 25.4 / 96 = 508 mm; the height, 285.75 mm, is rounded here and exact in
        // the micrometre pair below.
        I32(508);
        I32(286);
        U32(0); // no pixel format, no OpenGL
        U32(0);
        U32(0);
        I32(508000);
        I32(285750);
        End();
    }

    void Record(std::uint32_t type, std::initializer_list<std::uint32_t> fields) {
        Begin(type);
        for (const std::uint32_t field : fields) {
            U32(field);
        }
        End();
    }

    void Polygon16(const std::vector<std::pair<std::int16_t, std::int16_t>>& points) {
        Begin(EmrPolygon16);
        // The bounds start from the first point, so the list must not be empty.
        std::int16_t left = points[0].first, top = points[0].second;
        std::int16_t right = left, bottom = top;
        for (const auto& [x, y] : points) {
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
        Rect(left, top, right, bottom);
        U32(static_cast<std::uint32_t>(points.size()));
        for (const auto& [x, y] : points) {
            U16(static_cast<std::uint16_t>(x));
            U16(static_cast<std::uint16_t>(y));
        }
        End();
    }

    // Arial, 20 pixels to the em, regular, Central European character set.
    void CreateFont(std::uint32_t handle) {
        Begin(EmrExtCreateFontIndirectW);
        U32(handle);
        // A negative height asks for the em size itself, not the line cell with its internal
        // leading.
        I32(-20);
        I32(0);
        I32(0);
        I32(0);
        I32(400);
        Bytes.push_back(0);                       // italic
        Bytes.push_back(0);                       // underline
        Bytes.push_back(0);                       // strike-out
        Bytes.push_back(static_cast<char>(0xEE)); // EASTEUROPE_CHARSET
        Bytes.append(4, '\0');                    // precisions, quality, pitch and family
        const std::u16string face = u"Arial";
        for (std::size_t i = 0; i < 32; ++i) {
            U16(i < face.size() ? face[i] : 0u);
        }
        // 104 bytes are written up to here: 8 of type and size, 4 of handle, 92 of LOGFONTW. The
        // padding brings the record to 332.
        Bytes.append(332 - 104, '\0'); // the LogFontPanose extension, unused
        End();
    }

    // Text with its baseline starting at (x, y); `advance` pixels per character.
    void Text(std::int32_t x, std::int32_t y, std::u16string_view text, std::uint32_t advance) {
        const auto n = static_cast<std::uint32_t>(text.size());
        // UTF-16 bytes rounded up to a multiple of 4, so that the advances stay aligned: 5
        // characters take 10 bytes and become 12, 16 take 32 and need no padding.
        const std::uint32_t stringBytes = (2 * n + 3) / 4 * 4;
        Begin(EmrExtTextOutW);
        Rect(x, y - 20, x + static_cast<std::int32_t>(n * advance), y + 5);
        U32(1); // GM_COMPATIBLE
        U32(std::bit_cast<std::uint32_t>(2540.0f / 96.0f));
        U32(std::bit_cast<std::uint32_t>(2540.0f / 96.0f));
        I32(x);
        I32(y);
        U32(n);
        U32(76); // the string follows the fixed part
        U32(0);  // no options
        Rect(0, 0, 0, 0);
        U32(76 + stringBytes); // the advances follow the string
        for (const char16_t c : text) {
            U16(c);
        }
        Bytes.append(stringBytes - 2 * n, '\0');
        for (std::uint32_t i = 0; i < n; ++i) {
            U32(advance);
        }
        End();
    }

    // `handles` is the highest handle plus one, because entry 0 is reserved. The end record goes
    // in before the patches so that both totals count it; the buffer is moved out, so the object
    // is finished with afterwards.
    std::string Finish(std::uint16_t handles) {
        Record(EmrEof, {0, 16, 20});
        Patch(48, static_cast<std::uint32_t>(Bytes.size()));
        Patch(52, Records);
        Bytes[56] = static_cast<char>(handles & 0xFF);
        Bytes[57] = static_cast<char>(handles >> 8);
        return std::move(Bytes);
    }

private:
    std::string Bytes;
    std::size_t RecordStart = 0;
    std::uint32_t Records = 0;

    // Adding 48, half the divisor, rounds to nearest: 300 pixels are 7937.5 and give 7938.
    static std::int32_t Hundredths(std::int32_t pixels) { return (pixels * 2540 + 48) / 96; }

    // Only one RecordStart is kept, so a record must be closed by End before the next Begin.
    void Begin(std::uint32_t type) {
        RecordStart = Bytes.size();
        U32(type);
        U32(0); // size, known at End
    }
    void End() {
        Patch(RecordStart + 4, static_cast<std::uint32_t>(Bytes.size() - RecordStart));
        ++Records;
    }
    void U16(std::uint32_t v) {
        Bytes.push_back(static_cast<char>(v & 0xFF));
        Bytes.push_back(static_cast<char>(v >> 8 & 0xFF));
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }
    void Rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
        I32(left);
        I32(top);
        I32(right);
        I32(bottom);
    }
    void Patch(std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            Bytes[at + static_cast<std::size_t>(i)] = static_cast<char>(v >> (8 * i) & 0xFF);
        }
    }
};

} // namespace

std::string SampleEmf() {
    TEmf emf;
    emf.Record(EmrSetMapMode, {1});      // MM_TEXT: one unit is one pixel
    emf.Record(EmrSetBkMode, {1});       // transparent behind text and dashes
    emf.Record(EmrSetTextAlign, {24});   // reference point on the baseline, left
    emf.Record(EmrSetPolyFillMode, {1}); // alternate

    emf.Record(EmrCreatePen, {1, 0, 3, 0, Rgb(0x1F, 0x38, 0x64)});
    emf.Record(EmrSelectObject, {1});
    emf.Record(EmrCreateBrushIndirect, {2, 0, Rgb(0xD9, 0xE2, 0xF3), 0});
    emf.Record(EmrSelectObject, {2});
    // A T symmetric about x = 240: the flange is 300 wide, the web runs from 205 to 275.
    emf.Polygon16(
        {{90, 40}, {390, 40}, {390, 90}, {275, 90}, {275, 250}, {205, 250}, {205, 90}, {90, 90}});

    emf.Record(EmrCreateBrushIndirect, {3, 0, Rgb(0xC0, 0x00, 0x00), 0});
    emf.Record(EmrSelectObject, {3});
    // The box is centred on (240, 230), inside the web; pen 1 is still selected and outlines it.
    emf.Record(EmrEllipse, {232, 222, 248, 238});

    emf.Record(EmrCreatePen, {4, 1, 1, 0, Rgb(0, 0, 0)}); // dashed, one pixel
    emf.Record(EmrSelectObject, {4});
    emf.Record(EmrMoveToEx, {240, 20});
    emf.Record(EmrLineTo, {240, 275});

    emf.CreateFont(5);
    emf.Record(EmrSelectObject, {5});
    emf.Record(EmrSetTextColor, {Rgb(0, 0, 0)});
    emf.Text(290, 180, u"Presjek T-nosača", 10);

    // Stock objects take the places of handles 4, 3 and 5, so none is still in use when the loop
    // deletes it.
    emf.Record(EmrSelectObject, {StockBlackPen});
    emf.Record(EmrSelectObject, {StockWhiteBrush});
    emf.Record(EmrSelectObject, {StockSystemFont});
    for (std::uint32_t handle = 1; handle <= 5; ++handle) {
        emf.Record(EmrDeleteObject, {handle});
    }
    return emf.Finish(6);
}

} // namespace velmora
