// Crack width: the cracked prestressed section, the governing station and the bond and spacing
// factors of each reinforcement case.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace velmora {
namespace {

// Checks that the stresses of a cracked-section solution balance the decompression force and
// the moment, integrating the concrete stress over thin strips of the actual widths.
void ExpectBalanced(const TInput& in, const TResults& r, int i, double ec, double m,
                    const TCrackedSection& cs) {
    const double x = cs.X;
    const double top = std::min(x, in.H);
    const int strips = 200000;
    double force = 0;
    double moment = 0; // about the tendon level
    for (int k = 0; k < strips; ++k) {
        const double y = (k + 0.5) * top / strips;
        const double dF = cs.SigC * (x - y) / x * WidthAt(in, r, y) * top / strips;
        force += dF;
        moment += dF * (r.Dp[i] - y);
    }
    const double alphaS = in.Es / ec;
    const double fs2 = in.As2 * alphaS * cs.SigC * (x - in.YAs2) / x;
    const double fs1 = in.As1 * cs.SigS;
    const double dp = r.Ap * cs.DSigP;
    EXPECT_NEAR(force + fs2 - fs1 - dp, cs.Nd, 1e-5 * cs.Nd) << i;
    EXPECT_NEAR(moment + fs2 * (r.Dp[i] - in.YAs2) - fs1 * (r.Dp[i] - (in.H - in.YAs1)), m,
                1e-5 * std::fabs(m))
        << i;
}

TEST(CrackedSectionTest, StressesBalanceTheDecompressionForceAndTheMoment) {
    TInput bars = CrackingBeam();
    TInput noBars = CrackingBeam();
    noBars.As1 = 0;
    noBars.As2 = 0;
    for (const TInput& in : {bars, noBars, PretensionedCrackingBeam()}) {
        const TResults r = Calculated(in);
        int found = 0;
        for (const int i : {5, 12, 20, 27}) {
            const double p = in.RInf * r.PmInfEff[i];
            const TCrackedSection cs = CrackedSection(in, r, i, r.Ecm, p, r.Mf[i]);
            if (r.SigBot[2][1][i] <= r.Fctm) {
                continue;
            }
            ASSERT_TRUE(cs.Found) << i;
            ++found;
            const double en = r.Dp[i] - r.Yn[i];
            const double alphaP = in.Ep / r.Ecm;
            EXPECT_NEAR(cs.Nd, p + alphaP * r.Ap * (p / r.An[i] + p * en * en / r.In[i]),
                        1e-9 * cs.Nd);
            EXPECT_GT(cs.X, 0);
            EXPECT_LT(cs.X, r.Dp[i]);
            ExpectBalanced(in, r, i, r.Ecm, r.Mf[i], cs);
        }
        EXPECT_GE(found, 2);
    }
}

TEST(CalcCrackWidthTest, AnUncrackedBeamHasNoCrackWidth) {
    const TResults r = Calculated(ExampleBeam());
    ASSERT_LE(r.SigFMax, r.Fctm);
    EXPECT_FALSE(r.Crack.Cracked);
    EXPECT_EQ(r.Crack.Wk, 0);
    EXPECT_EQ(r.Crack.K1, 0.8);
    EXPECT_EQ(r.Crack.XII, 0);
    // The station of the largest bottom stress, the first of equal ones.
    int first = 0;
    for (int i = 0; i < StationCount; ++i) {
        if (r.SigBot[2][1][i] > r.SigBot[2][1][first]) {
            first = i;
        }
    }
    EXPECT_EQ(r.Crack.I, first);
    EXPECT_EQ(r.SigFMax, r.SigBot[2][1][first]);
}

TEST(CalcCrackWidthTest, TheWidestCrackGovernsAndEqualWidthsKeepTheFirst) {
    const TInput in = CrackingBeam();
    const TResults whole = Calculated(in);
    ASSERT_TRUE(whole.Crack.Cracked);

    // The width of each cracked station on its own: all other stations kept below fctm.
    std::vector<std::pair<int, double>> widths;
    for (int i = 0; i < StationCount; ++i) {
        if (whole.SigBot[2][1][i] <= whole.Fctm) {
            continue;
        }
        TResults alone = whole;
        for (int j = 0; j < StationCount; ++j) {
            if (j != i) {
                alone.SigBot[2][1][j] = 0;
            }
        }
        CalcCrackWidth(in, alone);
        ASSERT_TRUE(alone.Crack.Cracked);
        EXPECT_EQ(alone.Crack.I, i);
        widths.emplace_back(i, alone.Crack.Wk);
    }
    ASSERT_GE(widths.size(), 3u);
    auto widest = widths.front();
    for (const auto& w : widths) {
        if (w.second > widest.second) {
            widest = w;
        }
    }
    EXPECT_EQ(whole.Crack.I, widest.first);
    EXPECT_EQ(whole.Crack.Wk, widest.second);
    EXPECT_NEAR(whole.Crack.Wk, whole.Crack.SrMax * whole.Crack.EpsDiff, 1e-15);
    EXPECT_EQ(whole.Crack.M, whole.Mf[widest.first]);
    EXPECT_EQ(whole.Crack.P, in.RInf * whole.PmInfEff[widest.first]);

    // A symmetric twin of equal width further right does not displace the first.
    TResults twin = whole;
    const int i = widest.first;
    for (int j = 0; j < StationCount; ++j) {
        twin.SigBot[2][1][j] = (j == i || j == i + 1) ? whole.SigBot[2][1][i] : 0;
    }
    twin.Mf[i + 1] = twin.Mf[i];
    twin.PmInfEff[i + 1] = twin.PmInfEff[i];
    twin.Dp[i + 1] = twin.Dp[i];
    twin.Yn[i + 1] = twin.Yn[i];
    twin.An[i + 1] = twin.An[i];
    twin.In[i + 1] = twin.In[i];
    twin.Yp[i + 1] = twin.Yp[i];
    twin.X[i + 1] = twin.X[i]; // same tendon heights
    CalcCrackWidth(in, twin);
    EXPECT_EQ(twin.Crack.I, i);
}

TEST(CalcCrackWidthTest, BondAndSpacingFactorsFollowTheReinforcement) {
    struct TCase {
        const char* Name;
        TInput Input;
        double Xi;   // bond ratio of the tendons
        double PhiP; // equivalent tendon diameter
    };
    TInput fck70 = CrackingBeam();
    fck70.Fck = 70;
    TInput noBars = CrackingBeam();
    noBars.As1 = 0;
    const TCase cases[] = {
        {"post-tensioned", CrackingBeam(), 0.5, 1.6 * std::sqrt(2100.0 / 2)},
        {"fck 70", fck70, 0.25, 1.6 * std::sqrt(2100.0 / 2)},
        {"no As1", noBars, 0.5, 1.6 * std::sqrt(2100.0 / 2)},
        {"pretensioned", PretensionedCrackingBeam(), 0.6, 1.75 * 15.7 / 3},
    };
    for (const TCase& c : cases) {
        const TInput& in = c.Input;
        const TResults r = Calculated(in);
        const TCrackState& s = r.Crack;
        ASSERT_TRUE(s.Cracked) << c.Name;
        ASSERT_LT(s.Wk, 9.99) << c.Name;
        const bool bars = in.As1 > 0;
        const double phi = bars ? in.DiaAs1 : c.PhiP;
        EXPECT_NEAR(s.Xi1, bars ? std::sqrt(c.Xi * phi / c.PhiP) : std::sqrt(c.Xi), 1e-12)
            << c.Name;
        EXPECT_EQ(s.K1, bars ? 0.8 : 1.6) << c.Name;
        EXPECT_NEAR(s.SrMax, 3.4 * in.Cover + s.K1 * 0.5 * 0.425 * phi / s.RhoPEff, 1e-9 * s.SrMax)
            << c.Name;
        const double hc =
            std::min(std::min(in.H / 2, (in.H - s.XII) / 3), 2.5 * (bars ? in.YAs1 : r.Yp[s.I]));
        EXPECT_DOUBLE_EQ(s.HcEf, hc) << c.Name;
        EXPECT_DOUBLE_EQ(s.AcEff, hc * in.Bw) << c.Name;
        // The steel stress is that of As1 when there is As1, else the tendon's increase.
        const double sig = bars ? s.SigS : s.DSigP;
        const double alphaE = in.Es / r.Ecm;
        const double eps = std::max(
            (sig - 0.4 * r.Fctm / s.RhoPEff * (1 + alphaE * s.RhoPEff)) / in.Es, 0.6 * sig / in.Es);
        EXPECT_NEAR(s.EpsDiff, eps, 1e-12) << c.Name;
        EXPECT_GE(s.EpsDiff, 0.6 * sig / in.Es * (1 - 1e-12)) << c.Name;
    }
}

TEST(CalcCrackWidthTest, TendonsAboveTheEffectiveZoneWithoutBarsGiveNoWidth) {
    TInput in = CrackingBeam();
    in.As1 = 0;
    in.Tendons[0] = TTendon{7, 600, 900};
    in.Tendons[1] = TTendon{7, 700, 1000};
    const TResults r = Calculated(in);
    ASSERT_TRUE(r.Crack.Cracked);
    EXPECT_EQ(r.Crack.RhoPEff, 0);
    EXPECT_EQ(r.Crack.Wk, 9.99);
    // Here the depth of the cracked zone limits the effective height.
    EXPECT_DOUBLE_EQ(r.Crack.HcEf, (in.H - r.Crack.XII) / 3);
    EXPECT_LT(r.Crack.HcEf, 600);
    // Every cracked station gives 9.99, so the first of them is kept.
    int first = 0;
    while (r.SigBot[2][1][first] <= r.Fctm) {
        ++first;
    }
    EXPECT_EQ(r.Crack.I, first);
}

} // namespace
} // namespace velmora
