// The figures of a calculated beam: an abstract drawing surface, the drawing primitives, the x-y
// diagram, the eight engineering sketches and the Magnel diagram. Everything is in device pixels
// from the top-left corner, y downwards, scaled from one layout unit (TextUnit) derived from the
// figure's width.
//
// Text is Arial (Liberation Sans, metric-compatible, measured with FreeType) at an em height in
// pixels; every back end receives the advances measured here, so the window, the metafiles and
// the SVG pictures lay every text out identically.
#pragma once

#include "uCalc.h"

#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// ---------------------------------------------------------------------------------------------
// Colours

struct TColor {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor ColInk{48, 48, 48};          // outlines, axes, normal text
inline constexpr TColor ColLightGrey{232, 232, 232}; // section and beam fill
inline constexpr TColor ColBlue{16, 64, 176};        // loads, centroid, Mg1, Pm0, stresses
inline constexpr TColor ColRed{192, 32, 32};         // tendons, MEd, VEd, Pm∞, limits
inline constexpr TColor ColOrange{224, 128, 32};     // point loads, Mk, VRd,c
inline constexpr TColor ColGreen{48, 128, 48};       // Mqp, MRd, VRd,s
inline constexpr TColor ColGrey{144, 144, 144};      // notes, force after draw-in
inline constexpr TColor ColGridGrey{224, 224, 224};  // diagram grid lines
inline constexpr TColor ColLightBlue{192, 220, 244}; // fill of stress and strain diagrams
inline constexpr TColor ColWhite{255, 255, 255};     // background, duct, supports

// ---------------------------------------------------------------------------------------------
// The drawing surface

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

// Face "Arial", East European character set (238), em height in pixels (no internal leading).
struct TDrawFont {
    int Height = 0;
    bool Bold = false;
    TColor Color = ColInk;
    friend bool operator==(const TDrawFont&, const TDrawFont&) = default;
};

// What the figures need of a device: font, pen, brush, five shapes and text. Rectangles and
// ellipse boxes run from (left, top) to (right, bottom) as a GDI device draws them. A back end
// knows nothing of beams.
class TSurface {
public:
    virtual ~TSurface() = default;

    virtual void SetFont(const TDrawFont& font) = 0;
    // A dashed pen is always one pixel wide.
    virtual void SetPen(TColor color, int width, bool dashed) = 0;
    virtual void SetSolidBrush(TColor color) = 0;
    virtual void SetClearBrush() = 0;

    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int left, int top, int right, int bottom) = 0;
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // Closed, outlined with the pen and filled with the brush.
    virtual void Polygon(std::span<const TPoint> points) = 0;
    // Open, pen only.
    virtual void Polyline(std::span<const TPoint> points) = 0;
    // Text in the current font with its top-left corner at (x, y), on a transparent background;
    // advances[i] is the measured distance from code unit i to the next (TextAdvances).
    virtual void Text(int x, int y, std::u16string_view text, std::span<const int> advances) = 0;
};

// ---------------------------------------------------------------------------------------------
// Text metrics, shared by every back end

// The advance in pixels of every UTF-16 code unit of `text` in Arial of em height `height`
// (the second unit of a surrogate pair gets 0). The sum is the text's width. Throws
// TFontMissing when no font can be found to measure with.
std::vector<int> TextAdvances(std::u16string_view text, int height, bool bold);
// Distance in pixels from the top of the text line to the baseline.
int TextAscent(int height, bool bold);
// The font file that measures "Arial" (Liberation Sans where installed).
std::string MeasuringFontFile(bool bold);

class TFontMissing : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// ---------------------------------------------------------------------------------------------
// Label placement

// A rectangle of the picture from (Left, Top) to (Right, Bottom), the far edges excluded.
struct TBox {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TBox&, const TBox&) = default;
};

bool Overlaps(const TBox& a, const TBox& b);

// What the labels of one drawing must keep clear of: the texts drawn so far (each piece of a
// label is its own box: position, measured width, font height), the segments no text may cross
// (dashed lines, the ticks of dimension lines, force arrows, leaders) and the picture's edges.
class TLabelLayout {
public:
    // Texts must stay inside width × height; without a picture nothing is outside.
    void SetPicture(int width, int height);
    void AddText(const TBox& box);
    void AddSegment(TPoint a, TPoint b);
    void AddObstacle(const TBox& box);

    // Every box inside the picture, over no text and crossed by no segment or obstacle.
    bool IsFree(std::span<const TBox> boxes) const;
    // Whether the segment runs through the inside of a text box.
    bool CrossesText(TPoint a, TPoint b) const;
    // The stretches of the horizontal or vertical segment a–b that run through no text, each
    // stopping `gap` pixels short of a text it meets; the whole segment when nothing is in the way.
    std::vector<std::pair<TPoint, TPoint>> FreeStretches(TPoint a, TPoint b, int gap) const;

    // Shifts (dx, 0), or (0, dy) when vertical, that make the boxes free: the smallest of each
    // free stretch, in order of size. Empty when no shift keeps them inside the picture and free.
    std::vector<TPoint> FreeShifts(std::span<const TBox> boxes, bool vertical) const;

    const std::vector<TBox>& Texts() const { return TextBoxes; }

private:
    bool HasPicture = false;
    TBox Picture{};
    std::vector<TBox> TextBoxes;
    std::vector<std::pair<TPoint, TPoint>> Segments;
    std::vector<TBox> Obstacles;
};

// A place a label may stand, in DrawLabel's terms. Slide lets the placement move it along one
// axis to the nearest free place when the spot itself is taken; Leader says that a label there
// stands apart from what it names and needs a thin line back to it.
enum class TSlide { None, Horizontal, Vertical };

struct TLabelSpot {
    int X = 0;
    int Y = 0;
    int Align = 0; // 0 left, 1 centre, 2 right
    bool VCentre = false;
    TSlide Slide = TSlide::None;
    bool Leader = false;
};

// ---------------------------------------------------------------------------------------------
// Primitives and the x-y diagram

// A drawing in progress: the surface, the layout unit, the current font and pen, and where its
// labels stand.
struct TDrawContext {
    TDrawContext(TSurface& surface, int textUnit, TDrawFont font = {})
        : Surface(surface), TextUnit(textUnit), Font(font) {}

    TSurface& Surface;
    int TextUnit = 9;
    TDrawFont Font{};
    TColor PenColor = ColInk;
    int PenWidth = 1;
    bool PenDashed = false;
    TLabelLayout Layout;
};

// U = width div 62, at least 9.
int TextUnitFor(int width);

void SetDrawFont(TDrawContext& dc, int height, bool bold, TColor color);
// dashed: width 1 and dash style; otherwise solid with the given width.
void SetDrawPen(TDrawContext& dc, TColor color, int width, bool dashed);
// With a dashed pen the line stops short of the texts it meets, and later labels keep clear of it.
void DrawLine(TDrawContext& dc, int x1, int y1, int x2, int y2);
// Filled circle of radius r: box (x − r, y − r) to (x + r + 1, y + r + 1).
void DrawDot(TDrawContext& dc, int x, int y, int r, TColor color);
// Filled triangle with its tip at (x, y), pointing along (dx, dy) ∈ {−1, 0, 1}², length s.
void DrawArrow(TDrawContext& dc, int x, int y, int dx, int dy, int s, TColor color);
// Width in the current font; 0 for an empty text.
int WideTextWidth(const TDrawContext& dc, std::u16string_view text);
// Top-left corner at (x, y); nothing for an empty text.
void WideTextOut(TDrawContext& dc, int x, int y, std::u16string_view text);
// A label in formula notation with subscripts "_{…}" and symbols "\name"; align 0 left,
// 1 centre, 2 right; vcentre centres the line on y. The label's boxes join the layout.
void DrawLabel(TDrawContext& dc, int x, int y, std::string_view label, int align, bool vcentre);
// The width DrawLabel gives the label in the current font.
int LabelWidth(const TDrawContext& dc, std::string_view label);
// The boxes of the label's pieces as DrawLabel would draw them (nothing is drawn).
std::vector<TBox> LabelBoxes(const TDrawContext& dc, int x, int y, std::string_view label,
                             int align, bool vcentre);
// The first of `spots`, in their order, where the label is free in the layout; a sliding spot
// that is taken offers the nearest free place along its axis before the next spot is tried (a
// slide of more than U/2 needs a leader). A leader from `anchor` must cross no text. None when
// no spot gives the label a free place.
std::optional<TLabelSpot> FindLabelSpot(const TDrawContext& dc, std::string_view label,
                                        std::span<const TLabelSpot> spots,
                                        std::optional<TPoint> anchor);
// One label of a group placed together: its text, its spots by preference and what it names.
struct TLabelRequest {
    std::string Label;
    std::vector<TLabelSpot> Spots;
    std::optional<TPoint> Anchor;
};
// A spot for every label of the group, each free of the layout, of the others and of their
// leaders: the earlier labels keep their earlier spots where any choice for the later ones works
// (a search that backs up when a later label finds no room; slides are not tried). None when no
// choice of spots works or the search grows too long.
std::optional<std::vector<TLabelSpot>> FindLabelGroup(const TDrawContext& dc,
                                                      std::span<const TLabelRequest> group);
// Positions as near the wanted ones as can be, in their order along the axis, each at least
// `pitch` after the one before and all within [lo, hi] where they fit: a row or a column of
// labels spread around the things they name. The result follows the order of `wanted`.
std::vector<int> SpreadApart(std::span<const int> wanted, int pitch, int lo, int hi);
// Draws the label where FindLabelSpot finds room (at the first spot when there is none), with a
// thin leader in the font's colour from `anchor` when the spot needs one and the label stands
// farther than 3U/4 from the anchor. Returns the spot.
TLabelSpot PlaceLabel(TDrawContext& dc, std::string_view label, std::span<const TLabelSpot> spots,
                      std::optional<TPoint> anchor = std::nullopt);
// The label stands above the middle of the line; one wider than the dimension stands beside it,
// clear of the ticks.
void DimHorizontal(TDrawContext& dc, int x1, int x2, int y, std::string_view label);
// side < 0: label to the left of the line, otherwise to the right.
void DimVertical(TDrawContext& dc, int x, int y1, int y2, std::string_view label, int side);
// The T-section outline, axis at cx, top edge at top, scale in pixels per mm.
void DrawSection(TDrawContext& dc, int cx, int top, double scale, const TInput& input, TColor fill);

// Grid step for a span v: 0.5, 1 or 2 times a power of ten; 1 for v ≤ 0.
double NiceStep(double v);
TStationArray ScaleSeries(const TStationArray& values, double factor);

// One curve of an x-y diagram: value j belongs to station j of TResults::X.
struct TSeries {
    TStationArray Values{};
    TColor Color{};
    std::string Name; // legend text in formula notation
};

// An x-y diagram of 1 to 4 series along the beam; positiveDown draws larger values lower.
void DrawDiagram(TDrawContext& dc, int x, int y, int width, int height, std::string_view title,
                 std::span<const TSeries> series, bool positiveDown, const TResults& results);

// ---------------------------------------------------------------------------------------------
// The figures: the eight sketches of the beam (0…7, the report's) and the Magnel diagram (8)

inline constexpr int FigureCount = 9;

// Figure N on a surface of W × H pixels: white background, then the drawing; any N outside
// 0…8 leaves the white rectangle. Only after a successful calculation.
void DrawFigure(TSurface& surface, int W, int H, const TInput& input, const TResults& results,
                int N);
// "Poprečni presjek" … "Magnelov dijagram"; empty outside 0…8.
std::string FigureTitle(int N);
// Height at a width of 1600; 1200 outside 0…8.
int FigureHeight(int N);

void DrawCrossSection(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawElevation(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawForceDiagrams(TDrawContext& dc, int W, int H, const TInput& input,
                       const TResults& results);
void DrawPrestressForce(TDrawContext& dc, int W, int H, const TInput& input,
                        const TResults& results);
void DrawStresses(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawUlsState(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawDeflection(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawResistance(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);
void DrawMagnel(TDrawContext& dc, int W, int H, const TInput& input, const TResults& results);

} // namespace velmora
