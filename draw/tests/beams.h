// Calculated beams the figure tests draw.
#pragma once

#include "uCalc.h"

#include <gtest/gtest.h>

namespace velmora {

struct TBeam {
    TInput Input;
    TResults Results;
};

inline TBeam Calculated(const TInput& input) {
    TBeam beam{input, {}};
    Calculate(beam.Input, beam.Results);
    EXPECT_EQ(beam.Results.Error, "");
    return beam;
}

// The built-in example: post-tensioned, two cables.
inline TBeam ExampleBeam() {
    TInput input;
    SetDefaults(input);
    return Calculated(input);
}

// The example pretensioned with three strand layers and a heavier load, so that it cracks under
// the frequent combination; one point load stands close to the right support.
inline TInput PretensionedCrackingInput() {
    TInput input;
    SetDefaults(input);
    input.Mode = true;
    input.TendonCount = 3;
    input.Tendons[0] = TTendon{5, 60, 0};
    input.Tendons[1] = TTendon{5, 110, 0};
    input.Tendons[2] = TTendon{4, 160, 0};
    input.Sig0 = 1200;
    input.QK = 30;
    input.LoadCount = 2;
    input.Loads[0] = TPointLoad{9.5, 60, 40};
    input.Loads[1] = TPointLoad{27.6, 45.5, 30.25};
    return input;
}

inline TBeam PretensionedCrackingBeam() {
    return Calculated(PretensionedCrackingInput());
}

} // namespace velmora
