// Names and byte handling shared by the project reader and writer (private to the shell).
#pragma once

#include <string>
#include <string_view>

namespace velmora {

constexpr std::string_view SectionOpce = "Opce";
constexpr std::string_view SectionPar = "Par";
constexpr std::string_view SectionNatege = "Natege";
constexpr std::string_view SectionSile = "Sile";

// Key of a grid cell: "r_c", row and column counted from 1.
std::string GridKey(int row, int column);

// File bytes as Windows-1250 INI text. A file saved as UTF-8 with a byte-order mark (by an editor)
// is turned into Windows-1250 line by line, so its sections are found and its letters survive;
// a line that Windows-1250 cannot hold stays as it was. `storage` holds converted text; the result
// views either it or fileBytes.
std::string_view ProjectIniText(std::string_view fileBytes, std::string& storage);

} // namespace velmora
