// TexToOmml against a fixture of random formulas of the notation (written by omml_case_gen) with
// the OMML they must give, byte for byte: commands, scripts in both orders, n-ary limits, text,
// brackets, unknown names, stray braces, UTF-8 and broken bytes, and nesting beyond the bound.
#include "omml_case_file.h"
#include "uOmml.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace velmora {
namespace {

TEST(TexToOmml, FixtureFormulasGiveTheirRecordedOmml) {
    std::ifstream file(VELMORA_TEST_DATA "/omml_cases.txt", std::ios::binary);
    ASSERT_TRUE(file.is_open());

    int lineNo = 0;
    int checked = 0;
    int failures = 0;
    std::string line;
    std::string formula;
    std::string expected;
    while (std::getline(file, line)) {
        ++lineNo;
        if (line.empty() || line[0] == '#') {
            continue;
        }
        ASSERT_TRUE(line.starts_with("< ") && omml_cases::DecodeLine(line.substr(2), formula))
            << "line " << lineNo;
        ASSERT_TRUE(std::getline(file, line)) << "no OMML after line " << lineNo;
        ++lineNo;
        ASSERT_TRUE(line.starts_with("> ") && omml_cases::DecodeLine(line.substr(2), expected))
            << "line " << lineNo;

        const std::string omml = TexToOmml(formula);
        ++checked;
        if (omml != expected) {
            ADD_FAILURE() << "line " << lineNo - 1 << ": " << omml_cases::EncodeLine(formula)
                          << "\n  got      " << omml_cases::EncodeLine(omml) << "\n  expected "
                          << omml_cases::EncodeLine(expected);
            if (++failures == 10) {
                FAIL() << "stopped after 10 differences";
            }
        }
    }
    EXPECT_GT(checked, 0) << "the fixture holds no case";
}

TEST(TexToOmml, CaseFileLinesRoundTrip) {
    const std::string texts[] = {
        "",
        "a%b%%",
        std::string("\0\t\n\r\x7F", 5),
        "č∞\xF0\x9F\x98\x80",
        "\xC4\xFF\xE2\x88",
        "<m:r><m:rPr><m:nor/></m:rPr><w:rPr><w:rFonts w:ascii=\"Cambria Math\" "
        "w:hAnsi=\"Cambria Math\"/></w:rPr><m:t xml:space=\"preserve\">%R</m:t></m:r>",
    };
    for (const std::string& text : texts) {
        const std::string line = omml_cases::EncodeLine(text);
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
        std::string back;
        ASSERT_TRUE(omml_cases::DecodeLine(line, back)) << line;
        EXPECT_EQ(back, text) << line;
    }
    // The shortened pieces are letters that are not hex digits, so a byte is never mistaken
    // for one.
    std::string bytes;
    ASSERT_TRUE(omml_cases::DecodeLine("%ED%A0%80", bytes));
    EXPECT_EQ(bytes, "\xED\xA0\x80");

    std::string ignored;
    for (const char* broken : {"%", "%4", "%G1", "a%x"}) {
        EXPECT_FALSE(omml_cases::DecodeLine(broken, ignored)) << broken;
    }
}

} // namespace
} // namespace velmora
