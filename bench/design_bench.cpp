// Speed of the automatic design and of the studies around it: variants per second of the each
// mode on the example beam (its two cables, up to 31 strands each) and with a third cable, on one
// thread and on two; lines per second of calc --batch over 10 000 inputs, whole and with
// --fields AllOk --no-input against the bare calculation of the same inputs; and the load-span
// table of the example over 130 cells.
#include "calc_batch.h"
#include "uCalc.h"
#include "uDesign.h"
#include "uTable.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace {

// User and system time of every thread of the process: on a shared machine the rate per second
// of CPU is the steadier figure; the rate per second of real time shows the gain of more threads
// only when the cores are free.
double ProcessCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void DesignEach(benchmark::State& state, const velmora::TInput& input) {
    velmora::TDesignOptions options;
    options.Mode = velmora::TDesignMode::Each;
    options.Threads = static_cast<int>(state.range(0));
    std::int64_t variants = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        const velmora::TDesignResult result = velmora::DesignStrands(input, options);
        if (!result.Found || !result.Proved) {
            state.SkipWithError("the example beam has no proved design");
            return;
        }
        variants += result.Evaluated;
    }
    state.counters["variants"] = static_cast<double>(variants) / state.iterations();
    state.counters["variants/cpu-s"] =
        static_cast<double>(variants) / (ProcessCpuSeconds() - cpuStart);
    state.counters["variants/s"] =
        benchmark::Counter(static_cast<double>(variants), benchmark::Counter::kIsRate);
}

void BM_DesignEachExample(benchmark::State& state) {
    velmora::TInput input;
    velmora::SetDefaults(input);
    DesignEach(state, input);
}

// A larger search: the example beam with a third cable, so that each total of strands has more
// variants to share among the threads.
void BM_DesignEachThreeCables(benchmark::State& state) {
    velmora::TInput input;
    velmora::SetDefaults(input);
    input.TendonCount = 3;
    input.Tendons[2] = velmora::TTendon{7, 310, 800};
    DesignEach(state, input);
}

// Output that is counted and dropped, so the figure is the batch's, not the disk's.
class TNullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c; }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// 10 000 inputs: the variable load and the method vary.
std::string StudyLines() {
    std::string lines;
    for (int i = 0; i < 10000; ++i) {
        lines += "{\"QK\": " + std::to_string(4 + i % 10) +
                 ", \"Mode\": " + (i % 2 == 0 ? "false" : "true") + "}\n";
    }
    return lines;
}

void CalcBatch(benchmark::State& state, const velmora::TJsonChoice& choice) {
    const std::string lines = StudyLines();
    TNullBuffer sink;
    std::ostream out(&sink);
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        std::istringstream in(lines);
        velmora::RunBatch(in, out, static_cast<int>(state.range(0)), choice);
    }
    const double total = 10000.0 * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
    state.counters["lines/cpu-s"] = total / (ProcessCpuSeconds() - cpuStart);
}

void BM_CalcBatch10000(benchmark::State& state) {
    CalcBatch(state, velmora::TJsonChoice{});
}

// calc --batch --fields AllOk --no-input: lines of a few bytes.
void BM_CalcBatch10000AllOk(benchmark::State& state) {
    velmora::TJsonChoice choice;
    choice.Input = false;
    for (std::string_view name : velmora::ResultsFieldNames()) {
        choice.Results.push_back(name == "AllOk");
    }
    CalcBatch(state, choice);
}

// The same 10 000 inputs, read beforehand and calculated one after another on one thread: the
// rate a batch line cannot beat.
void BM_Calculate10000Bare(benchmark::State& state) {
    std::vector<velmora::TInput> inputs;
    std::istringstream in(StudyLines());
    for (std::string line; std::getline(in, line);) {
        velmora::TInput input;
        velmora::SetDefaults(input);
        velmora::InputFromJson(line, input);
        inputs.push_back(input);
    }
    velmora::TResults results;
    for (auto _ : state) {
        for (const velmora::TInput& input : inputs) {
            velmora::Calculate(input, results);
            benchmark::DoNotOptimize(results);
        }
    }
    const double total = 10000.0 * static_cast<double>(state.iterations());
    state.counters["lines/s"] = benchmark::Counter(total, benchmark::Counter::kIsRate);
}

// The load-span table of the example beam: spans 12 … 36 m by 2, variable loads 2 … 20 kN/m
// by 2 (130 cells), the same count in every row.
void BM_TableExample130Cells(benchmark::State& state) {
    velmora::TInput input;
    velmora::SetDefaults(input);
    velmora::TTableOptions options;
    options.Spans = velmora::TableAxis(12, 36, 2, 0);
    options.Loads = velmora::TableAxis(2, 20, 2, 0);
    options.Threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        const velmora::TLoadSpanTable table = velmora::LoadSpanTable(input, options);
        if (!table.Complete || table.Cells.size() != 130) {
            state.SkipWithError("the table is not whole");
            return;
        }
        benchmark::DoNotOptimize(table);
    }
}

} // namespace

BENCHMARK(BM_DesignEachExample)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignEachThreeCables)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CalcBatch10000)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_CalcBatch10000AllOk)
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_Calculate10000Bare)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_TableExample130Cells)->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
