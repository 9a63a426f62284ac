// Internal forces at the stations and their combinations.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Checks the moments and shears at the 41 stations against closed formulas for a simply supported
// beam, and the effect of single point loads by themselves. Loads runs the stages up to the
// fourth, CalcLoads, so later stages play no part in these results. Lengths are in mm and forces
// in N, so a line load in kN/m can be used directly as N/mm.
TResults Loads(const TInput& input) {
    return StagesThrough(input, 4);
}

TEST(CalcLoads, ExampleBeam) {
    const TResults r = Loads(ExampleBeam());
    EXPECT_DOUBLE_EQ(r.G1, 15.4);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_DOUBLE_EQ(r.X[i], 700.0 * i);
    }
    // (1.35 · 23.4 + 1.5 · 6) · 28000² / 8
    EXPECT_NEAR(r.MEd[20], 3977.82e6, 1e-3);
    EXPECT_NEAR(r.Mg1[20], 15.4 * 28000.0 * 28000.0 / 8, 1e-3);
    EXPECT_NEAR(r.MG[20], 23.4 * 28000.0 * 28000.0 / 8, 1e-3);
    EXPECT_NEAR(r.Mk[20], 29.4 * 28000.0 * 28000.0 / 8, 1e-3);
    EXPECT_NEAR(r.Mf[20], (23.4 + 0.2 * 6) * 28000.0 * 28000.0 / 8, 1e-3);
    EXPECT_NEAR(r.Mqp[20], r.MG[20], 1e-3); // ψ2 = 0
    // 1.35 · 23.4 + 1.5 · 6 = 40.59 N/mm, times half the span.
    EXPECT_NEAR(r.VEd[0], 40.59 * 14000, 1e-6);
    EXPECT_EQ(r.ICrit, 20);
    EXPECT_LT(r.MEd[19], r.MEd[20]);
    EXPECT_LT(r.MEd[21], r.MEd[20]);
    EXPECT_EQ(r.VEd[0], -r.VEd[40]);
    EXPECT_EQ(r.VG[20], 0);
    EXPECT_EQ(r.MEd[0], 0);
}

TEST(CalcLoads, FirstOfEqualMaximaIsCritical) {
    TInput input = ExampleBeam();
    // Removes the self weight, so that no load is left. With all moments equal the index stays at
    // 0: a later station must be strictly larger to take over.
    input.GammaCon = 0;
    input.DG = 0;
    input.QK = 0; // every moment is zero
    EXPECT_EQ(Loads(input).ICrit, 0);

    // Two equal point loads symmetric about midspan make a flat top from station 10 to 30.
    input.LoadCount = 2;
    input.Loads[0] = TPointLoad{7, 100, 0};
    input.Loads[1] = TPointLoad{21, 100, 0};
    const TResults r = Loads(input);
    // Between the loads the moment is constant at 1.35 · 100 kN · 7 m = 945 kNm. Rounding may lift
    // any station of this flat part slightly, so the index is only bounded, and the loops check
    // that it is the first maximum.
    EXPECT_NEAR(r.MEd[10], r.MEd[20], 1e-3);
    EXPECT_LE(r.ICrit, 20);
    EXPECT_GE(r.ICrit, 10);
    for (int i = 0; i < r.ICrit; ++i) {
        EXPECT_LT(r.MEd[i], r.MEd[r.ICrit]) << i;
    }
    for (int i = r.ICrit + 1; i < StationCount; ++i) {
        EXPECT_LE(r.MEd[i], r.MEd[r.ICrit]) << i;
    }
}

TEST(PointLoadEffects, ShearAtTheLoadIsTheValueJustRightOfIt) {
    TInput input = ExampleBeam();
    input.LoadCount = 1;
    input.Loads[0] = TPointLoad{7, 100, 40};
    const double L = 28000;
    const double F = 100000;
    // The left reaction is 75 kN, so the shear falls from 75 kN just before the load to −25 kN at
    // it.
    const double R = F * 21000 / 28000;
    const TPointLoadEffect at = PointLoadEffects(input, false, L, 7000);
    EXPECT_DOUBLE_EQ(at.V, R - F);
    EXPECT_DOUBLE_EQ(at.M, R * 7000);
    const TPointLoadEffect before = PointLoadEffects(input, false, L, 6999);
    EXPECT_DOUBLE_EQ(before.V, R);
    // The flag selects Qk instead of Gk: 40 kN gives a reaction of 10 kN at the far support, times
    // 14 m.
    const TPointLoadEffect variable = PointLoadEffects(input, true, L, 14000);
    EXPECT_DOUBLE_EQ(variable.M, 40000.0 * 7000 / 28000 * 14000);

    const TResults r = Loads(input);
    EXPECT_NEAR(r.VG[10], 23.4 * (14000 - 7000) + R - F, 1e-9);
    EXPECT_NEAR(r.VQ[10], 6 * 7000 + 40000.0 * 0.75 - 40000, 1e-9);
    // The point load enters the combinations but not the self weight.
    EXPECT_NEAR(r.Mg1[10], 15.4 * 7000 * 21000 / 2, 1e-6);
    EXPECT_NEAR(r.MG[10], 23.4 * 7000 * 21000 / 2 + R * 7000, 1e-3);
}

TEST(PointLoadEffects, LoadAwayFromAStation) {
    TInput input = ExampleBeam();
    input.LoadCount = 1;
    input.Loads[0] = TPointLoad{10, 100, 0};
    const TPointLoadEffect e = PointLoadEffects(input, false, 28000, 14000);
    EXPECT_NEAR(e.M, 500e6, 1e-3); // R·x − F·(x − a) = 900e6 − 400e6
    // 64.3 kN of reaction less the 100 kN already passed.
    EXPECT_NEAR(e.V, 100000.0 * 18 / 28 - 100000, 1e-9);
}

TEST(PointLoadEffects, LoadOnTheSupportAddsNothing) {
    TInput input = ExampleBeam();
    input.LoadCount = 1;
    // The reaction equals the load, so both effects must cancel to exactly zero, even at the
    // support itself.
    input.Loads[0] = TPointLoad{0, 100, 100};
    for (double x : {0.0, 700.0, 14000.0, 28000.0}) {
        const TPointLoadEffect e = PointLoadEffects(input, false, 28000, x);
        EXPECT_EQ(e.M, 0) << x;
        EXPECT_EQ(e.V, 0) << x;
    }
    TInput plain = ExampleBeam();
    EXPECT_EQ(DifferentFields(Loads(input), Loads(plain)), std::vector<std::string>{});
}

TEST(PointLoadEffects, OnlyLoadsWithinTheCountAct) {
    TInput input = ExampleBeam();
    // LoadCount stays 0, so this filled row must have no effect.
    input.Loads[0] = TPointLoad{7, 100, 100};
    const TPointLoadEffect e = PointLoadEffects(input, false, 28000, 14000);
    EXPECT_EQ(e.M, 0);
    EXPECT_EQ(e.V, 0);
}

} // namespace
} // namespace velmora
