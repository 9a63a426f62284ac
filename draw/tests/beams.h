// Calculated beams the figure tests draw.
#pragma once

#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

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

// A beam of either method drawn from the ranges engineers use: section, span, loads, up to six
// point loads anywhere on the span, up to eight tendons, with or without reinforcement. Inputs
// that the calculation rejects are drawn again.
inline TBeam RandomValidBeam(std::mt19937_64& random, bool pretensioned) {
    const auto pick = [&random](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(random);
    };
    const auto count = [&random](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    };
    for (;;) {
        TInput in;
        SetDefaults(in);
        in.Mode = pretensioned;
        in.H = std::round(pick(500, 2400) / 10) * 10;
        in.Hf = std::round(pick(60, 300) / 10) * 10;
        in.Hv = std::round(pick(0, 200) / 10) * 10;
        in.Bw = std::round(pick(120, 500) / 10) * 10;
        in.Bv = std::round(pick(0, 200) / 10) * 10;
        in.Bf = in.Bw + 2 * in.Bv + std::round(pick(0, 2400) / 10) * 10;
        in.L = std::round(pick(6, 45) * 4) / 4;
        in.A = std::round(pick(0, 0.6) * 20) / 20;
        in.DG = std::round(pick(0, 25));
        in.QK = std::round(pick(0, 40));
        in.Fck = 5 * count(5, 18);
        in.Expo = count(0, 2);
        in.Sig0 = std::round(pick(1000, 1450));
        in.As1 = std::round(pick(0, 3000) / 10) * 10;
        in.As2 = std::round(pick(0, 2000) / 10) * 10;
        in.LoadCount = count(0, MaxPointLoads);
        for (int j = 0; j < in.LoadCount; ++j) {
            in.Loads[j] = TPointLoad{std::round(pick(0, in.L) * 20) / 20, std::round(pick(0, 400)),
                                     std::round(pick(0, 400) * 2) / 2};
        }
        in.TendonCount = count(1, MaxTendons);
        for (int k = 0; k < in.TendonCount; ++k) {
            const double y = std::round(pick(40, std::max(60.0, in.H / 3)));
            in.Tendons[k] = TTendon{count(1, 19), y, std::round(pick(y, in.H - 60))};
        }
        TBeam beam{in, {}};
        try {
            Calculate(beam.Input, beam.Results);
        } catch (const TCalcError&) {
            continue;
        }
        if (beam.Results.Error.empty()) {
            return beam;
        }
    }
}

// Beams crowded on purpose, each with the name the layout tests report it by.
struct TCrowdedBeam {
    std::string Name;
    TBeam Beam;
};

inline std::vector<TCrowdedBeam> CrowdedBeams() {
    std::vector<TCrowdedBeam> beams;
    {
        // Five point loads, two of them close to the left support.
        TInput in;
        SetDefaults(in);
        in.LoadCount = 5;
        in.Loads[0] = TPointLoad{0.3, 95.5, 45.5};
        in.Loads[1] = TPointLoad{0.9, 60, 120};
        in.Loads[2] = TPointLoad{7, 80, 40};
        in.Loads[3] = TPointLoad{14, 150, 75};
        in.Loads[4] = TPointLoad{14.8, 30, 20};
        beams.push_back({"pet sila", Calculated(in)});
    }
    {
        // Four cables, their ducts close together at midspan.
        TInput in;
        SetDefaults(in);
        in.TendonCount = 4;
        in.Tendons[0] = TTendon{7, 100, 300};
        in.Tendons[1] = TTendon{7, 180, 600};
        in.Tendons[2] = TTendon{6, 260, 900};
        in.Tendons[3] = TTendon{5, 340, 1200};
        beams.push_back({"četiri kabela", Calculated(in)});
    }
    {
        // Five strand layers 40 mm apart.
        TInput in = PretensionedCrackingInput();
        in.TendonCount = 5;
        in.Tendons[0] = TTendon{6, 50, 0};
        in.Tendons[1] = TTendon{6, 90, 0};
        in.Tendons[2] = TTendon{5, 130, 0};
        in.Tendons[3] = TTendon{4, 170, 0};
        in.Tendons[4] = TTendon{3, 210, 0};
        beams.push_back({"pet slojeva", Calculated(in)});
    }
    return beams;
}

} // namespace velmora
