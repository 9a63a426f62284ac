// calc --batch: one input object per line in, one output line per input line out, in order.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

namespace velmora {

// The output line of one input line (without its line end): {"input": …, "results": …}, or
// {"error": "…", "exit": 2|3} for a line that is not an input object, an input the validation
// rejects (2) or a calculation that meets an arithmetic fault (3).
std::string BatchLine(std::string_view line);

// Every line of `in` (a CR before the line end is dropped) through BatchLine on `threads` threads
// at once, the outputs written to `out` in input order. A line's failure is its own output line
// and never stops the batch.
void RunBatch(std::istream& in, std::ostream& out, int threads);

} // namespace velmora
