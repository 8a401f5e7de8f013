/*
 * Checks that hertz are written out as megahertz with six decimals, so 1 Hz still shows: 999'999
 * keeps a leading 0, and -1 keeps its sign although the whole megahertz are 0.
 */
#include <gtest/gtest.h>

#include "FrequencyText.h"

using namespace velnori;

namespace {

TEST(MegahertzText, EveryHertzShows) {
    struct Case {
        std::int64_t hz;
        const char* text;
    };
    const Case cases[] = {
        {10'368'093'083, "10368.093083"},
        {1'296'000'000, "1296.000000"},
        {144'000'001, "144.000001"},
        {999'999, "0.999999"},
        {0, "0.000000"},
        {-1, "-0.000001"},
        {-1'500'000, "-1.500000"},
        {1'000'000'000'000, "1000000.000000"},
    };
    for (const Case& c : cases) EXPECT_EQ(MegahertzText(c.hz), c.text) << c.hz;
}

}  // namespace
