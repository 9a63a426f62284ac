// Shear: the governing station, the prestress share of the shear force, the web width and strut
// factor of VRd,max, the two forms of VRd,c and the web-flange shear.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

TEST(CalcShearTest, StationsWithinDOfASupportNeverGovern) {
    for (const TInput& in : {ExampleBeam(), CrackingBeam(), PretensionedCrackingBeam()}) {
        const TResults r = Calculated(in);
        const TShearState& s = r.Shear;
        EXPECT_GE(r.X[s.I], s.D);
        EXPECT_LE(r.X[s.I], r.Lmm - s.D);
        // The governing state is the station's own, and the table rows come from it.
        const TShearState again = ShearAtStation(in, r, s.I);
        EXPECT_EQ(again.VRdC, s.VRdC);
        EXPECT_EQ(again.VEd, s.VEd);
        EXPECT_DOUBLE_EQ(r.VEd0, std::fabs(r.VEd[0]));
        EXPECT_DOUBLE_EQ(r.VRdMax0, ShearAtStation(in, r, 0).VRdMax);
        for (int i = 0; i < StationCount; ++i) {
            const TShearState t = ShearAtStation(in, r, i);
            EXPECT_EQ(r.VEdRed[i], t.VEd);
            EXPECT_EQ(r.VRdC[i], t.VRdC);
            EXPECT_EQ(r.VRdS[i], t.VRdS);
            EXPECT_EQ(r.VRdMax[i], t.VRdMax);
        }
    }
}

TEST(ShearAtStationTest, OnlyACableRisingTowardsTheNearerSupportRelievesTheShear) {
    TInput in = ExampleBeam(); // the cables sag: they rise towards both supports
    TResults r = Calculated(in);
    for (const int i : {0, 5, 35, 40}) {
        const TShearState s = ShearAtStation(in, r, i);
        EXPECT_NEAR(s.Vp, std::fabs(r.Slope[i]) * r.PmInfEff[i], 1e-9) << i;
        EXPECT_GT(s.Vp, 0) << i;
        EXPECT_DOUBLE_EQ(s.VEd, std::max(std::fabs(r.VEd[i]) - s.Vp, 0.0));
    }
    EXPECT_EQ(ShearAtStation(in, r, MidStation).Vp, 0);

    // Cables that fall towards the supports add to the shear force, which is not relied on.
    in.Tendons[0] = TTendon{7, 1000, 300};
    in.Tendons[1] = TTendon{7, 1100, 400};
    r = Calculated(in);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(ShearAtStation(in, r, i).Vp, 0) << i;
    }

    // Straight strands have no vertical component.
    in = ExampleBeam();
    in.Mode = true;
    r = Calculated(in);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(ShearAtStation(in, r, i).Vp, 0) << i;
    }
}

// A pretensioned rectangular web, b = 200 mm, h = 600 mm, at half the transmission length: the
// station lies 500 mm from the member end and lpt2 = 1000 mm, so αl = lx / lpt2 = 0.5. The final
// force Pm∞ = 1080 kN acts at the centroid, no moment, fctd = 1.5 MPa.
// By hand, EN 1992-1-1 (6.4) with σcp of the whole final force:
//   σcp = 1 080 000 / (200 · 600) = 9.0 MPa
//   I · b / S at the centroid = (b h³ / 12) · b / (b h² / 8) = 2/3 · b · h = 80 000 mm²
//   VRd,c = 80 000 · √(1.5² + 0.5 · 9.0 · 1.5) = 80 000 · √(2.25 + 6.75) = 80 000 · 3 = 240.0 kN.
// The record carries the transferred force PmInfEff = 0.5 · 1080 = 540 kN (σ = 4.5 MPa), which is
// αl · σcp already; reducing it by αl once more would give 80 000 · √(2.25 + 0.5 · 4.5 · 1.5)
// = 189.7 kN.
TEST(ShearAtStationTest, PretensionedWebWithinTheTransmissionLengthCountsAlphaLOnce) {
    TInput in = ExampleBeam();
    in.Mode = true;
    in.H = 600;
    in.Hf = 100;
    in.Bf = 200;
    in.Bw = 200;
    in.Hv = 0;
    in.Bv = 0;
    in.A = 0.1;
    TResults r;
    r.LayerCount = 2;
    r.Layers[0] = TLayer{0, 100, 200, 200};
    r.Layers[1] = TLayer{100, 600, 200, 200};
    r.Lmm = 8000;
    r.Yc = 300;
    r.Ic = 200 * 600.0 * 600 * 600 / 12;
    r.Fctd = 1.5;
    r.Fcd = 30;
    r.Fyd = 435;
    r.Ap = 1000;
    r.Lpt2 = 1000;
    r.Lbpd = 2000;
    const int i = 1;
    r.X[i] = 400; // 100 + 400 = 500 mm from the member end
    r.Dp[i] = r.Yn[i] = r.Yi[i] = 300;
    r.An[i] = 200 * 600;
    r.In[i] = r.Ii[i] = r.Ic;
    r.PmInf[i] = 1080e3;
    r.KTrInf[i] = 0.5;
    r.PmInfEff[i] = r.PmInf[i] * r.KTrInf[i];
    r.VEd[i] = 100e3;

    const TShearState s = ShearAtStation(in, r, i);
    ASSERT_TRUE(s.Uncracked);
    EXPECT_EQ(s.AlphaL, 1.0);
    EXPECT_DOUBLE_EQ(s.Y, 300);
    EXPECT_DOUBLE_EQ(s.SigCpY, 4.5);
    EXPECT_NEAR(s.VRdC, 240.0e3, 1e-6);
}

TEST(ShearAtStationTest, WideDuctsReduceTheNominalWebWidth) {
    struct TCase {
        bool Pretensioned;
        double DuctD, BwNom;
    };
    const TCase cases[] = {
        {false, 30, 240}, {false, 31, 240 - 15.5}, {false, 75, 240 - 37.5}, {true, 75, 240}};
    for (const TCase& c : cases) {
        TInput in = ExampleBeam();
        in.Mode = c.Pretensioned;
        in.DuctD = c.DuctD;
        const TResults r = Calculated(in);
        const TShearState s = ShearAtStation(in, r, 10);
        EXPECT_DOUBLE_EQ(s.BwNom, c.BwNom) << c.DuctD;
        EXPECT_NEAR(s.VRdMax, s.AlphaCw * c.BwNom * s.Z * s.Nu1 * r.Fcd / (in.CotT + 1 / in.CotT),
                    1e-6 * s.VRdMax);
    }
}

TEST(ShearAtStationTest, StrutFactorFollowsTheMeanPrestress) {
    const TInput in = ExampleBeam();
    TResults r = Calculated(in);
    struct TCase {
        double Ratio, AlphaCw;
    };
    const TCase cases[] = {{-0.1, 1.0}, {0.0, 1.0},  {0.2, 1.2}, {0.25, 1.25},
                           {0.4, 1.25}, {0.5, 1.25}, {0.8, 0.5}, {1.2, 0.0}};
    for (const TCase& c : cases) {
        r.PmInfEff[10] = c.Ratio * r.Fcd * r.An[10];
        EXPECT_NEAR(ShearAtStation(in, r, 10).AlphaCw, c.AlphaCw, 1e-12) << c.Ratio;
    }
}

TEST(ShearAtStationTest, CrackedStationsUseTheFlexuralShearResistance) {
    const TInput in = CrackingBeam();
    const TResults r = Calculated(in);
    int cracked = 0;
    int uncracked = 0;
    for (int i = 0; i < StationCount; ++i) {
        const TShearState s = ShearAtStation(in, r, i);
        EXPECT_EQ(s.Uncracked, s.SigBotEd <= r.Fctd);
        // The search over the web always leaves a level inside the section.
        EXPECT_GE(s.Y, in.Hf);
        EXPECT_LE(s.Y, in.H);
        EXPECT_GT(s.Sy, 1);
        EXPECT_EQ(s.Iy, r.Ic);
        if (s.Uncracked) {
            ++uncracked;
            // (6.4) at the governing level
            const double v =
                s.Iy * s.By / s.Sy * std::sqrt(r.Fctd * r.Fctd + s.AlphaL * s.SigCpY * r.Fctd);
            EXPECT_NEAR(s.VRdC, v, 1e-9 * v);
        } else {
            ++cracked;
            EXPECT_EQ(s.VRdC, std::max(s.VRdC62, s.VRdCMin));
        }
    }
    EXPECT_GT(cracked, 0);
    EXPECT_GT(uncracked, 0);
}

TEST(ShearAtStationTest, TheWeakestLevelOfTheWebGoverns) {
    const TInput in = ExampleBeam();
    const TResults r = Calculated(in);
    const int i = 3;
    const TShearState s = ShearAtStation(in, r, i);
    ASSERT_TRUE(s.Uncracked);
    // No level of the web between the flange and the bottom has a smaller (6.4) resistance.
    for (int j = 0; j <= 20; ++j) {
        const double y = in.Hf + (in.H - in.Hf) * j / 20;
        double b = WidthAt(in, r, y);
        b = std::min(b, in.Bw + 2 * in.Bv);
        if (std::fabs(b - in.Bw) < 1e-6) {
            b = s.BwNom;
        }
        const TSectionSums part = IntegrateLayers(r, 0, y);
        const double sy = part.A * r.Yc - part.S;
        if (sy <= 1) {
            continue;
        }
        const double sig = -StressAt(r, i, y, r.PmInfEff[i], r.MEd[i], 0);
        const double v = r.Ic * b / sy * std::sqrt(std::max(r.Fctd * r.Fctd + sig * r.Fctd, 0.0));
        EXPECT_GE(v, s.VRdC * (1 - 1e-12)) << y;
    }
}

TEST(CalcShearTest, NoFlangeOutstandCarriesNoWebFlangeShear) {
    TInput in = ExampleBeam();
    in.Bf = in.Bw;
    in.Bv = 0;
    const TResults r = Calculated(in);
    EXPECT_DOUBLE_EQ(r.Beff, in.Bw);
    EXPECT_EQ(r.DFd, 0);
    EXPECT_EQ(r.VEdF, 0);
    EXPECT_EQ(r.AsfReq, 0);
}

TEST(CalcShearTest, WebFlangeShearOverAQuarterSpan) {
    const TInput in = ExampleBeam();
    const TResults r = Calculated(in);
    EXPECT_DOUBLE_EQ(r.Dx, 7000);
    // Uniform load: the largest increment over ten stations starts at the support.
    EXPECT_DOUBLE_EQ(r.DMEd, std::fabs(r.MEd[10] - r.MEd[0]));
    const double zf = r.Dp[r.ICrit] - r.Lambda * r.Uls.X / 2;
    EXPECT_NEAR(r.DFd, r.DMEd / zf * (1600.0 - 240) / (2 * 1600), 1e-6);
    EXPECT_GT(r.VEdF, r.VLimF); // the example needs flange reinforcement
    EXPECT_NEAR(r.AsfReq, r.VEdF * in.Hf * 1000 / (r.Fyd * in.CotTf), 1e-9);
    EXPECT_DOUBLE_EQ(r.AsProv, in.As1 + r.Ap);
    EXPECT_NEAR(r.AsMin, std::max(0.26 * r.Fctm / in.Fyk, 0.0013) * in.Bw * r.Shear.D, 1e-9);
}

} // namespace
} // namespace velmora
