#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "EmeConstants.h"
#include "PathLoss.h"

using namespace velnori;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Worked by hand (bc -l, 40 digits) at 144 MHz and 384400 km from both stations:
//   lambda = 299792458 / 144e6                  = 2.0818920694 m
//   sigma  = 0.065 pi (1737400 m)^2             = 6.164003316149e11 m^2
//   (4 pi)^3                                    = 1984.4017075392
//   R^4    = (3.844e8 m)^4                      = 2.18340105584896e34 m^4
//   (4 pi)^3 R^4 / (sigma lambda^2)             = 1.621749686676e25
//   10 log10 of it                              = 252.0998382270 dB
TEST(PathLoss, WorkedAt144MHzAndTheMeanRange) {
    EXPECT_NEAR(PathLossDb(144e6, 384400.0, 384400.0), 252.0998382270, 1e-9);
}

// The radar equation as it is written, products and all, is a second computation of the
// loss where nothing overflows.
TEST(PathLoss, AgreesWithTheRadarEquationAsWritten) {
    struct Case {
        double frequencyHz, range1, range2;  // km
    };
    const Case cases[] = {{50e6, 363000.0, 363000.0},
                          {432e6, 357000.0, 405000.0},
                          {1296e6, 401000.0, 369500.0},
                          {10368e6, 406700.0, 356400.0},
                          {241e9, 384400.0, 390000.0}};
    const double pi = std::numbers::pi;
    const double sigma = 0.065 * pi * 1737400.0 * 1737400.0;
    for (const Case& c : cases) {
        const double lambda = 299792458.0 / c.frequencyHz;
        const double r1 = c.range1 * 1000.0, r2 = c.range2 * 1000.0;
        const double asWritten =
            10.0 * std::log10(std::pow(4.0 * pi, 3) * r1 * r1 * r2 * r2 / (sigma * lambda * lambda));
        EXPECT_NEAR(PathLossDb(c.frequencyHz, c.range1, c.range2), asWritten, 1e-9) << c.frequencyHz;
    }
}

// 40 log10(384400 / 356400) = 1.3138273453 dB, 20 log10(406700 / 356400) = 1.1467295408 dB
// (bc -l).
TEST(PathLoss, OverPerigee) {
    EXPECT_EQ(PathLossOverPerigeeDb(PerigeeRangeKm, PerigeeRangeKm), 0.0);
    EXPECT_NEAR(PathLossOverPerigeeDb(384400.0, 384400.0), 1.3138273453, 1e-9);
    EXPECT_NEAR(PathLossOverPerigeeDb(356400.0, 406700.0), 1.1467295408, 1e-9);
    EXPECT_NEAR(PathLossOverPerigeeDb(350000.0, 350000.0), 40.0 * std::log10(350000.0 / 356400.0), 1e-12);
    // One's own echo, both ways at one range, is the pair's loss with that range twice.
    for (double r : {PerigeeRangeKm, 384400.0, 350000.0, 406700.0}) {
        EXPECT_NEAR(OwnEchoLossOverPerigeeDb(r), PathLossOverPerigeeDb(r, r), 1e-12) << r;
    }
    // The same at every frequency: the difference of two path losses.
    for (double f : {144e6, 10368e6}) {
        EXPECT_NEAR(PathLossOverPerigeeDb(392000.0, 370000.0),
                    PathLossDb(f, 392000.0, 370000.0) - PathLossDb(f, PerigeeRangeKm, PerigeeRangeKm), 1e-9);
    }
}

TEST(PathLoss, OutsideTheDomainGivesNaN) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(PathLossDb(0.0, 384400.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(-144e6, 384400.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(NaN, 384400.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(MaxFrequencyHz * 2.0, 384400.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(144e6, 0.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(144e6, 384400.0, -1.0)));
    EXPECT_TRUE(std::isnan(PathLossDb(144e6, inf, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossOverPerigeeDb(0.0, 384400.0)));
    EXPECT_TRUE(std::isnan(PathLossOverPerigeeDb(384400.0, NaN)));
    EXPECT_TRUE(std::isnan(OwnEchoLossOverPerigeeDb(0.0)));
    EXPECT_TRUE(std::isnan(OwnEchoLossOverPerigeeDb(inf)));
    // Ranges far past any product of four that a double holds still give a loss.
    EXPECT_TRUE(std::isfinite(PathLossDb(MaxFrequencyHz, 1e300, 1e300)));
    EXPECT_TRUE(std::isfinite(PathLossDb(1e-300, 1e-300, 1e-300)));
}

}  // namespace
