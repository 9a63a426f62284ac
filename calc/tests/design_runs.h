// Beams that the tests of the later stages share, and a run of the whole calculation.
#pragma once

#include "uCalc.h"

#include <gtest/gtest.h>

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
