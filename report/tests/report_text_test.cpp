// The number and word texts of the report, and the date of the title page.
#include "report_doc.h"
#include "uReport.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Compares the report's small text helpers with literal strings: numbers with a decimal comma,
// units, verdicts, relaxation formulas, guarded division and the title page date. The helpers are
// called directly, without a beam or a document, so a failure here points at the formatting itself
// and not at a chapter that uses it.
TEST(ReportText, SignedFactorStandsInParenthesesWhenNegative) {
    struct TCase {
        int Decimals;
        double X;
        const char* Expected;
    };
    // Parentheses depend on the sign before rounding, the minus on the rounded text: -0.04 becomes
    // 0,0 in parentheses without a minus, while a plain 0 gets none.
    const TCase cases[] = {
        {1, -0.04, "\\p{0,0}"}, // rounds to zero but was negative
        {1, 12.34, "12,3"},        {1, -512.34, "\\p{-512,3}"},
        {2, -1.254, "\\p{-1,25}"}, {2, 0, "0,00"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(FmtSigned(c.Decimals, c.X), c.Expected) << c.X;
    }
}

TEST(ReportText, ForcesAndMomentsInKiloUnits) {
    EXPECT_EQ(FmtKN(1234567), "1234,6");
    EXPECT_EQ(FmtKNm(2.5e9), "2500,0");
    // Halves round away from zero: -50 N is -0.05 kN and prints -0,1, and 182.5 below prints 183,
    // where rounding to even would give 182.
    EXPECT_EQ(FmtKN(-50), "-0,1");
    EXPECT_EQ(Fmt0(182.5), "183");
    EXPECT_EQ(Fmt4(616000 * 1e-6), "0,6160");
}

TEST(ReportText, UnitsWithPowersAreTypeset) {
    EXPECT_EQ(UnitText("mm2"), "$\\text{mm}^{2}$");
    // Only the part with the power is set as a formula; "/m" stays plain text after it.
    EXPECT_EQ(UnitText("mm2/m"), "$\\text{mm}^{2}$/m");
    EXPECT_EQ(UnitText("kN"), "kN");
    EXPECT_EQ(UnitText(""), "");
}

TEST(ReportText, VerdictBeginsWithNeWhenACheckFails) {
    EXPECT_EQ(VerdictText(true), "zadovoljava");
    EXPECT_EQ(VerdictText(false), "NE zadovoljava");
}

TEST(ReportText, RelaxationFactorOfEachClass) {
    using enum TRelaxationClass;
    EXPECT_EQ(RelaxationText(Class2), "0,66\\cdot \\rho_{1000}\\cdot e^{9,1\\cdot \\mu}\\cdot "
                                      "\\p{\\frac{t}{1000}}^{0,75\\cdot (1-\\mu)}\\cdot 10^{-5}");
    // 30 is the length of the expected prefix up to and including "e^{", so the two change
    // together.
    EXPECT_EQ(RelaxationText(Class1).substr(0, 30), "5,39\\cdot \\rho_{1000}\\cdot e^{");
    EXPECT_NE(RelaxationText(Class1).find("e^{6,7\\cdot \\mu}"), std::string::npos);
    EXPECT_EQ(RelaxationText(Class3).substr(0, 4), "1,98");
    EXPECT_NE(RelaxationText(Class3).find("e^{8,0\\cdot \\mu}"), std::string::npos);
}

TEST(ReportText, QuotientRefusesAZeroDivisor) {
    EXPECT_DOUBLE_EQ(Quotient(3, 4, "q"), 0.75);
    EXPECT_THROW(Quotient(1, 0, "M_Ed/M_Rd"), TReportError);
    // The divisor is not zero, but the quotient overflows to infinity, which has to be refused as
    // well.
    EXPECT_THROW(Quotient(1e308, 1e-308, "q"), TReportError);
}

TEST(ReportDate, TitlePageDateForm) {
    const std::string today = TodayText();
    EXPECT_TRUE(IsReportDate(today)) << today;
    struct TCase {
        const char* Text;
        bool Valid;
    };
    // Day and month need two digits and the final dot is required; the day is checked against the
    // month and leap year, so 29 February passes for 2024 and fails for 2023.
    const TCase cases[] = {
        {"05.03.2024.", true},
        {"29.02.2024.", true},
        {"31.12.1999.", true},
        {"29.02.2023.", false},
        {"31.04.2024.", false},
        {"00.01.2024.", false},
        {"05.13.2024.", false},
        {"5.3.2024.", false},
        {"05.03.2024", false},
        {"05-03-2024.", false},
        {"", false},
        {"aa.bb.cccc.", false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsReportDate(c.Text), c.Valid) << c.Text;
    }
}

} // namespace
} // namespace velmora
