// Tendon profile, resultant and the net and ideal sections.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace velmora {
namespace {

// Checks the tendon geometry and the section properties built on it against hand-worked numbers.
// Beams are run up to stage 6, the net and ideal sections, which builds on the materials, gross
// section and tendon resultant of the stages before it. The profile test calls TendonY directly
// with x in mm; the others read station arrays, where 0 and 40 are the bearings and 20 is midspan.
TResults Sections(const TInput& input) {
    return StagesThrough(input, 6);
}

TEST(TendonY, ParabolaOverTheMemberLength) {
    const TInput input = ExampleBeam();
    // Station 0 lies 250 mm from the member end.
    EXPECT_NEAR(TendonY(input, 1, 0), 450 - 340.0 * 4 * 250 * 28250 / (28500.0 * 28500), 1e-9);
    EXPECT_NEAR(TendonY(input, 1, 0), 438.2, 0.05);
    EXPECT_NEAR(TendonY(input, 2, 0), 1020.8, 0.05);
    EXPECT_NEAR(TendonY(input, 1, 14000), 110, 1e-9);
    EXPECT_NEAR(TendonY(input, 2, 14000), 210, 1e-9);
    EXPECT_NEAR(TendonY(input, 1, -250), 450, 1e-9); // the member end, not the bearing
    EXPECT_NEAR(TendonY(input, 2, 5000), TendonY(input, 2, 23000), 1e-9);

    TInput pre = input;
    pre.Mode = true;
    // Pretensioned layers are straight, so the height is YMid itself at the bearing as well, and
    // YEnd has no effect.
    EXPECT_EQ(TendonY(pre, 1, 0), 110);
    EXPECT_EQ(TendonY(pre, 2, 9100), 210);
}

TEST(CalcTendonLayout, ExampleBeam) {
    const TResults r = Sections(ExampleBeam());
    EXPECT_EQ(r.Ap, 2100);
    EXPECT_EQ(r.NTendons, 2);
    // Both rows have 7 strands, so the resultant is their plain mean: (110 + 210) / 2 = 160.
    EXPECT_NEAR(r.Yp[20], 160, 1e-9);
    EXPECT_NEAR(r.Slope[20], 0, 1e-15);
    EXPECT_NEAR(r.Yp[0], (TendonY(ExampleBeam(), 1, 0) + TendonY(ExampleBeam(), 2, 0)) / 2, 1e-9);
    EXPECT_NEAR(r.Dp[0], 1600 - r.Yp[0], 1e-9);
    EXPECT_NEAR(r.Ecc[20], 1440 - r.Yc, 1e-9);
    // The sagging cables rise towards the left end: dy/ds < 0 there.
    EXPECT_NEAR(r.Slope[0], -590.0 * 4 * 28000 / (28500.0 * 28500), 1e-12);
    // Exact equality: mirrored stations must round alike, not merely agree within a tolerance.
    EXPECT_EQ(r.Slope[40], -r.Slope[0]);
}

TEST(CalcTendonLayout, SlopeIsTheDerivativeOfTheResultant) {
    TInput input = ExampleBeam();
    input.TendonCount = 3;
    // YMid above YEnd curves this cable the opposite way, and its 3 strands make the weights
    // 7:7:3, so an unweighted mean would fail.
    input.Tendons[2] = TTendon{3, 700, 300};
    const TResults r = Sections(input);
    const double h = 1e-3;
    for (int i : {0, 7, 20, 33}) {
        auto resultant = [&](double x) {
            return (7 * TendonY(input, 1, x) + 7 * TendonY(input, 2, x) +
                    3 * TendonY(input, 3, x)) /
                   17;
        };
        // A central difference is exact for a parabola apart from rounding. At station 0 the left
        // point is x = -0.001 mm, still on the member, which starts at -250.
        const double numeric = (resultant(r.X[i] + h) - resultant(r.X[i] - h)) / (2 * h);
        EXPECT_NEAR(r.Slope[i], numeric, 1e-7) << i;
    }
}

TEST(CalcTendonLayout, RowsWithoutStrandsAreIgnoredEverywhere) {
    TInput input = ExampleBeam();
    input.TendonCount = 4;
    // Zero strands cannot shift a weighted mean, but counting the row would still raise NTendons
    // and deduct a duct.
    input.Tendons[2] = TTendon{0, 5000, -300};
    input.Tendons[3] = TTendon{-4, 700, 800};
    const TResults withEmpty = Sections(input);
    const TResults plain = Sections(ExampleBeam());
    EXPECT_EQ(withEmpty.NTendons, 2);
    EXPECT_EQ(DifferentFields(withEmpty, plain), std::vector<std::string>{});
}

TEST(CalcNetIdealSections, PostTensionedDeductsTheDucts) {
    const TResults r = Sections(ExampleBeam());
    const double duct = std::numbers::pi * 75 * 75 / 4;
    for (int i : {0, 10, 20}) {
        EXPECT_NEAR(r.An[i], 616000 - 2 * duct, 1e-6) << i;
        // The ducts are already out of An, so the tendons enter with the full αp; the bars
        // displace concrete still counted in An, hence αs − 1.
        EXPECT_NEAR(r.Ai[i], r.An[i] + 2100 * r.AlphaP + (r.AlphaS - 1) * (628 + 402), 1e-6);
    }
    EXPECT_NEAR(r.An[0], 607164.2706617787, 1e-6);
    EXPECT_NEAR(r.Ai[20], 623098.0500376811, 1e-6);
    EXPECT_NEAR(r.Ii[20], 161378568214.1667, 1);
    EXPECT_NEAR(r.AlphaP, 195000 / r.Ecm, 1e-14);
    EXPECT_NEAR(r.AlphaPT0, 195000 / r.EcmT0, 1e-14);
    EXPECT_NEAR(r.AlphaS, 200000 / r.Ecm, 1e-14);
    // Holes below the centroid lift the net centroid; the steel pulls the ideal one down.
    EXPECT_LT(r.Yn[20], r.Yc);
    EXPECT_GT(r.Yi[20], r.Yn[20]);
    EXPECT_LT(r.In[20], r.Ic);
}

TEST(CalcNetIdealSections, PretensionedKeepsTheGrossSection) {
    TInput input = ExampleBeam();
    input.Mode = true;
    const TResults r = Sections(input);
    const TSectionSums gross = IntegrateLayers(r, 0, 1600);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(r.Yp[i], 160);
        EXPECT_EQ(r.Slope[i], 0);
        EXPECT_EQ(r.An[i], gross.A);
        EXPECT_DOUBLE_EQ(r.In[i], r.Ic);
    }
    // Steel displaces concrete: (αp − 1) per strand area.
    const double steel = (r.AlphaP - 1) * 2100 + (r.AlphaS - 1) * 1030;
    EXPECT_NEAR(r.Ai[20], 616000 + steel, 1e-6);
    // First moment of the added steel about the top fibre: heights 110 and 210 become depths 1490
    // and 1390, with 1050 mm² per layer.
    const double s =
        (r.AlphaP - 1) * 1050 * (1490 + 1390) + (r.AlphaS - 1) * (628 * 1550 + 402 * 50);
    EXPECT_NEAR(r.Yi[20], (616000 * r.Yc + s) / (616000 + steel), 1e-9);
}

TEST(CalcNetIdealSections, NoReinforcementAddsNothing) {
    TInput input = ExampleBeam();
    input.As1 = 0;
    input.As2 = 0;
    const TResults r = Sections(input);
    for (int i : {0, 20}) {
        // With both bar areas zero the αs term vanishes and only the tendon term is left.
        EXPECT_NEAR(r.Ai[i], r.An[i] + 2100 * r.AlphaP, 1e-6);
    }
}

} // namespace
} // namespace velmora
