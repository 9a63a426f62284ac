// SVG pictures: well-formed whatever the text, and laid out at the measured positions.
#include "beams.h"
#include "emf_check.h"
#include "svg_surface.h"
#include "uEmf.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <sstream>

namespace velmora {
namespace {

pugi::xml_document Parsed(const std::string& svg) {
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_string(svg.c_str());
    EXPECT_TRUE(result) << result.description() << " at " << result.offset;
    return doc;
}

std::vector<int> Numbers(const std::string& list) {
    std::vector<int> out;
    std::istringstream in(list);
    for (int v = 0; in >> v;) {
        out.push_back(v);
    }
    return out;
}

TEST(FigureSvg, EveryFigureIsWellFormedAndTheSizeOfThePicture) {
    for (const TBeam& beam : {ExampleBeam(), PretensionedCrackingBeam()}) {
        for (int N = 0; N <= FigureCount; ++N) {
            const int H = FigureHeight(N);
            const pugi::xml_document doc = Parsed(FigureSvg(1600, H, beam.Input, beam.Results, N));
            const pugi::xml_node svg = doc.child("svg");
            EXPECT_STREQ(svg.attribute("width").value(), "1600");
            EXPECT_EQ(svg.attribute("height").as_int(), H);
            const auto texts = doc.select_nodes("//text");
            EXPECT_EQ(texts.empty(), N == FigureCount) << N;
        }
    }
}

TEST(SvgSurface, PlacesEveryCharacterAtItsMeasuredAdvance) {
    TSvgSurface surface(400, 100);
    surface.SetFont(TDrawFont{25, true, ColRed});
    // Escaped characters, a control character, a letter outside Windows-1250 and a character
    // outside the plane: one position per character, nothing lost.
    const std::u16string text = u"a&<\"b\x01ž∑\U0001D11E.";
    const std::vector<int> advances = TextAdvances(text, 25, true);
    surface.Text(10, 20, text, advances);
    const pugi::xml_document doc = Parsed(surface.Finish());
    const pugi::xml_node node = doc.child("svg").child("g").child("text");
    ASSERT_TRUE(node);
    EXPECT_STREQ(node.text().get(), "a&<\"b\xEF\xBF\xBDž∑\xF0\x9D\x84\x9E.");
    const std::vector<int> x = Numbers(node.attribute("x").value());
    ASSERT_EQ(x.size(), 10u);
    EXPECT_EQ(x[0], 10);
    EXPECT_EQ(x[1] - x[0], advances[0]);
    EXPECT_EQ(x[9] - x[8], advances[8] + advances[9]); // the pair counts as one character
    EXPECT_EQ(node.attribute("y").as_int(), 20 + TextAscent(25, true));
    EXPECT_STREQ(node.attribute("fill").value(), "#c02020");
    EXPECT_STREQ(node.attribute("font-weight").value(), "bold");
}

TEST(SvgSurface, DrawsShapesWithTheDeviceBoxConvention) {
    TSvgSurface surface(100, 100);
    surface.SetPen(ColInk, 3, false);
    surface.SetClearBrush();
    surface.Ellipse(10, 20, 21, 31);
    surface.SetSolidBrush(ColWhite);
    surface.SetPen(ColBlue, 5, true);
    surface.Rectangle(0, 0, 100, 50);
    const pugi::xml_document doc = Parsed(surface.Finish());
    const pugi::xml_node g = doc.child("svg").child("g");
    const pugi::xml_node ellipse = g.child("ellipse");
    EXPECT_STREQ(ellipse.attribute("cx").value(), "15.5");
    EXPECT_STREQ(ellipse.attribute("rx").value(), "5.5");
    EXPECT_STREQ(ellipse.attribute("fill").value(), "none");
    EXPECT_STREQ(ellipse.attribute("stroke-width").value(), "3");
    // A one-pixel outline runs through the middle of the box's first and last pixels, so that
    // the box still covers 100 × 50 pixels.
    const pugi::xml_node rect = g.child("rect");
    EXPECT_STREQ(rect.attribute("x").value(), "0.5");
    EXPECT_STREQ(rect.attribute("y").value(), "0.5");
    EXPECT_STREQ(rect.attribute("width").value(), "99");
    EXPECT_STREQ(rect.attribute("height").value(), "49");
    EXPECT_STREQ(rect.attribute("stroke-width").value(), "1"); // dashed pens are thin
    EXPECT_STREQ(rect.attribute("stroke-dasharray").value(), "6 2");
}

// Horizontal and vertical lines of an odd width lie on the middle of their pixels, as a device
// lights them; even widths, and slanted lines, as given. None is drawn without smoothing
// ("crispEdges"): a viewer showing the picture smaller would drop such a one-pixel line.
TEST(SvgSurface, DrawsAxisParallelLinesOnWholePixels) {
    const struct {
        int Width;
        std::vector<int> Line; // x1 y1 x2 y2
        std::vector<const char*> Expected;
        const char* Cap; // "" when the group's round caps hold
    } cases[] = {
        {1, {10, 20, 90, 20}, {"10", "20.5", "90", "20.5"}, "butt"},
        {1, {10, 20, 10, 80}, {"10.5", "20", "10.5", "80"}, "butt"},
        {3, {10, 20, 90, 20}, {"10", "20.5", "90", "20.5"}, ""},
        {2, {10, 20, 90, 20}, {"10", "20", "90", "20"}, ""},
        {1, {10, 20, 90, 60}, {"10", "20", "90", "60"}, ""},
    };
    for (const auto& c : cases) {
        TSvgSurface surface(100, 100);
        surface.SetPen(ColInk, c.Width, false);
        surface.Line(c.Line[0], c.Line[1], c.Line[2], c.Line[3]);
        const pugi::xml_document doc = Parsed(surface.Finish());
        const pugi::xml_node line = doc.child("svg").child("g").child("line");
        const char* names[] = {"x1", "y1", "x2", "y2"};
        for (int i = 0; i < 4; ++i) {
            EXPECT_STREQ(line.attribute(names[i]).value(), c.Expected[i]) << c.Width << names[i];
        }
        EXPECT_TRUE(line.attribute("shape-rendering").empty()) << c.Width;
        EXPECT_STREQ(line.attribute("stroke-linecap").value(), c.Cap) << c.Width;
    }
}

// Titles are not drawn, but nothing the user typed may break a picture.
TEST(Figures, AHostileProjectStillGivesValidFiles) {
    TInput input = PretensionedCrackingInput();
    input.Projekt = "Most & <\"Sava\"> \x01\x1f";
    input.Nosac = "N1 ∑ 😀 ő";
    input.Izradio = "\"'<>&";
    const TBeam beam = Calculated(input);
    for (int N = 0; N < FigureCount; ++N) {
        const int H = FigureHeight(N);
        EXPECT_TRUE(
            CheckEmf(FigureEmf(1600, H, beam.Input, beam.Results, N), 1600, H).Faults.empty())
            << N;
        Parsed(FigureSvg(1600, H, beam.Input, beam.Results, N));
    }
}

// No figure draws the titles, so nothing typed there can turn into a formula on a picture: the
// pictures are the same whatever the titles hold.
TEST(Figures, TitlesNeverReachAPicture) {
    const TBeam plain = Calculated(PretensionedCrackingInput());
    TInput titled = plain.Input;
    titled.Projekt = "$x$ \\frac{}{}";
    titled.Nosac = "N_{1}^2 $";
    titled.Izradio = "\\sigma";
    for (int N = 0; N < FigureCount; ++N) {
        const int H = FigureHeight(N);
        EXPECT_EQ(FigureSvg(1600, H, titled, plain.Results, N),
                  FigureSvg(1600, H, plain.Input, plain.Results, N))
            << N;
        EXPECT_EQ(FigureEmf(1600, H, titled, plain.Results, N),
                  FigureEmf(1600, H, plain.Input, plain.Results, N))
            << N;
    }
}

} // namespace
} // namespace velmora
