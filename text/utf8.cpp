// UTF-8 encoding and strict decoding.
#include "uText.h"
#include "utf8_encode.h"

namespace velmora {

// Converts between code points and UTF-8 bytes, one code point at a time and with no shared state.
// The encoder picks one to four bytes by the size of the code and checks nothing, so callers must
// keep surrogates and codes above 0x10FFFF out. The decoder does reject them, so its results can
// be encoded again as they are.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        // U+00E9 gives 0xC3 (0xC0 | 3) and then 0xA9 (0x80 | 0x29).
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8Char(char32_t code) {
    std::string out;
    AppendUtf8(out, code);
    return out;
}

// Needs pos < text.size(), because the lead byte is read before any length check.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    constexpr char32_t replacement = 0xFFFD;
    const auto byteAt = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byteAt(pos);
    if (lead < 0x80) {
        ++pos;
        return lead;
    }
    int length = 0;
    char32_t code = 0;
    char32_t smallest = 0; // below this the sequence is overlong
    if ((lead & 0xE0) == 0xC0) {
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        ++pos;
        return replacement;
    }
    if (pos + length > text.size()) {
        ++pos;
        return replacement;
    }
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byteAt(pos + k);
        if ((next & 0xC0) != 0x80) {
            // Skips only the lead byte, so the byte that broke the sequence is decoded afresh: C3
            // 41 gives U+FFFD, then "A".
            ++pos;
            return replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    // These can be tested only on the assembled value: C0 80 has valid bit patterns but yields 0,
    // below 0x80.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        ++pos;
        return replacement;
    }
    pos += length;
    return code;
}

} // namespace velmora
