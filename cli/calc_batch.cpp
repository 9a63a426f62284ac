// The batch runs blocks of lines: while one block is written, the next one is calculated.
#include "calc_batch.h"

#include "cli_error.h"
#include "uCalc.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <thread>
#include <vector>

namespace velmora {

namespace {

std::string ErrorLine(const std::string& message, TExitCode code) {
    const nlohmann::ordered_json line{{"error", message}, {"exit", static_cast<int>(code)}};
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// Up to `count` lines; a read error (not the end) ends the batch.
std::vector<std::string> ReadBlock(std::istream& in, std::size_t count) {
    std::vector<std::string> lines;
    std::string line;
    while (lines.size() < count && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(std::move(line));
    }
    if (in.bad()) {
        throw TCliError(ExitFile, "Ulazna datoteka ne može se pročitati do kraja.");
    }
    return lines;
}

// The output lines of a block, calculated on `threads` threads that take the lines in turn.
std::vector<std::string> CalculateBlock(const std::vector<std::string>& lines, int threads) {
    std::vector<std::string> outputs(lines.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < lines.size(); i = next++) {
            outputs[i] = BatchLine(lines[i]);
        }
    };
    std::vector<std::jthread> helpers;
    const int helperCount = std::min(threads, static_cast<int>(lines.size())) - 1;
    for (int t = 0; t < helperCount; ++t) {
        helpers.emplace_back(work);
    }
    work();
    return outputs;
}

} // namespace

std::string BatchLine(std::string_view line) {
    TInput input;
    SetDefaults(input);
    try {
        InputFromJson(line, input);
    } catch (const TJsonError& e) {
        return ErrorLine(e.what(), ExitRejected);
    }
    TResults results;
    try {
        Calculate(input, results);
    } catch (const TCalcError& e) {
        return ErrorLine(e.what(), ExitArithmetic);
    }
    if (!results.Error.empty()) {
        return ErrorLine(results.Error, ExitRejected);
    }
    return CalcToJson(input, results);
}

void RunBatch(std::istream& in, std::ostream& out, int threads) {
    threads = std::max(threads, 1);
    // Enough lines per block that the threads rarely wait for the last line of a block.
    const std::size_t blockSize = 64 * static_cast<std::size_t>(threads);
    const auto calculate = [threads](std::vector<std::string> block) {
        return std::async(std::launch::async, [block = std::move(block), threads] {
            return CalculateBlock(block, threads);
        });
    };
    std::vector<std::string> lines = ReadBlock(in, blockSize);
    std::future<std::vector<std::string>> pending = calculate(std::move(lines));
    for (;;) {
        const std::vector<std::string> outputs = pending.get();
        std::vector<std::string> nextLines = ReadBlock(in, blockSize);
        const bool more = !nextLines.empty();
        if (more) {
            pending = calculate(std::move(nextLines)); // runs while this block is written
        }
        for (const std::string& output : outputs) {
            out.write(output.data(), static_cast<std::streamsize>(output.size()));
            out.put('\n');
        }
        if (!more) {
            break;
        }
    }
    out.flush();
}

} // namespace velmora
