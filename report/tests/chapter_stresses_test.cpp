// Chapters 7 and 8: the service stresses and the bending resistance.
#include "report_fixture.h"

namespace velmora {
namespace {

// Calculates a beam, has one chapter writer print it into a document body, and looks for the
// expected equations and table cells there. The stress test rebuilds its expected text from the
// same results, so it pins which value stands where, with what sign and precision. The bending
// tests compare with literals, changing the input before the calculation or the results after it.
TEST(StressesChapter, TopEdgeSubstitutionOverTwoLines) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    const int c = res.ICrit;
    const std::string body = BodyOf(WriteStresses, in, res);
    // The force goes from N to whole kN because the formula prints "\cdot 10^{3}" after it:
    // 1234567 N would read 1235·10^3.
    const std::string rP = FmtNum(in.RSup * res.Pm0Eff[c] / 1000, 0);
    const std::string yn = "\\p{" + FmtNum(-res.Yn[c], 1) + "}";
    const std::string yi = "\\p{" + FmtNum(-res.Yi[c], 1) + "}";
    // Transfer: r_sup and the force after the immediate losses, no additional moment.
    EXPECT_TRUE(Contains(body, Eq("\\sigma_{g}=-\\frac{" + rP + "\\cdot 10^{3}}{" +
                                  FmtNum(res.An[c], 0) + "}-\\frac{" + rP + "\\cdot 10^{3}\\cdot " +
                                  FmtNum(res.Dp[c] - res.Yn[c], 1) + "\\cdot " + yn + "}{" +
                                  FmtSci(res.In[c], 4) + "}")));
    EXPECT_TRUE(Contains(
        body, Eq("\\;\\;\\;\\;+\\frac{" + FmtNum(res.Mg1[c] / 1e6, 1) + "\\cdot 10^{6}\\cdot " +
                 yn + "}{" + FmtSci(res.In[c], 4) + "}+\\frac{0,0\\cdot 10^{6}\\cdot " + yi + "}{" +
                 FmtSci(res.Ii[c], 4) + "}=" + FmtNum(res.SigTop[0][0][c], 2) + "\\text{ MPa}")));
    // The quasi-permanent stage: r_inf, the final force and Mqp - Mg1.
    EXPECT_TRUE(Contains(body, "Nazovistalna kombinacija, "));
    // The first index is the stage and the second the factor on the force: [0][0] above is
    // transfer with r_sup, [3][1] is the quasi-permanent stage with r_inf.
    EXPECT_TRUE(
        Contains(body, Eq("\\sigma_{d}=" + FmtNum(res.SigBot[3][1][c], 2) + "\\text{ MPa}")));
    const auto tables = Tables(body);
    ASSERT_EQ(tables.size(), 1u);
    // An assertion that stops the test, since the cells of row 6 are indexed without a bounds
    // check below.
    ASSERT_EQ(tables[0].size(), 12u);
    EXPECT_EQ(tables[0][6][1],
              FmtNum(res.SigTop[0][0][20], 2) + " / " + FmtNum(res.SigBot[0][0][20], 2));
    EXPECT_EQ(tables[0][6][4],
              FmtNum(res.SigTop[3][1][20], 2) + " / " + FmtNum(res.SigBot[3][1][20], 2));
}

TEST(BendingChapter, ForceRowsFollowTheReinforcement) {
    TInput in = ExampleBeam();
    in.TendonCount = 3;
    // A tendon without strands gets no row, and the others keep their input numbers: "Natega 1" is
    // followed by "Natega 3".
    in.Tendons[1].Strands = 0;
    in.Tendons[2] = TTendon{4, 300, 700};
    const TResults res = Calculated(in);
    const auto rowsOf = [](const std::string& body) {
        std::vector<std::string> first;
        const auto tables = Tables(body);
        for (const auto& row : tables.at(0)) {
            first.push_back(row.at(0));
        }
        return first;
    };
    EXPECT_EQ(
        rowsOf(BodyOf(WriteBending, in, res)),
        (std::vector<std::string>{"Element", "Beton (tlak), težište na zc", "Tlačna armatura As2",
                                  "Vlačna armatura As1", "Natega 1", "Natega 3"}));
    // Zero areas drop both reinforcement rows, while the concrete row stays.
    in.As1 = 0;
    in.As2 = 0;
    const TResults bare = Calculated(in);
    EXPECT_EQ(rowsOf(BodyOf(WriteBending, in, bare)),
              (std::vector<std::string>{"Element", "Beton (tlak), težište na zc", "Natega 1",
                                        "Natega 3"}));
}

TEST(BendingChapter, ResistanceAndUtilisation) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    const int u = res.IUls;
    // Round values in N and N·mm give 7500,0 and 10000,0 kNm and the ratio 0,750. The relation
    // sign follows the bending row of the checks table, which was settled before this overwrite,
    // so MEd has to stay below MRd here.
    res.MEd[u] = 7.5e9;
    res.Uls.MRd = 1.0e10;
    res.Uls.Fc = -8.0e6;
    const std::string body = BodyOf(WriteBending, in, res);
    EXPECT_TRUE(Contains(body, Eq("M_{Ed}=7500,0\\text{ kNm}\\le M_{Rd}=10000,0\\text{ kNm},\\;\\;"
                                  "\\frac{M_{Ed}}{M_{Rd}}=0,750")));
    // The concrete force is printed with its sign reversed.
    EXPECT_EQ(Tables(body).at(0).at(1).at(4), "8000,0");
}

} // namespace
} // namespace velmora
