// Layers, effective width and area properties of the T section.
#include "design_runs.h"
#include "layer_table.h"
#include "stage_helpers.h"
#include "uCalc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

TResults Section(const TInput& input) {
    TResults results;
    CalcSection(input, results);
    return results;
}

// Simpson's rule on each layer piece: exact for the cubic integrands of a linear width.
TSectionSums Simpson(const TResults& r, double from, double to) {
    TSectionSums sums;
    for (int k = 0; k < r.LayerCount; ++k) {
        const TLayer& l = r.Layers[k];
        const double c = std::max(from, l.Y1);
        const double d = std::min(to, l.Y2);
        if (d <= c) {
            continue;
        }
        auto width = [&](double y) { return l.B1 + (l.B2 - l.B1) * (y - l.Y1) / (l.Y2 - l.Y1); };
        const double m = (c + d) / 2;
        const double w = (d - c) / 6;
        sums.A += w * (width(c) + 4 * width(m) + width(d));
        sums.S += w * (c * width(c) + 4 * m * width(m) + d * width(d));
        sums.I += w * (c * c * width(c) + 4 * m * m * width(m) + d * d * width(d));
    }
    return sums;
}

TEST(CalcSection, ExampleBeam) {
    const TResults r = Section(ExampleBeam());
    EXPECT_EQ(r.Lmm, 28000);
    EXPECT_EQ(r.Lu, 28500);
    EXPECT_EQ(r.Beff1, 680);
    EXPECT_EQ(r.Beff, 1600);
    ASSERT_EQ(r.LayerCount, 3);
    EXPECT_EQ(r.Layers[0].B1, 1600);
    EXPECT_EQ(r.Layers[1].Y1, 160);
    EXPECT_EQ(r.Layers[1].Y2, 280);
    EXPECT_EQ(r.Layers[1].B1, 480);
    EXPECT_EQ(r.Layers[1].B2, 240);
    EXPECT_EQ(r.Layers[2].Y2, 1600);
    EXPECT_DOUBLE_EQ(r.AcSt, 616000);
    EXPECT_DOUBLE_EQ(r.Ac, 616000);
    EXPECT_NEAR(r.U, 1600 + 320 + 1120 + 2 * std::sqrt(2.0) * 120 + 2640 + 240, 1e-9);
    EXPECT_NEAR(r.H0, 2 * 616000 / r.U, 1e-12);
    EXPECT_NEAR(r.Yc, 531.6363636363636, 1e-9);
    EXPECT_NEAR(r.Ic, 156019843878.78787, 1);
}

TEST(CalcSection, WideFlangeOnAShortSpanHasAnEffectiveWidth) {
    TInput input = ExampleBeam();
    input.Bf = 4000;
    input.L = 5;
    const TResults r = Section(input);
    // b1 = 1880: min(1880, 0.2·1880 + 500, 1000) = 876
    EXPECT_DOUBLE_EQ(r.Beff1, 876);
    EXPECT_DOUBLE_EQ(r.Beff, 1992);
    EXPECT_EQ(r.Layers[0].B1, 1992);
    EXPECT_EQ(r.Layers[0].B2, 1992);
    EXPECT_DOUBLE_EQ(r.AcSt, 4000 * 160 + 360 * 120 + 240 * 1320);
    EXPECT_DOUBLE_EQ(r.Ac, 1992 * 160 + 360 * 120 + 240 * 1320);
    // The notional size keeps the full width.
    EXPECT_NEAR(r.H0, 2 * r.AcSt / r.U, 1e-12);
    EXPECT_NEAR(r.U, 4000 + 320 + 3520 + 2 * std::sqrt(2.0) * 120 + 2640 + 240, 1e-9);
}

TEST(CalcSection, FlangeAsWideAsTheHaunches) {
    TInput input = ExampleBeam();
    input.Bf = 480;
    TResults r = Section(input);
    EXPECT_EQ(r.Beff, 480);
    EXPECT_NEAR(r.U, 480 + 320 + 0 + 2 * std::sqrt(2.0) * 120 + 2640 + 240, 1e-9);
    // On a very short span the outstands shrink below bv; beff never goes below bw + 2 bv.
    input.L = 0.5;
    r = Section(input);
    EXPECT_DOUBLE_EQ(r.Beff1, 74); // min(120, 0.2·120 + 50, 100)
    EXPECT_EQ(r.Beff, 480);
}

TEST(CalcSection, WithoutHaunchTwoLayers) {
    TInput input = ExampleBeam();
    input.Hv = 0;
    const TResults r = Section(input);
    ASSERT_EQ(r.LayerCount, 2);
    EXPECT_EQ(r.Layers[1].Y1, 160);
    EXPECT_EQ(r.Layers[1].B1, 240);
    EXPECT_EQ(r.Layers[2].Y2, 0); // unused row cleared
    // bf + 2 hf + (bf - bw - 2 bv) + 2 bv + 2 (h - hf) + bw: the underside is bf - bw again.
    EXPECT_DOUBLE_EQ(r.U, 1600 + 320 + 1360 + 2 * 1440 + 240);
    EXPECT_EQ(r.AcSt, 1600 * 160 + 240 * 1440);
}

TEST(IntegrateLayers, IsExactForAnyRange) {
    const TResults r = Section(ExampleBeam());
    const double ranges[][2] = {{0, 1600}, {0, 220},    {170, 275}, {100, 200},
                                {0, 160},  {900, 1600}, {-50, 80},  {1500, 1700}};
    for (const auto& range : ranges) {
        const TSectionSums got = IntegrateLayers(r, range[0], range[1]);
        const TSectionSums want = Simpson(r, range[0], range[1]);
        EXPECT_NEAR(got.A, want.A, 1e-9 * std::max(1.0, want.A)) << range[0] << ' ' << range[1];
        EXPECT_NEAR(got.S, want.S, 1e-9 * std::max(1.0, want.S)) << range[0] << ' ' << range[1];
        EXPECT_NEAR(got.I, want.I, 1e-9 * std::max(1.0, want.I)) << range[0] << ' ' << range[1];
    }
    // Inside the haunch the area grows quadratically: 1600·160 + (480 + 360)/2 · 60.
    EXPECT_DOUBLE_EQ(AreaBetween(r, 0, 220), 256000 + 25200);
    EXPECT_DOUBLE_EQ(MomentBetween(r, 0, 160), 1600 * 160 * 80);
    const TSectionSums none = IntegrateLayers(r, 1700, 1800);
    EXPECT_EQ(none.A, 0);
    EXPECT_EQ(none.S, 0);
    EXPECT_EQ(none.I, 0);
    EXPECT_EQ(AreaBetween(r, 500, 400), 0);
}

// The searches (neutral axis at failure, cracked section, shear levels) take the sums from the
// layer table; they must be those of IntegrateLayers (0, y) for every kind of section and depth.
TEST(SumsFromTop, AgreesWithIntegrateLayers) {
    TInput haunched = ExampleBeam();
    TInput plain = ExampleBeam(); // two layers
    plain.Hv = 0;
    plain.Bv = 0;
    TInput effective = ExampleBeam(); // a short span: Beff < bf
    effective.L = 6;
    effective.Bf = 3000;
    TInput steep = ExampleBeam(); // a deep haunch narrowing fast
    steep.Hv = 400;
    steep.Bv = 300;
    for (const TInput& input : {haunched, plain, effective, steep}) {
        const TResults r = Section(input);
        const TLayerTable table = MakeLayerTable(r);
        ASSERT_EQ(table.Count, r.LayerCount);
        const double h = input.H;
        const double hf = input.Hf;
        const double depths[] = {
            0,   1,     hf / 2, hf,      hf + 1e-9, hf + input.Hv / 2, hf + input.Hv,
            700, h - 1, h,      1.5 * h, 3 * h};
        for (const double y : depths) {
            const TSectionSums want = IntegrateLayers(r, 0, y);
            const TSectionSums all = SumsFromTop(table, y);
            const double tol = 1e-12;
            EXPECT_NEAR(all.A, want.A, tol * std::max(1.0, want.A)) << input.Hv << ' ' << y;
            EXPECT_NEAR(all.S, want.S, tol * std::max(1.0, want.S)) << input.Hv << ' ' << y;
            EXPECT_NEAR(all.I, want.I, tol * std::max(1.0, want.I)) << input.Hv << ' ' << y;
            // The narrower requests give the same sums and leave the others at 0.
            const TSectionSums area = SumsFromTop(table, y, TSumsWanted::Area);
            EXPECT_EQ(area.A, all.A);
            EXPECT_EQ(area.S, 0);
            EXPECT_EQ(area.I, 0);
            const TSectionSums moment = SumsFromTop(table, y, TSumsWanted::AreaMoment);
            EXPECT_EQ(moment.A, all.A);
            EXPECT_EQ(moment.S, all.S);
            EXPECT_EQ(moment.I, 0);
        }
    }
}

TEST(WidthAt, FirstLayerThatHoldsTheDepth) {
    TInput input = ExampleBeam();
    input.Bf = 4000;
    input.L = 5;
    const TResults r = Section(input);
    EXPECT_EQ(WidthAt(input, r, 0), 1992);
    EXPECT_EQ(WidthAt(input, r, 160), 1992); // the flange wins at its lower edge
    EXPECT_EQ(WidthAt(input, r, 220), 360);
    EXPECT_EQ(WidthAt(input, r, 280), 240);
    EXPECT_EQ(WidthAt(input, r, 1000), 240);
    EXPECT_EQ(WidthAt(input, r, 1700), 240); // outside: bw
    EXPECT_EQ(WidthAt(input, r, -1), 240);
}

} // namespace
} // namespace velmora
