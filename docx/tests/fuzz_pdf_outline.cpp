// Any bytes as a PDF: reading its outline either gives items or a TOfficeError, never a crash.
#include "uOffice.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const std::string_view pdf(reinterpret_cast<const char*>(data), size);
        (void)velmora::PagesOfHeadings(velmora::ReadPdfOutline(pdf), {{1, "Sadržaj", "_Toc1"}});
    } catch (const velmora::TOfficeError&) {
    }
    return 0;
}
