// Any bytes as a formula: TexToOmml must not crash, and its output must be well-formed XML
// without a character that XML forbids.
#include "uOmml.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <pugixml.hpp>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string omml =
        velmora::TexToOmml(std::string_view(reinterpret_cast<const char*>(data), size));

    for (const char c : omml) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') {
            std::abort();
        }
    }
    const std::string xml =
        "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
        omml + "</m:oMath>";
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) {
        std::abort();
    }
    return 0;
}
