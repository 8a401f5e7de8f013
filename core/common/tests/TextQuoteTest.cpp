/*
 * Checks how text is shortened for display: one function cuts at a byte limit without splitting a
 * UTF-8 character, the other quotes a text's start and adds dots when something was left out.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextQuote.h"

using namespace velnori;

namespace {

const std::string Tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // two characters of three bytes
const std::string Moon = "\xF0\x9F\x8C\x95";           // one of four

TEST(TextQuote, Utf8PrefixCutsBeforeACharacter) {
    const struct {
        // The limit counts bytes, not characters. At 5 bytes only the first character of Tokyo
        // fits, because the second would end at byte 6.
        std::string text;
        std::size_t maxBytes;
        std::string prefix;
    } cases[] = {
        {"plain text", 5, "plain"},
        {"short", 40, "short"},
        {Tokyo, 6, Tokyo},
        {Tokyo, 5, "\xE6\x9D\xB1"},
        {Tokyo, 4, "\xE6\x9D\xB1"},
        {Tokyo, 3, "\xE6\x9D\xB1"},
        {Tokyo, 2, ""},
        {"a" + Moon + "b", 4, "a"},
        {"a" + Moon + "b", 5, "a" + Moon},
        {"\xEF\xBF\xBD\xEF\xBF\xBD", 4, "\xEF\xBF\xBD"},  // U+FFFD, as undecodable bytes become
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8Prefix(c.text, c.maxBytes), c.prefix) << c.text << " in " << c.maxBytes;
}

TEST(TextQuote, QuotedStartShowsFortyBytesAndSaysWhenMoreFollowed) {
    const std::string forty(40, 'x');
    EXPECT_EQ(QuotedStart(""), "\"\"");
    EXPECT_EQ(QuotedStart("JST"), "\"JST\"");
    // Exactly forty bytes still count as whole. The dots begin with a forty-first byte and come on
    // top of the forty shown.
    EXPECT_EQ(QuotedStart(forty), "\"" + forty + "\"");
    EXPECT_EQ(QuotedStart(forty + "y"), "\"" + forty + "...\"");
    // Thirteen characters of three bytes are 39; the fourteenth would cut at 40.
    std::string japanese;
    for (int i = 0; i < 7; ++i) japanese += Tokyo;
    EXPECT_EQ(QuotedStart(japanese), "\"" + japanese.substr(0, 39) + "...\"");
}

}  // namespace
