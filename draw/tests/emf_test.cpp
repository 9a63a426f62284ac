// Metafiles read back: every figure keeps the writer's rules, texts carry their measured
// advances, and a saved file replaces the old one.
#include "beams.h"
#include "emf_check.h"
#include "emf_surface.h"
#include "uEmf.h"
#include "uFiles.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velmora {
namespace {

// Flattens the fault list into one line for a failure message. Each entry ends in "; ", and an
// empty list gives an empty string.
std::string Joined(const std::vector<std::string>& faults) {
    std::string text;
    for (const std::string& f : faults) {
        text += f + "; ";
    }
    return text;
}

TEST(FigureEmf, EveryFigureOfBothBeamsKeepsTheWriterRules) {
    for (const TBeam& beam : {ExampleBeam(), PretensionedCrackingBeam()}) {
        // The bound is inclusive on purpose: N == FigureCount is no figure, yet its file must
        // still keep the rules. It carries no text, which is why the check for texts below leaves
        // it out.
        for (int N = 0; N <= FigureCount; ++N) {
            const int H = FigureHeight(N);
            const std::string bytes = FigureEmf(1600, H, beam.Input, beam.Results, N);
            const TEmfReport report = CheckEmf(bytes, 1600, H);
            EXPECT_TRUE(report.Faults.empty()) << N << ": " << Joined(report.Faults);
            // Same drawing, same bytes.
            EXPECT_EQ(FigureEmf(1600, H, beam.Input, beam.Results, N), bytes) << N;
            // Every text as wide as we measured it in the font it is drawn with.
            for (const TEmfText& text : report.Texts) {
                // The font height and weight come from the file itself, so advances measured for
                // another font than the one selected at that point would show up here.
                EXPECT_EQ(text.Dx, TextAdvances(text.String, text.FontHeight, text.Bold));
            }
            if (N < FigureCount) {
                EXPECT_FALSE(report.Texts.empty()) << N;
            }
        }
    }
}

// The reader above must see a broken file for what it is.
TEST(EmfCheck, FindsTheFaultsOfABrokenFile) {
    TEmfSurface surface(100, 100);
    surface.SetFont(TDrawFont{12, false, ColInk});
    surface.Text(0, 0, u"ab", TextAdvances(u"ab", 12, false));
    const std::string good = surface.Finish();
    // The unbroken file has to pass first, otherwise the faults expected below could come from the
    // surface and not from the damage.
    ASSERT_TRUE(CheckEmf(good, 100, 100).Faults.empty());
    const struct {
        const char* Name;
        std::size_t Offset; // byte set to 0x7F
    } cases[] = {{"nRecords", 52}, {"nHandles", 56}, {"text colour high byte", 0}};
    for (const auto& c : cases) {
        std::string bad = good;
        std::size_t at = c.Offset;
        // Offset 0 marks a byte whose place depends on the records before it, so it is searched
        // for; the other two sit at fixed places in the header.
        if (at == 0) {
            // The pattern is record type 24 and size 12, both little-endian. The colour starts 8
            // bytes in, so +11 is its fourth byte, which is zero in a plain RGB colour. The
            // explicit length 8 is needed because the string would otherwise end at its first zero
            // byte.
            at = bad.find(std::string("\x18\0\0\0\x0c\0\0\0", 8)) + 11; // SETTEXTCOLOR
        }
        bad[at] = 0x7F;
        EXPECT_FALSE(CheckEmf(bad, 100, 100).Faults.empty()) << c.Name;
    }
    // An end record without a palette is 20 bytes long, so this cut removes it and leaves the
    // header announcing more bytes than there are.
    EXPECT_FALSE(CheckEmf(good.substr(0, good.size() - 20), 100, 100).Faults.empty());
    EXPECT_FALSE(CheckEmf(good, 200, 100).Faults.empty()); // bounds of another size
}

TEST(FigureEmf, AnUnknownNumberGivesAWhiteRectangleOnly) {
    const TBeam beam = ExampleBeam();
    // FigureCount is the first number past the last figure, as figures count from 0.
    const std::string bytes = FigureEmf(1600, 1200, beam.Input, beam.Results, FigureCount);
    const TEmfReport report = CheckEmf(bytes, 1600, 1200);
    EXPECT_TRUE(report.Faults.empty()) << Joined(report.Faults);
    EXPECT_EQ(std::count(report.Types.begin(), report.Types.end(), 43u), 1); // one rectangle
    EXPECT_TRUE(report.Texts.empty());
    // Compares the whole set, so a single use of any other colour fails.
    EXPECT_EQ(report.Colors, (std::set<std::uint32_t>{0x00FFFFFF}));
}

TEST(EmfSurface, WritesColoursRedFirstAndTheTextAsGiven) {
    TEmfSurface surface(300, 200);
    surface.SetPen(TColor{255, 0, 0}, 3, false);
    surface.Line(0, 0, 10, 10);
    surface.SetFont(TDrawFont{20, true, TColor{0, 0, 255}});
    // Mixes letters outside Latin-1, mathematical signs, markup characters and a control
    // character; all must come back unescaped and unchanged.
    const std::u16string text = u"čćđ ≤ ∞ a&<\"\x01";
    const std::vector<int> advances = TextAdvances(text, 20, true);
    surface.Text(5, 6, text, advances);
    // A polygon beyond 16-bit coordinates goes out in the 32-bit record.
    const std::vector<TPoint> far{{0, 0}, {40000, 5}, {5, -40000}};
    surface.SetSolidBrush(ColLightBlue);
    surface.Polygon(far);
    const std::string bytes = surface.Finish();

    const TEmfReport report = CheckEmf(bytes, 300, 200);
    EXPECT_TRUE(report.Faults.empty()) << Joined(report.Faults);
    EXPECT_TRUE(report.Colors.count(0x000000FF)); // red: bytes FF 00 00 00
    EXPECT_TRUE(report.Colors.count(0x00FF0000)); // blue text
    ASSERT_EQ(report.Texts.size(), 1u);
    EXPECT_EQ(report.Texts[0].String, text);
    EXPECT_EQ(report.Texts[0].Dx, advances);
    EXPECT_EQ(report.Texts[0].FontHeight, 20);
    EXPECT_TRUE(report.Texts[0].Bold);
    // Type 3 is the polygon record with 32-bit points; the 16-bit form has type 86 and could not
    // hold 40000 or -40000.
    EXPECT_EQ(std::count(report.Types.begin(), report.Types.end(), 3u), 1);
}

TEST(EmfSurface, ReusesObjectSlotsSoHandlesStayFew) {
    TEmfSurface surface(100, 100);
    for (int i = 0; i < 500; ++i) {
        // The colour differs from that of the pass before, even where the cast wraps from 255 to
        // 0, so each pass asks for a new pen.
        surface.SetPen(TColor{static_cast<std::uint8_t>(i), 0, 0}, 1 + i % 3, i % 2 == 0);
        surface.SetSolidBrush(TColor{0, static_cast<std::uint8_t>(i), 0});
        surface.Rectangle(i % 100, 0, 100, 100);
        surface.SetClearBrush();
        surface.Ellipse(0, 0, 10, 10);
    }
    const std::string bytes = surface.Finish();
    const TEmfReport report = CheckEmf(bytes, 100, 100);
    EXPECT_TRUE(report.Faults.empty()) << Joined(report.Faults);
    // The header's handle count includes the reserved index 0, so 4 leaves room for three objects
    // at a time, however many passes run.
    EXPECT_LE(U16At(bytes, 56), 4);
}

TEST(SaveFigureEmf, ReplacesTheFileAndFailsLoudlyWhereItCannotWrite) {
    const TBeam beam = ExampleBeam();
    const TScratchFolder folder;
    const std::filesystem::path path = folder / "velmora_fig0.emf";
    // Saves a different figure first, so the comparison below fails if the second save leaves the
    // old content or a part of it.
    SaveFigureEmf(path, 1600, FigureHeight(1), beam.Input, beam.Results, 1);
    SaveFigureEmf(path, 1600, FigureHeight(0), beam.Input, beam.Results, 0);
    EXPECT_EQ(ReadWholeFile(path), FigureEmf(1600, FigureHeight(0), beam.Input, beam.Results, 0));

    // The parent folder does not exist. Filesystem errors derive from std::system_error, so they
    // satisfy this check too.
    EXPECT_THROW(
        SaveFigureEmf(folder / "no_folder" / "x.emf", 1600, 1000, beam.Input, beam.Results, 0),
        std::system_error);
}

} // namespace
} // namespace velmora
