#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Doppler.h"

using namespace velnori;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// Worked by hand (bc -l, 40 digits), c = 299792458 m/s, f = 10368 MHz:
//   own echo, rdot = +250 m/s: -2 * 10368e6 * 250 / c = -5.184e12 / c = -17291.96269507220 Hz
//   the other's signal, rdot1 = +250, rdot2 = -130 m/s: -10368e6 * 120 / c = -4150.071046817329 Hz
TEST(EchoDoppler, WorkedAt10368MHz) {
    EXPECT_NEAR(EchoDopplerHz(10368e6, 250.0), -17291.96269507220, 1e-9);
    EXPECT_NEAR(EchoDopplerHz(10368e6, -250.0), 17291.96269507220, 1e-9);  // approaching: up in frequency
    EXPECT_NEAR(PathDopplerHz(10368e6, DxPathRate(250.0, -130.0)), -4150.071046817329, 1e-9);
    EXPECT_EQ(PathDopplerHz(10368e6, DxPathRate(250.0, -130.0)), PathDopplerHz(10368e6, DxPathRate(-130.0, 250.0)));
}

TEST(EchoDoppler, TheSameStationTwiceHearsItsOwnEcho) {
    struct Case {
        double frequencyHz, rangeRate;  // m/s
    };
    const Case cases[] = {{144e6, 312.5}, {1296e6, -47.25}, {10368e6, 1234.5678}, {24048e6, -0.001}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PathDopplerHz(c.frequencyHz, DxPathRate(c.rangeRate, c.rangeRate)),
                         EchoDopplerHz(c.frequencyHz, c.rangeRate))
            << c.frequencyHz << " Hz, " << c.rangeRate << " m/s";
    }
}

TEST(EchoDoppler, NoMotionGivesPlusZero) {
    EXPECT_FALSE(std::signbit(EchoDopplerHz(144e6, 0.0)));
    EXPECT_FALSE(std::signbit(PathDopplerHz(144e6, DxPathRate(120.0, -120.0))));
}

TEST(EchoDoppler, OutsideTheDomainGivesNaN) {
    const double c = SpeedOfLightMetresPerSecond;
    EXPECT_TRUE(std::isnan(EchoDopplerHz(0.0, 100.0)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(-144e6, 100.0)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(NaN, 100.0)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(Inf, 100.0)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(MaxFrequencyHz * 1.01, 100.0)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(144e6, NaN)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(144e6, -Inf)));
    EXPECT_TRUE(std::isnan(EchoDopplerHz(144e6, c)));
    EXPECT_TRUE(std::isnan(PathDopplerHz(144e6, -2.0 * c)));
    EXPECT_TRUE(std::isnan(PathDopplerHz(0.0, 100.0)));
    EXPECT_TRUE(std::isnan(PathDopplerHz(144e6, NaN)));

    // The edges themselves are inside, and stay finite.
    EXPECT_TRUE(std::isfinite(PathDopplerHz(MaxFrequencyHz, std::nextafter(2.0 * c, 0.0))));
}

// 2 R f w / c worked by hand (Python's fractions), R = 1737.4 km, c = 299792458 m/s:
//   f = 10368 MHz, w = 1.2e-6 rad/s: 2 * 1737400 * 10368e6 * 1.2e-6 / c = 144.2066687348 Hz
// (an own echo whose station sees the Moon turn at 0.6e-6 rad/s across its line of sight).
TEST(LibrationSpread, WorkedAndRefused) {
    EXPECT_NEAR(LibrationSpreadHz(10368e6, 1.2e-6), 144.2066687348, 1e-9);
    EXPECT_EQ(LibrationSpreadHz(10368e6, 0.0), 0.0);
    EXPECT_TRUE(std::isnan(LibrationSpreadHz(10368e6, -1e-9)));
    EXPECT_TRUE(std::isnan(LibrationSpreadHz(10368e6, Inf)));
    EXPECT_TRUE(std::isnan(LibrationSpreadHz(0.0, 1e-6)));
}

}  // namespace
