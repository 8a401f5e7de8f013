#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "EchoDelay.h"

using namespace velnori;

namespace {

// 2 * 384400 km / 299792.458 km/s = 2.564440763883393 s (bc -l).
TEST(EchoDelay, WorkedAtTheMeanRange) {
    EXPECT_NEAR(EchoDelaySeconds(384400.0), 2.564440763883393, 1e-12);
    EXPECT_EQ(EchoDelaySeconds(0.0), 0.0);
}

TEST(EchoDelay, OutsideTheDomainGivesNaN) {
    EXPECT_TRUE(std::isnan(EchoDelaySeconds(-1.0)));
    EXPECT_TRUE(std::isnan(EchoDelaySeconds(std::numeric_limits<double>::quiet_NaN())));
    EXPECT_TRUE(std::isnan(EchoDelaySeconds(std::numeric_limits<double>::infinity())));
    // The largest range is inside, and stays finite.
    EXPECT_TRUE(std::isfinite(EchoDelaySeconds(std::numeric_limits<double>::max())));
}

}  // namespace
