/*
 * Checks the lookup of symbols by name and the plain form of labels, where a backslash name
 * becomes its character and script markup such as _{c} stays as typed.
 */
#include "uText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Zero means no such symbol, so neither a prefix (alph) nor a longer name (alphaa) may match
// alpha.
TEST(SymCode, FindsNamesExactlyAndCaseSensitively) {
    const struct {
        const char* Name;
        std::int32_t Code;
    } cases[] = {
        {"alpha", 945}, {"Alpha", 0},  {"", 0},          {"Delta", 916}, {"delta", 948},
        {"cdot", 8901}, {"sq", 178},   {"permil", 8240}, {"iota", 0},    {"Gamma", 0},
        {"alph", 0},    {"alphaa", 0}, {"theta", 952},   {"kappa", 954}, {"rightarrow", 8594},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SymCode(c.Name), c.Code) << c.Name;
    }
    EXPECT_EQ(SymbolTable().size(), 34u);
}

// A name runs to its last letter: \sigmax is one unknown name and gives nothing, not σx.
TEST(LabelText, ReplacesSymbolNamesAndDropsTheRest) {
    const struct {
        const char* Label;
        std::u16string Expected;
    } cases[] = {
        {"\\alpha_{c}", u"α_{c}"},
        {"\\foo x", u" x"},
        {"10\\permil", u"10‰"},
        {"\\,", u","},
        {"a\\", u"a"},
        {"\\sigma\\sigma", u"σσ"},
        {"\\Delta\\sigma_{p}", u"Δσ_{p}"},
        {"\\sigmax", u""},
        {"č = 5 \\le 6", u"č = 5 ≤ 6"},
        {"\\\\", u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LabelText(c.Label), c.Expected) << c.Label;
    }
}

} // namespace
} // namespace velmora
