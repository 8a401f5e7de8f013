/*
 * Checks how FieldReader splits text and how DecodeFileText and IsValidUtf8 treat different
 * encodings. The splitting cases form a table run through AllFields, which reads the way the
 * loaders do, asking for data left before each field. Reading past the end needs a test of its
 * own, since that loop never does it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FieldReader.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

std::vector<std::string> AllFields(std::string_view text) {
    FieldReader reader(text);
    std::vector<std::string> fields;
    while (reader.HasDataLeft()) fields.push_back(reader.NextField());
    return fields;
}

using Fields = std::vector<std::string>;

// One row of the table: a text and the fields it must give. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct ReaderCase {
    const char* name;
    std::string text;
    Fields fields;
};

class Reader : public testing::TestWithParam<ReaderCase> {};

TEST_P(Reader, SplitsTheFields) { EXPECT_EQ(AllFields(GetParam().text), GetParam().fields); }

// Note the rows on ends: "a," gives one field, because the comma is consumed with "a" and no data
// is left, while "\r\n" gives one empty field and "" gives none.
INSTANTIATE_TEST_SUITE_P(
    FieldReader, Reader,
    testing::Values(ReaderCase{"CommasAndLineEnds", "a,b\r\nc\r\n", Fields{"a", "b", "c"}},
                    ReaderCase{"LastFieldWithoutLineEnd", "a,b", Fields{"a", "b"}},
                    ReaderCase{"BareLineFeed", "a\nb\n", Fields{"a", "b"}},
                    ReaderCase{"BareCarriageReturn", "a\rb\r", Fields{"a", "b"}},
                    ReaderCase{"BlanksAroundDropped", "  Home  ,\t35.40 \r\n", Fields{"Home", "35.40"}},
                    ReaderCase{"BlanksInsideKept", "New York ,1", Fields{"New York", "1"}},
                    ReaderCase{"QuotedKeepsCommasAndBlanks", "\" Tokyo, JP \",35.40\r\n",
                               Fields{" Tokyo, JP ", "35.40"}},
                    ReaderCase{"QuotedThenBlanksBeforeComma", "\"a\"  ,b", Fields{"a", "b"}},
                    ReaderCase{"QuotedKeepsLineEnds", "\"a\r\nb\",c", Fields{"a\r\nb", "c"}},
                    ReaderCase{"UnclosedQuoteRunsToTheEnd", "\"a,b", Fields{"a,b"}},
                    ReaderCase{"EmptyLineIsOneEmptyField", "a\r\n\r\nb\r\n", Fields{"a", "", "b"}},
                    ReaderCase{"NothingBetweenCommas", "a,,b", Fields{"a", "", "b"}},
                    ReaderCase{"TrailingComma", "a,", Fields{"a"}}, ReaderCase{"OnlyALineEnd", "\r\n", Fields{""}},
                    ReaderCase{"Empty", "", Fields{}}),
    [](const auto& p) { return std::string(p.param.name); });

// The flag is set by the read that finds no data, not by the one that takes the last field.
TEST(FieldReader, ReadingPastTheEndIsNoted) {
    FieldReader reader("a");
    EXPECT_EQ(reader.NextField(), "a");
    EXPECT_FALSE(reader.ReadPastEnd());
    EXPECT_EQ(reader.NextField(), "");
    EXPECT_TRUE(reader.ReadPastEnd());
}

TEST(TextDecoding, Utf8ShiftJisAndUtf16) {
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京 in UTF-8
    DecodedText d = DecodeFileText(tokyo + ",35.40");
    EXPECT_EQ(d.text, tokyo + ",35.40");
    EXPECT_STREQ(d.encoding, "UTF-8");

    d = DecodeFileText("\xEF\xBB\xBF" + tokyo);  // a byte-order mark is dropped
    EXPECT_EQ(d.text, tokyo);

    // 0x93 cannot begin a UTF-8 character, so these bytes fail as UTF-8 and are read as Shift_JIS,
    // two bytes a character.
    d = DecodeFileText("\x93\x8C\x8B\x9E,35.40");  // 東京 in Shift_JIS
    EXPECT_EQ(d.text, tokyo + ",35.40");
    EXPECT_STREQ(d.encoding, "Shift_JIS");
    EXPECT_FALSE(d.replacedBytes);

    // The length 6 is given because the text holds NUL bytes, at which a plain C string would end.
    // The literal is split after \xFE so that the A, a hex digit, is not taken into the escape.
    d =
        DecodeFileText(std::string("\xFF\xFE"
                                   "A\0,\0",
                                   6));  // UTF-16 little-endian
    EXPECT_EQ(d.text, "A,");

    // 0xFF occurs nowhere in UTF-8. The readable characters on both sides must survive the
    // replacement.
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
    // A two-byte form of U+002F, the slash, which must be written in one byte.
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
    // This would be U+D800.
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
    // 0xE6 announces three bytes, but only two are there.
    EXPECT_FALSE(IsValidUtf8("\xE6\x9D"));          // cut off
    // This would be U+110000, one past the last code point.
    EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // past U+10FFFF
}

}  // namespace
