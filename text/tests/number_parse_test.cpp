/*
 * Fixes which typed texts ParseNum accepts, what value they give and that a refusal leaves the
 * output alone. The last test feeds FmtNum's comma notation back in, tying the two functions
 * together.
 */
#include "uText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ParseNum, AcceptsTypedNumbersWithCommaOrPoint) {
    const struct {
        const char* Text;
        double Expected;
    } cases[] = {
        {" 12,5 ", 12.5}, {"12.5", 12.5},     {"-3", -3},
        {"+4,25", 4.25},  {"1e3", 1000},      {"2,5E-3", 0.0025},
        {"1E+02", 100},   {".5", 0.5},        {"5.", 5},
        {"\t7\r\n", 7},   {"0", 0},           {"-0,0", 0},
        {"007", 7},       {"1e-300", 1e-300}, {"1,7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        // No case expects -999, so a true result with nothing stored would still fail.
        double value = -999;
        EXPECT_TRUE(ParseNum(c.Text, value)) << c.Text;
        EXPECT_DOUBLE_EQ(value, c.Expected) << c.Text;
    }
}

// Whatever parses goes straight into the calculation: only finite numbers of the grammar pass.
TEST(ParseNum, RejectsEverythingElseAndLeavesTheValue) {
    // Values out of range are refused at both ends: 1e400 would overflow and 1e-400 would
    // underflow, while 1e-300 is accepted above.
    const char* cases[] = {
        "",        "   ",      "1,2,3", "12 kN",  "1.2.3",  "inf", "-inf",  "nan", "NaN",
        "0x10",    "0x1p3",    "1e",    "1e+",    "e5",     ".",   "-",     "+-1", "--1",
        "1 000",   "12,5a",    "1e400", "-1e400", "1e-400", "١٢",  "1e5.5",
        "12\0013", // a control character inside the number
        "1d3",     "infinity",
    };
    for (const char* text : cases) {
        double value = 42;
        EXPECT_FALSE(ParseNum(text, value)) << text;
        EXPECT_EQ(value, 42) << text;
    }
}

TEST(ParseNum, ReadsItsOwnFormattedOutput) {
    // Four decimals can move a value by at most 0.00005, hence the tolerance; 1e-5 is written as
    // 0,0000 and reads back as 0.
    for (const double x : {0.0, -1.5, 1234.5678, 1e-5, 195000.0}) {
        double value = 0;
        ASSERT_TRUE(ParseNum(FmtNum(x, 4), value)) << x;
        EXPECT_NEAR(value, x, 5e-5) << x;
    }
}

} // namespace
} // namespace velmora
