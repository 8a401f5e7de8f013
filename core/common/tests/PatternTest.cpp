#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "NumberPattern.h"
#include "NumberText.h"

using namespace velnori;

namespace {

struct FixedCase {
    const char* name;
    double value;
    int decimals;
    const char* expected;
};

class Fixed : public testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, Formats) {
    const FixedCase& c = GetParam();
    EXPECT_EQ(FormatFixed(c.value, c.decimals), c.expected) << c.value;
}

// The value a text shows is the value its text reads as, to the bit (so a negative value
// that rounds to zero shows -0.0), and the same whether asked for alone or beside the text;
// a text of no number ("---") shows NaN rather than the 0 it reads as.
TEST_P(Fixed, ShowsTheValueItsTextReads) {
    const FixedCase& c = GetParam();
    char text[FixedTextCapacity];
    double shown = 0.0;
    const std::string written(text, WriteFixedRightAligned(text, c.value, c.decimals, 8, shown));
    EXPECT_EQ(written, RightAligned(c.expected, 8));
    if (std::string(c.expected) == "---") {
        EXPECT_TRUE(std::isnan(shown));
        EXPECT_TRUE(std::isnan(FixedShownValue(c.value, c.decimals)));
        return;
    }
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    EXPECT_EQ(bits(shown), bits(NumberValue(c.expected))) << shown;
    EXPECT_EQ(bits(FixedShownValue(c.value, c.decimals)), bits(NumberValue(c.expected)));
}

constexpr double Inf = std::numeric_limits<double>::infinity();

INSTANTIATE_TEST_SUITE_P(
    NumberPattern, Fixed,
    testing::Values(FixedCase{"OneDecimal", 56.7, 1, "56.7"}, FixedCase{"NegativeTenth", -0.1, 1, "-0.1"},
                    FixedCase{"Zero", 0.0, 1, "0.0"}, FixedCase{"LeadingDigit", 0.66, 2, "0.66"},
                    FixedCase{"SmallNegativeKeepsItsSign", -0.001, 2, "-0.00"},
                    FixedCase{"NegativeZeroIsNotNegative", -0.0, 2, "0.00"},
                    FixedCase{"WholeNumber", 362363.4, 0, "362363"}, FixedCase{"WholeNumberUp", 362363.6, 0, "362364"},
                    FixedCase{"RoundingCarries", 9.999, 2, "10.00"}, FixedCase{"ExactHalfUp", 0.125, 2, "0.13"},
                    FixedCase{"ExactHalfUpOdd", 0.375, 2, "0.38"}, FixedCase{"ExactHalfNegative", -0.125, 2, "-0.13"},
                    FixedCase{"ExactHalfTenths", 0.25, 1, "0.3"}, FixedCase{"ExactHalfWholeCarries", 9.5, 0, "10"},
                    FixedCase{"ExactHalfWholeCarriesTwice", 99.5, 0, "100"},
                    FixedCase{"NearHalfIsNotHalf", 2.675, 2, "2.67"},  // 2.67499999... in binary
                    FixedCase{"Huge", 1e20, 0, "100000000000000000000"},
                    // From 10^12 on the digits come from to_chars, an exact half rounded up by
                    // hand; the expected texts are the exact decimal values of the doubles
                    // rounded half up, by Python's decimal module.
                    FixedCase{"JustBelowTenToTheTwelveHalf", 999999999999.5, 0, "1000000000000"},
                    FixedCase{"TenToTheTwelve", 1e12, 2, "1000000000000.00"},
                    FixedCase{"PastTwelveDigitsNotAHalf", 1234567890123.456, 2, "1234567890123.46"},
                    FixedCase{"PastTwelveDigitsHalfWhole", 1000000000000.5, 0, "1000000000001"},
                    FixedCase{"PastTwelveDigitsHalfTenths", 1000000000000.25, 1, "1000000000000.3"},
                    FixedCase{"PastTwelveDigitsHalfHundredths", 1000000000000.125, 2, "1000000000000.13"},
                    FixedCase{"PastTwelveDigitsHalfNegative", -1000000000000.5, 0, "-1000000000001"},
                    FixedCase{"PastTwelveDigitsHalfCarriesIntoANewDigit", 9999999999999.5, 0, "10000000000000"},
                    FixedCase{"LargestHalfOfADouble", 4503599627370495.5, 0, "4503599627370496"},
                    FixedCase{"NotANumber", std::numeric_limits<double>::quiet_NaN(), 2, "---"},
                    FixedCase{"Infinite", -Inf, 1, "---"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(NumberPattern, AtSignsRightAlignAndLeaveLongerTextsWhole) {
    EXPECT_EQ(RightAligned("56.7", 7), "   56.7");
    EXPECT_EQ(RightAligned("162.2", 6), " 162.2");
    EXPECT_EQ(RightAligned("100.00", 7), " 100.00");
    EXPECT_EQ(RightAligned("1234567", 5), "1234567");
    EXPECT_EQ(RightAligned("", 5), "     ");
}

// The shortest text that reads back as the value, as messages and the JSON show one.
TEST(NumberPattern, ShortestTextReadsBackAsTheValue) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0.0, "0"},
        {-91.5, "-91.5"},
        {1296.1, "1296.1"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-2.2250738585072014e-308, "-2.2250738585072014e-308"},
        {std::numeric_limits<double>::quiet_NaN(), "nan"},
        {-std::numeric_limits<double>::infinity(), "-inf"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortestText(c.value), c.text) << c.text;
}

TEST(NumberPattern, BlankAndTwo) {
    EXPECT_EQ(BlankAndTwo("5"), "  5");
    EXPECT_EQ(BlankAndTwo("10"), " 10");
    EXPECT_EQ(BlankAndTwo("100"), " 100");
    EXPECT_EQ(BlankAndTwo("-10"), " -10");
}

}  // namespace
