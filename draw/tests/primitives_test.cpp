// The primitives and the x-y diagram on the recording surface.
#include "layout_check.h"
#include "recorded.h"
#include "uDraw.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The table fits max(9, W / 62) in whole-number division: 1600 / 62 gives 25, 620 is exactly 10 ·
// 62, and 300 / 62 = 4 is raised to 9. Width 558 = 9 · 62 sits on the boundary where the floor
// stops mattering.
TEST(TextUnit, FollowsTheFigureWidthButNeverDropsBelowNine) {
    const struct {
        int Width;
        int Unit;
    } cases[] = {{300, 9}, {1600, 25}, {620, 10}, {558, 9}, {1240, 20}};
    TInput input;
    SetDefaults(input);
    const TResults results;
    for (const auto& c : cases) {
        TRecordingSurface surface;
        // FigureCount is one past the last figure number, so no figure adds calls of its own and
        // the last call recorded is still the font DrawFigure sets up. Any call made after that
        // font would break the check on Calls.back().
        DrawFigure(surface, c.Width, 500, input, results, FigureCount); // white only
        ASSERT_FALSE(surface.Calls.empty());
        const TSurfaceCall& font = surface.Calls.back();
        ASSERT_EQ(font.Kind, TSurfaceCall::Font) << c.Width;
        EXPECT_EQ(font.DrawFont, (TDrawFont{c.Unit, false, ColInk})) << c.Width;
        EXPECT_EQ(TextUnitFor(c.Width), c.Unit) << c.Width;
    }
}

// Written as m · 10ⁿ with 1 ≤ m < 10, a value gives 0.5 · 10ⁿ for m below 2, 1 · 10ⁿ below 5 and 2
// · 10ⁿ from 5 up. So 0.12 = 1.2 · 0.1 gives 0.05, and 99 = 9.9 · 10 gives 20. The cases 1999 and
// 2000 stand on either side of a limit. Zero and negative values have no such form and give 1.
TEST(NiceStep, IsHalfOneOrTwoTimesAPowerOfTen) {
    const struct {
        double V;
        double Step;
    } cases[] = {{1.5, 0.5}, {3, 1},  {7, 2}, {99, 20},   {0.12, 0.05}, {0, 1},      {-4, 1},
                 {1, 0.5},   {10, 5}, {5, 2}, {0.5, 0.2}, {1000, 500},  {1999, 500}, {2000, 1000}};
    for (const auto& c : cases) {
        // The tolerance scales with the step, so 0.05 is held as tightly as 1000.
        EXPECT_NEAR(NiceStep(c.V), c.Step, 1e-12 * c.Step) << c.V;
    }
}

// (Dx, Dy) is the direction the arrow points in. The base lies S behind the tip and reaches S / 3,
// rounded down, to either side: for S = 9 pointing down from (100, 50) it is at y = 41, from x =
// 97 to 103; for S = 25 the half width is 8. The order of the corners is compared too.
TEST(DrawArrow, FillsATriangleWithItsTipAtThePoint) {
    const struct {
        int X, Y, Dx, Dy, S;
        std::vector<TPoint> Triangle;
    } cases[] = {
        {100, 50, 0, 1, 9, {{100, 50}, {97, 41}, {103, 41}}},
        {0, 0, 1, 0, 25, {{0, 0}, {-25, -8}, {-25, 8}}},
        {200, 10, -1, 0, 25, {{200, 10}, {225, 18}, {225, 2}}},
    };
    for (const auto& c : cases) {
        TRecordingSurface surface;
        TDrawContext dc{surface, 25, {}};
        DrawArrow(dc, c.X, c.Y, c.Dx, c.Dy, c.S, ColBlue);
        const std::vector<TDrawnCall> polygons = Drawn(surface, TSurfaceCall::Polygon);
        ASSERT_EQ(polygons.size(), 1u);
        EXPECT_EQ(polygons[0].Call.Points, c.Triangle);
        EXPECT_EQ(polygons[0].Brush.Kind, TSurfaceCall::SolidBrush);
        EXPECT_EQ(polygons[0].Brush.Color, ColBlue);
        EXPECT_EQ(polygons[0].Pen.Color, ColBlue);
        EXPECT_EQ(polygons[0].Pen.Width, 1);
    }
}

TEST(DrawDot, IsAnEllipseOneWiderThanItsDiameter) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    DrawDot(dc, 100, 50, 4, ColRed);
    const std::vector<TDrawnCall> dots = Drawn(surface, TSurfaceCall::Ellipse);
    ASSERT_EQ(dots.size(), 1u);
    // The right and bottom edges of a box are exclusive, hence the extra one: 100 − 4 = 96 to 100
    // + 4 + 1 = 105 covers pixels 96 to 104, nine of them with 100 in the middle.
    EXPECT_EQ(dots[0].Call.Box, (std::vector<int>{96, 46, 105, 55}));
    EXPECT_EQ(dots[0].Brush.Color, ColRed);
}

TEST(SetDrawPen, MakesEveryDashedPenOnePixelWide) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    SetDrawPen(dc, ColRed, 3, true);
    SetDrawPen(dc, ColRed, 3, false);
    // One recorded call for each SetDrawPen; the indices below rely on it.
    ASSERT_EQ(surface.Calls.size(), 2u);
    EXPECT_EQ(surface.Calls[0].Width, 1);
    EXPECT_TRUE(surface.Calls[0].Dashed);
    EXPECT_EQ(surface.Calls[1].Width, 3);
    EXPECT_FALSE(surface.Calls[1].Dashed);
}

TEST(DrawLabel, DrawsSubscriptsSmallerAndLowerAndSymbolsAsTheirLetters) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    SetDrawFont(dc, 25, true, ColBlue);
    // A subscript opens only at "_{" and ends at the brace, which cuts the label into three
    // separately drawn texts. "\sq" becomes a character inside its piece and starts no new one.
    DrawLabel(dc, 100, 200, "A_{s1} = 628 mm\\sq", 0, false);

    const std::vector<TSurfaceCall> texts = Texts(surface);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].String, u"A");
    EXPECT_EQ(texts[1].String, u"s1");
    EXPECT_EQ(texts[2].String, u" = 628 mm²");
    EXPECT_EQ(texts[0].Box, (std::vector<int>{100, 200}));
    // Subscript height round(0.72·25) = 18, lowered by h − f + h/6 = 25 − 18 + 4.
    EXPECT_EQ(texts[1].DrawFont, (TDrawFont{18, true, ColBlue}));
    EXPECT_EQ(texts[1].Box, (std::vector<int>{100 + Width(texts[0]), 211}));
    EXPECT_EQ(texts[2].DrawFont, (TDrawFont{25, true, ColBlue}));
    EXPECT_EQ(texts[2].Box, (std::vector<int>{100 + Width(texts[0]) + Width(texts[1]), 200}));
    // The font is left as it was.
    EXPECT_EQ(dc.Font, (TDrawFont{25, true, ColBlue}));
    EXPECT_EQ(surface.Calls.back().DrawFont, (TDrawFont{25, true, ColBlue}));
    // LabelWidth has to agree with what is drawn, the subscript measured in its smaller font,
    // because centred and right-aligned labels take their start from the whole width.
    EXPECT_EQ(LabelWidth(dc, "A_{s1} = 628 mm\\sq"),
              Width(texts[0]) + Width(texts[1]) + Width(texts[2]));
}

TEST(DrawLabel, AlignsOnTheWholeWidthAndCentresTheLineWhenAsked) {
    const struct {
        int Align;
        bool VCentre;
        int Dx; // start relative to x, in units of the width
        int Y;
    } cases[] = {
        {0, false, 0, 200}, {1, false, -1, 200}, {2, false, -2, 200}, {0, true, 0, 200 - 12 - 3}};
    for (const auto& c : cases) {
        TRecordingSurface surface;
        TDrawContext dc{surface, 25, {}};
        SetDrawFont(dc, 25, false, ColInk);
        DrawLabel(dc, 500, 200, "x_1 = M_{Ed}", c.Align, c.VCentre);
        const std::vector<TSurfaceCall> texts = Texts(surface);
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].String, u"x_1 = M"); // no brace: drawn as it stands
        EXPECT_EQ(texts[1].String, u"Ed");
        const int w = Width(texts[0]) + Width(texts[1]);
        // Dx 0 starts the label at x, −1 half its width to the left and −2 its whole width to the
        // left. The width is that of both pieces together; aligning by the first alone would shift
        // the label by the subscript's share.
        const int start = c.Dx == 0 ? 500 : c.Dx == -1 ? 500 - w / 2 : 500 - w;
        EXPECT_EQ(texts[0].Box, (std::vector<int>{start, c.Y})) << c.Align;
    }
}

TEST(DimensionLines, DrawTheLineTicksSlashesAndLabel) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    SetDrawFont(dc, 25, false, ColInk);
    DimHorizontal(dc, 100, 300, 50, "L");
    const std::vector<TDrawnCall> lines = Drawn(surface, TSurfaceCall::Line);
    // The dimension line comes first, then a tick and a slash for either end. A tick reaches 8 to
    // both sides of the line, so its 16 pixels stay within U = 25, the bound by which LayoutFaults
    // tells ticks from other thin lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].Call.Box, (std::vector<int>{100, 50, 300, 50}));
    EXPECT_EQ(lines[1].Call.Box, (std::vector<int>{100, 42, 100, 58}));
    EXPECT_EQ(lines[4].Call.Box, (std::vector<int>{292, 58, 308, 42}));
    EXPECT_EQ(lines[0].Pen.Color, ColInk);
    const std::vector<TSurfaceCall> texts = Texts(surface);
    ASSERT_EQ(texts.size(), 1u);
    // Centred on the middle, (100 + 300) / 2 = 200. The text's top is at 22 and its height 25, so
    // it ends at 47, 3 pixels above the line.
    EXPECT_EQ(texts[0].Box, (std::vector<int>{200 - Width(texts[0]) / 2, 50 - 25 - 3}));

    // A second surface, so that Texts finds the vertical dimension's label alone.
    TRecordingSurface left;
    TDrawContext dcLeft{left, 25, {}};
    SetDrawFont(dcLeft, 25, false, ColInk);
    // The −1 puts the label left of the line: its right edge is at 100 − 8 − 4 = 88.
    DimVertical(dcLeft, 100, 0, 400, "h", -1);
    const std::vector<TSurfaceCall> label = Texts(left);
    ASSERT_EQ(label.size(), 1u);
    // Right-aligned at x − d − 4, vertically centred on the middle.
    EXPECT_EQ(label[0].Box, (std::vector<int>{100 - 8 - 4 - Width(label[0]), 200 - 12 - 3}));
}

// A record whose 41 stations span 40 m.
TResults Stations() {
    TResults results;
    results.Lmm = 40000;
    for (int j = 0; j < StationCount; ++j) {
        // X is in millimetres, while the diagram labels its x axis in metres. The last station, 40
        // · 1000, equals Lmm, so the curve ends at the right edge of the plot.
        results.X[j] = 1000.0 * j;
    }
    return results;
}

// The value labels of a diagram from top to bottom, and the y of its first and last grid line.
struct TGrid {
    // Both lists keep the order of the calls, from the lowest value up; on an upright axis the
    // first entry is therefore the bottom one.
    std::vector<std::u16string> Labels;
    std::vector<int> LineYs;
};

TGrid GridOf(const TRecordingSurface& surface) {
    TGrid grid;
    for (const TDrawnCall& line : Drawn(surface, TSurfaceCall::Line)) {
        const std::vector<int>& b = line.Call.Box;
        // Equal y at both ends keeps the horizontal grid lines, one per value label, and drops
        // vertical ones.
        if (line.Pen.Color == ColGridGrey && b[1] == b[3]) {
            grid.LineYs.push_back(b[1]);
        }
    }
    for (const TSurfaceCall& text : Texts(surface)) {
        // The value labels stand right-aligned against x0 − 6 = 94.
        if (text.Box[0] + Width(text) == 94) {
            grid.Labels.push_back(text.String);
        }
    }
    return grid;
}

TEST(DrawDiagram, SpansFromZeroWithANiceStepAndItsDecimals) {
    const TResults results = Stations();
    TSeries rising{{}, ColRed, "M_{Ed}"};
    for (int j = 0; j < StationCount; ++j) {
        // The values stay well away from zero, yet the axis must start at 0. Its top is the next
        // whole step above 2.6, which is 3,00 with a step of 0,50.
        rising.Values[j] = 2 + 0.6 * j / 40; // 2 … 2.6
    }
    // All values are zero, so there is no range to divide; the axis then runs from 0 to 1.
    TSeries zero{{}, ColBlue, "V"};
    const struct {
        const char* Name;
        TSeries Series;
        bool PositiveDown;
        std::vector<std::u16string> Labels; // in drawing order, ymin first
    } cases[] = {
        {"2 to 2.6",
         rising,
         false,
         {u"0,00", u"0,50", u"1,00", u"1,50", u"2,00", u"2,50", u"3,00"}},
        {"all zero", zero, false, {u"0,00", u"0,20", u"0,40", u"0,60", u"0,80", u"1,00"}},
        {"positive down",
         rising,
         true,
         {u"0,00", u"0,50", u"1,00", u"1,50", u"2,00", u"2,50", u"3,00"}},
    };
    for (const auto& c : cases) {
        TRecordingSurface surface;
        TDrawContext dc{surface, 25, {}};
        SetDrawFont(dc, 25, false, ColInk);
        const TSeries series[] = {c.Series};
        DrawDiagram(dc, 0, 0, 1000, 600, "Naslov", series, c.PositiveDown, results);

        const TGrid grid = GridOf(surface);
        EXPECT_EQ(grid.Labels, c.Labels) << c.Name;
        // Plot area: top y0 = 2U + U/2 = 62, height 600 − 4U − U/2 = 488.
        ASSERT_EQ(grid.LineYs.size(), c.Labels.size()) << c.Name;
        // The axis spans a whole number of steps, so its end lines fall exactly on the plot's
        // edges, 62 and 62 + 488 = 550. With positive values down, the edges change places but the
        // labels keep their order.
        EXPECT_EQ(grid.LineYs.front(), c.PositiveDown ? 62 : 550) << c.Name;
        EXPECT_EQ(grid.LineYs.back(), c.PositiveDown ? 550 : 62) << c.Name;

        // The curve: station 0 at x0 = 4U, station 40 at x0 + wp = 100 + 875.
        const std::vector<TDrawnCall> curves = Drawn(surface, TSurfaceCall::Polyline);
        ASSERT_EQ(curves.size(), 1u);
        ASSERT_EQ(curves[0].Call.Points.size(), 41u);
        EXPECT_EQ(curves[0].Call.Points.front().X, 100);
        EXPECT_EQ(curves[0].Call.Points.back().X, 975);
        EXPECT_EQ(curves[0].Pen.Width, 3);
        EXPECT_EQ(curves[0].Pen.Color, c.Series.Color);
    }
}

// At the origin the lowest value of the y axis and the first of the x axis both stand; the x
// value then begins right of the axis, so that the two do not touch. The other x values stay
// centred under their grid lines.
TEST(DrawDiagram, ShowsOneValuePerAxisAtTheOriginWithoutTouching) {
    const TResults results = Stations();
    TSeries series{{}, ColRed, "M"};
    for (int j = 0; j < StationCount; ++j) {
        // Values up to 40000 keep the y axis's zero from being written "0,00", so the single match
        // below is the x axis's first value.
        series.Values[j] = 1000.0 * j;
    }
    // Turning the axis over moves its lowest value from the bottom edge of the plot to the top, so
    // both arrangements are checked for touching texts.
    for (const bool down : {false, true}) {
        TRecordingSurface surface;
        TDrawContext dc{surface, 25, {}};
        // The same 1000 × 600 that LayoutFaults is given below as the picture's limits.
        dc.Layout.SetPicture(1000, 600);
        SetDrawFont(dc, 25, false, ColInk);
        DrawDiagram(dc, 0, 0, 1000, 600, "T", {&series, 1}, down, results);
        const std::vector<TSurfaceCall> origin = TextsEqual(surface, u"0,00");
        ASSERT_EQ(origin.size(), 1u);
        EXPECT_EQ(origin[0].Box[0], 100 + 4); // x0 + 4
        const std::vector<TSurfaceCall> middle = TextsEqual(surface, u"20,00");
        ASSERT_EQ(middle.size(), 1u);
        EXPECT_EQ(middle[0].Box[0], 100 + 438 - Width(middle[0]) / 2); // round(875 / 2) = 438
        EXPECT_TRUE(LayoutFaults(surface, 1000, 600).empty()) << down;
    }
}

TEST(DrawDiagram, DrawsTheFirstSeriesLastAndItsLegendFirst) {
    const TResults results = Stations();
    // Both series are zero throughout, so their curves coincide and the one drawn last covers the
    // other.
    const TSeries series[] = {{{}, ColRed, "first"}, {{}, ColGreen, "second"}};
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    SetDrawFont(dc, 25, false, ColInk);
    DrawDiagram(dc, 0, 0, 1000, 600, "T", series, false, results);
    const std::vector<TDrawnCall> curves = Drawn(surface, TSurfaceCall::Polyline);
    ASSERT_EQ(curves.size(), 2u);
    // Drawing runs backwards through the series, which leaves the first one on top.
    EXPECT_EQ(curves[0].Pen.Color, ColGreen);
    EXPECT_EQ(curves[1].Pen.Color, ColRed);
    // Legend from the right: the last series' name is the rightmost.
    const std::vector<TSurfaceCall> second = TextsEqual(surface, u"second");
    const std::vector<TSurfaceCall> first = TextsEqual(surface, u"first");
    ASSERT_EQ(second.size(), 1u);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_GT(second[0].Box[0], first[0].Box[0]);
    EXPECT_EQ(second[0].DrawFont.Color, ColGreen);
}

} // namespace
} // namespace velmora
