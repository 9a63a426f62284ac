// Number texts with a decimal comma.
#include "uText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace velmora {
namespace {

// The shortest round-trip decimal form of |x|: its significant digits and the power of ten of
// the first of them (x = 0.d1d2d3... · 10^(point)).
struct TDecimal {
    std::string Digits;
    int Point = 0;
};

TDecimal ShortestDecimal(double x) {
    char buf[64];
    const auto res =
        std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
    const std::string_view text(buf, static_cast<std::size_t>(res.ptr - buf));
    const std::size_t e = text.find('e');
    TDecimal dec;
    for (const char ch : text.substr(0, e)) {
        if (ch != '.') {
            dec.Digits += ch;
        }
    }
    int exponent = 0;
    const std::string_view expText = text.substr(e + 1);
    std::from_chars(expText.data() + (expText.front() == '+' ? 1 : 0),
                    expText.data() + expText.size(), exponent);
    dec.Point = exponent + 1;
    return dec;
}

// Rounds a decimal to `decimals` places, halves away from zero, and writes it out in fixed
// notation with a point.
std::string FixedText(const TDecimal& dec, int decimals) {
    // digits[k] is the digit of weight 10^(Point - 1 - k); keep those of weight >= 10^-decimals.
    const int keep = dec.Point + decimals;
    std::string digits;
    bool roundUp = false;
    if (keep >= 0) {
        digits =
            dec.Digits.substr(0, static_cast<std::size_t>(std::min<int>(keep, dec.Digits.size())));
        digits.append(static_cast<std::size_t>(keep) - digits.size(), '0');
        roundUp = keep < static_cast<int>(dec.Digits.size()) && dec.Digits[keep] >= '5';
    }
    int point = dec.Point; // count of digits before the decimal point
    if (roundUp) {
        int k = static_cast<int>(digits.size()) - 1;
        while (k >= 0 && digits[k] == '9') {
            digits[k--] = '0';
        }
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.insert(digits.begin(), '1');
            ++point;
        }
    }
    // Lay the kept digits out around the point, padding with zeros on either side.
    std::string intPart, fracPart;
    const int total = static_cast<int>(digits.size());
    for (int k = 0; k < total; ++k) {
        (k < point ? intPart : fracPart) += digits[k];
    }
    if (point > total) {
        intPart.append(static_cast<std::size_t>(point - total), '0');
    }
    if (point < 0) {
        fracPart.insert(0, static_cast<std::size_t>(-point), '0');
    }
    const std::size_t lead = intPart.find_first_not_of('0');
    intPart = lead == std::string::npos ? "0" : intPart.substr(lead);
    fracPart.resize(static_cast<std::size_t>(decimals), '0');
    return decimals > 0 ? intPart + "." + fracPart : intPart;
}

} // namespace

std::string IntText(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FmtNum(double x, int decimals) {
    if (std::isnan(x)) {
        return "NAN";
    }
    if (std::isinf(x)) {
        return x < 0 ? "-INF" : "INF";
    }
    decimals = std::max(decimals, 0);
    std::string text = FixedText(ShortestDecimal(x), decimals);
    if (std::signbit(x) && text.find_first_of("123456789") != std::string::npos) {
        text.insert(0, "-");
    }
    for (char& ch : text) {
        if (ch == '.') {
            ch = ',';
        }
    }
    return text;
}

std::string FmtSci(double x, int decimals) {
    if (x == 0) {
        return "0";
    }
    if (!std::isfinite(x)) {
        return FmtNum(x, decimals);
    }
    double m = std::fabs(x);
    int e = 0;
    while (m >= 10) {
        m = m / 10;
        ++e;
    }
    while (m < 1) {
        m = m * 10;
        --e;
    }
    if (x < 0) {
        m = -m;
    }
    return FmtNum(m, decimals) + "\\cdot 10^{" + std::to_string(e) + "}";
}

} // namespace velmora
