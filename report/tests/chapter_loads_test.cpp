// Chapters 4 and 5: the loads and internal forces, creep and shrinkage.
#include "report_fixture.h"

namespace velmora {
namespace {

TEST(LoadsChapter, SelfWeightAreaInSquareMetres) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // Both results are set by hand so that the expected text is fixed: 616000 mm² is 0,6160 m²,
    // and 25,0 · 0,6160 = 15,40 kN/m. An area left in mm² would break the equation.
    res.AcSt = 616000;
    res.G1 = 15.4;
    const std::string body = BodyOf(WriteLoads, in, res);
    EXPECT_TRUE(Contains(body, Eq("g_{1}=\\gamma_{b}\\cdot A_{c,st}=25,0\\cdot 0,6160=15,40"
                                  "\\text{ kN/m}")));
}

TEST(LoadsChapter, PointLoadTableOnlyWithPointLoads) {
    TInput in = ExampleBeam();
    const TResults without = Calculated(in);
    const auto plain = Tables(BodyOf(WriteLoads, in, without));
    ASSERT_EQ(plain.size(), 1u);
    EXPECT_EQ(plain[0].size(), 12u); // header and stations 0, 4, …, 40
    EXPECT_EQ(plain[0][0], (std::vector<std::string>{"x [m]", "Mg1 [kNm]", "Mqp [kNm]", "Mf [kNm]",
                                                     "Mk [kNm]", "MEd [kNm]", "VEd [kN]"}));
    // Row 11 is station 40, the right support. The stations stand 28 / 40 = 0,7 m apart, and the
    // table prints every fourth one.
    EXPECT_EQ(plain[0][11][0], "28,00");

    in.LoadCount = 2;
    // 20.25 is held exactly in binary and is a true tie at one decimal. The expected "20,3"
    // requires rounding away from zero; rounding half to even would print "20,2".
    in.Loads[0] = TPointLoad{7, 50, 20.25};
    in.Loads[1] = TPointLoad{14.5, 0, 30};
    in.Loads[2] = TPointLoad{20, 99, 99}; // beyond the count: not shown
    // Calculated again because the internal forces depend on the loads; the earlier results belong
    // to the beam without them.
    const TResults with = Calculated(in);
    const std::string body = BodyOf(WriteLoads, in, with);
    const auto tables = Tables(body);
    ASSERT_EQ(tables.size(), 2u);
    const std::vector<std::vector<std::string>> loads = {
        {"a [m]", "Gk [kN]", "Qk [kN]"}, {"7,00", "50,0", "20,3"}, {"14,50", "0,0", "30,0"}};
    EXPECT_EQ(tables[0], loads);
    // The table of point loads comes first and takes number 1, which moves the internal forces to
    // number 2.
    EXPECT_TRUE(Contains(body, "Tablica 1. Koncentrirane sile"));
    EXPECT_TRUE(Contains(body, "Tablica 2. Rezne sile uzduž nosača"));
}

TEST(LoadsChapter, CombinedMomentsAtTheCriticalSection) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // Station 16 lies at 16 · 0,7 = 11,20 m. The moments below are in N·mm, so 4.0e9 prints as
    // 4000,0 kNm, and MEd is chosen to agree with the factors: 1,35 · 4000 + 1,50 · 1000 = 6900.
    res.ICrit = 16;
    res.MG[16] = 4.0e9;
    res.MQ[16] = 1.0e9;
    res.MEd[16] = 6.9e9;
    const std::string body = BodyOf(WriteLoads, in, res);
    EXPECT_TRUE(Contains(body, Par("Kritični presjek za savijanje je na x = 11,20 m:")));
    EXPECT_TRUE(
        Contains(body, Eq("M_{Ed}=1,35\\cdot 4000,0+1,50\\cdot 1000,0=6900,0\\text{ kNm}")));
}

TEST(CreepChapter, PhiRhFormFollowsTheMeanStrength) {
    const TInput in = ExampleBeam();
    const TResults calculated = Calculated(in);
    // The limit itself and a value just above it: 35 still takes the short form.
    for (const double fcm : {35.0, 35.1}) {
        TResults res = calculated;
        // Only the strength changes in the copy; Alpha1 and PhiRH keep the values of the original
        // beam. That does no harm, because the expected texts read them from the same res and the
        // test is about which form is printed.
        res.Fcm = fcm;
        const std::string body = BodyOf(WriteCreepShrinkage, in, res);
        const bool longForm = fcm > 35;
        EXPECT_EQ(Contains(body, TexToOmml("\\alpha_{1}=\\p{\\frac{35}{f_{cm}}}^{0,7}=" +
                                           FmtNum(res.Alpha1, 3))),
                  longForm)
            << fcm;
        EXPECT_EQ(Contains(body, Eq("\\phi_{RH}=1+\\frac{1-RH/100}{0,1\\cdot h_{0}^{1/3}}=" +
                                    FmtNum(res.PhiRH, 3))),
                  !longForm)
            << fcm;
    }
}

// Mend: for fcm <= 35 betaH is computed without alpha3, and the line says so.
TEST(CreepChapter, BetaHLineWithoutAlpha3ForLowStrength) {
    TInput in = ExampleBeam();
    in.Fck = 25; // fcm = 33
    const TResults res = Calculated(in);
    ASSERT_LE(res.Fcm, 35);
    const std::string body = BodyOf(WriteCreepShrinkage, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\beta_{H}=1,5\\cdot \\b{1+(0,012\\cdot RH)^{18}}\\cdot "
                                  "h_{0}+250=" +
                                  FmtNum(res.BetaH, 0) + "\\;\\;(\\le 1500)")));
    // Searches the whole chapter, so α3 may not appear in any other line either.
    EXPECT_FALSE(TextContains(body, "α3"));
}

// Above fcm = 35 the factor α3 enters both the sum and its upper limit. The duration in the last
// equation is 36500 - 14 = 36486 days, and it must appear in the numerator and the denominator
// alike.
TEST(CreepChapter, BetaHLineWithAlpha3ForHighStrength) {
    const TInput in = ExampleBeam(); // fcm = 53
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WriteCreepShrinkage, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\beta_{H}=1,5\\cdot \\b{1+(0,012\\cdot RH)^{18}}\\cdot "
                                  "h_{0}+250\\cdot \\alpha_{3}=" +
                                  FmtNum(res.BetaH, 0) + "\\;\\;(\\le 1500\\cdot \\alpha_{3})")));
    EXPECT_TRUE(TextContains(body, "α3"));
    // The duration t - t0 is the service life less the age at transfer.
    EXPECT_TRUE(
        Contains(body, Eq("\\beta_{c}(t,t_{0})=\\p{\\frac{t-t_{0}}{\\beta_{H}+t-t_{0}}}^{0,"
                          "3}=\\p{\\frac{36486}{" +
                          FmtNum(res.BetaH, 0) + "+36486}}^{0,3}=" + FmtNum(res.BetaC, 3))));
}

TEST(CreepChapter, StrainsInScientificForm) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    res.EpsCs = 2.345e-4;
    // A zero strain is expected as a plain "0" and not in scientific form. It also makes the
    // difference equal to the final strain, so 2,345 · 10^-4 stands on both sides.
    res.EpsCsT0 = 0;
    res.DEpsCs = 2.345e-4;
    const std::string body = BodyOf(WriteCreepShrinkage, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\Delta \\epsilon_{cs}=\\epsilon_{cs}(t)-\\epsilon_{cs}(t_{0})"
                                  "=2,345\\cdot 10^{-4}-0=2,345\\cdot 10^{-4}")));
}

} // namespace
} // namespace velmora
