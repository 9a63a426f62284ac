// Formula notation to OMML: the notation's worked examples, its edge cases, the element
// templates byte for byte, and deep nesting.
#include "uOmml.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

namespace velmora {
namespace {

// Builders of the expected elements; each mirrors one element of the notation's output.
std::string Run(const std::string& style, const std::string& text) {
    // The text goes in as given, so a case that expects an escaped character must pass the entity
    // itself, as the one for x<y does. The style, when there is one, comes before w:rPr, and that
    // order counts because results are compared as whole strings.
    return "<m:r>" + style +
           "<w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria Math\"/></w:rPr>"
           "<m:t xml:space=\"preserve\">" +
           text + "</m:t></m:r>";
}
// Without m:rPr the run keeps the default math style, which is italic. The cases expect it for
// Latin letters outside scripts and limits, and there also for symbols such as α and ⋅.
std::string R0(const std::string& text) {
    return Run("", text);
}
// Upright math, expected for digits, operators, unknown command names and letters inside a script
// or limit. The same kind of letter changes style with its place: in c_{tk,0} the c is R0, but t
// and k are R1.
std::string R1(const std::string& text) {
    return Run("<m:rPr><m:sty m:val=\"p\"/></m:rPr>", text);
}
// Normal text, expected for \text and for the spacing commands: \; gives a run holding U+2003 and
// \, one holding U+2009.
std::string R2(const std::string& text) {
    return Run("<m:rPr><m:nor/></m:rPr>", text);
}
std::string SSub(const std::string& base, const std::string& sub) {
    return "<m:sSub><m:e>" + base + "</m:e><m:sub>" + sub + "</m:sub></m:sSub>";
}
std::string SSup(const std::string& base, const std::string& sup) {
    return "<m:sSup><m:e>" + base + "</m:e><m:sup>" + sup + "</m:sup></m:sSup>";
}
// The subscript comes first in the element whichever script was typed first, so x^{2}_{i} and
// x_{i}^{2} must give the same string.
std::string SSubSup(const std::string& base, const std::string& sub, const std::string& sup) {
    return "<m:sSubSup><m:e>" + base + "</m:e><m:sub>" + sub + "</m:sub><m:sup>" + sup +
           "</m:sup></m:sSubSup>";
}
std::string F(const std::string& num, const std::string& den) {
    return "<m:f><m:num>" + num + "</m:num><m:den>" + den + "</m:den></m:f>";
}
// With no m:dPr the delimiters default to round parentheses. The square brackets of \b need
// m:begChr and m:endChr, so those cases spell the element out.
std::string D(const std::string& content) {
    return "<m:d><m:e>" + content + "</m:e></m:d>";
}
// An empty limit is still written as an element, and its hide flag in m:naryPr keeps Word from
// showing an empty placeholder. For \sum_{i}{n_{i}} the lower limit is a run and the upper is
// empty, so only m:supHide appears.
std::string Nary(const std::string& sign, const std::string& lower, const std::string& upper,
                 const std::string& body) {
    return "<m:nary><m:naryPr><m:chr m:val=\"" + sign + "\"/><m:limLoc m:val=\"undOvr\"/>" +
           (lower.empty() ? "<m:subHide m:val=\"1\"/>" : "") +
           (upper.empty() ? "<m:supHide m:val=\"1\"/>" : "") + "</m:naryPr><m:sub>" + lower +
           "</m:sub><m:sup>" + upper + "</m:sup><m:e>" + body + "</m:e></m:nary>";
}

// A typed hyphen comes out as this minus sign in a run of its own: -10 gives R1(Minus) and then
// R1("10").
const std::string Minus = "\u2212";

// True when the OMML is well-formed once wrapped in m:oMath with its namespaces.
::testing::AssertionResult IsWellFormed(const std::string& omml) {
    // The fragment may hold several sibling elements or none, so it needs a single root before it
    // can be parsed. The parser checks that the markup is well-formed, not that the elements are
    // valid OMML.
    const std::string xml =
        "<m:oMath xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" +
        omml + "</m:oMath>";
    pugi::xml_document doc;
    const pugi::xml_parse_result result = doc.load_buffer(xml.data(), xml.size());
    if (!result) {
        // The offset counts from the start of the wrapped text, so it includes the opening m:oMath
        // tag that the printed fragment lacks.
        return ::testing::AssertionFailure()
               << result.description() << " at " << result.offset << " in " << omml;
    }
    return ::testing::AssertionSuccess();
}

// Matches are counted without overlap, since the search resumes after the whole match. The
// searched text must not be empty, or the position would never advance.
std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + what.size())) {
        ++n;
    }
    return n;
}

// Omml owns its string because expected values are concatenated from the builders at run time,
// while Notation points at a literal.
struct TCase {
    const char* Notation;
    std::string Omml;
};

// The cases also fix where runs split. A number with its decimal comma is one run, as 22000 and
// 2,5 are, while letters outside \text get a run each, so f_{ck} holds c and k apart. After
// \sum_{i} only the braced {n_{i}} is the body, and the \cdot that follows stands outside the
// m:nary.
TEST(TexToOmml, WorkedExamplesGiveTheirStructure) {
    const std::vector<TCase> cases = {
        {"f_{ck}", SSub(R0("f"), R1("c") + R1("k"))},
        {"f_{cd}=\\frac{\\alpha_{cc}\\cdot f_{ck}}{\\gamma_{c}}=",
         SSub(R0("f"), R1("c") + R1("d")) + R1("=") +
             F(SSub(R0("α"), R1("c") + R1("c")) + R0("⋅") + SSub(R0("f"), R1("c") + R1("k")),
               SSub(R0("γ"), R1("c"))) +
             R1("=")},
        {"E_{cm}=22000\\cdot \\p{\\frac{f_{cm}}{10}}^{0,3}=",
         SSub(R0("E"), R1("c") + R1("m")) + R1("=") + R1("22000") + R0("⋅") +
             SSup(D(F(SSub(R0("f"), R1("c") + R1("m")), R1("10"))), R1("0,3")) + R1("=")},
        {"\\text{ MPa},\\;f_{ctm}(t_{0})=",
         R2(" MPa") + R1(",") + R2("\u2003") + SSub(R0("f"), R1("c") + R1("t") + R1("m")) +
             R1("(") + SSub(R0("t"), R1("0")) + R1(")") + R1("=")},
        {"A_{p}=\\sum_{i}{n_{i}}\\cdot A_{p1}=",
         SSub(R0("A"), R1("p")) + R1("=") + Nary("∑", R1("i"), "", SSub(R0("n"), R1("i"))) +
             R0("⋅") + SSub(R0("A"), R1("p") + R1("1")) + R1("=")},
        {"A_{c}=\\int_{0}^{h}{b(y)\\,dy}",
         SSub(R0("A"), R1("c")) + R1("=") +
             Nary("∫", R1("0"), R1("h"),
                  R0("b") + R1("(") + R0("y") + R1(")") + R2("\u2009") + R0("d") + R0("y"))},
        {"\\epsilon_{ca}(\\infty)=2,5\\cdot (f_{ck}-10)\\cdot 10^{-6}=",
         SSub(R0("ε"), R1("c") + R1("a")) + R1("(") + R0("∞") + R1(")") + R1("=") + R1("2,5") +
             R0("⋅") + R1("(") + SSub(R0("f"), R1("c") + R1("k")) + R1(Minus) + R1("10") + R1(")") +
             R0("⋅") + SSup(R1("10"), R1(Minus) + R1("6")) + R1("=")},
    };
    for (const TCase& c : cases) {
        const std::string omml = TexToOmml(c.Notation);
        EXPECT_EQ(omml, c.Omml) << c.Notation;
        // Equality alone would accept broken markup that the expected string shares, so the result
        // is parsed as well.
        EXPECT_TRUE(IsWellFormed(omml));
    }
}

// Several cases show what one argument is without braces. \frac12 reads the whole number 12 as the
// numerator and leaves the denominator empty, while \frac ab takes one letter for each. \text
// needs its brace: \text x gives an empty text run and then an ordinary x. Input that ends early
// closes what is still open, as \sqrt{x and \text{a<b do.
TEST(TexToOmml, EdgeCasesFollowTheNotation) {
    // In \int^{b}_{a}x the upper limit ends the limits, so the _ becomes the body as a plain
    // character, and a and x follow the integral; ordinary scripts accept both orders. 12,5 is one
    // run, but 12, 5 gives three, since the space keeps the comma from joining the digits. In
    // a\001b the control character is dropped while its empty run stays; the octal escape ends
    // after three digits, so the b is not part of it.
    const std::vector<TCase> cases = {
        {"", ""},
        {"   ", ""},
        {"x^{2}_{i}", SSubSup(R0("x"), R1("i"), R1("2"))},
        {"x_{i}^{2}", SSubSup(R0("x"), R1("i"), R1("2"))},
        {"x_{}", SSub(R0("x"), "")},
        {"x_", SSub(R0("x"), "")},
        {"x^", SSup(R0("x"), "")},
        {"\\sum_{}{x}", Nary("∑", "", "", R0("x"))},
        // A limit of empty groups writes nothing and is hidden; one with anything in it is not.
        {"\\sum_{{}{{}}}^{ }{x}", Nary("∑", "", "", R0("x"))},
        {"\\int_{{}a}x", Nary("∫", R1("a"), "", R0("x"))},
        {"\\int^{b}_{a}x", Nary("∫", "", R1("b"), R1("_")) + R0("a") + R0("x")},
        {"a b", R0("a") + R0("b")},
        {"ab", R0("a") + R0("b")},
        {"RH", R0("R") + R0("H")},
        {"12,5 mm", R1("12,5") + R0("m") + R0("m")},
        {"12, 5", R1("12") + R1(",") + R1("5")},
        {"1.5.3", R1("1.5.3")},
        {"c_{tk,0}", SSub(R0("c"), R1("t") + R1("k") + R1(",") + R1("0"))},
        {"0,05}", R1("0,05")},
        {"2/3", R1("2") + R1("/") + R1("3")},
        {"\\text{a {b} c}", R2("a {b} c")},
        {"\\text{}", R2("")},
        {"\\text x", R2("") + R0("x")},
        {"\\text{a<b", R2("a&lt;b")},
        {"x<y", R0("x") + R1("&lt;") + R0("y")},
        {"a&\"b", R0("a") + R1("&amp;") + R1("&quot;") + R0("b")},
        {"\\Delta \\sigma", R0("Δ") + R0("σ")},
        {"\\sigma_{\\Delta}", SSub(R0("σ"), R1("Δ"))},
        {"\\max", R1("max")},
        {"\\Alpha", R1("Alpha")},
        {"\\frac12", F(R1("12"), "")},
        {"\\frac ab", F(R0("a"), R0("b"))},
        {"\\sqrt{x", "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>" + R0("x") +
                         "</m:e></m:rad>"},
        {"a}b", R0("a") + R0("b")},
        {"{a}_{i}", SSub(R0("a"), R1("i"))},
        {"_a", R1("_") + R0("a")},
        {"__a", SSub(R1("_"), R1("a"))},
        {"a\\", R0("a")},
        {"\\{x\\}", R1("{") + R0("x") + R1("}")},
        {"\\ x", R1(" ") + R0("x")},
        {"a\tb", R0("a") + R1("\t") + R0("b")},
        {"a\001b", R0("a") + R1("") + R0("b")},
        {"č_{ž}", SSub(R1("č"), R1("ž"))},
        {"\\b{x}", "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr><m:e>" +
                       R0("x") + "</m:e></m:d>"},
        {"x\\sq", R0("x") + R0("²")},
        {"10\\permil", R1("10") + R0("‰")},
        // A script on ")" belongs to the parenthesised expression of the same group, as Word
        // builds it; a ")" without its "(" in the group stays a character.
        {"(0,012 RH)^{18}", SSup(D(R1("0,012") + R0("R") + R0("H")), R1("18"))},
        {"(M/N)_{i}^{2}", SSubSup(D(R0("M") + R1("/") + R0("N")), R1("i"), R1("2"))},
        {"()^{2}", SSup(D(""), R1("2"))},
        {"((a)^{2}+b)^{3}", SSup(D(SSup(D(R0("a")), R1("2")) + R1("+") + R0("b")), R1("3"))},
        {"(a)(b)^{2}", R1("(") + R0("a") + R1(")") + SSup(D(R0("b")), R1("2"))},
        {"x(a{b)^{2}}", R0("x") + R1("(") + R0("a") + R0("b") + SSup(R1(")"), R1("2"))},
        {"a)^{2}", R0("a") + SSup(R1(")"), R1("2"))},
        {"x_{(1)}", SSub(R0("x"), R1("(") + R1("1") + R1(")"))},
    };
    for (const TCase& c : cases) {
        const std::string omml = TexToOmml(c.Notation);
        EXPECT_EQ(omml, c.Omml) << c.Notation;
        EXPECT_TRUE(IsWellFormed(omml)) << c.Notation;
    }
}

// The expected OMML is written out here instead of using the builders above, so a mistake in a
// builder cannot hide the same mistake in the converter. In \sum\int neither sign has limits: the
// integral becomes the body of the sum, and its own body stays empty.
TEST(TexToOmml, ElementTemplatesAreWrittenByteForByte) {
    const std::vector<TCase> cases = {
        {"f_{c}",
         "<m:sSub><m:e><m:r><w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria "
         "Math\"/></w:rPr><m:t xml:space=\"preserve\">f</m:t></m:r></m:e><m:sub><m:r><m:rPr><m:"
         "sty m:val=\"p\"/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" w:hAnsi=\"Cambria "
         "Math\"/></w:rPr><m:t xml:space=\"preserve\">c</m:t></m:r></m:sub></m:sSub>"},
        {"\\text{kN}", "<m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
                       "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t "
                       "xml:space=\"preserve\">kN</m:t></m:r>"},
        {"\\sum\\int",
         "<m:nary><m:naryPr><m:chr m:val=\"\xE2\x88\x91\"/><m:limLoc m:val=\"undOvr\"/><m:subHide "
         "m:val=\"1\"/><m:supHide m:val=\"1\"/></m:naryPr><m:sub></m:sub><m:sup></m:sup><m:e><m:"
         "nary><m:naryPr><m:chr m:val=\"\xE2\x88\xAB\"/><m:limLoc m:val=\"undOvr\"/><m:subHide "
         "m:val=\"1\"/><m:supHide "
         "m:val=\"1\"/></m:naryPr><m:sub></m:sub><m:sup></m:sup><m:e></m:e></m:nary></m:e></"
         "m:nary>"},
        {"\\sqrt{}\\p{}\\b{}\\frac{}{}",
         "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e></m:e></m:rad>"
         "<m:d><m:e></m:e></m:d>"
         "<m:d><m:dPr><m:begChr m:val=\"[\"/><m:endChr m:val=\"]\"/></m:dPr><m:e></m:e></m:d>"
         "<m:f><m:num></m:num><m:den></m:den></m:f>"},
        {"{}^{}_{}", "<m:sSubSup><m:e></m:e><m:sub></m:sub><m:sup></m:sup></m:sSubSup>"},
        {"{}^{}", "<m:sSup><m:e></m:e><m:sup></m:sup></m:sSup>"},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(TexToOmml(c.Notation), c.Omml) << c.Notation;
    }
}

// These longer formulas mix nested fractions, roots, brackets and text. Their exact OMML is not
// compared; they must only parse and hold no backslash.
TEST(TexToOmml, ReportFormulasAreWellFormed) {
    const char* formulas[] = {
        ("\\phi_{RH}=\\b{1+\\frac{1-RH/100}{0,1\\cdot h_{0}^{1/3}}\\cdot "
         "\\alpha_{1}}\\cdot \\alpha_{2}=\\b{1+\\frac{1-70/100}{0,1\\cdot 182,5^{1/3}}\\cdot "
         "0,861}\\cdot 0,957=1,262"),
        ("V_{Rd,c}=\\frac{I\\cdot b(y)}{S(y)}\\cdot \\sqrt{f_{ctd}^{2}+\\alpha_{l}\\cdot "
         "\\sigma_{cp}(y)\\cdot f_{ctd}}=\\frac{1,2345\\cdot 10^{11}\\cdot 180}{9,8765\\cdot "
         "10^{7}}\\cdot \\sqrt{1,35^{2}+1,00\\cdot \\p{-4,12}\\cdot 1,35}=512,3\\text{ kN}"),
        ("v_{Ed}\\le 0,4\\cdot f_{ctd}=0,540\\text{ MPa}\\;\\rightarrow\\;\\text{dodatna "
         "armatura nije potrebna}"),
    };
    for (const char* formula : formulas) {
        const std::string omml = TexToOmml(formula);
        EXPECT_TRUE(IsWellFormed(omml)) << formula;
        // An unknown name loses its backslash too, as \Alpha does in the edge cases, so a hit here
        // means a backslash was copied into the output.
        EXPECT_EQ(omml.find("\\"), std::string::npos) << "a command was left unconverted";
    }
}

// A formula with 100 000 opening braces must neither overflow the stack nor lose its text.
TEST(TexToOmml, DeepNestingIsBoundedAndShownAsText) {
    // The braces are never closed, so the end of the input has to close every level that was
    // opened.
    const std::string braces(100000, '{');
    const std::string omml = TexToOmml(braces + "x");
    EXPECT_TRUE(IsWellFormed(omml));
    // What lies beyond the bound is expected in a normal-text run, and the x typed last must still
    // end a run, which shows that the tail was not cut off.
    EXPECT_NE(omml.find("<m:rPr><m:nor/></m:rPr>"), std::string::npos);
    EXPECT_NE(omml.find("x</m:t>"), std::string::npos);

    // Chains that nest without braces; each is far deeper than the bound. (Their output grows
    // with the bound for every link, so fewer links keep the test quick.)
    const std::vector<std::pair<std::string, int>> chains = {
        {"\\sqrt{", 100000}, {"\\frac", 5000}, {"\\sqrt", 5000}, {"x_", 5000},
        {"x^", 5000},        {"\\p", 5000},    {"\\sum_", 5000}, {"\\int^", 5000}};
    // In \sqrt\sqrt the second root is the argument of the first, and in \sum_\sum_ the second sum
    // is the lower limit of the first. The last link has no operand, so each chain also ends
    // unfinished.
    for (const auto& [link, count] : chains) {
        std::string formula;
        for (int i = 0; i < count; ++i) {
            formula += link;
        }
        EXPECT_TRUE(IsWellFormed(TexToOmml(formula))) << link;
    }
}

TEST(TexToOmml, NestingUpToTheLimitKeepsItsStructure) {
    // For two levels this gives \sqrt{\sqrt{x}}, with every brace closed, so depth is the only
    // thing that can turn a root into text.
    const auto nestedRoots = [](int levels) {
        std::string formula;
        for (int i = 0; i < levels; ++i) {
            formula += "\\sqrt{";
        }
        return formula + "x" + std::string(static_cast<std::size_t>(levels), '}');
    };
    const std::string within = TexToOmml(nestedRoots(MaxTexDepth - 1));
    // The closing bracket in the searched tag keeps m:radPr from being counted as a second root.
    EXPECT_EQ(Count(within, "<m:rad>"), static_cast<std::size_t>(MaxTexDepth - 1));
    EXPECT_EQ(within.find("<m:nor/>"), std::string::npos);

    // Ten roots too many: exactly MaxTexDepth of them become m:rad elements, and the rest must
    // show up as normal text in output that still parses.
    const std::string beyond = TexToOmml(nestedRoots(MaxTexDepth + 10));
    EXPECT_EQ(Count(beyond, "<m:rad>"), static_cast<std::size_t>(MaxTexDepth));
    EXPECT_NE(beyond.find("<m:nor/>"), std::string::npos);
    EXPECT_TRUE(IsWellFormed(beyond));
}

} // namespace
} // namespace velmora
