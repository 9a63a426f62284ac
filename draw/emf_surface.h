// An enhanced-metafile (MS-EMF) recorder: MM_TEXT against a 96-dpi screen, one pixel per
// logical unit, texts as EXTTEXTOUTW with the advances measured for them.
#pragma once

#include "uDraw.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

class TEmfSurface final : public TSurface {
public:
    // A picture of width × height pixels.
    TEmfSurface(int width, int height);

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

    // Ends the recording and hands over the file's bytes; the surface is spent afterwards.
    std::string Finish();

private:
    struct TPen {
        TColor Color;
        int Width = 1;
        bool Dashed = false;
        friend bool operator==(const TPen&, const TPen&) = default;
    };

    // Records are appended field by field, little-endian.
    void BeginRecord(std::uint32_t type);
    void EndRecord();
    void U32(std::uint32_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    void Color(TColor color);
    void StateRecord(std::uint32_t type, std::uint32_t value);
    void Select(std::uint32_t object);
    void Delete(std::uint32_t index);
    std::uint32_t NewIndex();

    // The wanted state is written only when a drawing record needs it.
    void ApplyPen();
    void ApplyBrush();
    void ApplyFont();
    void PolyRecord(std::uint32_t type16, std::uint32_t type32, std::span<const TPoint> points);

    int Width;
    int Height;
    std::string Bytes;
    std::size_t RecordStart = 0;
    std::uint32_t RecordCount = 0;
    std::uint32_t MaxIndex = 0;
    std::array<bool, 8> Live{}; // object slots in use; slot 0 is the metafile itself

    TPen WantedPen{ColInk, 1, false};
    std::optional<TColor> WantedBrush = ColWhite; // none: clear
    TDrawFont WantedFont{};
    std::optional<TPen> PenInFile;
    std::optional<std::optional<TColor>> BrushInFile;
    std::optional<TDrawFont> FontInFile;
    std::optional<TColor> TextColorInFile;
    std::uint32_t PenIndex = 0;
    std::uint32_t BrushIndex = 0;
    std::uint32_t FontIndex = 0;
};

} // namespace velmora
