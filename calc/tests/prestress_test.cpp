// Prestressing force, immediate and time-dependent losses, transmission length.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

// Checks how the prestressing force falls from the jack to the end of life, for post-tensioned and
// pretensioned beams. Prestress validates an input and runs stages 1 to 7 on a new record. Its
// station arrays then follow the force: PMu after friction, P after draw-in or bed losses, Pm0
// after elastic shortening and PmInf after creep, shrinkage and relaxation. Pm0Eff and PmInfEff
// add the build-up near the ends of a pretensioned beam. Expected values are stored numbers or
// relations between these arrays, and the last test runs Calculate twice on one record to look for
// leftovers.
TInput Pretensioned() {
    TInput input = ExampleBeam();
    input.Mode = true;
    return input;
}

// Stages 1 to 7 on a fresh record.
TResults Prestress(const TInput& input) {
    // EXPECT rather than ASSERT, since ASSERT needs a function returning void; a rejected input is
    // reported, but the stages still run.
    EXPECT_EQ(Validate(input), "");
    return StagesThrough(input, 7);
}

// Draw-in slip is the integral of the force drop divided by Ep · Ap, so slip · Ep · Ap is the
// area, in N·mm, that the drop must cover along the tendon.
double Work(const TInput& input, const TResults& r) {
    return input.Slip * input.Ep * r.Ap;
}

TEST(CalcPrestress, ExamplePostTensioned) {
    const TInput input = ExampleBeam();
    const TResults r = Prestress(input);
    EXPECT_EQ(r.SigPMax, 1476);
    EXPECT_EQ(r.SigP0, 1430);
    EXPECT_EQ(r.PMax, 3003000);
    EXPECT_DOUBLE_EQ(r.Sag, 590);
    EXPECT_NEAR(r.CFric, 2.054e-6, 0.001e-6);
    // A parabola turns by 8 · sag / L² per mm: 0.19 · (5.811e-6 + 5e-6) = 2.054e-6.
    EXPECT_DOUBLE_EQ(r.CFric, 0.19 * (8 * 590 / (28500.0 * 28500) + 5e-6));
    EXPECT_DOUBLE_EQ(r.ThetaMid, 4 * 590 / 28500.0);
    // (n − 1) / (2n) with two cables, the average share of shortening caused by cables stressed
    // later.
    EXPECT_EQ(r.JEl, 0.25);
    EXPECT_EQ(r.DPLs, 0);
    EXPECT_LT(r.Ls, r.Lu);
    EXPECT_NEAR(r.Ls, 20235.861860972043, 1e-6);
    // Solves c · Pmax · l² = work. The exact force curve flattens with distance, so Ls must be a
    // little longer to cover the same area.
    EXPECT_NEAR(r.LsApprox, 19957.89809920717, 1e-6);
    // The draw-in area over the influence length is the slip work.
    EXPECT_NEAR(DrawInArea(r, r.Ls), Work(input, r), 1e-9 * Work(input, r));
    EXPECT_NEAR(r.P[0], 2760011.515532875, 1e-3);
    EXPECT_NEAR(r.Pm0[20], 2811579.7838160675, 1e-3);
    EXPECT_NEAR(r.DPEl[20], 33516.33224010593, 1e-3);
    EXPECT_NEAR(r.PmInf[20], 2494304.2813394964, 1e-3);
    for (int i = 0; i < StationCount; ++i) {
        const double s = 250 + r.X[i];
        EXPECT_DOUBLE_EQ(r.PMu[i], FrictionForce(r, s)) << i;
        // Inside Ls the force is the friction curve mirrored about its value at Ls, and the two
        // branches meet there. At station 0: 2 · 2880735 − 3001459 = 2760011 N.
        const double expected = s < r.Ls ? 2 * FrictionForce(r, r.Ls) - r.PMu[i] : r.PMu[i];
        EXPECT_DOUBLE_EQ(r.P[i], expected) << i;
        EXPECT_EQ(r.KTr0[i], 1);
        EXPECT_EQ(r.KTrInf[i], 1);
        EXPECT_EQ(r.Pm0Eff[i], r.Pm0[i]);
        EXPECT_EQ(r.PmInfEff[i], r.PmInf[i]);
        EXPECT_DOUBLE_EQ(r.Pm0[i], r.P[i] - r.DPEl[i]);
        EXPECT_DOUBLE_EQ(r.PmInf[i], r.Pm0[i] - r.DPcsr[i]);
    }
    // The pretensioned quantities are reset, whatever ran before.
    EXPECT_EQ(r.Pi, 0);
    EXPECT_EQ(r.Lpt, 0);
    EXPECT_EQ(r.Lbpd, 0);
    EXPECT_EQ(r.Alpha2P, 0.19);
}

TEST(DrawInArea, ZeroWithoutFriction) {
    TResults r;
    r.PMax = 3e6;
    // Just under the cut-off for no friction: the area formula would give about 297 here, not 0.
    r.CFric = 0.99e-12;
    EXPECT_EQ(DrawInArea(r, 10000), 0);
    r.CFric = 2e-6;
    // 2·∫(P(s) − P(l)) ds for a small c is close to c·Pmax·l².
    EXPECT_NEAR(DrawInArea(r, 1000), 2e-6 * 3e6 * 1e6, 0.01 * 6e6);
    EXPECT_EQ(DrawInArea(r, 0), 0);
}

TEST(CalcPrestress, WithoutFrictionTheDrawInSpreadsUniformly) {
    TInput input = ExampleBeam();
    input.Mu = 0;
    input.KW = 0;
    const TResults r = Prestress(input);
    EXPECT_EQ(r.CFric, 0);
    EXPECT_EQ(r.LsApprox, 0);
    EXPECT_EQ(r.Ls, r.Lu);
    // With no friction to hold the slip back, the whole draw-in area is shared evenly over Lu.
    EXPECT_DOUBLE_EQ(r.DPLs, Work(input, r) / r.Lu);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(r.PMu[i], r.PMax);
        EXPECT_DOUBLE_EQ(r.P[i], r.PMax - r.DPLs);
    }
}

TEST(CalcPrestress, LongDrawInReachesTheEndOfTheStressedLength) {
    TInput input = ExampleBeam();
    input.Slip = 60;
    const TResults r = Prestress(input);
    EXPECT_EQ(r.Ls, r.Lu);
    // Friction accounts for DrawInArea up to Lu; the remaining work becomes a uniform drop, so
    // that DrawInArea + DPLs · Lu equals the slip work.
    EXPECT_NEAR(r.DPLs, (Work(input, r) - DrawInArea(r, r.Lu)) / r.Lu, 1e-9);
    EXPECT_GT(r.DPLs, 0);
}

TEST(CalcPrestress, StressedFromBothEndsIsSymmetric) {
    TInput input = ExampleBeam();
    input.Ends = true;
    // The example's draw-in would pass midspan: it is spread over the half length.
    const TResults far = Prestress(input);
    // Each anchorage has only its own half of the tendon, so the influence length stops at
    // midspan.
    EXPECT_EQ(far.Ls, far.Lu / 2);
    EXPECT_NEAR(far.DPLs, (Work(input, far) - DrawInArea(far, far.Lu / 2)) / (far.Lu / 2), 1e-9);
    EXPECT_GT(far.DPLs, 0);

    input.Slip = 2;
    const TResults r = Prestress(input);
    EXPECT_LT(r.Ls, r.Lu / 2);
    EXPECT_EQ(r.DPLs, 0);
    EXPECT_NEAR(DrawInArea(r, r.Ls), Work(input, r), 1e-9 * Work(input, r));
    for (const TResults* run : {&far, &r}) {
        for (int i = 0; i <= 20; ++i) {
            EXPECT_EQ(run->PMu[i], run->PMu[40 - i]) << i;
            EXPECT_EQ(run->P[i], run->P[40 - i]) << i;
            EXPECT_NEAR(run->PmInf[i], run->PmInf[40 - i], 1e-9 * run->PmInf[i]) << i;
        }
    }
    TInput oneEnd = ExampleBeam();
    oneEnd.Slip = 2;
    // Station 40 is now next to a jack, whereas from one end the force reaches it only after
    // friction along the whole span. PMu excludes draw-in, so the slip plays no part.
    EXPECT_GT(r.PMu[40], Prestress(oneEnd).PMu[40]);
}

TEST(CalcPrestress, OneCableHasNoElasticShortening) {
    TInput input = ExampleBeam();
    input.TendonCount = 1;
    const TResults r = Prestress(input);
    EXPECT_EQ(r.NTendons, 1);
    EXPECT_EQ(r.JEl, 0);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(r.DPEl[i], 0);
        EXPECT_EQ(r.Pm0[i], r.P[i]);
    }
    input.TendonCount = 8;
    // Fills rows 2 to 7 so that eight cables count: (8 − 1) / (2 · 8) = 7 / 16.
    for (int k = 2; k < 8; ++k) {
        input.Tendons[k] = TTendon{2, 300, 600};
    }
    EXPECT_DOUBLE_EQ(Prestress(input).JEl, 7.0 / 16);
}

TEST(CalcPrestress, ZeroStressingStressMeansTheLargestPermitted) {
    TInput input = ExampleBeam();
    input.Sig0 = 0;
    const TResults r = Prestress(input);
    EXPECT_EQ(r.SigP0, 1476);
    EXPECT_EQ(r.PMax, 2100 * 1476);
    input.Sig0 = 1500; // above the limit: used unchanged
    EXPECT_EQ(Prestress(input).SigP0, 1500);
}

TEST(CalcPrestress, ExamplePretensioned) {
    const TInput input = Pretensioned();
    const TResults r = Prestress(input);
    EXPECT_EQ(r.DSigSl, 7.8);
    EXPECT_NEAR(r.DSigR, 13.501948377944395, 1e-10);
    EXPECT_EQ(r.DSigTheta, 0);
    // The bed losses come off the stressing stress first: (1430 − 7.8 − 13.502) · 2100 mm² =
    // 2958266 N.
    EXPECT_NEAR(r.Pi, 2958265.908406317, 1e-6);
    // 3.2 times the design tensile strength at transfer, 0.7 · 3.4937 / 1.5 = 1.630, not the
    // 28-day value.
    EXPECT_NEAR(r.Fbpt, 5.217248909519941, 1e-12);
    EXPECT_NEAR(r.Fbpd, 1.2 * r.Fctd, 1e-15);
    // Midspan force after elastic shortening over the steel area, 2833340 / 2100. Lpt1 and Lpt2
    // below are 0.8 and 1.2 times Lpt.
    EXPECT_NEAR(r.SigPm0, 1349.2093314744257, 1e-9);
    EXPECT_NEAR(r.Lpt, 771.4202457245881, 1e-9);
    EXPECT_NEAR(r.Lpt1, 617.1361965796705, 1e-9);
    EXPECT_NEAR(r.Lpt2, 925.7042948695057, 1e-9);
    EXPECT_NEAR(r.Lbpd, 1232.9993266398915, 1e-9);
    EXPECT_NEAR(r.Pm0[20], 2833339.596096294, 1e-3);
    EXPECT_NEAR(r.PmInf[20], 2534978.828151571, 1e-3);
    EXPECT_EQ(r.CFric, 0);
    EXPECT_EQ(r.Sag, 0);
    EXPECT_EQ(r.JEl, 0);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_EQ(r.PMu[i], r.PMax);
        EXPECT_EQ(r.P[i], r.Pi);
        EXPECT_DOUBLE_EQ(r.DPEl[i], r.Pi - r.Pm0[i]);
        EXPECT_EQ(r.Pm0Eff[i], r.Pm0[i] * r.KTr0[i]);
        EXPECT_EQ(r.PmInfEff[i], r.PmInf[i] * r.KTrInf[i]);
    }
}

TEST(CalcPrestress, ForceBuildsUpOverTheTransmissionLength) {
    const TResults r = Prestress(Pretensioned());
    // Station 0 lies a = 250 mm from the member end, inside lpt1.
    EXPECT_EQ(r.KTr0[0], 250 / r.Lpt1);
    // The long-term force builds up over the longer lpt2, giving 250 / 925.7 = 0.27 against 0.41
    // at transfer.
    EXPECT_EQ(r.KTrInf[0], 250 / r.Lpt2);
    EXPECT_LT(r.Pm0Eff[0], r.Pm0[0]);
    EXPECT_EQ(r.KTr0[40], r.KTr0[0]);
    EXPECT_EQ(r.KTr0[1], 1);
    EXPECT_EQ(r.KTrInf[39], 1);
    EXPECT_EQ(r.Pm0Eff[20], r.Pm0[20]);
}

TEST(CalcPrestress, BedRelaxationIsTakenAtOneHourAtLeast) {
    TInput input = Pretensioned();
    // RelaxRatio returns 0 at time 0, so without the one-hour minimum this loss would vanish.
    input.TBed = 0;
    const double atZero = Prestress(input).DSigR;
    input.TBed = 1;
    EXPECT_EQ(Prestress(input).DSigR, atZero);
    EXPECT_DOUBLE_EQ(atZero, 1430 * RelaxRatio(TRelaxationClass::Class2, 2.5, 1430.0 / 1860, 1));
    input.TBed = 24;
    EXPECT_GT(Prestress(input).DSigR, atZero);
}

TEST(CalcPrestress, BedRelaxationIsNotCountedTwice) {
    const TInput input = Pretensioned();
    const TResults r = Prestress(input);
    // Pi has already lost DSigR in the bed, so only the rest of the 500000-hour relaxation is
    // left, and never less than 0.
    for (int i : {0, 20}) {
        const double total =
            r.SigPQP[i] * RelaxRatio(TRelaxationClass::Class2, 2.5, r.SigPQP[i] / 1860, 500000) -
            r.DSigR;
        EXPECT_DOUBLE_EQ(r.DSigPr[i], std::max(total, 0.0)) << i;
    }
}

TEST(CalcPrestress, TensionAtTheTendonGivesNoCreepLoss) {
    TInput input = ExampleBeam();
    input.QK = 200;
    input.Psi2 = 1;
    const TResults r = Prestress(input);
    // Guards the premise: negative SigCQP means tension at the tendon. A creep term would then
    // reduce the loss, so only shrinkage and 0.8 of the relaxation remain.
    ASSERT_LT(r.SigCQP[20], 0);
    EXPECT_DOUBLE_EQ(r.LossNum[20], r.DEpsCs * input.Ep + 0.8 * r.DSigPr[20]);
}

TEST(CalcPrestress, NegativeTimeDependentLossIsZero) {
    TInput input = ExampleBeam();
    input.Rho = 0;  // no relaxation
    input.TInf = 1; // the member swells back: Δεcs < 0, and no creep
    const TResults r = Prestress(input);
    // The end of life lies before transfer, so the shrinkage difference is negative. The numerator
    // follows it below 0, but the loss stops at 0 and the force never grows.
    ASSERT_LT(r.DEpsCs, 0);
    for (int i = 0; i < StationCount; ++i) {
        EXPECT_LT(r.LossNum[i], 0) << i;
        EXPECT_EQ(r.DPcsr[i], 0) << i;
        EXPECT_EQ(r.PmInf[i], r.Pm0[i]) << i;
    }
}

TEST(CalcPrestress, PretensionedThenPostTensionedEqualsAFreshRun) {
    TResults reused;
    Calculate(Pretensioned(), reused);
    // Proves that the first run left a value behind; otherwise the comparison below could pass
    // without testing the reuse.
    ASSERT_NE(reused.SigPm0, 0);
    Calculate(ExampleBeam(), reused);
    TResults fresh;
    Calculate(ExampleBeam(), fresh);
    // SigPm0 belongs to the pretensioned method and is not written by a post-tensioned run.
    EXPECT_EQ(DifferentFields(reused, fresh), std::vector<std::string>{"SigPm0"});
}

} // namespace
} // namespace velmora
