// Base64 encoding and decoding (RFC 4648).
#include "base64.h"

#include <array>
#include <cstdint>

namespace velmora::docx {
namespace {

// Converts between raw bytes and base64 text. The alphabet gives the character for a 6-bit value;
// a 256-entry table built from it at compile time gives the value for a character, or a negative
// marker. Both directions collect a 24-bit group, first byte or character highest, and split it
// the other way. Nothing is kept between calls, so the decoder needs the whole text at once.
constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The markers are negative to stay apart from the values 0 to 63.
constexpr int NotBase64 = -1;
constexpr int Padding = -2;
constexpr int Skipped = -3;

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& entry : table) {
        entry = NotBase64;
    }
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would otherwise be a negative
        // index.
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    }
    table['='] = Padding;
    for (const char c : {' ', '\t', '\r', '\n'}) {
        table[static_cast<unsigned char>(c)] = Skipped;
    }
    return table;
}

constexpr std::array<int, 256> DecodeTable = MakeDecodeTable();

} // namespace

std::string Base64Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group =
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
            static_cast<unsigned char>(bytes[i + 2]);
        // The shift binds before the mask. "Man" gives the values 19, 22, 5 and 46, hence "TWFu".
        text += Alphabet[group >> 18 & 0x3F];
        text += Alphabet[group >> 12 & 0x3F];
        text += Alphabet[group >> 6 & 0x3F];
        text += Alphabet[group & 0x3F];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest > 0) {
        // One or two bytes are left over; the missing ones count as zero bits. "M" becomes "TQ=="
        // and "Ma" becomes "TWE=".
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                              << 16;
        if (rest == 2) {
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        }
        text += Alphabet[group >> 18 & 0x3F];
        text += Alphabet[group >> 12 & 0x3F];
        text += rest == 2 ? Alphabet[group >> 6 & 0x3F] : '=';
        text += '=';
    }
    return text;
}

bool Base64Decode(std::string_view text, std::string& bytes) {
    // The text must not be a view into bytes, which is emptied before the first character is read.
    bytes.clear();
    bytes.reserve(text.size() / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;   // characters of the current group, padding included
    int padding = 0; // "=" seen; only more "=" and blanks may follow
    for (const char c : text) {
        const int value = DecodeTable[static_cast<unsigned char>(c)];
        if (value == Skipped) {
            continue;
        }
        if (value == NotBase64) {
            return false;
        }
        if (value == Padding) {
            // "=" only as the third or fourth character of the last group.
            if (count < 2) {
                return false;
            }
            ++padding;
        } else if (padding > 0) {
            // The padding count is never reset, so data after "=" fails even in a new group.
            return false;
        }
        // Padding shifts in six zero bits, which keeps the earlier characters at their places in
        // the group.
        group = group << 6 | static_cast<std::uint32_t>(value < 0 ? 0 : value);
        if (++count == 4) {
            bytes += static_cast<char>(group >> 16 & 0xFF);
            // Each "=" drops one byte: "TWE=" yields two bytes, "TQ==" one.
            if (padding < 2) {
                bytes += static_cast<char>(group >> 8 & 0xFF);
            }
            if (padding < 1) {
                bytes += static_cast<char>(group & 0xFF);
            }
            group = 0;
            count = 0;
        }
    }
    // Leftover characters mean a truncated group; empty text succeeds with no bytes.
    return count == 0;
}

} // namespace velmora::docx
