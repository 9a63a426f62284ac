/*
 * Parses short literal INI texts with TIniFile and compares what its lookups return, then writes
 * keys and compares the whole text byte for byte. Lookups go by section first and key second, and
 * give nullopt, or the caller's default, when either is absent. The write tests use the same
 * object for reading and changing, so a value written is visible to the next Read. Exact byte
 * comparison matters because a save has to keep lines it does not own.
 */
#include "uIni.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace velmora {
namespace {

TEST(IniFile, MatchesNamesIgnoringCaseAndTrimsValues) {
    const TIniFile ini("[opce]\r\n"
                       "  PROJEKT  =  Most preko Save  \r\n"
                       "q1=\"  quoted  \"\r\n"
                       "q2='x'\r\n"
                       "q3=\"a'\r\n"
                       "q4=\"\r\n"
                       "q5=\"\"\r\n"
                       "q6=\"\"x\"\"\r\n"
                       "empty=\r\n"
                       "noequals\r\n"
                       "[Par] ; a comment after the bracket\r\n"
                       "Bf=1600\r\n");
    // A value loses one pair of matching quotes and no more: q6 holds two pairs and keeps the
    // inner one, q3 opens and closes with different marks and stays whole, and q4 is a single mark
    // with no partner. An empty value and a missing "=" differ: the first reads as "", the second
    // as nullopt.
    const std::pair<std::string_view, std::optional<std::string>> cases[] = {
        {"Projekt", "Most preko Save"},
        {"q1", "  quoted  "},
        {"q2", "x"},
        {"q3", "\"a'"},
        {"q4", "\""},
        {"q5", ""},
        {"q6", "\"x\""},
        {"EMPTY", ""},
        {"noequals", std::nullopt},
        {"Bf", std::nullopt}, // belongs to the next section
        {"missing", std::nullopt},
    };
    for (const auto& [key, value] : cases) {
        EXPECT_EQ(ini.Read("OPCE", key), value) << key;
    }
    EXPECT_EQ(ini.Read("par", "bf"), "1600");
    EXPECT_EQ(ini.Read("Nope", "Bf"), std::nullopt);
    EXPECT_EQ(ini.ReadString("Nope", "Bf", "zadano"), "zadano");
}

TEST(IniFile, FirstSectionAndFirstKeyWin) {
    // "k" and "K" are the same key, so the value 1 from the first line wins over 2.
    const TIniFile ini("[A]\nk=1\nK=2\n[a]\nk=3\nj=4\n");
    EXPECT_EQ(ini.Read("A", "k"), "1");
    EXPECT_EQ(ini.Read("A", "j"), std::nullopt); // only the first [A] is searched
}

TEST(IniFile, LineEndsAndWhiteSpace) {
    // LF alone, CR LF, no final line end, a lone CR at the end of a value, ^Z padding.
    const TIniFile ini("[S]\na=1\r\nb=2\r\r\nc=3\x1A\x1A\nd=4");
    EXPECT_EQ(ini.Read("S", "a"), "1");
    // Of the two CRs after "b=2" one belongs to the line end and the other is trimmed from the
    // value.
    EXPECT_EQ(ini.Read("S", "b"), "2");
    EXPECT_EQ(ini.Read("S", "c"), "3");
    EXPECT_EQ(ini.Read("S", "d"), "4");
    // A CR inside a line does not end it.
    const TIniFile lone("[S]\ra=1\rb=2\n[T]\nx=1\n");
    // Up to the first LF this is a single line that starts with "[S]", and what follows the
    // bracket is ignored, so section S has no keys.
    EXPECT_EQ(lone.Read("S", "a"), std::nullopt);
    EXPECT_EQ(lone.Read("T", "x"), "1");
}

TEST(IniFile, ReadsIntegersAsTheProfileDoes) {
    // The whole text must be one integer, so "5x" and "1.5" give the default -1 and not a leading
    // part. Hexadecimal is held to the same 32-bit range: 0x80000000 is 2147483648, one above the
    // largest value, and falls back instead of wrapping to a negative number.
    const std::pair<std::string_view, std::int32_t> cases[] = {
        {"5", 5},           {"-3", -3},
        {"+4", 4},          {"0x1F", 31},
        {"0X10", 16},       {"  7  ", 7},
        {"\"8\"", 8},       {"007", 7},
        {"abc", -1},        {"5x", -1},
        {"", -1},           {"0x", -1},
        {"0x-1", -1},       {"0xG", -1},
        {"1.5", -1},        {"2147483647", 2147483647},
        {"2147483648", -1}, {"-2147483648", -2147483647 - 1},
        {"0x80000000", -1}, {"+-1", -1},
        {"$10", -1},
    };
    for (const auto& [text, value] : cases) {
        const TIniFile ini("[S]\nk=" + std::string(text) + "\n");
        EXPECT_EQ(ini.ReadInteger("S", "k", -1), value) << text;
    }
    EXPECT_EQ(TIniFile().ReadInteger("S", "k", 9), 9);
}

TEST(IniFile, WritesInPlaceAndKeepsEverythingElse) {
    TIniFile ini("; comment\r\n"
                 "[Opce]\r\n"
                 "PROJEKT=staro\r\n"
                 "Moj=ključ\r\n"
                 "\r\n"
                 "[Tudje]\r\n"
                 "x = 1\r\n");
    ini.Write("opce", "Projekt", "novo");
    // A new key goes after the last filled line of its section, ahead of the blank line that parts
    // it from [Tudje].
    ini.Write("Opce", "Nosac", "T");
    ini.Write("Par", "Bf", "1600");
    ini.Write("Par", "Hf", "");
    EXPECT_EQ(ini.Bytes(), "; comment\r\n"
                           "[Opce]\r\n"
                           "PROJEKT=novo\r\n"
                           "Moj=ključ\r\n"
                           "Nosac=T\r\n"
                           "\r\n"
                           "[Tudje]\r\n"
                           "x = 1\r\n"
                           "\r\n"
                           "[Par]\r\n"
                           "Bf=1600\r\n"
                           "Hf=\r\n");
    EXPECT_EQ(ini.Read("Par", "Hf"), "");
}

TEST(IniFile, WritesANewFileAndRejectsLineBreaks) {
    TIniFile ini;
    ini.Write("A", "k", "v");
    ini.Write("B", "k", "w");
    EXPECT_EQ(ini.Bytes(), "[A]\r\nk=v\r\n\r\n[B]\r\nk=w\r\n");
    EXPECT_THROW(ini.Write("A", "k", "two\nlines"), std::invalid_argument);
    EXPECT_THROW(ini.Write("A", "k", "cr\r"), std::invalid_argument);
    // A rejected write must leave the earlier value in place.
    EXPECT_EQ(ini.Read("A", "k"), "v");
    // A key line without "=" is replaced, not duplicated.
    TIniFile bare("[A]\nk\n");
    bare.Write("A", "K", "1");
    // The key keeps the spelling found in the text, "k" and not "K", and the LF line ends come
    // back as CR LF.
    EXPECT_EQ(bare.Bytes(), "[A]\r\nk=1\r\n");
}

} // namespace
} // namespace velmora
