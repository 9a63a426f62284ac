// Chapter 6: the prestress force and its losses for both kinds of beam.
#include "report_fixture.h"

namespace velmora {
namespace {

// The relaxation-loss factor of class 2, as the notation writes it.
std::string RelaxationFactor2() {
    return "0,66\\cdot \\rho_{1000}\\cdot e^{9,1\\cdot \\mu}\\cdot "
           "\\p{\\frac{t}{1000}}^{0,75\\cdot (1-\\mu)}\\cdot 10^{-5}";
}

TEST(PrestressChapter, HeadingsOfEachKindOfBeam) {
    const TInput post = ExampleBeam();
    const TInput pre = PretensionedBeam();
    const std::vector<std::string> postHeadings = {
        "6.1 Početna sila (5.10.2.1)",
        "6.2 Trasa natega",
        "6.3 Gubici od trenja (5.10.5.2)",
        "6.4 Gubici od uvlačenja klina",
        "6.5 Elastično skraćenje betona (5.10.5.1)",
        "Vremenski ovisni gubici (5.10.6)",
    };
    const std::vector<std::string> preHeadings = {
        "6.1 Početna sila (5.10.2.1)",
        "6.2 Gubici u stazi prije unosa sile",
        "6.3 Elastično skraćenje pri unosu sile",
        "6.4 Duljina prijenosa i sidrenja (8.10.2)",
        "Vremenski ovisni gubici (5.10.6)",
    };
    const std::string postBody = BodyOf(WritePrestress, post, Calculated(post));
    const std::string preBody = BodyOf(WritePrestress, pre, Calculated(pre));
    EXPECT_EQ(HeadingTexts(postBody, 2), postHeadings);
    EXPECT_EQ(HeadingTexts(preBody, 2), preHeadings);
    for (const std::string* body : {&postBody, &preBody}) {
        const auto tables = Tables(*body);
        ASSERT_EQ(tables.size(), 1u);
        EXPECT_EQ(tables[0].size(), 12u);
    }
}

TEST(PrestressChapter, StressingFromOneOrBothEnds) {
    TInput in = ExampleBeam();
    const std::string left = BodyOf(WritePrestress, in, Calculated(in));
    in.Ends = true;
    const std::string both = BodyOf(WritePrestress, in, Calculated(in));
    const std::string leftText = Par("Napinjanje se provodi s lijevog kraja.");
    const std::string bothText = Par("Napinjanje se provodi s oba kraja, pa je s najviše "
                                     "$L_{u}$/2.");
    EXPECT_TRUE(Contains(left, leftText));
    EXPECT_FALSE(Contains(left, bothText));
    EXPECT_TRUE(Contains(both, bothText));
    EXPECT_FALSE(Contains(both, leftText));
}

TEST(PrestressChapter, PostTensionedLongTermRelaxationLine) {
    const TInput in = ExampleBeam(); // class 2
    const TResults res = Calculated(in);
    const int c = res.ICrit;
    const std::string body = BodyOf(WritePrestress, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\Delta \\sigma_{pr}=\\sigma_{p,QP}\\cdot 0,66\\cdot "
                                  "\\rho_{1000}\\cdot e^{9,1\\cdot \\mu}\\cdot "
                                  "\\p{\\frac{t}{1000}}^{0,75\\cdot (1-\\mu)}\\cdot 10^{-5}=" +
                                  FmtNum(res.DSigPr[c], 1) + "\\text{ MPa}")));
    EXPECT_TRUE(Contains(body, Eq("l_{s}\\approx \\sqrt{\\frac{\\Delta_{s}\\cdot E_{p}\\cdot "
                                  "A_{p}}{P_{max}\\cdot c}}=" +
                                  FmtNum(res.LsApprox, 0) + "\\text{ mm – približno},\\;\\;l_{s}=" +
                                  FmtNum(res.Ls, 0) + "\\text{ mm – točno rješenje}")));
}

TEST(PrestressChapter, BedLengthInMillimetres) {
    const TInput in = PretensionedBeam(); // 100 m bed, 4 mm slip
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WritePrestress, in, res);
    EXPECT_TRUE(Contains(body, Eq("\\Delta \\sigma_{sl}=\\frac{\\Delta_{s}\\cdot E_{p}}{L_{st}}="
                                  "\\frac{4,0\\cdot 195000}{100000}=" +
                                  FmtNum(res.DSigSl, 1) + "\\text{ MPa}")));
}

// Mend: the bed relaxation is computed for at least one hour, and the line shows that time.
TEST(PrestressChapter, BedRelaxationShowsTheTimeUsed) {
    TInput in = PretensionedBeam();
    in.TBed = 0.4; // printed as 0 h if the time were not the one used
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WritePrestress, in, res);
    EXPECT_TRUE(
        Contains(body, Eq("\\Delta \\sigma_{r}=\\sigma_{p0}\\cdot " + RelaxationFactor2() + "=" +
                          FmtNum(res.DSigR, 1) + "\\text{ MPa}\\;\\;(t=1\\text{ h})")));
}

// A relaxation class outside 1 to 3 is calculated as class 2, and the line shows the factor of
// class 2 with the loss the calculation took.
TEST(PrestressChapter, RelaxationClassOutsideTheListShowsClassTwo) {
    for (const std::int32_t rel : {0, -1, 4, 7}) {
        TInput in = PretensionedBeam();
        in.Rel = rel;
        const TResults res = Calculated(in);
        const std::string body = BodyOf(WritePrestress, in, res);
        EXPECT_TRUE(
            Contains(body, Eq("\\Delta \\sigma_{r}=\\sigma_{p0}\\cdot " + RelaxationFactor2() +
                              "=" + FmtNum(res.DSigR, 1) +
                              "\\text{ MPa}\\;\\;(t=" + FmtNum(in.TBed, 0) + "\\text{ h})")))
            << rel;
    }
}

// Mend: the force at transfer uses the net section, and the symbols say so.
TEST(PrestressChapter, TransferForceOnTheNetSection) {
    const TInput in = PretensionedBeam();
    const TResults res = Calculated(in);
    const std::string body = BodyOf(WritePrestress, in, res);
    EXPECT_TRUE(Contains(
        body,
        Eq("P_{m0}=\\frac{P_{i}+A_{p}\\cdot \\alpha_{p}(t_{0})\\cdot M_{g1}\\cdot "
           "e_{n}/I_{n}}{1+A_{p}\\cdot \\alpha_{p}(t_{0})\\cdot \\p{1/A_{n}+e_{n}^{2}/I_{n}}}=" +
           FmtNum(res.Pm0[res.ICrit] / 1000, 1) + "\\text{ kN}")));
    EXPECT_TRUE(TextContains(body, "en/In"));
    EXPECT_FALSE(TextContains(body, "e/Ic"));
}

// Mend: a pretensioned beam's long-term relaxation deducts the loss on the bed, clipped at 0.
TEST(PrestressChapter, PretensionedRelaxationDeductsTheBedLoss) {
    const TInput in = PretensionedBeam();
    const TResults res = Calculated(in);
    const int c = res.ICrit;
    const double gross =
        res.SigPQP[c] * RelaxRatio(RelaxationClass(in), in.Rho, res.SigPQP[c] / in.Fpk, 500000);
    ASSERT_GT(res.DSigR, 0);
    ASSERT_NEAR(res.DSigPr[c], std::max(gross - res.DSigR, 0.0), 1e-9);
    const std::string body = BodyOf(WritePrestress, in, res);
    // The formula, then its values on a line of their own, indented: together they are wider
    // than the text.
    EXPECT_TRUE(Contains(body, Eq("\\Delta \\sigma_{pr}=\\text{max}\\p{\\sigma_{p,QP}\\cdot " +
                                  RelaxationFactor2() + "-\\Delta \\sigma_{r};\\;0}") +
                                   "</w:p><w:p><w:pPr><w:keepLines/><w:spacing w:before=\"60\" "
                                   "w:after=\"60\"/></w:pPr>" +
                                   Eq("\\;\\;\\;\\;=\\text{max}\\p{" + FmtNum(gross, 1) + "-" +
                                      FmtNum(res.DSigR, 1) + ";\\;0}=" + FmtNum(res.DSigPr[c], 1) +
                                      "\\text{ MPa}")));
}

} // namespace
} // namespace velmora
