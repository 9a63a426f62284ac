// Bending resistance by strain compatibility: the steel law, the bond limit of pretensioned
// strands, the neutral axis at failure and the governing station.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(SteelStressTest, IsLinearUpToTheDesignStrengthInBothDirections) {
    struct TCase {
        double Eps, Expected;
    };
    const TCase cases[] = {{0.001, 200}, {-0.001, -200}, {0.0025, 434},
                           {0.01, 434},  {-0.01, -434},  {0, 0}};
    for (const TCase& c : cases) {
        EXPECT_DOUBLE_EQ(SteelStress(c.Eps, 200000, 434), c.Expected) << c.Eps;
    }
}

// The example beam fails with the stress block in the flange, both cables and As1 yielding and
// As2 elastic: the neutral axis then solves a quadratic, independent of the bisection.
TEST(CalcBendingTest, ExampleBeamMatchesTheClosedFormOfTheFlangeBlock) {
    const TInput in = ExampleBeam();
    const TResults r = Calculated(in);
    ASSERT_EQ(r.IUls, MidStation);
    const TUlsState& s = r.Uls;
    ASSERT_TRUE(s.Ok);
    ASSERT_DOUBLE_EQ(s.SigP[0], r.Fpd);
    ASSERT_DOUBLE_EQ(s.SigP[1], r.Fpd);
    ASSERT_DOUBLE_EQ(s.SigS1, r.Fyd);

    const double a = r.Eta * r.Fcd * r.Beff * r.Lambda;
    const double k = in.As2 * in.Es * r.EpsCu3;
    const double tension = r.Ap * r.Fpd + in.As1 * r.Fyd;
    const double b = k - tension;
    const double x = (-b + std::sqrt(b * b + 4 * a * k * in.YAs2)) / (2 * a);
    ASSERT_LT(r.Lambda * x, in.Hf);
    const double fs2 = k * (x - in.YAs2) / x;
    ASSERT_LT(fs2 / in.As2, r.Fyd);

    EXPECT_NEAR(s.X, x, 1e-9 * x);
    EXPECT_NEAR(r.Xu[MidStation], x, 1e-9 * x);
    double mrd = in.As1 * r.Fyd * (in.H - in.YAs1) - fs2 * in.YAs2 - a * x * r.Lambda * x / 2;
    for (int row = 0; row < 2; ++row) {
        mrd += in.Tendons[row].Strands * in.ApS * r.Fpd * (in.H - TendonY(in, row + 1, r.X[20]));
    }
    EXPECT_NEAR(s.MRd, mrd, 1e-9 * mrd);
    EXPECT_DOUBLE_EQ(r.MRd[MidStation], s.MRd);
    EXPECT_NEAR(s.Fc, a * x, 1e-9 * a * x);
    EXPECT_NEAR(s.Zc, r.Lambda * x / 2, 1e-9 * x);
}

TEST(CalcBendingTest, EveryStationEndsInEquilibrium) {
    for (const TInput& in : {ExampleBeam(), PretensionedCrackingBeam()}) {
        const TResults r = Calculated(in);
        for (int i = 0; i < StationCount; ++i) {
            const TUlsState s = UlsAtStation(in, r, i);
            EXPECT_NEAR(ResidualForce(in, r, i, s.X, BondLimit(in, r, i), nullptr), 0, 1e-6 * s.Fc)
                << i;
            EXPECT_DOUBLE_EQ(r.MRd[i], s.MRd);
            EXPECT_DOUBLE_EQ(r.Xu[i], s.X);
        }
    }
}

TEST(CalcBendingTest, WithoutReinforcementOnlyConcreteAndTendonsTakePart) {
    TInput in = ExampleBeam();
    in.As1 = 0;
    in.As2 = 0;
    const TResults r = Calculated(in);
    const TUlsState& s = r.Uls;
    EXPECT_EQ(s.Fs1, 0);
    EXPECT_EQ(s.Fs2, 0);
    EXPECT_NEAR(s.Fc, s.Fp[0] + s.Fp[1], 1e-6 * s.Fc);
    EXPECT_GT(s.MRd, 0);
    EXPECT_LT(s.MRd, Calculated(ExampleBeam()).Uls.MRd);
}

TEST(BondLimitTest, GrowsOverTheAnchorageLengthOfAPretensionedBeam) {
    TInput in = ExampleBeam();
    in.Mode = true;
    const TResults r = Calculated(in);
    ASSERT_GT(r.Lpt2, 250.0);
    ASSERT_GT(r.Lbpd, r.Lpt2);
    const double sigPmInf = r.PmInf[MidStation] / r.Ap;
    // Station 0 lies a = 250 mm from the member end, inside the transmission length.
    EXPECT_NEAR(BondLimit(in, r, 0), sigPmInf * 250 / r.Lpt2, 1e-9);
    EXPECT_NEAR(BondLimit(in, r, 40), sigPmInf * 250 / r.Lpt2, 1e-9);
    double previous = 0;
    for (int i = 0; i <= MidStation; ++i) {
        const double s = 250 + r.X[i];
        const double limit = BondLimit(in, r, i);
        if (s < r.Lpt2) {
            EXPECT_LT(limit, sigPmInf);
        } else if (s < r.Lbpd) {
            EXPECT_GE(limit, sigPmInf);
            EXPECT_LT(limit, r.Fpd);
        } else {
            EXPECT_EQ(limit, 1e9);
        }
        EXPECT_GE(limit, previous);
        previous = limit;
    }
    // The end station develops only part of the strand stress: small resistance.
    EXPECT_LT(r.MRd[0], 0.5 * r.MRd[MidStation]);
    for (int k = 0; k < 2; ++k) {
        EXPECT_LE(UlsAtStation(in, r, 0).SigP[k], BondLimit(in, r, 0) + 1e-9);
    }

    in.Mode = false;
    EXPECT_EQ(BondLimit(in, Calculated(in), 0), 1e9);
}

TEST(CalcBendingTest, StationsNextToTheSupportsNeverGovern) {
    // Near a pretensioned end the strands are not yet anchored; a load at station 1 makes its
    // utilisation the largest of the beam.
    TInput in = ExampleBeam();
    in.Mode = true;
    in.LoadCount = 1;
    in.Loads[0] = TPointLoad{0.7, 500, 0};
    in.GammaCon = 0;
    in.DG = 0;
    in.QK = 0;
    const TResults r = Calculated(in);
    const double u1 = r.MEd[1] / r.MRd[1];
    int best = 2;
    for (int i = 2; i <= 38; ++i) {
        if (r.MEd[i] / r.MRd[i] > r.MEd[best] / r.MRd[best]) {
            best = i;
        }
    }
    ASSERT_GT(u1, r.MEd[best] / r.MRd[best]);
    EXPECT_EQ(r.IUls, best);
    EXPECT_DOUBLE_EQ(r.Uls.MRd, r.MRd[best]);
}

TEST(CalcBendingTest, TooMuchSteelLeavesTheStateAtThreeTimesTheHeight) {
    // A very weak concrete cannot balance the tendons even when the whole section is in
    // compression: no neutral axis exists.
    TInput in = ExampleBeam();
    in.AlfaCC = 0.05;
    in.As1 = 0;
    in.As2 = 0;
    const TResults r = Calculated(in);
    EXPECT_FALSE(r.Uls.Ok);
    EXPECT_NEAR(r.Uls.X, 3 * in.H, 1e-6);
}

} // namespace
} // namespace velmora
