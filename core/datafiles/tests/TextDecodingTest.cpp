#include <gtest/gtest.h>

#include <string>

#include "TextDecoding.h"

using namespace velnori;

namespace {

const std::string Tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京 in UTF-8

TEST(TextDecoding, Utf8ShiftJisAndUtf16) {
    DecodedText d = DecodeFileText(Tokyo + ",35.40");
    EXPECT_EQ(d.text, Tokyo + ",35.40");
    EXPECT_EQ(d.encoding, TextEncoding::Utf8);

    d = DecodeFileText("\xEF\xBB\xBF" + Tokyo);  // a byte-order mark is dropped
    EXPECT_EQ(d.text, Tokyo);
    EXPECT_EQ(d.encoding, TextEncoding::Utf8WithMark);

    d = DecodeFileText("\x93\x8C\x8B\x9E,35.40");  // 東京 in Shift_JIS
    EXPECT_EQ(d.text, Tokyo + ",35.40");
    EXPECT_EQ(d.encoding, TextEncoding::ShiftJis);
    EXPECT_FALSE(d.replacedBytes);

    d =
        DecodeFileText(std::string("\xFF\xFE"
                                   "A\0,\0",
                                   6));
    EXPECT_EQ(d.text, "A,");
    EXPECT_EQ(d.encoding, TextEncoding::Utf16LittleEndian);

    d = DecodeFileText(std::string("\xFE\xFF\0A\0,", 6));
    EXPECT_EQ(d.text, "A,");
    EXPECT_EQ(d.encoding, TextEncoding::Utf16BigEndian);

    d = DecodeFileText(
        "ok\xFF\xFF"
        "x");  // neither: the bytes become U+FFFD
    EXPECT_TRUE(IsValidUtf8(d.text));
    EXPECT_TRUE(d.replacedBytes);
    EXPECT_EQ(d.text.substr(0, 2), "ok");
    EXPECT_EQ(d.text.back(), 'x');
}

TEST(TextDecoding, Utf8Validity) {
    EXPECT_TRUE(IsValidUtf8("plain"));
    EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x8C\x95"));   // a moon emoji
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    EXPECT_FALSE(IsValidUtf8("\xE6\x9D"));          // cut off
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
}

TEST(TextEncoding, EncodingGivesTheBytesDecodingTookBack) {
    // Reference bytes: 東京 is 93 8C 8B 9E in Shift_JIS (JIS X 0208 row 37 and 22, as
    // code page 932 maps them), U+6771 U+4EAC in UTF-16; ｱ (half-width katakana) is B1.
    const struct {
        TextEncoding encoding;
        std::string bytes;
    } cases[] = {
        {TextEncoding::Utf8, Tokyo + ",\xEF\xBD\xB1"},
        {TextEncoding::Utf8WithMark, "\xEF\xBB\xBF" + Tokyo + ",\xEF\xBD\xB1"},
        {TextEncoding::ShiftJis, "\x93\x8C\x8B\x9E,\xB1"},
        {TextEncoding::Utf16LittleEndian, std::string("\xFF\xFE\x71\x67\xAC\x4E,\0\x71\xFF", 10)},
        {TextEncoding::Utf16BigEndian, std::string("\xFE\xFF\x67\x71\x4E\xAC\0,\xFF\x71", 10)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeFileText(Tokyo + ",\xEF\xBD\xB1", c.encoding), c.bytes) << EncodingName(c.encoding);
        const DecodedText d = DecodeFileText(c.bytes);
        EXPECT_EQ(d.text, Tokyo + ",\xEF\xBD\xB1") << EncodingName(c.encoding);
        EXPECT_EQ(d.encoding, c.encoding) << EncodingName(c.encoding);
    }
}

TEST(TextEncoding, ACharacterTheEncodingLacksGivesNothing) {
    EXPECT_FALSE(EncodeFileText("Caf\xC3\xA9", TextEncoding::ShiftJis));       // é
    EXPECT_FALSE(EncodeFileText("\xF0\x9F\x8C\x95", TextEncoding::ShiftJis));  // a moon emoji
    EXPECT_FALSE(EncodeFileText("\xEF\xBF\xBD", TextEncoding::ShiftJis));      // U+FFFD, an undecodable byte
    EXPECT_FALSE(EncodeFileText("\xC0\xAF", TextEncoding::Utf8));              // not UTF-8 to begin with
    EXPECT_FALSE(EncodeFileText("\xC0\xAF", TextEncoding::Utf16LittleEndian));
    EXPECT_TRUE(EncodeFileText("\xF0\x9F\x8C\x95", TextEncoding::Utf16BigEndian));
    EXPECT_EQ(EncodeFileText("", TextEncoding::ShiftJis), "");
}

}  // namespace
