// Text widths from the font's own advance table.
#include "recording_surface.h"
#include "uDraw.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velmora {
namespace {

// The known Arial metrics hold only for a metric-compatible face.
bool MeasuresLiberationSans() {
    return MeasuringFontFile(false).find("LiberationSans") != std::string::npos;
}

TEST(TextAdvances, AreArialsAdvancesRoundedPerCharacter) {
    if (!MeasuresLiberationSans()) {
        GTEST_SKIP() << "measured with " << MeasuringFontFile(false);
    }
    // Arial: 'A' 1366, 'i' 455, 'W' 1933, 'č' 1024 units of 2048; bold 'A' 1479.
    EXPECT_EQ(TextAdvances(u"AiWč", 25, false), (std::vector<int>{17, 6, 24, 13}));
    EXPECT_EQ(TextAdvances(u"A", 25, true), (std::vector<int>{18}));
    EXPECT_EQ(TextAscent(25, false), 23); // usWinAscent 1854
    EXPECT_NE(MeasuringFontFile(true).find("Bold"), std::string::npos);
}

TEST(TextAdvances, HandleEmptyTextsSurrogatesAndMissingGlyphs) {
    EXPECT_TRUE(TextAdvances(u"", 25, false).empty());
    EXPECT_EQ(TextAdvances(u"ab", 0, false), (std::vector<int>{0, 0}));
    const std::vector<int> pair = TextAdvances(u"\U0001D11E", 25, false);
    ASSERT_EQ(pair.size(), 2u);
    EXPECT_GT(pair[0], 0);
    EXPECT_EQ(pair[1], 0);
    // A lone low surrogate still takes room (the missing glyph), never a crash.
    EXPECT_GT(TextAdvances(u"\xDC00", 25, false)[0], 0);
}

TEST(WideTextWidth, IsTheSumOfTheAdvancesInTheCurrentFont) {
    TRecordingSurface surface;
    TDrawContext dc{surface, 25, {}};
    SetDrawFont(dc, 40, true, ColInk);
    const std::u16string text = u"Granično stanje";
    const std::vector<int> advances = TextAdvances(text, 40, true);
    EXPECT_EQ(WideTextWidth(dc, text), std::accumulate(advances.begin(), advances.end(), 0));
    EXPECT_EQ(WideTextWidth(dc, u""), 0);
    WideTextOut(dc, 0, 0, u"");
    EXPECT_EQ(surface.Calls.size(), 1u); // the font only: an empty text draws nothing
}

} // namespace
} // namespace velmora
