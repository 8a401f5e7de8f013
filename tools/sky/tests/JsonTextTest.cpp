/*
 * Pins the exact text that JsonString, JsonNumber and JsonShortestNumber give, comparing whole
 * results with literals. The string cases run through one table and report by name; the number
 * cases stand alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "JsonText.h"

using namespace velnori;

namespace {

TEST(JsonString, EscapesWhatJsonMustAndKeepsUtf8) {
    // Bytes that form no valid UTF-8 each become one U+FFFD (EF BF BD). A sequence is not replaced
    // as a whole: the cut E5 A4 gives two, and F4 90 80 80 gives four.
    const struct {
        const char* name;
        // A std::string, because one case holds a NUL byte, at which a plain C string would end.
        std::string text;
        std::string json;
    } cases[] = {
        {"plain", "Home", "\"Home\""},
        {"empty", "", "\"\""},
        {"quote and backslash", "say \"hi\" \\o/", "\"say \\\"hi\\\" \\\\o/\""},
        {"named controls", "a\nb\tc\rd\be\ff", "\"a\\nb\\tc\\rd\\be\\ff\""},
        {"other controls", std::string("\x01\x1f", 2) + std::string(1, '\0'), "\"\\u0001\\u001f\\u0000\""},
        {"delete is no control", "\x7f", "\"\x7f\""},
        {"Japanese", "\xE5\xA4\xA7\xE9\x98\xAA", "\"\xE5\xA4\xA7\xE9\x98\xAA\""},
        {"four bytes", "\xF0\x9F\x8C\x95", "\"\xF0\x9F\x8C\x95\""},
        {"a stray byte",
         "a\xFF"
         "b",
         "\"a\xEF\xBF\xBD"
         "b\""},
        {"overlong", "\xC0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"cut at the end", "x\xE5\xA4", "\"x\xEF\xBF\xBD\xEF\xBF\xBD\""},
        {"Shift_JIS bytes", "\x91\xE5\x8D\xE3", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
    };
    for (const auto& c : cases) EXPECT_EQ(JsonString(c.text), c.json) << c.name;
}

TEST(JsonNumber, PlainDecimalsAndNullForWhatJsonCannotWrite) {
    constexpr double Inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(JsonNumber(162.1141454, 6), "162.114145");
    // The sign outlives rounding to zero.
    EXPECT_EQ(JsonNumber(-0.00000049, 6), "-0.000000");
    EXPECT_EQ(JsonNumber(2.5, 0), "2");  // the binary value's nearest, halves to even
    EXPECT_EQ(JsonNumber(-114.06, 1), "-114.1");
    EXPECT_EQ(JsonNumber(1e20, 1), "100000000000000000000.0");
    EXPECT_EQ(JsonNumber(std::nan(""), 6), "null");
    EXPECT_EQ(JsonNumber(Inf, 3), "null");
    EXPECT_EQ(JsonNumber(-Inf, 3), "null");
    EXPECT_EQ(JsonShortestNumber(1296.0), "1296");
    EXPECT_EQ(JsonShortestNumber(144.1), "144.1");
    // Small and large values are written out in full, with no exponent.
    EXPECT_EQ(JsonShortestNumber(1e-5), "0.00001");
    EXPECT_EQ(JsonShortestNumber(1e6), "1000000");
    EXPECT_EQ(JsonShortestNumber(-Inf), "null");
}

}  // namespace
