// Base64 (RFC 4648, standard alphabet, "=" padding) for the pictures of the package.
#pragma once

#include <string>
#include <string_view>

namespace velmora::docx {

// Three bytes become four characters; the last group is padded with "=".
std::string Base64Encode(std::string_view bytes);

// Decodes base64 text, skipping blanks, tabs and line breaks. Returns false (bytes unspecified)
// for any other character outside the alphabet, misplaced padding or a truncated group.
bool Base64Decode(std::string_view text, std::string& bytes);

} // namespace velmora::docx
