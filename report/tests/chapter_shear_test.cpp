// Chapters 9 and 10: shear, decompression, crack width and deflection.
#include "report_fixture.h"

namespace velmora {
namespace {

// Searched for as plain text, so it is found even if its paragraph holds more than this sentence.
const std::string UncrackedPar = "Presjek nije raspucao savijanjem.";
const std::string CrackedPar =
    "Presjek je raspucao savijanjem, pa se primjenjuju izrazi (6.2a) i (6.2b):";

TEST(ShearChapter, UncrackedWebShowsTheResistanceTwice) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // The state and its values are set by hand, so the branch and the printed numbers do not
    // depend on how the example beam is calculated. The resistance is in N: 456789 prints as 456,8
    // kN.
    res.Shear.Uncracked = true;
    res.Shear.SigCpY = -1.254;
    res.Shear.VRdC = 456789;
    const std::string body = BodyOf(WriteShear, in, res);
    EXPECT_TRUE(Contains(body, UncrackedPar));
    EXPECT_FALSE(Contains(body, CrackedPar));
    // A negative stress stands in parentheses under the root.
    EXPECT_TRUE(Contains(body, TexToOmml("\\p{-1,25}")));
    EXPECT_TRUE(Contains(body, Eq("V_{Rd,c}=456,8\\text{ kN}")));
    // The equation above accounts for one occurrence, so the value must stand in exactly one other
    // place. The unusual number keeps other results from matching by chance.
    EXPECT_EQ(CountOf(body, "456,8"), 2u);
}

TEST(ShearChapter, CrackedWebUsesBothExpressions) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    // Forces the other branch on the same beam; the remaining shear results stay as calculated,
    // and the expected text reads its value from them.
    res.Shear.Uncracked = false;
    const std::string body = BodyOf(WriteShear, in, res);
    EXPECT_TRUE(Contains(body, Par(CrackedPar)));
    EXPECT_FALSE(Contains(body, UncrackedPar));
    EXPECT_TRUE(Contains(body, Eq("V_{Rd,c,min}=\\p{0,035\\cdot k^{3/2}\\cdot f_{ck}^{1/2}+0,15"
                                  "\\cdot \\sigma_{cp}}\\cdot b_{w}\\cdot d=" +
                                  FmtNum(res.Shear.VRdCMin / 1000, 1) + "\\text{ kN}")));
}

TEST(ShearChapter, InclinedCableComponentOnlyForPostTensioning) {
    const std::string vpPar =
        "Vertikalna komponenta sile u nagnutom kabelu smanjuje poprečnu silu:";
    // Both kinds of beam run through the same checks, and the flag serves directly as the expected
    // result for the explanatory paragraph.
    for (const bool pretensioned : {false, true}) {
        const TInput in = pretensioned ? PretensionedBeam() : ExampleBeam();
        const TResults res = Calculated(in);
        const std::string body = BodyOf(WriteShear, in, res);
        EXPECT_EQ(Contains(body, Par(vpPar)), !pretensioned);
        const TShearState& S = res.Shear;
        // Expected for both kinds of beam: the subtraction is printed with its Vp term even where
        // the paragraph on the inclined cable is left out.
        EXPECT_TRUE(Contains(body, Eq("V_{Ed}=V_{Ed,0}-V_{p}=" + FmtNum(S.VEd0 / 1000, 1) + "-" +
                                      FmtNum(S.Vp / 1000, 1) + "=" + FmtNum(S.VEd / 1000, 1) +
                                      "\\text{ kN}")));
    }
}

TEST(ShearChapter, FlangeReinforcementOnlyAboveTheLimit) {
    const TInput in = ExampleBeam();
    TResults res = Calculated(in);
    const std::string notNeeded = TexToOmml("\\text{dodatna armatura nije potrebna}");
    res.VEdF = 0.8;
    // Equality is tested first because the limit belongs to the side without reinforcement.
    // Raising the stress to 0.9 afterwards must replace the remark with the reinforcement
    // equation, so the two texts exclude each other.
    res.VLimF = 0.8; // equal: no reinforcement needed
    EXPECT_TRUE(Contains(BodyOf(WriteShear, in, res), notNeeded));
    res.VEdF = 0.9;
    const std::string above = BodyOf(WriteShear, in, res);
    EXPECT_FALSE(Contains(above, notNeeded));
    EXPECT_TRUE(Contains(above, TexToOmml("A_{sf}/s_{f}=")));
}

TEST(ServiceabilityChapter, ExposureClassSentencesAndDecompression) {
    // The beginning of the paragraph, searched for as plain text, so the test does not depend on
    // how the sentence ends.
    const std::string decompression = "Dekompresija: beton mora biti u tlaku najmanje 25 mm";
    struct TCase {
        int Expo;
        const char* Sentence;
    };
    const TCase cases[] = {
        {0, "Razred izloženosti X0/XC1: $w_{max}$ = 0,20 mm za čestu kombinaciju."},
        {1, "Razred izloženosti XC2–XC4: $w_{max}$ = 0,20 mm za čestu kombinaciju i dekompresija "
            "za nazovistalnu kombinaciju."},
        {2, "Razred izloženosti XD/XS: dekompresija za čestu kombinaciju."},
        // Numbers outside the list act as the nearest group, as in the checks table.
        {-1, "Razred izloženosti X0/XC1: $w_{max}$ = 0,20 mm za čestu kombinaciju."},
        {5, "Razred izloženosti XD/XS: dekompresija za čestu kombinaciju."},
    };
    // The class changes before the calculation, because the decompression stress and the checks
    // table are taken from the results and must belong to the same class as the sentence.
    for (const TCase& c : cases) {
        TInput in = ExampleBeam();
        in.Expo = c.Expo;
        const TResults res = Calculated(in);
        const std::string body = BodyOf(WriteServiceability, in, res);
        EXPECT_TRUE(Contains(body, Par(c.Sentence))) << c.Expo;
        // The raw number can be compared without limiting it first: -1 falls on the side of group
        // 0 and 5 on the side of group 2, so the condition holds for them too.
        EXPECT_EQ(Contains(body, decompression), c.Expo >= 1) << c.Expo;
        // The stress is read from res, because class 1 checks the quasi-permanent combination and
        // class 2 the frequent one. The expected "\le 0" also needs the decompression check to
        // pass; Le would give "> " for a failed row.
        EXPECT_EQ(Contains(body, Eq("\\sigma_{c}=" + FmtNum(res.SigDec, 2) + "\\text{ MPa}\\le 0")),
                  c.Expo >= 1)
            << c.Expo;
    }
}

TEST(ServiceabilityChapter, UncrackedSectionHasNoCrackWidthBlock) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    // States the premise: if a change to the example beam made it crack, the test would stop here
    // instead of failing on the texts below.
    ASSERT_FALSE(res.Crack.Cracked);
    const std::string body = BodyOf(WriteServiceability, in, res);
    EXPECT_TRUE(Contains(body, Par("Vlačno naprezanje u čestoj kombinaciji ne prelazi "
                                   "$f_{ct,eff}$, pa je presjek neraspucan i $w_{k}$ = 0.")));
    // The opening of the block for a cracked section. Its absence, together with the deflection
    // line below, shows that the chapter skips that block and still goes on to the deflections.
    EXPECT_FALSE(Contains(body, "Presjek je raspucan."));
    // Station 20 of 0 to 40 is midspan.
    EXPECT_TRUE(Contains(body, TexToOmml("w(t_{0})=" + FmtNum(res.W0[20], 1))));
}

TEST(ServiceabilityChapter, CrackedSectionWithReinforcementUsesTheSteelStress) {
    TInput in = PretensionedBeam();
    const TResults res = Calculated(in);
    // The block with the steel stress needs both a cracked section and tension reinforcement; the
    // two assertions fix these conditions before the texts are compared.
    ASSERT_TRUE(res.Crack.Cracked);
    ASSERT_GT(in.As1, 0);
    const TCrackState& C = res.Crack;
    const std::string body = BodyOf(WriteServiceability, in, res);
    EXPECT_TRUE(Contains(body, "Presjek je raspucan. Mjerodavni presjek je x = "));
    EXPECT_TRUE(Contains(
        body, Eq("N_{d}=P+\\alpha_{p}\\cdot A_{p}\\cdot \\sigma_{c,P}=" + FmtNum(C.Nd / 1000, 1) +
                 "\\text{ kN},\\;\\;x_{II}=" + FmtNum(C.XII, 1) +
                 "\\text{ mm},\\;\\;\\sigma_{s}=" + FmtNum(C.SigS, 1) + "\\text{ MPa}")));
    // Confirms that this search finds the symbol when it is printed; the next test relies on the
    // same search finding nothing.
    EXPECT_TRUE(TextContains(body, "σs"));
    EXPECT_TRUE(Contains(body, Eq("w_{k}=s_{r,max}\\cdot (\\epsilon_{sm}-\\epsilon_{cm})=" +
                                  FmtNum(C.Wk, 3) + "\\text{ mm}")));
}

// Mend: without tension reinforcement the crack width is computed from the tendon's stress
// increment, and the block prints that stress.
TEST(ServiceabilityChapter, CrackedSectionWithoutReinforcementUsesTheTendonStress) {
    // Removing the reinforcement is the single change from the beam of the previous test, so the
    // different symbols come from it. It must precede the calculation, which chooses the stress.
    TInput in = PretensionedBeam();
    in.As1 = 0;
    const TResults res = Calculated(in);
    ASSERT_TRUE(res.Crack.Cracked);
    const TCrackState& C = res.Crack;
    // If both stresses printed alike, the equation below could not tell which of them was used.
    ASSERT_NE(FmtNum(C.DSigP, 1), FmtNum(C.SigS, 1));
    const std::string body = BodyOf(WriteServiceability, in, res);
    EXPECT_TRUE(Contains(
        body, Eq("N_{d}=P+\\alpha_{p}\\cdot A_{p}\\cdot \\sigma_{c,P}=" + FmtNum(C.Nd / 1000, 1) +
                 "\\text{ kN},\\;\\;x_{II}=" + FmtNum(C.XII, 1) +
                 "\\text{ mm},\\;\\;\\Delta \\sigma_{p}=" + FmtNum(C.DSigP, 1) + "\\text{ MPa}")));
    // The tendon's stress increment must replace the steel stress in both arguments of the
    // maximum, the main expression and the lower bound with 0,6.
    EXPECT_TRUE(Contains(
        body, Eq("\\epsilon_{sm}-\\epsilon_{cm}=\\text{max}\\p{\\frac{\\Delta \\sigma_{p}-k_{t}"
                 "\\cdot \\frac{f_{ct,eff}}{\\rho_{p,eff}}\\cdot \\p{1+\\alpha_{e}\\cdot "
                 "\\rho_{p,eff}}}{E_{s}};\\;0,6\\cdot \\frac{\\Delta \\sigma_{p}}{E_{s}}}=" +
                 FmtSci(C.EpsDiff, 3))));
    // Covers the whole chapter, so a σs left in any line, not just in the two equations above,
    // makes the test fail.
    EXPECT_FALSE(TextContains(body, "σs"));
}

} // namespace
} // namespace velmora
