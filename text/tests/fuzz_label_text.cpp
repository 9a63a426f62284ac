// LabelText never crashes or reads past its input, and yields well-formed UTF-16.
#include "uText.h"

#include <cstdlib>
#include <string_view>

// Aborts on an unpaired surrogate: a high half must be followed directly by a low half, and a low
// half may not stand alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view label(reinterpret_cast<const char*>(data), size);
    const std::u16string text = velmora::LabelText(label);
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char16_t unit = text[k];
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (k + 1 >= text.size() || text[k + 1] < 0xDC00 || text[k + 1] > 0xDFFF) {
                std::abort();
            }
            // Steps over the low half just checked; otherwise the next round would take it for a
            // stray one.
            ++k;
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            std::abort();
        }
    }
    return 0;
}
