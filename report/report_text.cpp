// Number and word texts shared by the chapters of the report.
#include "report_doc.h"
#include "uText.h"

#include <array>
#include <cmath>

namespace velmora {

std::string Fmt0(double x) {
    return FmtNum(x, 0);
}

std::string Fmt1(double x) {
    return FmtNum(x, 1);
}

std::string Fmt2(double x) {
    return FmtNum(x, 2);
}

std::string Fmt3(double x) {
    return FmtNum(x, 3);
}

std::string Fmt4(double x) {
    return FmtNum(x, 4);
}

// The caller passes newtons; 456789 gives 456.789 and prints as "456,8".
std::string FmtKN(double x) {
    return FmtNum(x / 1000, 1);
}

std::string FmtKNm(double x) {
    return FmtNum(x / 1000000, 1);
}

// The sign is read from x and not from the finished text: -1.254 with two decimals gives
// "\p{-1,25}", while 1.254 stays without parentheses.
std::string FmtSigned(int decimals, double x) {
    const std::string text = FmtNum(x, decimals);
    return x < 0 ? "\\p{" + text + "}" : text;
}

std::string FmtS3(double x) {
    return FmtSci(x, 3);
}

std::string FmtS4(double x) {
    return FmtSci(x, 4);
}

std::string FmtI(long long x) {
    return IntText(x);
}

std::string VerdictText(bool ok) {
    return ok ? "zadovoljava" : "NE zadovoljava";
}

std::string UnitText(std::string_view unit) {
    if (unit == "mm2") {
        return "$\\text{mm}^{2}$";
    }
    // The power alone stands in formula notation; "/m" follows the closing "$" as ordinary text.
    if (unit == "mm2/m") {
        return "$\\text{mm}^{2}$/m";
    }
    return std::string(unit);
}

std::string RelaxationText(TRelaxationClass cls) {
    // EN 1992-1-1 (3.28) wires and strands of class 1, (3.29) class 2, (3.30) bars of class 3.
    static constexpr std::array<std::string_view, 3> Coefficient = {"5,39", "0,66", "1,98"};
    static constexpr std::array<std::string_view, 3> Exponent = {"6,7", "9,1", "8,0"};
    // cls must have the value 1, 2 or 3, because the index is not checked. Class 2 gives k = 1,
    // and so "0,66" and "9,1".
    const std::size_t k = static_cast<std::size_t>(cls) - 1;
    return std::string(Coefficient[k]) + "\\cdot \\rho_{1000}\\cdot e^{" +
           std::string(Exponent[k]) +
           "\\cdot \\mu}\\cdot \\p{\\frac{t}{1000}}^{0,75\\cdot (1-\\mu)}\\cdot 10^{-5}";
}

namespace {

// Whether the row with this title fails; a missing row does not.
bool CheckFails(const TResults& res, std::string_view title) {
    for (int k = 0; k < CheckRowCount(res); ++k) {
        if (res.Checks[k].Title == title) {
            return !res.Checks[k].Ok;
        }
    }
    return false;
}

} // namespace

std::string Le(const TResults& res, std::string_view checkTitle) {
    return CheckFails(res, checkTitle) ? "> " : "\\le ";
}

std::string Ge(const TResults& res, std::string_view checkTitle) {
    return CheckFails(res, checkTitle) ? "< " : "\\ge ";
}

double Quotient(double numerator, double denominator, std::string_view quantity) {
    // The 0 is a filler that avoids dividing by zero; the test below throws before it could be
    // returned. A NaN operand or an overflowing quotient reaches the same throw through isfinite.
    const double q = denominator != 0 ? numerator / denominator : 0;
    if (denominator == 0 || !std::isfinite(q)) {
        throw TReportError("Izvještaj: vrijednost " + std::string(quantity) +
                           " ne može se izračunati (dijeljenje s nulom).");
    }
    return q;
}

} // namespace velmora
