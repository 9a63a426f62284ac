/*
 * Pins down the conversion between Windows-1250 bytes and Unicode in both directions. Single bytes
 * and single code points are checked first, then whole strings through Cp1250ToUtf8 and
 * Utf8ToCp1250, which returns false instead of substituting a character. DecodeUtf8 takes the
 * other course: it moves a position forward through the text and gives U+FFFD for a broken byte.
 */
#include "uText.h"

#include <gtest/gtest.h>

namespace velmora {
namespace {

// Bytes without a Windows-1250 character, such as 0x81 and 0x98, map to the code point of the same
// value, so they stay distinct and can be turned back into bytes.
TEST(AnsiCharCode, MapsWindows1250) {
    const struct {
        unsigned char Byte;
        char16_t Code;
    } cases[] = {
        {0x41, u'A'},   {0x00, 0},      {0x7F, 0x7F},   {0x80, u'€'},   {0x81, 0x0081},
        {0x83, 0x0083}, {0x88, 0x0088}, {0x90, 0x0090}, {0x98, 0x0098}, {0x8A, u'Š'},
        {0x9A, u'š'},   {0x8E, u'Ž'},   {0x9E, u'ž'},   {0xC8, u'Č'},   {0xE8, u'č'},
        {0xC6, u'Ć'},   {0xE6, u'ć'},   {0xD0, u'Đ'},   {0xF0, u'đ'},   {0x96, u'–'},
        {0xB0, u'°'},   {0xFF, u'˙'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AnsiCharCode(c.Byte), c.Code) << int(c.Byte);
    }
}

// 0x7FF and 0x800 sit on either side of the step from two bytes to three. For 0x10D the upper bits
// give 0xC0 + 4 and the low six bits 0x80 + 0x0D.
TEST(Utf8Char, EncodesOneTwoAndThreeBytes) {
    EXPECT_EQ(Utf8Char(U'A'), "A");
    EXPECT_EQ(Utf8Char(0x10D), "\xC4\x8D");
    EXPECT_EQ(Utf8Char(0x20AC), "\xE2\x82\xAC");
    EXPECT_EQ(Utf8Char(0x81), "\xC2\x81");
    EXPECT_EQ(Utf8Char(0x7FF), "\xDF\xBF");
    EXPECT_EQ(Utf8Char(0x800), "\xE0\xA0\x80");
    EXPECT_EQ(Utf8Char(0xFFFF), "\xEF\xBF\xBF");
}

TEST(ProjectFileCodec, RoundTripsEveryByte) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = Cp1250ToUtf8(all);
    std::string back;
    ASSERT_TRUE(Utf8ToCp1250(utf8, back));
    EXPECT_EQ(back, all);
}

TEST(ProjectFileCodec, WritesCroatianLettersAsSingleBytes) {
    std::string bytes;
    ASSERT_TRUE(Utf8ToCp1250("Glavni krovni nosač – čćđšž ČĆĐŠŽ", bytes));
    EXPECT_EQ(bytes, "Glavni krovni nosa\xE8 \x96 \xE8\xE6\xF0\x9A\x9E \xC8\xC6\xD0\x8A\x8E");
    EXPECT_EQ(Cp1250ToUtf8(bytes), "Glavni krovni nosač – čćđšž ČĆĐŠŽ");
}

TEST(ProjectFileCodec, RefusesWhatWindows1250CannotHold) {
    const char* cases[] = {
        "σ",            // Greek: no byte
        "日本",         // CJK
        "😀",            // beyond the basic plane
        "abc\xC4",      // truncated sequence
        "\xC0\x80",     // overlong NUL
        "\xED\xA0\x80", // surrogate
        "\xFF",         // never valid in UTF-8
    };
    for (const char* text : cases) {
        std::string bytes;
        EXPECT_FALSE(Utf8ToCp1250(text, bytes)) << text;
    }
}

TEST(DecodeUtf8, ReplacesBrokenSequencesOneByteAtATime) {
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \x82 escape.
    const std::string text = "a\xE2\x82"
                             "b\xF0\x9F\x98\x80";
    std::size_t pos = 0;
    EXPECT_EQ(DecodeUtf8(text, pos), U'a');
    EXPECT_EQ(DecodeUtf8(text, pos), 0xFFFDu);
    EXPECT_EQ(pos, 2u);
    EXPECT_EQ(DecodeUtf8(text, pos), 0xFFFDu);
    EXPECT_EQ(DecodeUtf8(text, pos), U'b');
    EXPECT_EQ(DecodeUtf8(text, pos), 0x1F600u);
    EXPECT_EQ(pos, text.size());
}

} // namespace
} // namespace velmora
