// All nine figures of the example beam (the report's eight and the Magnel diagram), to EMF and to
// SVG, as the report and the command line make them (1600 pixels wide). The goal: well under
// 10 ms for the nine metafiles together.
#include "uCalc.h"
#include "uDraw.h"
#include "uEmf.h"

#include <benchmark/benchmark.h>

namespace {

struct TExample {
    velmora::TInput Input;
    velmora::TResults Results;
    TExample() {
        velmora::SetDefaults(Input);
        velmora::Calculate(Input, Results);
    }
};

const TExample& Example() {
    static const TExample example;
    return example;
}

template <std::string (*Figure)(int, int, const velmora::TInput&, const velmora::TResults&, int)>
void AllFigures(benchmark::State& state) {
    const TExample& beam = Example();
    Figure(1600, 1000, beam.Input, beam.Results, 0); // font tables read once, outside the loop
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int N = 0; N < velmora::FigureCount; ++N) {
            const std::string file =
                Figure(1600, velmora::FigureHeight(N), beam.Input, beam.Results, N);
            bytes += file.size();
            benchmark::DoNotOptimize(file.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void BM_NineFiguresToEmf(benchmark::State& state) {
    AllFigures<velmora::FigureEmf>(state);
}
void BM_NineFiguresToSvg(benchmark::State& state) {
    AllFigures<velmora::FigureSvg>(state);
}
// The crowded ones: the example with five point loads, two of them close to a support; its
// figure 1 places the loads' labels together.
void BM_CrowdedElevationToEmf(benchmark::State& state) {
    velmora::TInput input;
    velmora::SetDefaults(input);
    input.LoadCount = 5;
    input.Loads[0] = velmora::TPointLoad{0.3, 95.5, 45.5};
    input.Loads[1] = velmora::TPointLoad{0.9, 60, 120};
    input.Loads[2] = velmora::TPointLoad{7, 80, 40};
    input.Loads[3] = velmora::TPointLoad{14, 150, 75};
    input.Loads[4] = velmora::TPointLoad{14.8, 30, 20};
    velmora::TResults results;
    velmora::Calculate(input, results);
    for (auto _ : state) {
        const std::string file =
            velmora::FigureEmf(1600, velmora::FigureHeight(1), input, results, 1);
        benchmark::DoNotOptimize(file.data());
    }
}

BENCHMARK(BM_NineFiguresToEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineFiguresToSvg)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CrowdedElevationToEmf)->Unit(benchmark::kMillisecond);

} // namespace
