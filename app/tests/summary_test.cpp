// The results summary: padding by characters, the fixed columns of the checks table and the
// lines of a calculated beam.
#include "uSummary.h"

#include <gtest/gtest.h>
#include <uCalc.h>
#include <uText.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

// Characters of a UTF-8 text as code points, so positions count letters, not bytes.
std::u32string Chars(const std::string& text) {
    std::u32string out;
    for (std::size_t pos = 0; pos < text.size();) {
        // DecodeUtf8 moves pos past the character it returns, which is why the loop has no step of
        // its own.
        out += DecodeUtf8(text, pos);
    }
    return out;
}

std::u32string U32(const std::string& text) {
    return Chars(text);
}

TEST(PadTest, CountsCharactersNotBytes) {
    // "UČINAK" has 6 characters but 7 bytes. Padding to 11 needs five spaces; counting bytes would
    // add four and shift the columns.
    EXPECT_EQ(PadRight("UČINAK", 11), "UČINAK     ");
    EXPECT_EQ(Chars(PadRight("UČINAK", 11)).size(), 11u);
    EXPECT_EQ(PadLeft("Širina", 9), "   Širina");
    EXPECT_EQ(PadLeft("ab", 5), "   ab");
    EXPECT_EQ(PadRight("", 3), "   ");
}

TEST(PadTest, NeverShortensALongText) {
    EXPECT_EQ(PadRight("abcdef", 3), "abcdef");
    EXPECT_EQ(PadLeft("abcdef", 6), "abcdef");
    EXPECT_EQ(PadLeft("čćđšž", 2), "čćđšž");
}

TResults TwoChecks() {
    TResults r;
    r.AllOk = false;
    r.CheckCount = 2;
    // The first row has a tiny negative effect, to test the sign after rounding; the second fails
    // its limit, so both verdicts appear.
    r.Checks[0] =
        TCheck{"Širina pukotina, česta kombinacija", "7.3.4, T.7.1N", "mm", -0.004, 0.2, true};
    r.Checks[1] = TCheck{
        "Posmik hrbat-pojas, poprečna armatura", "6.2.4 (6.21)", "mm2/m", 1234.567, 393, false};
    return r;
}

TEST(SummaryLinesTest, ChecksStandInFixedColumns) {
    const std::vector<std::string> lines = SummaryLines(TwoChecks());
    // Twelve lines are fixed and each check adds one, so two checks give 14.
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[7], "");
    const std::u32string header = Chars(lines[8]);
    EXPECT_EQ(header.substr(0, 8), U"PROVJERA");
    EXPECT_EQ(header.substr(51, 6), U"UČINAK"); // ends at character 57
    EXPECT_EQ(header.substr(61, 7), U"GRANICA");
    EXPECT_EQ(header.substr(70, 4), U"JED.");
    EXPECT_EQ(header.substr(77), U"REZULTAT");
    EXPECT_EQ(lines[9], std::string(90, '-'));

    const std::u32string first = Chars(lines[10]);
    // Column widths add up to the verdict's position: title 46, effect 11, limit 11, gap 2 and
    // unit 7 make 77, counted from zero.
    EXPECT_EQ(first.substr(0, 46), U32(PadRight("Širina pukotina, česta kombinacija", 46)));
    EXPECT_EQ(first.substr(46, 11), U"       0,00"); // -0,004 shows no sign
    EXPECT_EQ(first.substr(57, 11), U"       0,20");
    EXPECT_EQ(first.substr(68, 2), U"  ");
    EXPECT_EQ(first.substr(70, 7), U"mm     "); // unit starts at character 71
    EXPECT_EQ(first.substr(77), U"OK");         // verdict at character 78

    const std::u32string second = Chars(lines[11]);
    EXPECT_EQ(second.substr(46, 11), U"    1234,57");
    EXPECT_EQ(second.substr(57, 11), U"     393,00");
    EXPECT_EQ(second.substr(70, 7), U"mm2/m  ");
    EXPECT_EQ(second.substr(77), U"NE ZADOVOLJAVA");

    EXPECT_EQ(lines[12], std::string(90, '-'));
    EXPECT_EQ(lines[13], "NE ZADOVOLJAVAJU SVE PROVJERE.");
}

TEST(SummaryLinesTest, ALongTitlePushesItsLineToTheRight) {
    TResults r = TwoChecks();
    r.Checks[0].Title = std::string(50, 'x');
    const std::u32string line = Chars(SummaryLines(r)[10]);
    EXPECT_EQ(line.substr(0, 50), std::u32string(50, U'x'));
    EXPECT_EQ(line.substr(50, 11), U"       0,00");
    // The title is 4 characters longer than its 46-character column, so what follows moves by 4
    // and the verdict starts at 81 instead of 77.
    EXPECT_EQ(line.substr(81), U"OK");
}

TEST(SummaryLinesTest, WithoutRowsTheRulesFollowEachOther) {
    TResults r;
    r.AllOk = true;
    const std::vector<std::string> lines = SummaryLines(r);
    // With no checks the fixed twelve lines remain, and the two rules stand next to each other.
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[9], std::string(90, '-'));
    EXPECT_EQ(lines[10], std::string(90, '-'));
    EXPECT_EQ(lines[11], "SVE PROVJERE ZADOVOLJAVAJU.");
}

TEST(SummaryLinesTest, ExampleBeamShowsItsCriticalStation) {
    TInput input;
    SetDefaults(input);
    TResults r;
    Calculate(input, r);
    ASSERT_EQ(r.Error, "");
    const std::vector<std::string> lines = SummaryLines(r);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(12 + r.CheckCount));
    EXPECT_EQ(lines[0], "KRITIČNI PRESJEK x = 14,00 m");
    // The area follows from the example's section: flange 1600 * 160, web 240 * 1440 and two
    // haunch triangles that make 120 * 120 together, 616000 in all.
    EXPECT_EQ(lines[1].rfind("  Ac = 616000 mm2   yc = ", 0), 0u) << lines[1];
    // Two tendons of 7 strands at 150 mm2 give 2100. Index 20 is the station at x = 14 m, the
    // middle of the 28 m span.
    EXPECT_EQ(lines[2], "  Ap = 2100 mm2   e = " + FmtNum(r.Ecc[20], 1) + " mm");
    // 2100 mm2 at 1430 N/mm2 is 3003000 N. Pm0 depends on calculated losses, so just the start of
    // the line is compared.
    EXPECT_EQ(lines[3].rfind("  Pmax = 3003,0 kN   Pm0 = ", 0), 0u) << lines[3];
    // Moments are kept in Nmm, hence the division by 1e6 for kNm.
    EXPECT_EQ(lines[5], "  MEd = 3977,8 kNm   MRd = " + FmtNum(r.MRd[20] / 1e6, 1) + " kNm");
    EXPECT_EQ(lines[6], "  Progib: t0 = " + FmtNum(r.W0[20], 1) +
                            " mm   t,inf = " + FmtNum(r.WInf[r.IDefl], 1) + " mm   (dolje +)");
    EXPECT_EQ(Chars(lines[10]).substr(0, 46), U32(PadRight("Napon napinjanja", 46)));
    // The limit is 0,9 * 1640 = 1476, which is lower than 0,8 * 1860 = 1488.
    EXPECT_EQ(Chars(lines[10]).substr(46, 22), U"    1430,00    1476,00");
    EXPECT_EQ(lines.back(), "SVE PROVJERE ZADOVOLJAVAJU.");
}

} // namespace
} // namespace velmora
