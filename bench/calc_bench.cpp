// Speed of the whole calculation on the example beam, for both prestressing methods.
#include "uCalc.h"

#include <benchmark/benchmark.h>

namespace {

velmora::TInput Example(bool pretensioned) {
    velmora::TInput input;
    velmora::SetDefaults(input);
    velmora::SetMethod(input, pretensioned ? velmora::TMethod::Pretensioned
                                           : velmora::TMethod::PostTensioned);
    return input;
}

void CalculateExample(benchmark::State& state, bool pretensioned) {
    const velmora::TInput input = Example(pretensioned);
    velmora::TResults results;
    for (auto _ : state) {
        velmora::Calculate(input, results);
        benchmark::DoNotOptimize(results);
        benchmark::ClobberMemory();
    }
}

void BM_CalculatePostTensioned(benchmark::State& state) {
    CalculateExample(state, false);
}

void BM_CalculatePretensioned(benchmark::State& state) {
    CalculateExample(state, true);
}

// The first seven stages alone (materials to prestress), as the driver runs them minus its
// non-finite checks.
void FirstStages(benchmark::State& state, bool pretensioned) {
    const velmora::TInput input = Example(pretensioned);
    velmora::TResults results;
    for (auto _ : state) {
        results.Error = velmora::Validate(input);
        velmora::CalcMaterials(input, results);
        velmora::CalcSection(input, results);
        velmora::CalcCreepShrinkage(input, results);
        velmora::CalcLoads(input, results);
        velmora::CalcTendonLayout(input, results);
        velmora::CalcNetIdealSections(input, results);
        velmora::CalcPrestress(input, results);
        benchmark::DoNotOptimize(results);
        benchmark::ClobberMemory();
    }
}

void BM_Stages1To7PostTensioned(benchmark::State& state) {
    FirstStages(state, false);
}

void BM_Stages1To7Pretensioned(benchmark::State& state) {
    FirstStages(state, true);
}

// The hard case: eight pretensioned strand layers and six point loads, heavy enough to crack
// under the frequent and the quasi-permanent combination, so that the cracked-section searches
// of the crack width and of the long-term deflection run at many stations.
velmora::TInput HardCase() {
    velmora::TInput input;
    velmora::SetDefaults(input);
    velmora::SetMethod(input, velmora::TMethod::Pretensioned);
    input.RSup = 1.05;
    input.RInf = 0.95;
    input.Sig0 = 1000;
    input.Psi2 = 0.3;
    velmora::SetExposure(input, velmora::TExposure::XC2_XC4);
    input.TendonCount = 8;
    for (int k = 0; k < 8; ++k) {
        input.Tendons[k] = velmora::TTendon{2, 60.0 + 40 * k, 0};
    }
    input.LoadCount = 6;
    for (int j = 0; j < 6; ++j) {
        input.Loads[j] = velmora::TPointLoad{4.0 * (j + 1), 60, 40};
    }
    return input;
}

// Stations whose bottom fibre cracks under the frequent (rinf) and the quasi-permanent load.
bool CracksUnderBothCombinations(const velmora::TInput& input, const velmora::TResults& r) {
    int frequent = 0;
    int quasiPermanent = 0;
    for (int i = 0; i < velmora::StationCount; ++i) {
        frequent += r.SigBot[2][1][i] > r.Fctm ? 1 : 0;
        const double bottom =
            velmora::StressAt(r, i, input.H, r.PmInfEff[i], r.Mg1[i], r.Mqp[i] - r.Mg1[i]);
        quasiPermanent += bottom > r.Fctm ? 1 : 0;
    }
    return frequent > 10 && quasiPermanent > 10;
}

void BM_CalculateHardCase(benchmark::State& state) {
    const velmora::TInput input = HardCase();
    velmora::TResults results;
    velmora::Calculate(input, results);
    if (!results.Error.empty() || !CracksUnderBothCombinations(input, results)) {
        state.SkipWithError("the hard case no longer cracks under both combinations");
        return;
    }
    for (auto _ : state) {
        velmora::Calculate(input, results);
        benchmark::DoNotOptimize(results);
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_CalculatePostTensioned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculatePretensioned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalculateHardCase)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stages1To7PostTensioned)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stages1To7Pretensioned)->Unit(benchmark::kMicrosecond);
