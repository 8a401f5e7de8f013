/*
 * Checks AngularDistanceDeg, the angle in degrees between two directions given by azimuth and
 * elevation, against worked cases, against a second formula and with input that must give NaN.
 * Many of the worked cases lie close to 0 or 180 degrees, where an arccosine formula loses digits;
 * the second test covers the angles between. The tests share no state beyond the degree
 * conversion.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "AngularDistance.h"

using namespace velnori;

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

TEST(AngularDistance, WorkedDistances) {
    struct Case {
        const char* name;
        double az1, el1, az2, el2, distance, tolerance;  // degrees
    };
    // A tolerance of 0.0 in the first row demands exactly 0 for identical directions. The others
    // allow for rounding, with more room just short of 180 degrees.
    const Case cases[] = {
        {"the same direction", 123.4, 45.6, 123.4, 45.6, 0.0, 0.0},
        {"a thousandth up the same vertical", 200.0, 30.0, 200.0, 30.001, 0.001, 1e-11},
        // Along the circle of elevation 60: 2 asin(cos 60 sin(0.001)) = 0.00099999999996192 (bc -l).
        {"two thousandths of azimuth at elevation 60", 10.0, 60.0, 10.002, 60.0, 0.00099999999996192, 1e-13},
        {"across north on the horizon", 359.9995, 0.0, 0.0005, 0.0, 0.001, 1e-11},
        {"a quarter turn on the horizon", 0.0, 0.0, 90.0, 0.0, 90.0, 1e-12},
        {"the zenith to the horizon", 17.0, 90.0, 250.0, 0.0, 90.0, 1e-12},
        {"opposite on the horizon", 0.0, 0.0, 180.0, 0.0, 180.0, 1e-12},
        {"the zenith to the nadir", 0.0, 90.0, 0.0, -90.0, 180.0, 1e-12},
        // The point opposite (10, 0.0005) is (190, -0.0005).
        {"a thousandth short of opposite", 10.0, 0.0005, 190.0, 0.0005, 179.999, 1e-10},
        {"azimuths a whole turn apart", 45.0, 20.0, 405.0, 20.0, 0.0, 1e-12},
    };
    for (const Case& c : cases) {
        const double d = AngularDistanceDeg(c.az1, c.el1, c.az2, c.el2);
        EXPECT_NEAR(d, c.distance, c.tolerance) << c.name;
        EXPECT_GE(d, 0.0) << c.name;
        EXPECT_LE(d, 180.0) << c.name;
        // The distance must not depend on which direction comes first.
        EXPECT_DOUBLE_EQ(AngularDistanceDeg(c.az2, c.el2, c.az1, c.el1), d) << c.name << ", swapped";
    }
}

// Away from 0 and 180 degrees, the arccosine of the scalar product of the unit vectors is
// accurate, and a second computation.
TEST(AngularDistance, AgreesWithTheScalarProductAtModerateAngles) {
    const double directions[][2] = {{0.0, 5.0}, {75.0, 40.0}, {160.0, -10.0}, {230.0, 65.0}, {300.0, 15.0}};
    for (const auto& a : directions) {
        for (const auto& b : directions) {
            // Compares addresses, as both loops walk the same array. A direction paired with
            // itself has a scalar product near 1, where the arccosine magnifies rounding and a
            // value just above 1 gives NaN.
            if (&a == &b) continue;
            const double dot = std::cos(a[1] * Rad) * std::cos(b[1] * Rad) * std::cos((a[0] - b[0]) * Rad) +
                               std::sin(a[1] * Rad) * std::sin(b[1] * Rad);
            EXPECT_NEAR(AngularDistanceDeg(a[0], a[1], b[0], b[1]), std::acos(dot) / Rad, 1e-9);
        }
    }
}

TEST(AngularDistance, BadInputGivesNaN) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(AngularDistanceDeg(0.0, 90.5, 10.0, 10.0)));
    EXPECT_TRUE(std::isnan(AngularDistanceDeg(0.0, 10.0, 10.0, -91.0)));
    EXPECT_TRUE(std::isnan(AngularDistanceDeg(nan, 10.0, 10.0, 10.0)));
    EXPECT_TRUE(std::isnan(AngularDistanceDeg(0.0, 10.0, std::numeric_limits<double>::infinity(), 10.0)));
}

}  // namespace
