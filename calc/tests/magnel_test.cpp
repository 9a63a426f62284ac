// The Magnel diagram at the critical section: its four lines, the geometric limit, where the
// present design stands, and its JSON.
#include "uCalc.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <nlohmann/json.hpp>
#include <random>

namespace velmora {
namespace {

TResults Calculated(const TInput& input) {
    TResults results;
    Calculate(input, results);
    EXPECT_EQ(results.Error, "");
    return results;
}

TInput Example() {
    TInput input;
    SetDefaults(input);
    return input;
}

const TCheck& Row(const TResults& results, const std::string& title) {
    for (int k = 0; k < results.CheckCount; ++k) {
        if (results.Checks[k].Title == title) {
            return results.Checks[k];
        }
    }
    throw std::logic_error(title);
}

void ExpectRelative(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-12 * std::fabs(expected)) << what;
}

// The example at midspan (station 20): worked by hand from the record's An, Yn, In, Yi, Ii,
// Mg1, Mk, Mf, Pm0Eff, PmInfEff and Dp there, fctm(t0), fck(t0), fctm, k6 = 0.6, fck = 45,
// rsup = 1.1, rinf = 0.9, h = 1600 and the 75 mm duct. With kn(y) = (y − yn)/In,
// ki(y) = (y − yi)/Ii, η = Pm∞/Pm0 and the sign s of the limit (+1 tension, −1 compression):
// A = s·(Mg1·kn + ΔM·ki) − limit, B0 = s·r·η/An, B1 = s·r·η·kn.
TEST(MagnelDiagram, GivesTheExampleBeamsLinesAsWorkedByHand) {
    const TInput input = Example();
    const TMagnel m = MagnelDiagram(input, Calculated(input));
    EXPECT_EQ(m.I, 20);
    EXPECT_EQ(m.XM, 14.0);
    ExpectRelative(m.E, 921.5825552286143, "e = 1440 − 518.417");
    ExpectRelative(m.U, 3.556719271336956e-07, "1 / 2811.58 kN");
    ExpectRelative(m.EMax, 994.0825552286142, "1600 − 518.417 − 37.5 − 50");
    const struct {
        const char* Name;
        double A, B0, B1;
    } lines[] = {
        // transfer, top: σ ≤ fctm(t0) = 3.494 MPa
        {"T1", -8.758766888055874, 1.8117008084172261e-06, -3.837517071326157e-09},
        // transfer, bottom: −σ ≤ 0.6 · fck(t0) = 24.47 MPa
        {"T2", -35.45637657176393, -1.8117008084172261e-06, -8.006272862921737e-09},
        // characteristic, top: −σ ≤ 0.6 · 45
        {"S1", -17.157263451618913, -1.315028976707413e-06, 2.785474358656406e-09},
        // frequent, bottom: σ ≤ fctm = 3.795 MPa
        {"S2", 13.119962026461957, 1.315028976707413e-06, 5.811379429347608e-09},
    };
    for (int k = 0; k < 4; ++k) {
        const TMagnelLimit& limit = m.Limits[k];
        EXPECT_EQ(limit.Name, lines[k].Name);
        ExpectRelative(limit.A, lines[k].A, limit.Name + " A");
        ExpectRelative(limit.B0, lines[k].B0, limit.Name + " B0");
        ExpectRelative(limit.B1, lines[k].B1, limit.Name + " B1");
        EXPECT_TRUE(limit.Ok) << limit.Name;
    }
    EXPECT_TRUE(m.Inside);
}

// Away from the present design too, each line is its stress limit divided by the force: for
// any eccentricity and force, A·u − B0 − B1·e = (s·σ − limit) / P0 with σ from StressAt.
TEST(MagnelDiagram, EachLineIsItsStressLimitDividedByTheForce) {
    const TInput input = Example();
    const TResults results = Calculated(input);
    const TMagnel m = MagnelDiagram(input, results);
    const int i = m.I;
    const double share = results.PmInfEff[i] / results.Pm0Eff[i];
    const struct {
        double Y, Sign, Limit, Factor, Share, DM;
    } stress[] = {
        {0, 1, results.FctmT0, input.RSup, 1, 0},
        {input.H, -1, input.K6 * results.FckT0, input.RSup, 1, 0},
        {0, -1, 0.6 * input.Fck, input.RInf, share, results.Mk[i] - results.Mg1[i]},
        {input.H, 1, results.Fctm, input.RInf, share, results.Mf[i] - results.Mg1[i]},
    };
    std::mt19937_64 random(5);
    std::uniform_real_distribution<double> eccentricity(-400, 1000);
    std::uniform_real_distribution<double> force(0.5e6, 6e6);
    for (int n = 0; n < 50; ++n) {
        const double e = eccentricity(random);
        const double p0 = force(random);
        TResults moved = results;
        moved.Dp[i] = results.Yn[i] + e;
        for (int k = 0; k < 4; ++k) {
            const auto& s = stress[k];
            const double sigma =
                StressAt(moved, i, s.Y, s.Factor * s.Share * p0, results.Mg1[i], s.DM);
            const double expected = (s.Sign * sigma - s.Limit) / p0;
            const TMagnelLimit& line = m.Limits[k];
            EXPECT_NEAR(line.A / p0 - line.B0 - line.B1 * e, expected,
                        1e-9 * std::fabs(s.Limit / p0))
                << line.Name << " e = " << e << " P0 = " << p0;
        }
    }
}

// Eleven strands a cable instead of seven: at transfer the bottom fibre is compressed beyond
// k6·fck(t0). The point leaves the region across T2 alone, and the checks table fails the same
// limit (compression at transfer) while it passes the others the diagram keeps.
TEST(MagnelDiagram, APointOutsideBreaksTheLimitTheChecksTableFails) {
    TInput input = Example();
    input.Tendons[0].Strands = 11;
    input.Tendons[1].Strands = 11;
    const TResults results = Calculated(input);
    const TMagnel m = MagnelDiagram(input, results);
    EXPECT_FALSE(m.Inside);
    EXPECT_LE(m.E, m.EMax);
    EXPECT_TRUE(m.Limits[0].Ok);  // T1
    EXPECT_FALSE(m.Limits[1].Ok); // T2
    EXPECT_TRUE(m.Limits[2].Ok);  // S1
    EXPECT_TRUE(m.Limits[3].Ok);  // S2
    // On the wrong side of its line, and on the right side of the others.
    EXPECT_GT(m.Limits[1].A * m.U, m.Limits[1].B0 + m.Limits[1].B1 * m.E);
    EXPECT_FALSE(Row(results, "Tlak u betonu pri unosu sile").Ok);
    EXPECT_TRUE(Row(results, "Vlak u betonu pri unosu sile").Ok);
    EXPECT_TRUE(Row(results, "Tlak u betonu, karakteristična kombinacija").Ok);
}

// Cables 40 mm above the bottom edge: every stress limit is kept, but a 75 mm duct there lies
// lower than the 50 mm of cover under half the duct allow, so the point stands beyond e,max.
TEST(MagnelDiagram, AnEccentricityBeyondItsLimitAloneIsOutside) {
    TInput input = Example();
    input.Tendons[0] = TTendon{5, 40, 450};
    input.Tendons[1] = TTendon{5, 40, 1050};
    const TMagnel m = MagnelDiagram(input, Calculated(input));
    for (const TMagnelLimit& limit : m.Limits) {
        EXPECT_TRUE(limit.Ok) << limit.Name;
    }
    EXPECT_GT(m.E, m.EMax);
    EXPECT_FALSE(m.Inside);
    // Pretensioned, the strand's diameter takes the duct's place.
    input.Mode = true;
    const TResults pre = Calculated(input);
    EXPECT_DOUBLE_EQ(MagnelDiagram(input, pre).EMax,
                     input.H - pre.Yn[pre.ICrit] - input.DiaS / 2 - 50);
}

TEST(MagnelToJson, WritesTheShapeAndNumbersThatReadBackToTheSameBits) {
    const TInput input = Example();
    const TMagnel m = MagnelDiagram(input, Calculated(input));
    const std::string text = MagnelToJson(m);
    EXPECT_EQ(text.rfind("{\"i\":20,\"x_m\":14.0,\"e\":", 0), 0u) << text;
    const nlohmann::ordered_json json = nlohmann::ordered_json::parse(text);
    std::vector<std::string> keys;
    for (const auto& item : json.items()) {
        keys.push_back(item.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"i", "x_m", "e", "u", "emax", "inside", "limits"}));
    const auto same = [](double read, double written) {
        return std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(written);
    };
    EXPECT_EQ(json["i"].get<int>(), m.I);
    EXPECT_TRUE(same(json["x_m"].get<double>(), m.XM));
    EXPECT_TRUE(same(json["e"].get<double>(), m.E));
    EXPECT_TRUE(same(json["u"].get<double>(), m.U));
    EXPECT_TRUE(same(json["emax"].get<double>(), m.EMax));
    EXPECT_EQ(json["inside"].get<bool>(), m.Inside);
    ASSERT_EQ(json["limits"].size(), 4u);
    for (int k = 0; k < 4; ++k) {
        const auto& line = json["limits"][k];
        EXPECT_EQ(line.size(), 4u);
        EXPECT_EQ(line["name"].get<std::string>(), m.Limits[k].Name);
        EXPECT_TRUE(same(line["A"].get<double>(), m.Limits[k].A)) << k;
        EXPECT_TRUE(same(line["B0"].get<double>(), m.Limits[k].B0)) << k;
        EXPECT_TRUE(same(line["B1"].get<double>(), m.Limits[k].B1)) << k;
    }
}

// Without prestress at the section there is no point to mark: u is infinite, written as null,
// and the lines and the verdict still come out.
TEST(MagnelDiagram, WithoutPrestressMarksNoPoint) {
    const TInput input = Example();
    TResults results = Calculated(input);
    results.Pm0Eff[results.ICrit] = 0;
    results.PmInfEff[results.ICrit] = 0;
    const TMagnel m = MagnelDiagram(input, results);
    EXPECT_TRUE(std::isinf(m.U));
    EXPECT_NE(MagnelToJson(m).find("\"u\":null"), std::string::npos);
    for (const TMagnelLimit& limit : m.Limits) {
        EXPECT_TRUE(std::isfinite(limit.A) && std::isfinite(limit.B0) && std::isfinite(limit.B1))
            << limit.Name;
    }
    EXPECT_FALSE(m.Limits[3].Ok); // the frequent load alone cracks the bottom
    EXPECT_FALSE(m.Inside);
}

} // namespace
} // namespace velmora
