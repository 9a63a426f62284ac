// Decimal text of an integer, independent of the locale.
#pragma once

#include <charconv>
#include <string>

namespace velmora::docx {

inline std::string IntText(long long value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

} // namespace velmora::docx
