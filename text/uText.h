// Number texts, number parsing, XML escaping, the Windows-1250 code page and the symbol table.
// All functions are pure; text is UTF-8 unless a name says otherwise.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// One row of the table of named symbols used by equations and drawing labels.
struct TSym {
    std::string_view Name; // without the backslash
    std::int32_t Code;     // Unicode code point
};

// The 34 named symbols in search order.
std::span<const TSym> SymbolTable();

// Fixed-point text with a decimal comma and exactly `decimals` digits after it; halves are rounded
// away from zero on the number's shortest round-trip decimal form; a result without a digit 1-9
// never carries a minus sign.
std::string FmtNum(double x, int decimals);

// Decimal text of an integer ("-12"), independent of the locale.
std::string IntText(long long value);

// Scientific form in formula notation: "1,23\cdot 10^{-4}". The exponent is fixed before the
// mantissa is rounded, so 9.999 with 2 decimals gives "10,00\cdot 10^{0}". Zero gives "0".
std::string FmtSci(double x, int decimals);

// Reads a typed number: blanks and control characters trimmed, a decimal comma or point, an
// optional sign and exponent. Returns false (value untouched) for anything else, and for a value
// that is not a finite double.
bool ParseNum(std::string_view text, double& value);

// Windows-1250 byte -> Unicode code point (unassigned bytes map to the code point of equal value).
char16_t AnsiCharCode(unsigned char ch);

// Code point (the whole Unicode range) -> its UTF-8 bytes.
std::string Utf8Char(char32_t code);

// Code point of a symbol name (without backslash), case-sensitive; 0 when not in the table.
std::int32_t SymCode(std::string_view name);

// UTF-8 text -> UTF-8 with the XML specials escaped (" & < >). Characters that XML 1.0 forbids are
// dropped; a broken UTF-8 sequence becomes U+FFFD.
std::string XmlText(std::string_view text);

// Drawing label in formula notation (without sub- and superscripts) -> UTF-16: "\name" becomes
// its symbol (unknown names vanish), a backslash before a non-letter is dropped.
std::u16string LabelText(std::string_view label);

// Project-file codec. Cp1250ToUtf8 maps every byte; Utf8ToCp1250 returns false when a character
// has no Windows-1250 byte (or the text is not valid UTF-8), leaving `bytes` unspecified.
std::string Cp1250ToUtf8(std::string_view bytes);
bool Utf8ToCp1250(std::string_view text, std::string& bytes);

// Decodes one UTF-8 sequence at text[pos]; advances pos past it. A broken or overlong sequence,
// a surrogate or a code point above 0x10FFFF yields U+FFFD and advances by one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos);

} // namespace velmora
