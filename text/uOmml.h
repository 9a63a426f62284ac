// The formula notation of equations, inline formulas and labels, converted to Office Math (OMML).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Converts a formula in the TeX-like notation ("f_{cd}=\frac{\alpha_{cc}\cdot
// f_{ck}}{\gamma_{c}}=") into the OMML elements that go inside an m:oMath element (runs, fractions,
// radicals, delimiters, scripts, n-ary operators), UTF-8 and XML-safe. Every input gives some
// output and the output is always well-formed. Nesting deeper than MaxTexDepth levels is not parsed
// further: the innermost item is shown as plain text, so no input can exhaust the stack.
std::string TexToOmml(std::string_view text);

// Levels of nesting (groups, arguments, scripts) that TexToOmml parses as structure.
inline constexpr int MaxTexDepth = 64;

} // namespace velmora
