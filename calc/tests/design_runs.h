// Beams that the tests of the later stages share, and a run of the whole calculation.
#pragma once

#include "uCalc.h"

#include <gtest/gtest.h>

#include <random>

namespace velmora {

inline TInput ExampleBeam() {
    TInput input;
    SetDefaults(input);
    return input;
}

// The example beam with a low stressing stress and a heavy variable load: it cracks under the
// frequent and under the quasi-permanent combination over much of the span.
inline TInput CrackingBeam() {
    TInput input = ExampleBeam();
    input.Sig0 = 700;
    input.QK = 20;
    return input;
}

// A pretensioned beam with eight strand layers and six point loads that cracks under the
// frequent and the quasi-permanent combination.
inline TInput PretensionedCrackingBeam() {
    TInput input = ExampleBeam();
    input.Mode = true;
    input.RSup = 1.05;
    input.RInf = 0.95;
    input.TendonCount = 8;
    for (int k = 0; k < 8; ++k) {
        input.Tendons[k] = TTendon{2, 60.0 + 40 * k, 0};
    }
    input.Sig0 = 1000;
    input.LoadCount = 6;
    for (int j = 0; j < 6; ++j) {
        input.Loads[j] = TPointLoad{4.0 * (j + 1), 60, 40};
    }
    input.Psi2 = 0.3;
    return input;
}

// A beam drawn from wide ranges of geometry, materials, loads, prestress and tendons.
inline TInput RandomBeam(std::mt19937_64& random) {
    auto pick = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    TInput in = ExampleBeam();
    in.Mode = random() % 2 == 0;
    in.H = pick(600, 2200);
    in.Hf = pick(80, 250);
    in.Hv = pick(0, 150);
    in.Bw = pick(150, 400);
    in.Bv = pick(0, 150);
    in.Bf = in.Bw + 2 * in.Bv + pick(0, 2000);
    in.L = pick(8, 40);
    in.QK = pick(0, 30);
    in.DG = pick(0, 20);
    in.Fck = pick(25, 90);
    in.Sig0 = pick(0, 1450);
    in.As1 = pick(0, 3000);
    in.As2 = pick(0, 2000);
    in.TendonCount = 1 + static_cast<int>(random() % MaxTendons);
    for (int k = 0; k < in.TendonCount; ++k) {
        const double y = pick(40, in.H - 40);
        in.Tendons[k] = TTendon{static_cast<int>(random() % 20), y, pick(40, in.H - 40)};
    }
    in.Tendons[0].Strands = 1 + static_cast<int>(random() % 20);
    return in;
}

// The first `count` stages of the driver, in its order, on a fresh record (no validation, no
// check for non-finite values): what a stage's tests need of the stages before it.
inline TResults StagesThrough(const TInput& input, int count) {
    using TStageFn = void (*)(const TInput&, TResults&);
    constexpr TStageFn stages[] = {
        CalcMaterials,        CalcSection,    CalcCreepShrinkage, CalcLoads,   CalcTendonLayout,
        CalcNetIdealSections, CalcPrestress,  CalcStresses,       CalcBending, CalcShear,
        CalcCrackWidth,       CalcDeflection, BuildChecks};
    TResults results;
    for (int k = 0; k < count; ++k) {
        stages[k](input, results);
    }
    return results;
}

// Calculate with the expectation that the input is accepted.
inline TResults Calculated(const TInput& input) {
    TResults results;
    Calculate(input, results);
    EXPECT_EQ(results.Error, "");
    return results;
}

} // namespace velmora
