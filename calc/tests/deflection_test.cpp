// Deflection by the unit-load method, the cracked long-term curvature and the cracking moment.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>

namespace velmora {
namespace {

// A prismatic beam without prestress or reinforcement under a uniform self weight q.
struct TPlainBeam {
    TInput Input;
    TResults Results;
};

TPlainBeam PlainBeam(double q, double e, double phi) {
    TPlainBeam b;
    TInput& in = b.Input;
    TResults& r = b.Results;
    in.H = 1000;
    in.Es = 200000;
    in.RSup = 1.1;
    r.Lmm = 20000;
    r.Ecm = e;
    r.EcmT0 = e;
    r.Phi = phi;
    r.Fctm = 1e9; // never cracks
    r.Yc = 500;
    r.Ic = 1e11;
    r.ICrit = MidStation;
    for (int i = 0; i < StationCount; ++i) {
        const double x = i * r.Lmm / 40;
        r.X[i] = x;
        r.Mg1[i] = q * x * (r.Lmm - x) / 2;
        r.Mqp[i] = r.Mg1[i];
        r.An[i] = 4e5;
        r.Yn[i] = 500;
        r.In[i] = 1e11;
        r.Yi[i] = 500;
        r.Ii[i] = 1e11;
        r.Dp[i] = 800;
        r.Ecc[i] = 300;
    }
    return b;
}

TEST(CalcDeflectionTest, UniformLoadMatchesTheClosedForm) {
    TPlainBeam b = PlainBeam(10, 30000, 1.0);
    CalcDeflection(b.Input, b.Results);
    const TResults& r = b.Results;
    const double exact = 5 * 10 * std::pow(20000.0, 4) / (384 * 30000 * 1e11);
    EXPECT_NEAR(r.W0[MidStation], exact, 1e-3 * exact);
    // Creep doubles the quasi-permanent deflection with phi = 1.
    EXPECT_DOUBLE_EQ(r.EcEff, 15000);
    EXPECT_NEAR(r.WInf[MidStation], 2 * r.W0[MidStation], 1e-9 * exact);
    EXPECT_EQ(r.IDefl, MidStation);
    EXPECT_EQ(r.KappaCs, 0); // no reinforcement
}

TEST(CalcDeflectionTest, ConstantPrestressGivesTheExactCamber) {
    TPlainBeam b = PlainBeam(0, 30000, 0.0);
    for (int i = 0; i < StationCount; ++i) {
        b.Results.Pm0Eff[i] = 2e6;
        b.Results.PmInfEff[i] = 2e6;
    }
    CalcDeflection(b.Input, b.Results);
    const TResults& r = b.Results;
    // The trapezoidal rule is exact for a constant curvature: w = -P e L^2 / (8 E I).
    const double camber = -2e6 * 300 * 20000.0 * 20000.0 / (8 * 30000 * 1e11);
    EXPECT_NEAR(r.W0[MidStation], camber, 1e-12 * std::fabs(camber));
    EXPECT_NEAR(r.WInf[MidStation], camber, 1e-12 * std::fabs(camber));
    EXPECT_EQ(r.EcEff, r.Ecm); // phi = 0
}

TEST(CalcDeflectionTest, DeflectionsVanishAtTheSupports) {
    for (const TInput& in : {ExampleBeam(), CrackingBeam(), PretensionedCrackingBeam()}) {
        const TResults r = Calculated(in);
        for (const int i : {0, StationCount - 1}) {
            EXPECT_NEAR(r.W0[i], 0, 1e-9);
            EXPECT_NEAR(r.WInf[i], 0, 1e-9);
        }
        EXPECT_GE(std::fabs(r.WInf[r.IDefl]), std::fabs(r.WInf[MidStation]));
    }
}

TEST(CalcDeflectionTest, ASymmetricBeamDeflectsSymmetrically) {
    TInput both = ExampleBeam();
    both.Ends = true;
    TInput pre = PretensionedCrackingBeam();
    pre.LoadCount = 0; // its point loads are not symmetric
    for (const TInput& in : {both, pre}) {
        const TResults r = Calculated(in);
        for (int j = 0; j < StationCount; ++j) {
            EXPECT_NEAR(r.W0[j], r.W0[40 - j], 1e-9 * std::fabs(r.W0[MidStation]));
            EXPECT_NEAR(r.WInf[j], r.WInf[40 - j], 1e-9 * std::fabs(r.WInf[MidStation]));
        }
        EXPECT_EQ(r.IDefl, MidStation);
    }
    // The example's strong prestress lifts the beam at transfer.
    EXPECT_LT(Calculated(both).W0[MidStation], 0);
}

TEST(CalcDeflectionTest, CrackingUnderTheQuasiPermanentLoadIncreasesTheDeflection) {
    for (const TInput& in : {CrackingBeam(), PretensionedCrackingBeam()}) {
        const TResults cracked = Calculated(in);
        int crackedStations = 0;
        for (int i = 0; i < StationCount; ++i) {
            const double sigma = StressAt(cracked, i, in.H, cracked.PmInfEff[i], cracked.Mg1[i],
                                          cracked.Mqp[i] - cracked.Mg1[i]);
            crackedStations += sigma > cracked.Fctm ? 1 : 0;
        }
        ASSERT_GT(crackedStations, 5);
        // The same record with a tensile strength that nothing reaches stays uncracked.
        TResults uncracked = cracked;
        uncracked.Fctm = 1e9;
        CalcDeflection(in, uncracked);
        EXPECT_GT(cracked.WInf[MidStation], uncracked.WInf[MidStation]);
        EXPECT_EQ(cracked.W0[MidStation], uncracked.W0[MidStation]);
    }
}

// Prestress alone cracks the bottom fibre at the supports, where the quasi-permanent moment is
// 0: the distribution coefficient must not divide by that moment.
TEST(CalcDeflectionTest, SupportCrackedByPrestressAloneKeepsItsUncrackedCurvature) {
    TInput in = ExampleBeam();
    in.A = 0;
    in.Sig0 = 1400;
    in.Tendons[0].YEnd = 1550;
    in.Tendons[1].YEnd = 1550;
    TResults r;
    ASSERT_NO_THROW(Calculate(in, r));
    ASSERT_EQ(r.Error, "");
    for (const int i : {0, StationCount - 1}) {
        ASSERT_EQ(r.Mqp[i], 0);
        const double sigma = StressAt(r, i, in.H, r.PmInfEff[i], r.Mg1[i], r.Mqp[i] - r.Mg1[i]);
        ASSERT_GT(sigma, r.Fctm) << i;
        ASSERT_TRUE(CrackedSection(in, r, i, r.EcEff, r.PmInfEff[i], r.Mqp[i]).Found) << i;
    }
    for (int j = 0; j < StationCount; ++j) {
        EXPECT_TRUE(std::isfinite(r.W0[j]) && std::isfinite(r.WInf[j])) << j;
    }
    EXPECT_EQ(r.WInf[0], 0);
    EXPECT_GT(r.CheckCount, 0);
    // IEEE arithmetic would hide a division by the zero moment (its infinity is clipped away),
    // so look for the flag it raises.
    std::feclearexcept(FE_ALL_EXCEPT);
    CalcDeflection(in, r);
    EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
}

TEST(CalcDeflectionTest, CrackingMomentBringsTheBottomFibreToFctm) {
    for (const TInput& in : {ExampleBeam(), PretensionedCrackingBeam()}) {
        const TResults r = Calculated(in);
        const int c = r.ICrit;
        const double sigma = StressAt(r, c, in.H, in.RSup * r.PmInfEff[c], r.Mcr, 0);
        EXPECT_NEAR(sigma, r.Fctm, 1e-9);
    }
}

TEST(CalcDeflectionTest, ShrinkageCurvesTowardsTheReinforcement) {
    const TInput in = ExampleBeam();
    const TResults r = Calculated(in);
    const double s = in.As1 * (in.H - in.YAs1 - r.Yc) - in.As2 * (r.Yc - in.YAs2);
    ASSERT_GT(s, 0);
    EXPECT_NEAR(r.KappaCs, r.DEpsCs * (in.Es / r.EcEff) * s / r.Ic, 1e-20);
    EXPECT_GT(r.KappaCs, 0);
    EXPECT_DOUBLE_EQ(r.EcEff, r.Ecm / (1 + r.Phi));
}

} // namespace
} // namespace velmora
