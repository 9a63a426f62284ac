// The file of formulas with their expected OMML (tests/data/omml_cases.txt): one case is a line
// "< formula" followed by a line "> omml"; lines beginning with "#" are comments. Each text is
// written on one line: "%" and every byte that is a control character or not part of a valid
// UTF-8 sequence are written as "%XX" (two hex digits), and the three pieces that make up most of
// every run are shortened to "%R" (font and text start), "%T" (text and run end), "%P" (plain
// style) and "%N" (ordinary text style), so that a few thousand cases stay small and readable.
#pragma once

#include "uText.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace velmora::omml_cases {

inline const std::array<std::pair<char, std::string_view>, 4> Shortened = {{
    {'R', "<w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/></w:rPr>"
          "<m:t xml:space=\"preserve\">"},
    {'P', "<m:rPr><m:sty m:val=\"p\"/></m:rPr>"},
    {'N', "<m:rPr><m:nor/></m:rPr>"},
    {'T', "</m:t></m:r>"},
}};

inline void AppendHexByte(std::string& out, unsigned char byte) {
    constexpr std::string_view digits = "0123456789ABCDEF";
    out += '%';
    out += digits[byte >> 4];
    out += digits[byte & 0x0F];
}

inline int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// Any bytes -> one line of the case file.
inline std::string EncodeLine(std::string_view text) {
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool shortened = false;
        for (const auto& [letter, piece] : Shortened) {
            if (text.substr(pos, piece.size()) == piece) {
                out += '%';
                out += letter;
                pos += piece.size();
                shortened = true;
                break;
            }
        }
        if (shortened) {
            continue;
        }
        const auto byte = static_cast<unsigned char>(text[pos]);
        if (byte == '%' || byte < 0x20 || byte == 0x7F) {
            AppendHexByte(out, byte);
            ++pos;
        } else if (byte < 0x80) {
            out += text[pos++];
        } else {
            // A valid sequence stands as it is; a broken byte is written in hex.
            std::size_t next = pos;
            DecodeUtf8(text, next);
            if (next > pos + 1) {
                out += text.substr(pos, next - pos);
                pos = next;
            } else {
                AppendHexByte(out, byte);
                ++pos;
            }
        }
    }
    return out;
}

// One line of the case file -> its bytes; false when the line is not well formed.
inline bool DecodeLine(std::string_view line, std::string& text) {
    text.clear();
    for (std::size_t pos = 0; pos < line.size(); ++pos) {
        if (line[pos] != '%') {
            text += line[pos];
            continue;
        }
        if (pos + 1 >= line.size()) {
            return false;
        }
        bool shortened = false;
        for (const auto& [letter, piece] : Shortened) {
            if (line[pos + 1] == letter) {
                text += piece;
                ++pos;
                shortened = true;
                break;
            }
        }
        if (shortened) {
            continue;
        }
        if (pos + 2 >= line.size()) {
            return false;
        }
        const int high = HexValue(line[pos + 1]);
        const int low = HexValue(line[pos + 2]);
        if (high < 0 || low < 0) {
            return false;
        }
        text += static_cast<char>(high * 16 + low);
        pos += 2;
    }
    return true;
}

} // namespace velmora::omml_cases
