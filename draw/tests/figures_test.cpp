// The eight figures' geometry on the recording surface.
#include "beams.h"
#include "layout_check.h"
#include "recorded.h"
#include "uDraw.h"
#include "uText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace velmora {
namespace {

// Figure N of a beam at the report's size, recorded.
TRecordingSurface Record(const TInput& input, const TResults& results, int N, int W = 1600) {
    TRecordingSurface surface;
    DrawFigure(surface, W, W * FigureHeight(N) / 1600, input, results, N);
    return surface;
}

// Centres of the filled dots of one colour and radius.
std::vector<TPoint> DotCentres(const TRecordingSurface& surface, TColor color, int r) {
    std::vector<TPoint> centres;
    for (const TDrawnCall& e : Drawn(surface, TSurfaceCall::Ellipse)) {
        const std::vector<int>& b = e.Call.Box;
        if (e.Brush.Kind == TSurfaceCall::SolidBrush && e.Brush.Color == color &&
            b[2] - b[0] == 2 * r + 1) {
            centres.push_back({b[0] + r, b[1] + r});
        }
    }
    return centres;
}

TEST(FigureTable, NamesAndProportionsOfTheDrawings) {
    const struct {
        int N;
        const char* Title;
        int Height;
    } cases[] = {{0, "Poprečni presjek", 1000},
                 {1, "Uzdužni presjek i opterećenje", 700},
                 {2, "Dijagrami M i V", 1200},
                 {3, "Sila prednapinjanja uzduž nosača", 700},
                 {4, "Naprezanja u kritičnom presjeku", 900},
                 {5, "Granično stanje nosivosti – savijanje", 850},
                 {6, "Progib uzduž nosača", 650},
                 {7, "Otpornost uzduž nosača", 1200},
                 {8, "Magnelov dijagram", 1000},
                 {9, "", 1200},
                 {-1, "", 1200}};
    for (const auto& c : cases) {
        EXPECT_EQ(FigureTitle(c.N), c.Title) << c.N;
        EXPECT_EQ(FigureHeight(c.N), c.Height) << c.N;
    }
}

TEST(DrawFigure, LeavesAWhiteSurfaceForAnUnknownNumber) {
    const TBeam beam = ExampleBeam();
    for (const int N : {FigureCount, -1, 100}) {
        const TRecordingSurface surface = Record(beam.Input, beam.Results, N);
        ASSERT_EQ(surface.Calls.size(), 4u) << N;
        EXPECT_EQ(surface.Calls[0].Kind, TSurfaceCall::SolidBrush);
        EXPECT_EQ(surface.Calls[0].Color, ColWhite);
        EXPECT_EQ(surface.Calls[1].Kind, TSurfaceCall::Pen);
        EXPECT_EQ(surface.Calls[1].Color, ColWhite);
        EXPECT_EQ(surface.Calls[2].Kind, TSurfaceCall::Rectangle);
        EXPECT_EQ(surface.Calls[2].Box, (std::vector<int>{0, 0, 1600, 1200}));
        EXPECT_EQ(surface.Calls[3].Kind, TSurfaceCall::Font);
    }
}

TEST(DrawFigure, DrawsEveryFigureOfBothBeamsInsideThePicture) {
    for (const TBeam& beam : {ExampleBeam(), PretensionedCrackingBeam()}) {
        for (int N = 0; N < FigureCount; ++N) {
            const int W = 1600;
            const int H = FigureHeight(N);
            const TRecordingSurface surface = Record(beam.Input, beam.Results, N);
            const std::vector<TSurfaceCall> texts = Texts(surface);
            EXPECT_GT(texts.size(), 3u) << N;
            for (const TSurfaceCall& text : texts) {
                // Nothing is cut off at the picture's edges.
                EXPECT_GE(text.Box[0], 0) << N;
                EXPECT_LE(text.Box[0] + Width(text), W) << N;
                EXPECT_GE(text.Box[1], 0) << N;
                EXPECT_LE(text.Box[1] + text.DrawFont.Height, H) << N;
            }
        }
    }
}

// The example with Bf chosen so that figure 0 draws at 0.4 px/mm (0.42 · 1600 / 1680).
TEST(DrawCrossSection, SpreadsTheStrandsOfALayerOverTheWeb) {
    TInput input = PretensionedCrackingInput();
    input.Bf = 1680;
    input.Bw = 240;
    input.Cover = 35;
    input.TendonCount = 1;
    input.Tendons[0] = TTendon{5, 100, 0};
    const TRecordingSurface surface = Record(input, TResults{}, 0);
    // m = round(0.4 · (240 − 70 − 20) / 2) = 30 about the axis round(0.4 · 1600) = 640.
    const int yk = 130 + 600; // t + round(0.4 · (1600 − 100))
    EXPECT_EQ(DotCentres(surface, ColRed, 4),
              (std::vector<TPoint>{{610, yk}, {625, yk}, {640, yk}, {655, yk}, {670, yk}}));
}

TEST(DrawCrossSection, DrawsASmallDuctWithTheLeastRadius) {
    TInput input;
    SetDefaults(input);
    input.Bf = 6720; // 0.1 px/mm
    input.DuctD = 75;
    input.TendonCount = 1;
    input.Tendons[0] = TTendon{7, 100, 500};
    input.As1 = 0;
    input.As2 = 0;
    const TRecordingSurface surface = Record(input, TResults{}, 0);
    const int yk = 130 + 150; // t + round(0.1 · (1600 − 100))
    const std::vector<TDrawnCall> ellipses = Drawn(surface, TSurfaceCall::Ellipse);
    ASSERT_EQ(ellipses.size(), 2u);
    EXPECT_EQ(ellipses[0].Call.Box, (std::vector<int>{635, yk - 5, 646, yk + 6}));
    EXPECT_EQ(ellipses[0].Brush.Color, ColWhite);
    EXPECT_EQ(ellipses[0].Pen.Color, ColRed);
    EXPECT_EQ(ellipses[0].Pen.Width, 2);
    EXPECT_EQ(DotCentres(surface, ColRed, 3), (std::vector<TPoint>{{640, yk}}));
}

TEST(DrawCrossSection, NumbersTendonsByTheirInputRow) {
    TBeam beam = ExampleBeam();
    beam.Input.Tendons[0].Strands = 0;
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 0);
    std::vector<std::u16string> rows;
    for (const TSurfaceCall& text : Texts(surface)) {
        if (text.String.starts_with(u"Kabel") || text.String.starts_with(u"Sloj")) {
            rows.push_back(text.String);
        }
    }
    EXPECT_EQ(rows, (std::vector<std::u16string>{u"Kabel 2: 7 užadi, y = 210"}));

    const TBeam pre = PretensionedCrackingBeam();
    rows.clear();
    for (const TSurfaceCall& text : Texts(Record(pre.Input, pre.Results, 0))) {
        if (text.String.starts_with(u"Sloj")) {
            rows.push_back(text.String);
        }
    }
    EXPECT_EQ(rows,
              (std::vector<std::u16string>{u"Sloj 1: 5 užadi, y = 60", u"Sloj 2: 5 užadi, y = 110",
                                           u"Sloj 3: 4 užadi, y = 160"}));
}

TEST(DrawCrossSection, WritesZeroReinforcementButDrawsNoBars) {
    TBeam beam = ExampleBeam();
    const TRecordingSurface with = Record(beam.Input, beam.Results, 0);
    EXPECT_EQ(DotCentres(with, ColInk, 5).size(), 2u);
    EXPECT_EQ(DotCentres(with, ColInk, 4).size(), 5u);

    beam.Input.As1 = 0;
    beam.Input.As2 = 0;
    const TRecordingSurface without = Record(beam.Input, beam.Results, 0);
    EXPECT_TRUE(DotCentres(without, ColInk, 5).empty());
    EXPECT_TRUE(DotCentres(without, ColInk, 4).empty());
    EXPECT_EQ(TextsEqual(without, u"s1").size(), 1u);
    EXPECT_EQ(TextsEqual(without, u"s2").size(), 1u);
    EXPECT_EQ(TextsEqual(without, u" = 0 mm²").size(), 2u);
}

// A shallow section with a deep flange: the centroid line runs through the middle of the
// flange, where the flange's dimension label would stand. That label moves off the line; the
// centroid's label stays at the end of its line.
TEST(DrawCrossSection, KeepsTheFlangeLabelOffTheCentroidLine) {
    TInput input;
    SetDefaults(input);
    input.H = 520;
    input.Hf = 210;
    input.Hv = 60;
    input.Bf = 2560;
    input.Tendons[0] = TTendon{7, 80, 200};
    input.Tendons[1] = TTendon{7, 160, 300};
    const TBeam beam = Calculated(input);
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 0);
    const int U = 25;
    const double s = 0.42 * 1600 / 2560;
    const int o = static_cast<int>(std::lround(s * 1280));
    const int t = 130;
    const int yc = t + static_cast<int>(std::lround(s * beam.Results.Yc));
    const int mid = t + static_cast<int>(std::lround(s * 210)) / 2;
    ASSERT_LT(std::abs(yc - mid), U / 2); // the case this test is about

    const std::vector<TSurfaceCall> centroid = TextsEqual(surface, u"težište: y");
    ASSERT_EQ(centroid.size(), 1u);
    EXPECT_EQ(centroid[0].Box[0], 640 + o + 3 * U + 4);
    const std::vector<TSurfaceCall> flange = TextsEqual(surface, u"h");
    ASSERT_EQ(flange.size(), 1u); // "h", "f", " = 210" (the height's label is one piece)
    const std::vector<std::string> faults = LayoutFaults(surface, 1600, 1000);
    EXPECT_TRUE(faults.empty()) << faults.front();
    // The flange's label stands clear of the centroid line: wholly above or below it.
    const int top = flange[0].Box[1];
    EXPECT_TRUE(top >= yc || top + U <= yc) << top << " " << yc;
}

TEST(DrawElevation, SetsAPointLoadLabelLeftOfItsLoadNearTheRightEdge) {
    const TBeam beam = PretensionedCrackingBeam();
    const int W = 1600;
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 1);
    // The arrows of the two point loads (size U, orange) give their x.
    std::vector<int> loadX;
    for (const TDrawnCall& p : Drawn(surface, TSurfaceCall::Polygon)) {
        if (p.Brush.Color == ColOrange) {
            loadX.push_back(p.Call.Points[0].X);
        }
    }
    ASSERT_EQ(loadX.size(), 2u);
    const std::vector<TSurfaceCall> inner = TextsEqual(surface, u"G=60,0 kN, Q=40,0 kN");
    const std::vector<TSurfaceCall> outer = TextsEqual(surface, u"G=45,5 kN, Q=30,3 kN");
    ASSERT_EQ(inner.size(), 1u);
    ASSERT_EQ(outer.size(), 1u);
    EXPECT_EQ(inner[0].Box[0], loadX[0] + 6);
    EXPECT_GT(loadX[1] + 6 + Width(outer[0]), W); // would not fit on the right
    EXPECT_EQ(outer[0].Box[0] + Width(outer[0]), loadX[1] - 6);
    EXPECT_EQ(outer[0].DrawFont.Color, ColOrange);
}

// A point load at midspan stands where the distributed load's text is centred: the text moves
// along its row into the nearest gap, so that no load's line runs through it.
TEST(DrawElevation, KeepsThePointLoadLinesOutOfTheDistributedLoadText) {
    TInput input;
    SetDefaults(input);
    input.LoadCount = 2;
    input.Loads[0] = TPointLoad{14, 80, 40};
    input.Loads[1] = TPointLoad{10, 20, 10};
    const TBeam beam = Calculated(input);
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 1);
    std::vector<std::vector<int>> loadLines;
    for (const TDrawnCall& line : Drawn(surface, TSurfaceCall::Line)) {
        if (line.Pen.Color == ColOrange && line.Pen.Width == 3) {
            loadLines.push_back(line.Call.Box);
        }
    }
    ASSERT_EQ(loadLines.size(), 2u);
    int blue = 0;
    for (const TTextBox& box : TextBoxes(surface)) {
        if (box.String.find(u"Δ g") == std::u16string::npos) {
            continue;
        }
        ++blue;
        for (const std::vector<int>& line : loadLines) {
            EXPECT_FALSE(Crosses(line, box)) << line[0];
        }
    }
    EXPECT_EQ(blue, 1);
    EXPECT_EQ(TextsEqual(surface, u"G=80,0 kN, Q=40,0 kN").size(), 1u);
    const std::vector<std::string> faults = LayoutFaults(surface, 1600, 700);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Six loads within 1.5 m: their values cannot stand above them side by side, so the loads are
// numbered by their input rows and their values listed under the span, in input order.
TEST(DrawElevation, NumbersCrowdedPointLoadsAndListsTheirValuesUnderTheSpan) {
    TInput input;
    SetDefaults(input);
    input.LoadCount = 6;
    for (int n = 0; n < 6; ++n) {
        input.Loads[n] = TPointLoad{14.5 - 0.3 * n, 10.0 + n, 5};
    }
    const TBeam beam = Calculated(input);
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 1);
    const std::u16string values[] = {u": G=10,0 kN, Q=5,0 kN", u": G=11,0 kN, Q=5,0 kN",
                                     u": G=12,0 kN, Q=5,0 kN", u": G=13,0 kN, Q=5,0 kN",
                                     u": G=14,0 kN, Q=5,0 kN", u": G=15,0 kN, Q=5,0 kN"};
    std::vector<TPoint> listed;
    for (const std::u16string& line : values) {
        const std::vector<TSurfaceCall> found = TextsEqual(surface, line);
        ASSERT_EQ(found.size(), 1u);
        listed.push_back({found[0].Box[0], found[0].Box[1]});
    }
    // Under the dimension line (at yt + hb + 4U = 238 + 210 + 100), in input order down the
    // first column, then on in the next.
    EXPECT_GT(listed[0].Y, 548);
    EXPECT_LT(listed[0].Y, listed[1].Y);
    EXPECT_LT(listed[0].X, listed.back().X);
    EXPECT_EQ(TextsEqual(surface, u"F").size(), 12u); // six numbers and six list entries
    const std::vector<std::string> faults = LayoutFaults(surface, 1600, 700);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Three layers far enough apart for their labels to alternate as the figure sets them.
TEST(DrawUlsState, AlternatesTheTendonForceLabelsAboveAndBelow) {
    TInput input = PretensionedCrackingInput();
    input.Tendons[0].YMid = 60;
    input.Tendons[1].YMid = 400;
    input.Tendons[2].YMid = 740;
    input.As1 = 0;
    const TBeam beam = Calculated(input);
    const int U = 25;
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 5);
    std::vector<int> lineY;
    for (const TDrawnCall& line : Drawn(surface, TSurfaceCall::Line)) {
        const std::vector<int>& b = line.Call.Box;
        if (line.Pen.Color == ColRed && line.Pen.Width == 3 && b[1] == b[3]) {
            lineY.push_back(b[1]);
        }
    }
    std::vector<int> labelY;
    for (const TSurfaceCall& text : TextsEqual(surface, u"F")) {
        if (text.DrawFont.Color == ColRed) {
            labelY.push_back(text.Box[1]);
        }
    }
    ASSERT_EQ(lineY.size(), 3u);
    ASSERT_EQ(labelY.size(), 3u);
    EXPECT_EQ(labelY[0], lineY[0] - U);
    EXPECT_EQ(labelY[1], lineY[1] + U + 2);
    EXPECT_EQ(labelY[2], lineY[2] - U);
    EXPECT_EQ(TextsEqual(surface, u"p3").size(), 1u);
}

// The reinforcement's forces join the tendons' (bottom bars pulling right, top bars pushing
// left), with the values and signs of the report's table of forces at failure, so that the
// drawn forces balance: Fc + Fs2 = ΣFp + Fs1.
TEST(DrawUlsState, DrawsTheReinforcementForcesAsTheReportListsThem) {
    const TBeam beam = ExampleBeam();
    const TUlsState& u = beam.Results.Uls;
    double sumFp = 0;
    for (int k = 0; k < beam.Input.TendonCount; ++k) {
        sumFp += u.Fp[k];
    }
    ASSERT_NEAR(u.Fc + u.Fs2, sumFp + u.Fs1, 1e-6 * u.Fc); // the state the figure shows
    ASSERT_GT(u.Fs1, 0);
    ASSERT_GT(u.Fs2, 0); // compressed

    const TRecordingSurface surface = Record(beam.Input, beam.Results, 5);
    const std::u16string fs1 = u" = " + LabelText(FmtNum(u.Fs1 / 1000, 1));
    const std::u16string fs2 = u" = " + LabelText(FmtNum(-u.Fs2 / 1000, 1));
    ASSERT_EQ(TextsEqual(surface, u"s1").size(), 1u);
    ASSERT_EQ(TextsEqual(surface, fs1).size(), 1u);
    ASSERT_EQ(TextsEqual(surface, u"s2").size(), 1u);
    ASSERT_EQ(TextsEqual(surface, fs2).size(), 1u);
    EXPECT_EQ(TextsEqual(surface, fs2)[0].String.substr(0, 4), u" = -");
    EXPECT_EQ(TextsEqual(surface, fs1)[0].DrawFont.Color, ColInk);

    // Ink arrows at the bars' depths: the bottom bars' pointing right, the top bars' left.
    const double s = std::min(0.26 * 1600 / beam.Input.Bf, (850 - 8 * 25) / beam.Input.H);
    const int y1 = 100 + static_cast<int>(std::lround(s * (beam.Input.H - beam.Input.YAs1)));
    const int y2 = 100 + static_cast<int>(std::lround(s * beam.Input.YAs2));
    int right = 0;
    int left = 0;
    for (const TDrawnCall& p : Drawn(surface, TSurfaceCall::Polygon)) {
        const std::vector<TPoint>& tip = p.Call.Points;
        if (p.Brush.Color != ColInk || tip.size() != 3) {
            continue;
        }
        right += tip[0].Y == y1 && tip[1].X < tip[0].X;
        left += tip[0].Y == y2 && tip[1].X > tip[0].X;
    }
    EXPECT_EQ(right, 1);
    EXPECT_EQ(left, 1);
    const std::vector<std::string> faults = LayoutFaults(surface, 1600, 850);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Five strand layers 40 mm apart and the bottom bars level with the lowest: too close for labels
// beside each line, so the labels stand in one column in the order of their rows, each level with
// its row where the others allow and otherwise joined to its arrow by a leader.
TEST(DrawUlsState, StacksTheLabelsOfCloseRowsInTheirOrder) {
    const TCrowdedBeam layers = CrowdedBeams()[2];
    const TRecordingSurface surface = Record(layers.Beam.Input, layers.Beam.Results, 5);
    std::vector<TSurfaceCall> labels; // the "F" of each tension label, in drawing order
    for (const TSurfaceCall& text : TextsEqual(surface, u"F")) {
        labels.push_back(text);
    }
    // F_c, F_s2, F_p1 … F_p5, F_s1
    ASSERT_EQ(labels.size(), 8u);
    std::vector<int> column;
    for (std::size_t i = 2; i < labels.size(); ++i) {
        column.push_back(labels[i].Box[0]);
        // Deeper rows (row 1 is the lowest layer, then the bottom bars) stand lower.
        if (i > 2 && i < 7) {
            EXPECT_LT(labels[i].Box[1], labels[i - 1].Box[1]) << i;
        }
    }
    // The bottom bars, level with the lowest layer, come after it.
    EXPECT_GT(labels[7].Box[1], labels[2].Box[1]);
    EXPECT_TRUE(std::all_of(column.begin(), column.end(), [&](int x) { return x == column[0]; }));
    const std::vector<std::string> faults = LayoutFaults(surface, 1600, 850);
    EXPECT_TRUE(faults.empty()) << faults.front();
}

// Whether p lies inside the polygon (even-odd rule).
bool Inside(const std::vector<TPoint>& polygon, TPoint p) {
    bool inside = false;
    for (std::size_t a = 0, b = polygon.size() - 1; a < polygon.size(); b = a++) {
        const TPoint& pa = polygon[a];
        const TPoint& pb = polygon[b];
        if ((pa.Y > p.Y) != (pb.Y > p.Y) &&
            p.X < pa.X + static_cast<double>(pb.X - pa.X) * (p.Y - pa.Y) / (pb.Y - pa.Y)) {
            inside = !inside;
        }
    }
    return inside;
}

// The example's Magnel diagram: the four limits labelled along their lines, e,max dashed, the
// feasible region shaded with the present design inside it and the caption saying so; with
// eleven strands a cable the point leaves the region across T2, drawn in red, and the caption
// names the limit.
TEST(DrawMagnel, MarksThePresentDesignInsideOrOutsideTheShadedRegion) {
    TInput heavy;
    SetDefaults(heavy);
    heavy.Tendons[0].Strands = 11;
    heavy.Tendons[1].Strands = 11;
    const struct {
        TBeam Beam;
        bool Inside;
        std::u16string Verdict;
    } cases[] = {
        {ExampleBeam(), true, u") leži unutar dopuštenog područja."},
        {Calculated(heavy), false, u") leži izvan dopuštenog područja (ne zadovoljava: T2)."},
    };
    for (const auto& c : cases) {
        const TMagnel m = MagnelDiagram(c.Beam.Input, c.Beam.Results);
        ASSERT_EQ(m.Inside, c.Inside);
        const TRecordingSurface surface = Record(c.Beam.Input, c.Beam.Results, 8);
        for (const char16_t* name : {u"T1", u"T2", u"S1", u"S2"}) {
            EXPECT_EQ(TextsEqual(surface, name).size(), 1u) << c.Inside;
        }
        EXPECT_EQ(TextsEqual(surface, c.Verdict).size(), 1u) << c.Inside;
        std::vector<TPoint> region;
        for (const TDrawnCall& p : Drawn(surface, TSurfaceCall::Polygon)) {
            if (p.Brush.Color == ColLightBlue) {
                region = p.Call.Points;
            }
        }
        const std::vector<TDrawnCall> dots = Drawn(surface, TSurfaceCall::Ellipse);
        ASSERT_EQ(dots.size(), 1u);
        const TPoint point{dots[0].Call.Box[0] + 6, dots[0].Call.Box[1] + 6};
        EXPECT_EQ(dots[0].Brush.Color, c.Inside ? ColInk : ColRed);
        ASSERT_GE(region.size(), 3u); // the example's region is there in both
        EXPECT_EQ(Inside(region, point), c.Inside);
        int dashed = 0;
        for (const TDrawnCall& line : Drawn(surface, TSurfaceCall::Line)) {
            dashed += line.Pen.Dashed && line.Call.Box[0] == line.Call.Box[2];
        }
        EXPECT_GE(dashed, 1);
        const std::vector<std::string> faults = LayoutFaults(surface, 1600, 1000);
        EXPECT_TRUE(faults.empty()) << faults.front();
    }
}

TEST(DrawStresses, KeepsAFiniteScaleForAnAllZeroStateAndDrawsTensionRight) {
    TBeam beam = ExampleBeam();
    for (auto& stage : beam.Results.SigTop) {
        for (auto& factor : stage) {
            factor.fill(0);
        }
    }
    for (auto& stage : beam.Results.SigBot) {
        for (auto& factor : stage) {
            factor.fill(0);
        }
    }
    const int i = beam.Results.ICrit;
    beam.Results.SigTop[2][1][i] = 3; // frequent: tension at the top
    const TRecordingSurface surface = Record(beam.Input, beam.Results, 4);
    std::vector<std::vector<TPoint>> diagrams;
    for (const TDrawnCall& p : Drawn(surface, TSurfaceCall::Polygon)) {
        if (p.Brush.Color == ColLightBlue) {
            diagrams.push_back(p.Call.Points);
        }
    }
    ASSERT_EQ(diagrams.size(), 4u);
    EXPECT_EQ(diagrams[0][1], diagrams[0][0]); // zero stress: no width
    EXPECT_GT(diagrams[2][1].X, diagrams[2][0].X);
}

} // namespace
} // namespace velmora
