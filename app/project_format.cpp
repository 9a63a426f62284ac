// Names and byte handling shared by the project reader and writer.
#include "project_format.h"

#include "uText.h"

#include <array>
#include <charconv>

namespace velmora {

std::string GridKey(int row, int column) {
    return IntText(row) + "_" + IntText(column);
}

std::string_view ProjectIniText(std::string_view fileBytes, std::string& storage) {
    constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
    if (!fileBytes.starts_with(Utf8Bom)) {
        return fileBytes;
    }
    // Every mark goes, so the text never starts with one and a second save reads it alike.
    std::string_view rest = fileBytes;
    while (rest.starts_with(Utf8Bom)) {
        rest.remove_prefix(Utf8Bom.size());
    }
    std::string& text = storage;
    text.clear();
    text.reserve(rest.size());
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        const std::size_t length = end == std::string_view::npos ? rest.size() : end + 1;
        const std::string_view line = rest.substr(0, length);
        std::string converted;
        if (Utf8ToCp1250(line, converted)) {
            text += converted;
        } else {
            text += line;
        }
        rest.remove_prefix(length);
    }
    return text;
}

} // namespace velmora
