// Concrete and steel properties, creep, shrinkage and relaxation.
#include "design_runs.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <cmath>

namespace velmora {
namespace {

// Checks the materials stage, the creep and shrinkage stage and two numeric helpers against stored
// results, EN 1992-1-1 values and closed formulas. Most tests take ExampleBeam(), change a few
// input fields and run stage 1 through Materials. The creep and shrinkage tests go through
// TimeEffects, which puts a chosen notional size into the stage 1 results before the next stage
// reads it. PowOrZero and RelaxRatio are called directly. Limits and special cases are mostly
// compared exactly, computed values within a small tolerance.
TResults Materials(const TInput& input) {
    return StagesThrough(input, 1);
}

// Materials with the notional size given directly, then creep and shrinkage.
TResults TimeEffects(const TInput& input, double h0) {
    // Materials returns a new record, so H0 can only be set after it, and it must be set before
    // CalcCreepShrinkage, whose Kh and BetaH depend on it.
    TResults results = Materials(input);
    results.H0 = h0;
    CalcCreepShrinkage(input, results);
    return results;
}

// Differs from std::pow on purpose for the last three cases: pow(0, 0) would give 1, pow(-8, 1/3)
// NaN and pow(-2, 2) 4.
TEST(PowOrZero, IsZeroForBasesThatAreNotPositive) {
    EXPECT_NEAR(PowOrZero(8, 1.0 / 3.0), 2, 1e-14);
    EXPECT_NEAR(PowOrZero(2.5, 2), 6.25, 1e-13);
    EXPECT_EQ(PowOrZero(0, 0.3), 0);
    EXPECT_EQ(PowOrZero(0, 0), 0);
    EXPECT_EQ(PowOrZero(-8, 1.0 / 3.0), 0);
    EXPECT_EQ(PowOrZero(-2, 2), 0);
}

TEST(CalcMaterials, ExampleConcrete) {
    const TResults r = Materials(ExampleBeam());
    EXPECT_EQ(r.Fcm, 53);
    // With fck = 45 this is 0.3 · 45^(2/3) = 3.795, and Ecm below is 22000 · (53 / 10)^0.3 =
    // 36283.
    EXPECT_NEAR(r.Fctm, 3.7954469938578708, 1e-12);
    EXPECT_NEAR(r.Fctk005, 0.7 * 3.7954469938578708, 1e-12);
    EXPECT_NEAR(r.Ecm, 36283.18821891413, 1e-8);
    EXPECT_DOUBLE_EQ(r.Fcd, 30);
    EXPECT_NEAR(r.Fctd, 0.7 * 3.7954469938578708 / 1.5, 1e-12);
    EXPECT_NEAR(r.Fyd, 500 / 1.15, 1e-12);
    EXPECT_NEAR(r.Fpd, 1640 / 1.15, 1e-12);
    EXPECT_EQ(r.Eta, 1.0);
    EXPECT_EQ(r.Lambda, 0.8);
    EXPECT_EQ(r.EpsCu3, 0.0035);
    EXPECT_EQ(r.SCem, 0.20);
    // t0 = 14 days, class R.
    EXPECT_NEAR(r.BetaCc, 0.9204959183596012, 1e-12);
    // βcc = exp(0.2 · (1 − √(28 / 14))) = 0.9205 scales the mean strength, to 48.79; the
    // characteristic one is that mean less 8, 40.79, and not 0.9205 · 45.
    EXPECT_NEAR(r.FcmT0, 0.9204959183596012 * 53, 1e-10);
    EXPECT_NEAR(r.FckT0, 0.9204959183596012 * 53 - 8, 1e-10);
    EXPECT_NEAR(r.FctmT0, 3.4936934661963885, 1e-12);
    EXPECT_NEAR(r.EcmT0, 35392.56202529868, 1e-8);
}

// EN 1992-1-1 Table 3.1, typed from the table for every class of the concrete list, against what
// the materials stage computes. The table rounds fctm and fctk,0.05 to 0.1 MPa, Ecm to 1 GPa and
// εcu3 to 0.1 ‰; fctk,0.05 is 0.7 times the rounded fctm, rounded again, so it may lie up to
// 0.05 + 0.7 · 0.05 from the exact value (C60/75: 0.7 · 4.4 = 3.08, printed 3.1, exact 3.048).
// fck,cube, fctk,0.95, εc1, εcu1, εc2, εcu2, n and εc3 are not computed by the program.
TEST(CalcMaterials, ConcretePropertiesOfTable31) {
    struct TRow {
        double Fck, Fcm, Fctm, Fctk005, EcmGPa, EpsCu3PerMille;
    };
    const TRow table[] = {
        {12, 20, 1.6, 1.1, 27, 3.5}, {16, 24, 1.9, 1.3, 29, 3.5}, {20, 28, 2.2, 1.5, 30, 3.5},
        {25, 33, 2.6, 1.8, 31, 3.5}, {30, 38, 2.9, 2.0, 33, 3.5}, {35, 43, 3.2, 2.2, 34, 3.5},
        {40, 48, 3.5, 2.5, 35, 3.5}, {45, 53, 3.8, 2.7, 36, 3.5}, {50, 58, 4.1, 2.9, 37, 3.5},
        {55, 63, 4.2, 3.0, 38, 3.1}, {60, 68, 4.4, 3.1, 39, 2.9}, {70, 78, 4.6, 3.2, 41, 2.7},
        {80, 88, 4.8, 3.4, 42, 2.6}, {90, 98, 5.0, 3.5, 44, 2.6},
    };
    for (const TRow& row : table) {
        TInput input = ExampleBeam();
        input.Fck = row.Fck;
        const TResults r = Materials(input);
        EXPECT_EQ(r.Fcm, row.Fcm) << row.Fck;
        // Half of the last printed digit is the widest rounding error; the extra 1e-9 absorbs
        // floating-point noise at an exact half.
        EXPECT_NEAR(r.Fctm, row.Fctm, 0.05 + 1e-9) << row.Fck;
        EXPECT_NEAR(r.Fctk005, row.Fctk005, 0.05 + 0.7 * 0.05 + 1e-9) << row.Fck;
        EXPECT_NEAR(r.Ecm / 1000, row.EcmGPa, 0.5 + 1e-9) << row.Fck;
        EXPECT_NEAR(r.EpsCu3 * 1000, row.EpsCu3PerMille, 0.05 + 1e-9) << row.Fck;
    }
}

TEST(CalcMaterials, HighStrengthSwitchesTensileStrengthAndStressBlock) {
    struct TCase {
        double Fck;
        double Fctm;
        double Eta;
        double Lambda;
        double EpsCu3;
    };
    // fck = 50 is the last value of the normal-strength formulas. At 55 the logarithm takes over,
    // 2.12 · ln(1 + 63 / 10) = 4.214, while Eta = 1 − 5 / 200 = 0.975 and Lambda = 0.8 − 5 / 400 =
    // 0.7875.
    const TCase cases[] = {
        {50, 4.071626424892359, 1.0, 0.8, 0.0035},
        {55, 4.214293618087213, 0.975, 0.7875, (2.6 + 35 * std::pow(0.35, 4)) * 0.001},
        {90, 2.12 * std::log(10.8), 0.8, 0.7, 0.0026},
    };
    for (const TCase& c : cases) {
        TInput input = ExampleBeam();
        input.Fck = c.Fck;
        const TResults r = Materials(input);
        EXPECT_NEAR(r.Fctm, c.Fctm, 1e-12) << c.Fck;
        EXPECT_NEAR(r.Eta, c.Eta, 1e-15) << c.Fck;
        EXPECT_NEAR(r.Lambda, c.Lambda, 1e-15) << c.Fck;
        EXPECT_NEAR(r.EpsCu3, c.EpsCu3, 1e-15) << c.Fck;
    }
}

TEST(CalcMaterials, StrengthAtTransferByAgeAndCement) {
    TInput input = ExampleBeam();
    // At 28 days the exponent is exactly 0, so βcc is exactly 1 and the values at transfer can be
    // compared without a tolerance.
    input.T0 = 28;
    TResults r = Materials(input);
    EXPECT_EQ(r.BetaCc, 1);
    EXPECT_EQ(r.FckT0, 45);
    EXPECT_EQ(r.FcmT0, 53);
    EXPECT_EQ(r.EcmT0, r.Ecm);

    input.T0 = 7; // class R: exp(0.2 (1 - 2))
    r = Materials(input);
    EXPECT_NEAR(r.BetaCc, 0.8187307530779818, 1e-14);
    EXPECT_NEAR(r.FckT0, 0.8187307530779818 * 53 - 8, 1e-12);

    // The input keeps its earlier changes: T0 is still 7, so the exponent is 0.38 · (1 − 2).
    input.Cem = 0; // class S
    r = Materials(input);
    EXPECT_EQ(r.SCem, 0.38);
    EXPECT_NEAR(r.BetaCc, std::exp(-0.38), 1e-14);

    input.Cem = 7; // any other value acts as R
    r = Materials(input);
    EXPECT_EQ(r.SCem, 0.20);

    input.T0 = 0.5; // no lower bound of 3 days
    r = Materials(input);
    EXPECT_NEAR(r.BetaCc, std::exp(0.2 * (1 - std::sqrt(56.0))), 1e-14);
}

TEST(CalcMaterials, GivenStrengthAtTransferIsCappedButItsMeanIsNot) {
    TInput input = ExampleBeam();
    input.FckT0 = 50; // above fck = 45
    TResults r = Materials(input);
    EXPECT_EQ(r.FckT0, 45);
    // The mean comes from the strength as given, 50 + 8, not from the capped 45 + 8. βcc is then
    // worked back from it as 58 / 53 and exceeds 1, which also raises FctmT0 and EcmT0.
    EXPECT_EQ(r.FcmT0, 58);
    EXPECT_NEAR(r.BetaCc, 58.0 / 53.0, 1e-15);
    EXPECT_NEAR(r.FctmT0, 58.0 / 53.0 * r.Fctm, 1e-12);
    EXPECT_NEAR(r.EcmT0, r.Ecm * std::pow(58.0 / 53.0, 0.3), 1e-8);

    input.FckT0 = 30;
    r = Materials(input);
    EXPECT_EQ(r.FckT0, 30);
    EXPECT_EQ(r.FcmT0, 38);
}

TEST(CalcCreepShrinkage, ExampleBeam) {
    const TResults r = TimeEffects(ExampleBeam(), 196.82362283223947);
    EXPECT_NEAR(r.BetaH, 511.19402545139724, 1e-9);
    EXPECT_NEAR(r.Phi0, 1.5490004292779074, 1e-12);
    EXPECT_NEAR(r.Phi, 1.5425483235704174, 1e-12);
    EXPECT_NEAR(r.EpsCd0, 0.00042521148138003023, 1e-17);
    // Interpolated between 1.0 at 100 mm and 0.85 at 200 mm: 1 − 0.15 · 0.968236 = 0.85476.
    EXPECT_NEAR(r.Kh, 0.8547645657516408, 1e-14);
    EXPECT_NEAR(r.EpsCs, 0.00044985908307899674, 1e-17);
    EXPECT_NEAR(r.DEpsCs, 0.00037084187206169793, 1e-17);
    EXPECT_NEAR(r.EpsCaInf, 87.5e-6, 1e-18);
    EXPECT_NEAR(r.Alpha1, std::pow(35.0 / 53.0, 0.7), 1e-14);
}

TEST(CalcCreepShrinkage, AdjustedAgeHasALowerBound) {
    TInput input = ExampleBeam();
    input.Cem = 0; // α = -1 lowers the age
    input.T0 = 0.4;
    // The cement correction would bring 0.4 days down to about 0.08, so 0.5 is the floor taking
    // effect.
    EXPECT_EQ(TimeEffects(input, 200).T0Adj, 0.5);
    input.Cem = 1; // α = 0 keeps it
    input.T0 = 10;
    EXPECT_NEAR(TimeEffects(input, 200).T0Adj, 10, 1e-12);
}

TEST(CalcCreepShrinkage, NoCreepWhenTheEndOfLifeIsNotAfterTransfer) {
    TInput input = ExampleBeam();
    // With no time under load BetaC is 0 and so is Phi; Phi0 does not depend on that duration and
    // stays positive.
    input.TInf = input.T0;
    const TResults r = TimeEffects(input, 200);
    EXPECT_EQ(r.BetaC, 0);
    EXPECT_EQ(r.Phi, 0);
    EXPECT_GT(r.Phi0, 0);
}

TEST(CalcCreepShrinkage, NoDryingWhenDryingStartsAtTheEnd) {
    TInput input = ExampleBeam();
    // Zero drying time removes only the drying part; autogenous shrinkage does not depend on TS.
    input.TS = input.TInf;
    const TResults r = TimeEffects(input, 200);
    EXPECT_EQ(r.BetaDs, 0);
    EXPECT_EQ(r.EpsCd, 0);
    EXPECT_GT(r.EpsCa, 0);
}

TEST(CalcCreepShrinkage, NotionalSizeFactorAtTheTablePoints) {
    // 150, 250 and 400 lie midway between table rows and prove linear interpolation, for example
    // (1.0 + 0.85) / 2 = 0.925. 50 and 800 lie outside the table and take its end values.
    const double points[][2] = {{50, 1.0},   {100, 1.0},   {150, 0.925}, {200, 0.85}, {250, 0.80},
                                {300, 0.75}, {400, 0.725}, {500, 0.70},  {800, 0.70}};
    for (const auto& p : points) {
        EXPECT_NEAR(TimeEffects(ExampleBeam(), p[0]).Kh, p[1], 1e-14) << p[0];
    }
}

TEST(CalcCreepShrinkage, LowStrengthHasNoAutogenousShrinkage) {
    TInput input = ExampleBeam();
    // The final autogenous strain is 2.5 · (fck − 10) · 1e-6, which is exactly 0 here.
    input.Fck = 10;
    const TResults r = TimeEffects(input, 200);
    EXPECT_EQ(r.EpsCaInf, 0);
    EXPECT_EQ(r.EpsCa, 0);
    // fcm = 18 <= 35 takes the other branch of φRH and βH.
    const double ratio = (1 - 0.70) / (0.1 * std::cbrt(200.0));
    // Here φRH = 1.513 has no strength factors, and βH below is about 563, well under its cap of
    // 1500.
    EXPECT_NEAR(r.PhiRH, 1 + ratio, 1e-12);
    EXPECT_NEAR(r.BetaH, std::min(1.5 * (1 + std::pow(0.84, 18)) * 200 + 250, 1500.0), 1e-9);
}

TEST(RelaxRatio, ClassesAndTime) {
    using enum TRelaxationClass;
    // At 1000 hours the time factor is 1, leaving 0.66 · 2.5 · exp(9.1 · 0.7) · 1e-5 = 0.009637
    // for class 2.
    EXPECT_NEAR(RelaxRatio(Class2, 2.5, 0.7, 1000), 0.009636954176706358, 1e-16);
    EXPECT_NEAR(RelaxRatio(Class1, 2.5, 0.7, 1000), 0.014667965979049296, 1e-16);
    EXPECT_NEAR(RelaxRatio(Class3, 2.5, 0.7, 1000), 0.013386107167594552, 1e-16);
    EXPECT_NEAR(RelaxRatio(Class2, 2.5, 0.75, 500000), 0.04870804056081468, 1e-16);
    // Record numbers outside 1 to 3 act as class 2: options_test.cpp.
    EXPECT_EQ(RelaxRatio(Class2, 2.5, 0.7, 0), 0);
    // A negative time must be caught before the power is taken, because a fractional power of a
    // negative number is NaN.
    EXPECT_EQ(RelaxRatio(Class2, 2.5, 0.7, -5), 0);
}

} // namespace
} // namespace velmora
