// Any bytes as a package: reading it either gives parts or a TPackageError, never a crash.
#include "content_types.h"
#include "flat_package.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto parts = velmora::docx::ReadFlatPackage(
            std::string_view(reinterpret_cast<const char*>(data), size));
        (void)velmora::docx::ContentTypesXml(parts);
    } catch (const velmora::docx::TPackageError&) {
    }
    return 0;
}
