// The text summary of a calculation as the "Rezultati" tab shows it: the governing values at the
// critical station and the checks table in fixed columns for a fixed-pitch font.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct TResults;

// text followed by blanks up to width characters (a Croatian letter is one character); a text
// already as long as width or longer is returned unchanged.
std::string PadRight(std::string_view text, int width);

// blanks followed by text, width characters; never shortens the text.
std::string PadLeft(std::string_view text, int width);

// The lines of the summary of a successful calculation, top to bottom.
std::vector<std::string> SummaryLines(const TResults& results);

} // namespace velmora
