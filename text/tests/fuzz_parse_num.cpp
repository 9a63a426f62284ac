// ParseNum never crashes, and whatever it accepts is a finite number.
#include "uText.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    double value = 0;
    if (velmora::ParseNum(text, value) && !std::isfinite(value)) {
        std::abort();
    }
    return 0;
}
