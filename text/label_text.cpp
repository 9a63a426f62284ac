// Drawing labels: formula-notation symbols to UTF-16.
#include "uText.h"

namespace velmora {
namespace {

bool IsAsciiLetter(char ch) {
    return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z');
}

void AppendUtf16(std::u16string& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<char16_t>(code);
    } else {
        code -= 0x10000;
        out += static_cast<char16_t>(0xD800 + (code >> 10));
        out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
    }
}

} // namespace

std::u16string LabelText(std::string_view label) {
    std::u16string out;
    std::size_t pos = 0;
    while (pos < label.size()) {
        if (label[pos] != '\\') {
            AppendUtf16(out, DecodeUtf8(label, pos));
            continue;
        }
        // "\name": the symbol, or nothing for an unknown name; a backslash before anything else
        // is dropped and the next character is copied as it stands.
        const std::size_t start = ++pos;
        while (pos < label.size() && IsAsciiLetter(label[pos])) {
            ++pos;
        }
        if (const std::int32_t code = SymCode(label.substr(start, pos - start)); code != 0) {
            AppendUtf16(out, static_cast<char32_t>(code));
        }
    }
    return out;
}

} // namespace velmora
