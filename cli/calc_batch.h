// calc --batch: one input object per line in, one output line per input line out, in order.
#pragma once

#include "uCalc.h"

#include <iosfwd>
#include <string>
#include <string_view>

namespace velmora {

// The output line of one input line (without its line end): {"input": …, "results": …} with what
// `choice` keeps, or {"error": "…", "exit": 2|3} for a line that is not an input object, an input
// the validation rejects (2) or a calculation that meets an arithmetic fault (3).
std::string BatchLine(std::string_view line, const TJsonChoice& choice = {});

// Every line of `in` through BatchLine on `threads` threads at once (line_batch.h), the outputs
// written to `out` in input order. A line's failure is its own output line and never stops the
// batch.
void RunBatch(std::istream& in, std::ostream& out, int threads, const TJsonChoice& choice = {});

} // namespace velmora
