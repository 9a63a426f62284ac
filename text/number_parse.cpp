// Reading numbers typed by the engineer.
#include "uText.h"

#include <charconv>
#include <cmath>

namespace velmora {
namespace {

bool IsBlankOrControl(char ch) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and would be
    // trimmed as blanks.
    return static_cast<unsigned char>(ch) <= 0x20 || ch == 0x7F;
}

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

// Length of the run of digits at text[pos].
std::size_t DigitRun(std::string_view text, std::size_t pos) {
    std::size_t end = pos;
    while (end < text.size() && IsDigit(text[end])) {
        ++end;
    }
    return end - pos;
}

// sign? (digits ('.' digits?)? | '.' digits) ([eE] sign? digits)?
bool IsNumberText(std::string_view text) {
    std::size_t pos = 0;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        ++pos;
    }
    const std::size_t intDigits = DigitRun(text, pos);
    pos += intDigits;
    std::size_t fracDigits = 0;
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        fracDigits = DigitRun(text, pos);
        pos += fracDigits;
    }
    // One digit on either side of the point is enough: "5." and ".5" pass, "." and "-" do not.
    if (intDigits + fracDigits == 0) {
        return false;
    }
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        ++pos;
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
            ++pos;
        }
        const std::size_t expDigits = DigitRun(text, pos);
        // An exponent sign needs digits after it, so "1e" and "2e+" are refused.
        if (expDigits == 0) {
            return false;
        }
        pos += expDigits;
    }
    return pos == text.size();
}

} // namespace

// Writes value only on success; on false the caller's number is unchanged.
bool ParseNum(std::string_view text, double& value) {
    while (!text.empty() && IsBlankOrControl(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlankOrControl(text.back())) {
        text.remove_suffix(1);
    }
    // A copy, since the view is read-only. Commas are decimal marks, not grouping: "1,234" gives
    // 1.234, while "1,234.5" ends up with two points and is refused.
    std::string number(text);
    for (char& ch : number) {
        if (ch == ',') {
            ch = '.';
        }
    }
    // Must come before from_chars, which would also accept "inf" and "nan"; it also rules out
    // empty text, so front() below is valid.
    if (!IsNumberText(number)) {
        return false;
    }
    // from_chars takes no leading '+'.
    const std::size_t start = number.front() == '+' ? 1 : 0;
    double parsed = 0;
    const auto [end, ec] =
        std::from_chars(number.data() + start, number.data() + number.size(), parsed);
    // The syntax is already checked, so this mainly catches range errors such as "1e999".
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(parsed)) {
        return false;
    }
    value = parsed;
    return true;
}

} // namespace velmora
