// XmlText always yields valid UTF-8 free of the characters XML forbids; the project-file codec
// round-trips every byte string.
#include "uText.h"

#include <cstdlib>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);

    const std::string xml = velmora::XmlText(input);
    for (std::size_t pos = 0; pos < xml.size();) {
        const std::size_t start = pos;
        const char32_t code = velmora::DecodeUtf8(xml, pos);
        // Every U+FFFD in the output must be a real three-byte character, not a broken byte.
        Require(!(code == 0xFFFD && pos == start + 1));
        Require(code >= 0x20 || code == 0x09 || code == 0x0A || code == 0x0D);
        Require(code != 0xFFFE && code != 0xFFFF && code != U'<' && code != U'>' && code != U'"');
    }

    std::string bytes;
    Require(velmora::Utf8ToCp1250(velmora::Cp1250ToUtf8(input), bytes));
    Require(bytes == input);

    std::string ignored;
    velmora::Utf8ToCp1250(input, ignored); // arbitrary UTF-8 must not crash either
    return 0;
}
