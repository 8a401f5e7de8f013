/*
 * Checks the readers that turn typed or stored text into numbers, dates and times of day, and the
 * rounding of a double to a 16-bit integer. Number reading is lenient, taking what stands at the
 * start and ignoring the rest, while dates and times must match in full or give no value. The
 * number cases run through one parameterised test, and the other groups loop over small tables of
 * accepted and refused input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DateText.h"
#include "Int16.h"
#include "NumberText.h"

using namespace velnori;

namespace {

struct NumberCase {
    const char* name;
    std::string text;
    double value;
    // Tells a 0 that was read from a text holding no number: "0x10" and "" both give the value 0,
    // but only the first is a number.
    bool isNumber;
};

class Number : public testing::TestWithParam<NumberCase> {};

TEST_P(Number, ReadsTheNumberAtTheStart) {
    const NumberCase& c = GetParam();
    const NumberReading r = ReadNumberText(c.text);
    EXPECT_EQ(r.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(r.isNumber, c.isNumber) << '"' << c.text << '"';
    // Holds for the underflow case too: a value too small for a double reads as a plain 0, not as
    // out of range.
    EXPECT_FALSE(r.outOfRange);
}

INSTANTIATE_TEST_SUITE_P(
    NumberText, Number,
    testing::Values(NumberCase{"Empty", "", 0, false}, NumberCase{"LeadingBlanksAndTail", "  12.5abc", 12.5, true},
                    NumberCase{"Tab", "\t3", 3, true}, NumberCase{"Negative", "-0.30", -0.3, true},
                    NumberCase{"Plus", "+7", 7, true}, NumberCase{"NoWholePart", ".5", 0.5, true},
                    NumberCase{"TrailingPoint", "5.", 5, true}, NumberCase{"SignAlone", "-", 0, false},
                    NumberCase{"PointAlone", ".", 0, false}, NumberCase{"SecondPointEnds", "1.2.3", 1.2, true},
                    NumberCase{"Letters", "abc", 0, false}, NumberCase{"BlankAfterSign", "- 5", 0, false},
                    NumberCase{"NoExponent", "1e5", 1, true}, NumberCase{"NoHex", "0x10", 0, true},
                    NumberCase{"BlankInside", "1 2", 1, true},
                    NumberCase{"Underflow", "0." + std::string(400, '0') + "1", 0, true}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumberText, TooManyDigitsIsReportedNotWrapped) {
    const NumberReading r = ReadNumberText("-" + std::string(400, '9'));
    EXPECT_TRUE(r.isNumber);
    EXPECT_TRUE(r.outOfRange);
    EXPECT_TRUE(std::isinf(r.value) && r.value < 0);
}

TEST(Int16, HalfToEvenAndTheRange) {
    struct {
        double in;
        int out;
    } const ok[] = {{2.5, 2}, {3.5, 4},         {7.5, 8},           {-2.5, -2},       {-0.5, 0}, {0.4999, 0},
                    {1.5, 2}, {32767.4, 32767}, {-32768.5, -32768}, {-32768, -32768}, {10, 10},  {6.5, 6}};
    for (const auto& c : ok) {
        const auto r = ToInt16(c.in);
        ASSERT_TRUE(r.has_value()) << c.in;
        EXPECT_EQ(*r, c.out) << c.in;
    }
    for (double bad : {32767.5, 32768.0, -32769.0, -32768.6, 1e300, double(NAN), double(INFINITY)}) {
        EXPECT_FALSE(ToInt16(bad).has_value()) << bad;
    }
    EXPECT_EQ(ClampToInt16(40000.0), 32767);
    EXPECT_EQ(ClampToInt16(-1e9), -32768);
    EXPECT_EQ(ClampToInt16(4980.5), 4980);
    // Clamping has no way to refuse, so NaN gives 0 here where ToInt16 gives no value.
    EXPECT_EQ(ClampToInt16(NAN), 0);
}

TEST(DateText, DatesTheBoxAccepts) {
    const Moment june2 = *ReadDateText("2024/06/02");
    for (const char* same : {"2024-06-02", "2024/6/2", "2024-6-02", " 2024/06/02 "}) {
        const auto m = ReadDateText(same);
        ASSERT_TRUE(m.has_value()) << same;
        EXPECT_EQ(*m, june2) << same;
    }
    // Moments count days, so neighbouring dates differ by exactly 1. This pair also shows that 29
    // February exists in 2024, while 2023 refuses it below.
    EXPECT_EQ(*ReadDateText("2024/03/01") - *ReadDateText("2024/02/29"), 1.0);
    for (const char* bad : {"", "2023/02/29", "2024/13/01", "2024/06/00", "2024/06-02", "24/06/02", "2024/006/02",
                            "0000/01/01", "2024/06/02x", "2024.06.02", "x"}) {
        EXPECT_FALSE(ReadDateText(bad).has_value()) << bad;
    }
}

// A time reads as a fraction of a day: 12:34:45 is 45285 seconds of 86400, about 0.524. The hour
// may have one digit and the seconds may be left out, but minutes and seconds need two digits.
TEST(DateText, TimesTheBoxAccepts) {
    EXPECT_DOUBLE_EQ(*ReadTimeText("07:00"), 7.0 / 24.0);
    EXPECT_DOUBLE_EQ(*ReadTimeText("7:00"), 7.0 / 24.0);
    EXPECT_DOUBLE_EQ(*ReadTimeText(" 07:00 "), 7.0 / 24.0);
    EXPECT_DOUBLE_EQ(*ReadTimeText("12:34:45"), (12 * 3600 + 34 * 60 + 45) / 86400.0);
    EXPECT_DOUBLE_EQ(*ReadTimeText("23:59:59"), 86399 / 86400.0);
    EXPECT_DOUBLE_EQ(*ReadTimeText("00:00:00"), 0.0);
    for (const char* bad :
         {"", "24:00", "12:60", "12:5", "12", "12:34:5", "12:34:60", "ab:cd", "12:34:56:00", "-1:00", "123:00"}) {
        EXPECT_FALSE(ReadTimeText(bad).has_value()) << bad;
    }
}

}  // namespace
