// The calculation of one line of a batch.
#include "calc_batch.h"

#include "cli_error.h"
#include "line_batch.h"

namespace velmora {

// Takes one line through reading, calculation and writing as JSON; the first step that reports a
// failure ends the line with an error line, and its exit number is carried in the text instead of
// ending the process.
std::string BatchLine(std::string_view line, const TJsonChoice& choice) {
    std::string errorLine;
    const std::optional<TInput> read = LineInput(line, errorLine);
    if (!read) {
        return errorLine;
    }
    const TInput& input = *read;
    TResults results;
    try {
        Calculate(input, results);
    } catch (const TCalcError& e) {
        return BatchErrorLine(e.what(), ExitArithmetic);
    }
    // A rejected input comes back without an exception, so the results count only after this test.
    if (!results.Error.empty()) {
        return BatchErrorLine(results.Error, ExitRejected);
    }
    return CalcToJson(input, results, choice);
}

void RunBatch(std::istream& in, std::ostream& out, int threads, const TJsonChoice& choice) {
    RunLineBatch(in, out, threads,
                 [&choice](std::string_view line) { return BatchLine(line, choice); });
}

} // namespace velmora
