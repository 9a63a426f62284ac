// Lines that state that a value satisfies its limit follow the checks table: the relation is
// negated exactly when its own row fails. And σ_c,QP, compression positive, names tension as
// tension.
#include "report_doc.h"
#include "report_fixture.h"

namespace velmora {
namespace {

// A line of the report that states a relation: the chapter that writes it, the row of the
// checks table it states, a piece that only that line holds, and the relation as it reads when
// the row passes and when it fails (formulas as their text: ≤ for \le, ⋅ for \cdot).
struct TRelationLine {
    std::string_view Row;
    TWriterFn Writer;
    std::string Key;
    std::string Holds;
    std::string Fails;
};

const std::vector<TRelationLine>& RelationLines() {
    static const std::vector<TRelationLine> lines = {
        {check_row::TendonStressCharacteristic, WriteStresses, "0,75⋅fpk=", " MPa≤0,75",
         " MPa>0,75"},
        {check_row::Bending, WriteBending, "MEdMRd=", " kNm≤MRd=", " kNm>MRd="},
        {check_row::MinimumShearRatio, WriteShear, "ρw,min=", "≥ρw,min=", "<ρw,min="},
        {check_row::StirrupSpacing, WriteShear, "ρw,min=", "s≤smax=", "s>smax="},
        {check_row::StrutsAtSupport, WriteShear, "VEd,0=", " kN≤VRd,max=", " kN>VRd,max="},
        {check_row::FlangeStruts, WriteShear, "cosθf=", "vEd≤ν⋅fcd", "vEd>ν⋅fcd"},
        {check_row::Decompression, WriteServiceability, "σc=", " MPa≤0", " MPa>0"},
    };
    return lines;
}

// The one paragraph of the chapter that holds the line's key.
std::string LineText(const TRelationLine& line, const TInput& in, const TResults& res) {
    std::vector<std::string> found;
    for (const std::string& text : ParagraphTexts(BodyOf(line.Writer, in, res))) {
        if (text.find(line.Key) != std::string::npos) {
            found.push_back(text);
        }
    }
    EXPECT_EQ(found.size(), 1u) << line.Key;
    return found.empty() ? "" : found.front();
}

TCheck* Row(TResults& res, std::string_view title) {
    for (int k = 0; k < res.CheckCount; ++k) {
        if (res.Checks[k].Title == title) {
            return &res.Checks[k];
        }
    }
    return nullptr;
}

// The relation of the line reads as its row says.
void ExpectRelation(const TRelationLine& line, const TInput& in, const TResults& res, bool ok) {
    const std::string text = LineText(line, in, res);
    EXPECT_NE(text.find(ok ? line.Holds : line.Fails), std::string::npos)
        << line.Row << (ok ? " passes" : " fails") << ": " << text;
    EXPECT_EQ(text.find(ok ? line.Fails : line.Holds), std::string::npos) << text;
}

// The beam of exposure class XC2–XC4 has every row the lines state, decompression included.
TEST(Relations, EveryLineNamesARowOfTheChecksTable) {
    TResults res = Calculated(PretensionedBeam());
    for (const TRelationLine& line : RelationLines()) {
        EXPECT_NE(Row(res, line.Row), nullptr) << line.Row;
    }
}

// With every row passing, each line reads as written; failing one row negates its own line and
// no other.
TEST(Relations, EachLineIsNegatedByItsOwnRowAlone) {
    const TInput in = PretensionedBeam();
    TResults passing = Calculated(in);
    for (const TRelationLine& line : RelationLines()) {
        ASSERT_NE(Row(passing, line.Row), nullptr);
        Row(passing, line.Row)->Ok = true;
    }
    for (const TRelationLine& line : RelationLines()) {
        ExpectRelation(line, in, passing, true);
    }
    for (const TRelationLine& failing : RelationLines()) {
        TResults res = passing;
        Row(res, failing.Row)->Ok = false;
        for (const TRelationLine& line : RelationLines()) {
            ExpectRelation(line, in, res, &line != &failing);
        }
    }
}

// A pretensioned beam far too weak for its load: bending and five other stated rows fail, the
// struts of the web-flange shear pass. Each line says what its row says.
TEST(Relations, FailingBeamStatesWhatItsChecksSay) {
    const TInput in = FailingPretensionedBeam();
    const TResults res = Calculated(in);
    TResults copy = res;
    ASSERT_FALSE(Row(copy, check_row::Bending)->Ok);
    ASSERT_TRUE(Row(copy, check_row::FlangeStruts)->Ok);
    for (const TRelationLine& line : RelationLines()) {
        ExpectRelation(line, in, res, Row(copy, line.Row)->Ok);
    }
    // Chapter 8 as an engineer reads it: the design moment exceeds the resistance.
    const int u = res.IUls;
    EXPECT_TRUE(Contains(
        BodyOf(WriteBending, in, res),
        Eq("M_{Ed}=" + FmtKNm(res.MEd[u]) + "\\text{ kNm}> M_{Rd}=" + FmtKNm(res.Uls.MRd) +
           "\\text{ kNm},\\;\\;\\frac{M_{Ed}}{M_{Rd}}=" + Fmt3(res.MEd[u] / res.Uls.MRd))));
}

// The example beam passes every check: its lines are as they always were.
TEST(Relations, PassingBeamIsUnchanged) {
    const TInput in = ExampleBeam();
    const TResults res = Calculated(in);
    ASSERT_TRUE(res.AllOk);
    const int u = res.IUls;
    EXPECT_TRUE(Contains(
        BodyOf(WriteBending, in, res),
        Eq("M_{Ed}=" + FmtKNm(res.MEd[u]) + "\\text{ kNm}\\le M_{Rd}=" + FmtKNm(res.Uls.MRd) +
           "\\text{ kNm},\\;\\;\\frac{M_{Ed}}{M_{Rd}}=" + Fmt3(res.MEd[u] / res.Uls.MRd))));
    for (const TRelationLine& line : RelationLines()) {
        if (line.Row != check_row::Decompression) { // exposure class X0/XC1: no such line
            ExpectRelation(line, in, res, true);
        }
    }
}

// σ_c,QP is compression positive: a value printed negative is tension; one that rounds to
// "0,00" is not printed negative.
TEST(Relations, SigmaCQpNamesTensionAndCompression) {
    struct TCase {
        double Sigma;
        std::string Word;
    };
    const std::vector<TCase> cases = {
        {-1.53, "vlak"}, {-0.005, "vlak"}, {-0.004, "tlak"}, {0.0, "tlak"}, {7.25, "tlak"},
    };
    const TInput in = ExampleBeam();
    for (const TCase& c : cases) {
        TResults res = Calculated(in);
        res.SigCQP[res.ICrit] = c.Sigma;
        const std::string line =
            R"(\sigma_{c,QP}=\frac{P_{m0}}{A_{n}}+\frac{P_{m0}\cdot z_{cp}^{2}}{I_{n}})"
            R"(-\frac{M_{g1}\cdot z_{cp}}{I_{n}}-\frac{(M_{qp}-M_{g1})\cdot z_{i}}{I_{i}}=)" +
            Fmt2(c.Sigma) + "\\text{ MPa – " + c.Word + "}";
        EXPECT_TRUE(Contains(BodyOf(WritePrestress, in, res), Eq(line))) << c.Sigma;
    }
}

} // namespace
} // namespace velmora
