#include "uText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(XmlText, EscapesTheXmlSpecials) {
    const struct {
        const char* Text;
        const char* Expected;
    } cases[] = {
        {"a<b & c", "a&lt;b &amp; c"},
        {"\"", "&quot;"},
        {"x > y", "x &gt; y"},
        {"it's", "it's"},           // the apostrophe stays
        {"a\tb\r\nc", "a\tb\r\nc"}, // tab and line breaks pass
        {"nosač", "nosa\xC4\x8D"},  // č is C4 8D
        {"€", "\xE2\x82\xAC"},      // euro E2 82 AC
        {"\xC2\x81", "\xC2\x81"},   // U+0081 passes: XML 1.0 allows it
        {"&amp;", "&amp;amp;"},     // no double-unescaping
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(XmlText(c.Text), c.Expected) << c.Text;
    }
}

// No typed text may make the report unreadable: characters XML 1.0 forbids are dropped and a
// broken UTF-8 sequence becomes U+FFFD.
TEST(XmlText, DropsForbiddenCharactersAndRepairsBrokenUtf8) {
    const std::string controls = std::string("a\x01") + '\0' +
                                 "b\x0B\x0C\x1F"
                                 "c\x7F";
    EXPECT_EQ(XmlText(controls), "abc\x7F");
    EXPECT_EQ(XmlText("\xEF\xBF\xBE\xEF\xBF\xBF"), ""); // U+FFFE, U+FFFF
    EXPECT_EQ(XmlText("a\xC4"
                      "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(XmlText("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(XmlText("\xF0\x9F\x98\x80"), "\xF0\x9F\x98\x80");
}

} // namespace
} // namespace velmora
