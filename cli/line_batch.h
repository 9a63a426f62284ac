// Studies of one input object per line: every line answered on several threads, the answers
// written in input order and handed on as soon as they are ready, so that a pipe engine (GNU
// parallel, Spark's pipe, Dask calling the command) can stream them.
#pragma once

#include "uCalc.h"

#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

// The lines of a batch: the file, or standard input for "-". Throws TCliError (4) when the file
// cannot be opened.
std::unique_ptr<std::istream> OpenBatchInput(const std::string& path);

// The threads of a batch: `requested`, or one per core when it is 0.
int BatchThreads(int requested);

// {"error": "…", "exit": code}: the answer of a line that could not be answered.
std::string BatchErrorLine(const std::string& message, int code);

// The input object of one line, over the example beam (keys that are absent keep its values); for
// a line that is not an input object, nothing, and `errorLine` holds the line's answer
// (ExitRejected).
std::optional<TInput> LineInput(std::string_view line, std::string& errorLine);

// Answers every line of `in` (a CR before the line end dropped) with answer(line), on `threads`
// threads at once, and writes the answers to `out` in input order, one line each. What has been
// written is flushed whenever the next answer is not ready yet, so each line reaches a pipe when
// it is done. An answer that throws becomes its line's error line; a broken line never stops the
// batch. Throws TCliError (4) when `in` cannot be read to its end (after the lines read so far
// are answered) or `out` cannot be written.
void RunLineBatch(std::istream& in, std::ostream& out, int threads,
                  const std::function<std::string(std::string_view)>& answer);

} // namespace velmora
