// The station of the largest value on a symmetric beam: the mirrored stations x and L − x differ
// only by rounding, and every choice takes the left one (the first), whatever the last digits
// say.
#include "stage_helpers.h"
#include "station_choice.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

TEST(StationChoice, ALaterValueTakesOverOnlyWhenLargerBeyondRounding) {
    struct TCase {
        double Best;
        double Value;
        bool Replaces;
    };
    const double ulp = std::numeric_limits<double>::epsilon();
    const TCase cases[] = {
        {1.0, 1.0 + 4 * ulp, false},   // a few ulps: rounding
        {1.0, 1.0 + 2e-12, true},      // beyond the relative margin
        {4e9, 4e9 + 1e-3, false},      // the margin is relative to the size
        {-2.0, -2.0 + 8 * ulp, false}, // negative values too
        {-2.0, -1.99, true},
        {0.0, 1e-300, true}, // nothing to round against
        {0.0, 0.0, false},   // equal values keep the first
        {-1e9, -5.0, true},  // the start value of a search
        {1.0, std::nan(""), false},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(ExceedsBest(c.Value, c.Best), c.Replaces) << c.Value << " vs " << c.Best;
    }
}

// One choice of a station: its name, the station chosen and, where the record holds it, the
// value compared at a station.
struct TChoice {
    const char* Name;
    std::function<int(const TResults&)> Chosen;
    std::function<double(const TInput&, const TResults&, int)> Value; // may be empty
};

double ShearUtilisation(const TInput& in, const TResults& r, int i) {
    const TShearState s = ShearAtStation(in, r, i);
    return s.VEd / std::max(s.VEd > s.VRdC ? s.VRdS : s.VRdC, 1.0);
}

const std::vector<TChoice>& Choices() {
    static const std::vector<TChoice> choices = {
        {"ICrit", [](const TResults& r) { return r.ICrit; },
         [](const TInput&, const TResults& r, int i) { return r.MEd[i]; }},
        {"IUls", [](const TResults& r) { return r.IUls; },
         [](const TInput&, const TResults& r, int i) {
             return r.MEd[i] / std::max(1.0, r.MRd[i]);
         }},
        {"Shear.I", [](const TResults& r) { return r.Shear.I; }, ShearUtilisation},
        // The largest frequent bottom stress, or the widest crack once the beam cracks.
        {"Crack.I", [](const TResults& r) { return r.Crack.I; },
         [](const TInput&, const TResults& r, int i) {
             return r.Crack.Cracked ? std::nan("") : r.SigBot[2][1][i];
         }},
        {"IDefl", [](const TResults& r) { return r.IDefl; },
         [](const TInput&, const TResults& r, int i) { return std::fabs(r.WInf[i]); }},
        {"IDec", [](const TResults& r) { return r.IDec; }, nullptr},
    };
    return choices;
}

// Symmetric beams (post-tensioned from both ends, point loads in mirrored pairs) in which the
// stations named in Flipping used to come out right of midspan: their mirrored values differ in
// the last digits only.
struct TBeamCase {
    const char* Name;
    const char* Json; // patches the example beam
    std::vector<std::string> Flipping;
};

const TBeamCase BeamCases[] = {
    {"four point loads, deep web",
     R"({"Bf":2155,"Hf":123,"Bw":220,"H":2185,"Hv":46,"Bv":30,"L":15.76,"DG":0.2,"QK":16,
         "Loads":[{"A":2.61,"Gk":57,"Qk":64},{"A":13.15,"Gk":57,"Qk":64},
                  {"A":5.95,"Gk":88,"Qk":21},{"A":9.81,"Gk":88,"Qk":21}],
         "Fck":58,"Expo":1,"Tendons":[{"Strands":3,"YMid":100,"YEnd":1340},
                                      {"Strands":17,"YMid":180,"YEnd":1709}],
         "Ends":true,"As1":0})",
     {"IUls", "Crack.I", "IDec"}},
    {"one cable, loads near midspan",
     R"({"Bf":1207,"Hf":233,"Bw":268,"H":1528,"Hv":13,"Bv":5,"L":23.94,"DG":0.9,"QK":11.9,
         "Loads":[{"A":6.14,"Gk":16,"Qk":76},{"A":17.8,"Gk":16,"Qk":76},
                  {"A":11.81,"Gk":67,"Qk":21},{"A":12.13,"Gk":67,"Qk":21}],
         "Psi2":0.3,"Fck":33,"Expo":1,"Tendons":[{"Strands":14,"YMid":100,"YEnd":113}],
         "Ends":true,"As1":0})",
     {"Shear.I", "IDefl"}},
    {"cracked under the frequent load",
     R"({"Bf":1265,"Hf":180,"Bw":274,"H":1443,"Hv":138,"Bv":71,"L":31.57,"DG":14.8,"QK":0.4,
         "Fck":57,"Expo":2,"Tendons":[{"Strands":7,"YMid":100,"YEnd":506},
                                      {"Strands":8,"YMid":180,"YEnd":906}],
         "Ends":true,"As1":1586})",
     {"Crack.I"}},
};

TEST(StationChoice, ASymmetricBeamPicksTheLeftOfTwoMirroredStations) {
    for (const TBeamCase& c : BeamCases) {
        TInput in;
        SetDefaults(in);
        InputFromJson(c.Json, in);
        TResults r;
        Calculate(in, r);
        ASSERT_EQ(r.Error, "") << c.Name;
        for (const TChoice& choice : Choices()) {
            const int i = choice.Chosen(r);
            EXPECT_LE(i, MidStation) << c.Name << ": " << choice.Name;
            const bool flipping =
                std::find(c.Flipping.begin(), c.Flipping.end(), choice.Name) != c.Flipping.end();
            if (!flipping || !choice.Value) {
                continue;
            }
            // The premise of the case: the mirror's value differs, but only by rounding.
            const double value = choice.Value(in, r, i);
            const double mirror = choice.Value(in, r, StationCount - 1 - i);
            if (std::isnan(value)) {
                continue; // the widest crack: not held per station
            }
            EXPECT_NE(mirror, value) << c.Name << ": " << choice.Name;
            EXPECT_LE(std::fabs(mirror - value), 1e-12 * std::fabs(value))
                << c.Name << ": " << choice.Name;
        }
    }
}

// Two equal point loads on a weightless beam: the moment is the same from one load to the other,
// up to rounding, and the critical station is the first of that stretch.
TEST(StationChoice, EqualMomentsBetweenTwoLoadsGiveTheFirstStation) {
    TInput in;
    SetDefaults(in);
    in.GammaCon = 0;
    in.DG = 0;
    in.QK = 0;
    in.LoadCount = 2;
    in.Loads[0] = TPointLoad{4.5, 100, 50};  // between stations 6 and 7
    in.Loads[1] = TPointLoad{23.5, 100, 50}; // between stations 33 and 34
    TResults r;
    CalcSection(in, r);
    CalcLoads(in, r);
    bool roundingDiffers = false;
    for (int i = 8; i <= 33; ++i) {
        EXPECT_NEAR(r.MEd[i], r.MEd[7], 1e-12 * r.MEd[7]) << i;
        roundingDiffers = roundingDiffers || r.MEd[i] != r.MEd[7];
    }
    EXPECT_TRUE(roundingDiffers); // otherwise the case shows nothing
    EXPECT_EQ(r.ICrit, 7);
}

} // namespace
} // namespace velmora
