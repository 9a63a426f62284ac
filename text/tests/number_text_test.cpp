/*
 * Fixes the text that FmtNum and FmtSci give for numbers: decimal comma, fixed number of decimals,
 * rounding, sign of zero and names for non-finite values. FmtSci writes a mantissa in the same
 * style followed by a TeX power of ten. The tests compare whole strings, so a change in a single
 * digit or sign shows up.
 */
#include "uText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace velmora {
namespace {

struct TNumCase {
    double X;
    int Decimals;
    const char* Expected;
};

TEST(FmtNum, WritesFixedPointWithDecimalComma) {
    // The sign depends on the rounded result: -0.004 with two decimals becomes 0,00 without a
    // minus, while -0.006 becomes -0,01.
    const TNumCase cases[] = {
        {-0.004, 2, "0,00"},      {-0.006, 2, "-0,01"},
        {1234.5, 1, "1234,5"},    {7, 0, "7"},
        {-0.3, 0, "0"},           {0, 3, "0,000"},
        {-0.0, 1, "0,0"},         {0.5, 0, "1"},
        {999.96, 1, "1000,0"},    {1e21, 0, "1000000000000000000000"},
        {1.5e-7, 3, "0,000"},     {12, 3, "12,000"},
        {0.07, 3, "0,070"},       {-12345.678, 2, "-12345,68"},
        {3977.8125, 1, "3977,8"}, {0.0005, 3, "0,001"},
        {0.00049, 3, "0,000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FmtNum(c.X, c.Decimals), c.Expected) << c.X << " with " << c.Decimals;
    }
}

// A tie is rounded on the number as it reads, away from zero, as an engineer rounds by hand,
// even where the binary value lies just below the tie (2.675, 0.145).
TEST(FmtNum, RoundsTiesAsTheNumberReadsAwayFromZero) {
    const TNumCase cases[] = {
        {13.125, 2, "13,13"}, {182.5, 0, "183"},  {0.145, 2, "0,15"},   {2.675, 2, "2,68"},
        {-0.125, 2, "-0,13"}, {48.75, 1, "48,8"}, {1.005, 2, "1,01"},   {-2.5, 0, "-3"},
        {0.35, 1, "0,4"},     {8.345, 2, "8,35"}, {-0.005, 2, "-0,01"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FmtNum(c.X, c.Decimals), c.Expected) << c.X << " with " << c.Decimals;
    }
}

TEST(FmtNum, NonFiniteValuesAreNamed) {
    EXPECT_EQ(FmtNum(std::numeric_limits<double>::quiet_NaN(), 2), "NAN");
    EXPECT_EQ(FmtNum(std::numeric_limits<double>::infinity(), 2), "INF");
    EXPECT_EQ(FmtNum(-std::numeric_limits<double>::infinity(), 0), "-INF");
}

TEST(FmtSci, FixesTheExponentBeforeRounding) {
    // The exponent comes from the unrounded value. For 9.999 it is 0, and rounding the mantissa to
    // two decimals then gives 10,00 rather than 1,00 with exponent 1. Zero has no exponent and is
    // written as a bare 0 whatever the decimals.
    const TNumCase cases[] = {
        {0, 3, "0"},
        {0.000123, 2, "1,23\\cdot 10^{-4}"},
        {-45000, 1, "-4,5\\cdot 10^{4}"},
        {5, 2, "5,00\\cdot 10^{0}"},
        {9.999, 2, "10,00\\cdot 10^{0}"},
        {2.054e-6, 3, "2,054\\cdot 10^{-6}"},
        {1, 0, "1\\cdot 10^{0}"},
        {10, 1, "1,0\\cdot 10^{1}"},
        {-0.5, 1, "-5,0\\cdot 10^{-1}"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FmtSci(c.X, c.Decimals), c.Expected) << c.X << " with " << c.Decimals;
    }
}

TEST(FmtSci, TerminatesOnExtremeValues) {
    EXPECT_EQ(FmtSci(std::numeric_limits<double>::infinity(), 1), "INF");
    // The smallest denormal is about 4.94e-324. The power 10^-324 itself is zero as a double, so
    // the mantissa cannot be had by simply dividing by it.
    EXPECT_EQ(FmtSci(std::numeric_limits<double>::denorm_min(), 1), "4,9\\cdot 10^{-324}");
    EXPECT_EQ(FmtSci(std::numeric_limits<double>::max(), 2), "1,80\\cdot 10^{308}");
}

} // namespace
} // namespace velmora
