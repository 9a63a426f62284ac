// Internal: appending a code point of the full Unicode range as UTF-8.
#pragma once

#include <string>

namespace velmora {

void AppendUtf8(std::string& out, char32_t code);

} // namespace velmora
