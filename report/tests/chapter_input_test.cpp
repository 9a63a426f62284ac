// Chapters 1 to 3: the input tables, the material equations and the section properties.
#include "report_fixture.h"

namespace velmora {
namespace {

// Tendon 2 lies within the count but has no strands, so its row is left out and the numbers run
// from "1" to "3". A row's number is thus the tendon's position in the input, not a counter of
// printed rows.
TEST(InputChapter, TendonRowsWithoutStrandsKeepTheirNumbers) {
    TInput in = ExampleBeam();
    in.TendonCount = 3;
    in.Tendons[1].Strands = 0;
    // The values are the number of strands, the height at midspan and the height at the end, as
    // the expected row "3", "4", "300", "700" shows.
    in.Tendons[2] = TTendon{4, 300, 700};
    const TResults res = Calculated(in);
    const auto tables = Tables(BodyOf(WriteInputData, in, res));
    // Stops the test before the tables are indexed. Their order is fixed: geometry first, then
    // materials, then tendons.
    ASSERT_EQ(tables.size(), 3u);
    const std::vector<std::vector<std::string>> tendons = {
        {"Kabel", "Broj užadi", "y u sredini [mm]", "y na kraju nosača [mm]"},
        {"1", "7", "110", "450"},
        {"3", "4", "300", "700"},
    };
    EXPECT_EQ(tables[2], tendons);
    EXPECT_EQ(tables[0].size(), 9u); // header and eight geometry rows
    EXPECT_EQ(tables[1][2], (std::vector<std::string>{"Razred cementa", "R", "-"}));
    EXPECT_EQ(tables[1][9],
              (std::vector<std::string>{"Razred relaksacije / ρ1000", "2 / 2,5", "- / %"}));
}

// The cement and relaxation classes as the calculation uses them: a number outside the list acts
// as R and as class 2.
TEST(InputChapter, ClassesShowTheOneCalculated) {
    // Pairs a cement number with a relaxation number and the text expected for each. The two
    // inputs are independent and share a case to save runs.
    struct TCase {
        std::int32_t Cem;
        std::int32_t Rel;
        const char* CemText;
        const char* RelText;
    };
    // The first three cases go through the listed classes, 0 to 2 for cement and 1 to 3 for
    // relaxation. The last two lie outside both lists, with 0 and 4 directly beside the valid
    // relaxation range.
    const TCase cases[] = {
        {0, 1, "S", "1 / 2,5"},  {1, 3, "N", "3 / 2,5"}, {2, 2, "R", "2 / 2,5"},
        {-1, 0, "R", "2 / 2,5"}, {9, 4, "R", "2 / 2,5"},
    };
    for (const TCase& c : cases) {
        TInput in = ExampleBeam();
        in.Cem = c.Cem;
        in.Rel = c.Rel;
        const TResults res = Calculated(in);
        const auto tables = Tables(BodyOf(WriteInputData, in, res));
        // A failure here leaves the whole test function, so the remaining cases do not run; the
        // EXPECT checks below let the loop go on and print the input number.
        ASSERT_GE(tables.size(), 2u);
        EXPECT_EQ(tables[1][2], (std::vector<std::string>{"Razred cementa", c.CemText, "-"}))
            << c.Cem;
        EXPECT_EQ(tables[1][9],
                  (std::vector<std::string>{"Razred relaksacije / ρ1000", c.RelText, "- / %"}))
            << c.Rel;
    }
}

TEST(InputChapter, PretensionedLayersShowOneHeight) {
    const TInput in = PretensionedBeam();
    const TResults res = Calculated(in);
    const auto tables = Tables(BodyOf(WriteInputData, in, res));
    ASSERT_EQ(tables.size(), 3u);
    // A straight layer has one height, so the fourth column, which holds the end height in the
    // table of a post-tensioned beam, is filled with "-" in the header and in the rows.
    EXPECT_EQ(tables[2][0], (std::vector<std::string>{"Sloj", "Broj užadi", "y [mm]", "-"}));
    EXPECT_EQ(tables[2][1], (std::vector<std::string>{"1", "2", "60", "-"}));
    // The header and eight layers.
    EXPECT_EQ(tables[2].size(), 9u);
}

TEST(SectionChapter, LayerRowsOfTheExampleBeam) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    const auto tables = Tables(BodyOf(WriteSection, in, res));
    ASSERT_EQ(tables.size(), 2u);
    const auto& layers = tables[0];
    // Guards the row indices used below; the count includes the header.
    ASSERT_EQ(layers.size(), 4u); // flange, haunch, web
    // A rectangle 1600 wide from 0 to 160: area 1600 · 160 = 256000, centroid at 160 / 2 = 80,0
    // from the top.
    EXPECT_EQ(layers[1],
              (std::vector<std::string>{"1", "1600 / 1600", "0 / 160", "256000", "80,0"}));
    // A trapezoid that narrows from 480 to 240 over a height of 120: area (480 + 240) / 2 · 120 =
    // 43200. Its centroid lies 120 · (480 + 2 · 240) / (3 · 720) = 53,3 below its top edge, so at
    // 160 + 53,3 = 213,3.
    EXPECT_EQ(layers[2],
              (std::vector<std::string>{"2", "480 / 240", "160 / 280", "43200", "213,3"}));
    EXPECT_EQ(layers[3][2], "280 / 1600");
    EXPECT_EQ(tables[1].size(), 6u); // five stations
    // Row 0 is the header, so row 3 is the third of the five stations, the middle of the 28 m
    // span.
    EXPECT_EQ(tables[1][3][0], "14,00");
}

TEST(SectionChapter, NoHaunchTwoLayersAndPretensionedSentence) {
    TInput in = PretensionedBeam();
    // Without a haunch its row disappears instead of showing zeros, which leaves the header, the
    // flange and the web.
    in.Hv = 0;
    in.Bv = 0;
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WriteSection, in, res);
    EXPECT_EQ(Tables(body)[0].size(), 3u);
    EXPECT_TRUE(Contains(body, Par("Sila prednapinjanja i vlastita težina računaju se na "
                                   "betonskom presjeku, a dodatna opterećenja na idealnom "
                                   "presjeku.")));
    // The opening words of the post-tensioned sentence; a pretensioned beam has no ducts to grout,
    // so they must be absent.
    EXPECT_FALSE(Contains(body, "Do injektiranja"));
}

TEST(SectionChapter, PostTensionedNetSectionNamesTheDuct) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    EXPECT_TRUE(Contains(BodyOf(WriteSection, in, res),
                         Par("Do injektiranja djeluje neto presjek (odbijeni otvori kabela, "
                             "promjer 75 mm). Nakon injektiranja dodatna opterećenja djeluju "
                             "na idealni presjek.")));
}

TEST(MaterialsChapter, TensileStrengthFormByConcreteClass) {
    // The two strengths lie on both sides of the limit, and 50 itself still belongs to the power
    // form. Comparing each search with a condition checks presence and absence together, so
    // exactly one of the two formulas is expected for each strength.
    for (const double fck : {50.0, 55.0}) {
        TInput in = ExampleBeam();
        in.Fck = fck;
        const TResults res = Calculated(in);
        const std::string body = BodyOf(WriteMaterials, in, res);
        EXPECT_EQ(Contains(body, TexToOmml("f_{ctm}=0,30\\cdot f_{ck}^{2/3}=")), fck <= 50) << fck;
        EXPECT_EQ(Contains(body, TexToOmml("f_{ctm}=2,12\\cdot \\text{ln}")), fck > 50) << fck;
    }
}

TEST(MaterialsChapter, GivenStrengthAtTransferReplacesBetaCc) {
    TInput in = ExampleBeam();
    in.FckT0 = 40;
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WriteMaterials, in, res);
    EXPECT_TRUE(Contains(body, Par("Čvrstoća pri unosu sile zadana je ulaznim podatkom: "
                                   "$f_{ck}(t_{0})$ = 40,0 MPa.")));
    // With the strength given, no βcc line may appear. The equation below starts from the input
    // value, with two decimals where the paragraph has one.
    EXPECT_FALSE(Contains(body, TexToOmml("\\beta_{cc}(t_{0})=")));
    EXPECT_TRUE(Contains(body, TexToOmml("f_{ck}(t_{0})=40,00\\text{ MPa},\\;f_{ctm}(t_{0})=")));
    EXPECT_TRUE(Contains(body, TexToOmml("E_{cm}(t_{0})=E_{cm}\\cdot ")));
}

TEST(MaterialsChapter, EarlyTransferShowsTheExponentialBetaCc) {
    const TInput in = ExampleBeam(); // t0 = 14 days, cement class R (s = 0,20)
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WriteMaterials, in, res);
    // For 14 days the printed formula gives exp(0,20 · (1 - √2)) ≈ 0,921. The expected result is
    // read from res, so the line must show the value the calculation used.
    EXPECT_TRUE(Contains(
        body, Eq("\\beta_{cc}(t_{0})=\\text{exp}\\b{s\\cdot \\p{1-\\sqrt{\\frac{28}{t_{0}}}}}="
                 "\\text{exp}\\b{0,20\\cdot \\p{1-\\sqrt{\\frac{28}{14,0}}}}}=" +
                 FmtNum(res.BetaCc, 3))));
    EXPECT_TRUE(Contains(body, TexToOmml("f_{cm}(t_{0})=\\beta_{cc}\\cdot f_{cm}=")));
    // Shows that this search finds the exponential when it is printed, which gives meaning to the
    // same search in the next test, where it must fail.
    EXPECT_TRUE(Contains(body, TexToOmml("\\text{exp}")));
}

// Mend: from 28 days on βcc = 1 is used, so the exponential is not printed.
TEST(MaterialsChapter, LateTransferPrintsTheBetaCcThatWasUsed) {
    TInput in = ExampleBeam();
    in.T0 = 28;
    const TResults res = Calculated(in);
    // 28 days is the boundary of the two cases. Exact comparison is sound here, since the
    // exponential also gives exp(0) = 1 at this age; the "1,000" texts below rest on it.
    ASSERT_EQ(res.BetaCc, 1.0);
    const std::string body = BodyOf(WriteMaterials, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\beta_{cc}(t_{0})=1,000\\;\\;(t_{0}\\ge 28\\text{ dana})")));
    EXPECT_FALSE(Contains(body, TexToOmml("\\text{exp}")));
    EXPECT_TRUE(Contains(body, TexToOmml("f_{cm}(t_{0})=\\beta_{cc}\\cdot f_{cm}=1,000\\cdot ")));
}

} // namespace
} // namespace velmora
