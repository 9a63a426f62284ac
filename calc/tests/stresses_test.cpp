// Service stresses: the elastic stress formula and the four load stages with both prestress
// factors.
#include "design_runs.h"
#include "tendon_level.h"
#include "uCalc.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// One station with a net and an ideal section of different centroids.
TResults OneStation() {
    TResults r;
    r.An[0] = 4.0e5;
    r.Yn[0] = 600;
    r.In[0] = 1.0e11;
    r.Dp[0] = 1300;
    r.Yi[0] = 650;
    r.Ii[0] = 1.2e11;
    return r;
}

// The stress at the tendon resultant that the losses and the creep check use is the fibre stress
// there, with the sign turned: en = 1300 - 600 = 700 mm, so
// 2e6/4e5 + 2e6 * 700² / 1e11 - 1e9 * 700 / 1e11 = 5 + 9.8 - 7 = 7.8 MPa of compression.
TEST(StressAtTest, ConcreteStressAtTheTendonIsTheFibreStressThere) {
    TResults r = OneStation();
    r.Mg1[0] = 1.0e9;
    EXPECT_NEAR(ConcreteStressAtTendon(r, 0, 2.0e6), 7.8, 1e-12);
    for (const double p : {0.0, 1.0e6, 3.5e6}) {
        EXPECT_NEAR(ConcreteStressAtTendon(r, 0, p), -StressAt(r, 0, r.Dp[0], p, r.Mg1[0], 0),
                    1e-12)
            << p;
    }
}

TEST(StressAtTest, SelfWeightAloneBendsTheNetSection) {
    const TResults r = OneStation();
    const double m = 2.0e9;
    EXPECT_DOUBLE_EQ(StressAt(r, 0, 0, 0, m, 0), -m * 600 / 1.0e11);
    EXPECT_DOUBLE_EQ(StressAt(r, 0, 1600, 0, m, 0), m * 1000 / 1.0e11);
    EXPECT_NEAR(StressAt(r, 0, 600, 0, m, 0), 0, 1e-12); // net centroid
}

TEST(StressAtTest, LaterLoadsBendTheIdealSection) {
    const TResults r = OneStation();
    EXPECT_NEAR(StressAt(r, 0, 650, 0, 0, 3.0e9), 0, 1e-12); // ideal centroid
    EXPECT_DOUBLE_EQ(StressAt(r, 0, 1600, 0, 0, 3.0e9), 3.0e9 * 950 / 1.2e11);
}

TEST(StressAtTest, PrestressThroughTheNetCentroidIsUniform) {
    TResults r = OneStation();
    r.Dp[0] = r.Yn[0];
    for (const double y : {0.0, 300.0, 1600.0}) {
        EXPECT_DOUBLE_EQ(StressAt(r, 0, y, 2.0e6, 0, 0), -2.0e6 / 4.0e5);
    }
    // Below the centroid the tendon compresses the bottom and lifts the top.
    r.Dp[0] = 1300;
    EXPECT_LT(StressAt(r, 0, 1600, 2.0e6, 0, 0), -5.0);
    EXPECT_GT(StressAt(r, 0, 0, 2.0e6, 0, 0), -5.0);
}

TEST(CalcStressesTest, FactorsDifferOnlyInThePrestress) {
    for (const bool pretensioned : {false, true}) {
        TInput input = ExampleBeam();
        input.Mode = pretensioned;
        const TResults r = Calculated(input);
        const double dr = input.RSup - input.RInf;
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i < StationCount; ++i) {
                const double p = c == 0 ? r.Pm0Eff[i] : r.PmInfEff[i];
                EXPECT_NEAR(r.SigTop[c][0][i] - r.SigTop[c][1][i], StressAt(r, i, 0, dr * p, 0, 0),
                            1e-9);
                EXPECT_NEAR(r.SigBot[c][0][i] - r.SigBot[c][1][i],
                            StressAt(r, i, input.H, dr * p, 0, 0), 1e-9);
            }
        }
    }
}

TEST(CalcStressesTest, CombinationsDifferByTheirLoadOnTheIdealSection) {
    TInput input = ExampleBeam();
    input.Psi2 = 0.1;
    const TResults r = Calculated(input);
    const double h = input.H;
    for (int i = 0; i < StationCount; ++i) {
        for (int f = 0; f < 2; ++f) {
            // characteristic and frequent against quasi-permanent
            EXPECT_NEAR(r.SigBot[1][f][i] - r.SigBot[3][f][i],
                        StressAt(r, i, h, 0, 0, r.Mk[i] - r.Mqp[i]), 1e-9);
            EXPECT_NEAR(r.SigTop[2][f][i] - r.SigTop[3][f][i],
                        StressAt(r, i, 0, 0, 0, r.Mf[i] - r.Mqp[i]), 1e-9);
        }
        // At transfer only the self weight acts, with the force after transfer.
        const double p = input.RSup * r.Pm0Eff[i];
        EXPECT_DOUBLE_EQ(r.SigBot[0][0][i], StressAt(r, i, h, p, r.Mg1[i], 0));
    }
    // The supports carry no moment: the prestress alone.
    for (const int i : {0, StationCount - 1}) {
        const double p = input.RInf * r.PmInfEff[i];
        EXPECT_NEAR(r.SigBot[3][1][i], StressAt(r, i, h, p, 0, 0), 1e-9);
    }
}

TEST(CalcStressesTest, TransferStressIsReducedNearAPretensionedEnd) {
    TInput input = ExampleBeam();
    input.Mode = true;
    const TResults r = Calculated(input);
    ASSERT_LT(r.KTr0[0], 1.0);
    // Less prestress at the end station: less compression at the bottom than at full force.
    const double full = StressAt(r, 0, input.H, input.RSup * r.Pm0[0], r.Mg1[0], 0);
    EXPECT_GT(r.SigBot[0][0][0], full);
}

} // namespace
} // namespace velmora
