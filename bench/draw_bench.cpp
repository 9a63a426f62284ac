// The eight figures of the example beam, to EMF and to SVG, as the report and the command line
// make them (1600 pixels wide).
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
void EightFigures(benchmark::State& state) {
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

void BM_EightFiguresToEmf(benchmark::State& state) {
    EightFigures<velmora::FigureEmf>(state);
}
void BM_EightFiguresToSvg(benchmark::State& state) {
    EightFigures<velmora::FigureSvg>(state);
}

BENCHMARK(BM_EightFiguresToEmf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EightFiguresToSvg)->Unit(benchmark::kMillisecond);

} // namespace
