#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "EmeConstants.h"
#include "Polarisation.h"

using namespace velnori;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Rad = std::numbers::pi / 180.0;

using Vector = std::array<double, 3>;

double Dot(const Vector& a, const Vector& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Vector Cross(const Vector& a, const Vector& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// The part of b across the unit vector x: b's direction along the sphere, seen from x.
Vector Across(const Vector& b, const Vector& x) {
    const double along = Dot(b, x);
    return {b[0] - along * x[0], b[1] - along * x[1], b[2] - along * x[2]};
}

// Difference of two angles, degrees, brought into (-180, 180].
double AngleDifference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// A second way to the parallactic angle, by vectors rather than spherical trigonometry, in
// the frame of the station's meridian: x toward hour angle 0 on the equator, y east, z the
// celestial pole. The angle at the Moon from the direction to the pole to the direction to
// the zenith, signed so that west of the meridian is positive. Also gives the Moon's
// azimuth and elevation in the same frame.
struct VectorSky {
    double parallacticDeg, azimuthDeg, elevationDeg;
};

VectorSky ByVectors(double latitudeDeg, double hourAngleDeg, double declinationDeg) {
    const double phi = latitudeDeg * Rad, h = hourAngleDeg * Rad, d = declinationDeg * Rad;
    const Vector moon{std::cos(d) * std::cos(h), -std::cos(d) * std::sin(h), std::sin(d)};
    const Vector pole{0.0, 0.0, 1.0};
    const Vector zenith{std::cos(phi), 0.0, std::sin(phi)};
    const Vector north{-std::sin(phi), 0.0, std::cos(phi)};
    const Vector east = Cross(north, zenith);
    const Vector toPole = Across(pole, moon);
    const Vector toZenith = Across(zenith, moon);
    VectorSky sky;
    sky.parallacticDeg = std::atan2(Dot(moon, Cross(toZenith, toPole)), Dot(toPole, toZenith)) / Rad;
    sky.azimuthDeg = std::atan2(Dot(moon, east), Dot(moon, north)) / Rad;
    sky.elevationDeg = std::asin(Dot(moon, zenith)) / Rad;
    return sky;
}

// Meeus, Astronomical Algorithms, 2nd ed., example 13.b: Venus from the US Naval
// Observatory, latitude +38 deg 55' 17", hour angle 64.352133 deg, declination
// -6 deg 43' 11.61", which Meeus turns into azimuth 68.0337 deg from the south (248.0337
// from the north) and elevation 15.1249 deg. Its parallactic angle worked by hand with
// eq. 14.1 (bc -l): sin H = 0.9014712314, cos H = 0.4328390220, tan phi = 0.8075148261,
// cos delta = 0.9931300845, sin delta = -0.1170155342, so tan q = 0.9014712314 /
// 0.8526161568 = 1.0573001980 and q = 46.5953971965 deg.
TEST(ParallacticAngle, MeeusExample13b) {
    const double latitude = 38.0 + 55.0 / 60.0 + 17.0 / 3600.0;
    const double declination = -(6.0 + 43.0 / 60.0 + 11.61 / 3600.0);
    EXPECT_NEAR(ParallacticAngleDeg(latitude, 64.352133, declination), 46.5953971965, 1e-9);
    // Meeus's azimuth and elevation are rounded to 0.0001 deg.
    EXPECT_NEAR(ParallacticAngleFromHorizonDeg(latitude, 248.0337, 15.1249), 46.5953971965, 2e-4);
}

TEST(ParallacticAngle, WorkedPlaces) {
    struct Case {
        const char* name;
        double latitude, hourAngle, declination, q;  // degrees
    };
    const Case cases[] = {
        {"on the meridian south of the zenith", 52.0, 0.0, 20.0, 0.0},
        {"on the meridian north of the zenith", 20.0, 0.0, 28.0, 180.0},
        {"below the pole at lower culmination", 52.0, 180.0, 60.0, 0.0},
        // At the equator the pole lies on the horizon due north; a star of the celestial
        // equator moves straight up and down, so its vertical is square to the pole.
        {"equator, rising in the east", 0.0, -45.0, 0.0, -90.0},
        {"equator, setting in the west", 0.0, 45.0, 0.0, 90.0},
        // Latitude 45, on the equator six hours west: tan q = 1 / (1 * 1 - 0), q = 45.
        {"six hours west at latitude 45", 45.0, 90.0, 0.0, 45.0},
        {"six hours east at latitude 45", 45.0, -90.0, 0.0, -45.0},
        {"six hours west at latitude -45", -45.0, 90.0, 0.0, 135.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleDifference(ParallacticAngleDeg(c.latitude, c.hourAngle, c.declination), c.q), 0.0, 1e-9)
            << c.name;
    }
}

// Both formulas against the vectors over latitudes, hour angles and declinations of both
// signs, the Moon below the horizon included; only the zenith, where the angle has no
// meaning, is left out.
TEST(ParallacticAngle, BothFormulasAgreeWithTheVectors) {
    const double latitudes[] = {-89.0, -60.0, -33.9, -5.0, 0.0, 12.5, 35.6667, 52.0, 70.0, 89.0};
    const double hourAngles[] = {-179.0, -135.0, -90.0, -30.0, -0.5, 0.0, 0.5, 45.0, 90.0, 150.0, 180.0};
    const double declinations[] = {-28.6, -18.0, -5.0, 0.0, 5.0, 18.0, 28.6};
    for (double lat : latitudes) {
        for (double h : hourAngles) {
            for (double dec : declinations) {
                const VectorSky sky = ByVectors(lat, h, dec);
                if (sky.elevationDeg > 89.0) continue;
                const double q = ParallacticAngleDeg(lat, h, dec);
                const double fromHorizon = ParallacticAngleFromHorizonDeg(lat, sky.azimuthDeg, sky.elevationDeg);
                EXPECT_NEAR(AngleDifference(q, sky.parallacticDeg), 0.0, 1e-9) << lat << " " << h << " " << dec;
                EXPECT_NEAR(AngleDifference(fromHorizon, sky.parallacticDeg), 0.0, 1e-9)
                    << lat << " " << h << " " << dec;
                EXPECT_GT(q, -180.0);
                EXPECT_LE(q, 180.0);
            }
        }
    }
}

TEST(ParallacticAngle, PolesAndBadInput) {
    // At a pole the pole is the zenith: the angle is finite whatever it means.
    EXPECT_TRUE(std::isfinite(ParallacticAngleDeg(90.0, 33.0, 20.0)));
    EXPECT_TRUE(std::isfinite(ParallacticAngleDeg(-90.0, 33.0, 20.0)));
    EXPECT_TRUE(std::isfinite(ParallacticAngleFromHorizonDeg(90.0, 33.0, 20.0)));
    EXPECT_TRUE(std::isnan(ParallacticAngleDeg(90.5, 33.0, 20.0)));
    EXPECT_TRUE(std::isnan(ParallacticAngleDeg(50.0, 33.0, -91.0)));
    EXPECT_TRUE(std::isnan(ParallacticAngleDeg(50.0, NaN, 20.0)));
    EXPECT_TRUE(std::isnan(ParallacticAngleDeg(50.0, std::numeric_limits<double>::infinity(), 20.0)));
    EXPECT_TRUE(std::isnan(ParallacticAngleFromHorizonDeg(50.0, 120.0, 90.5)));
    EXPECT_TRUE(std::isnan(ParallacticAngleFromHorizonDeg(NaN, 120.0, 30.0)));
}

TEST(PolarisationOffset, FoldsIntoTheHalfOpenQuarterTurns) {
    struct Case {
        const char* name;
        double q1, q2, offset;  // degrees
    };
    const Case cases[] = {
        {"equal angles", 37.5, 37.5, 0.0},
        {"within the fold", 30.0, -20.0, 50.0},
        {"exactly +90 stays", 90.0, 0.0, 90.0},
        {"exactly -90 becomes +90", 0.0, 90.0, 90.0},
        {"+270 is +90", 135.0, -135.0, 90.0},
        {"-270 is +90", -135.0, 135.0, 90.0},
        {"just past +90", 100.0, 0.0, -80.0},
        {"just past -90", -100.0, 0.0, 80.0},
        {"a half turn is no turn", 180.0, 0.0, 0.0},
        {"across the 180 wrap of q", 179.0, -179.0, -2.0},
        {"across the wrap the other way", -179.0, 179.0, 2.0},
        {"one near +180, one near 0", 175.0, 3.0, -8.0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PolarisationOffsetDeg(c.q1, c.q2), c.offset) << c.name;
    }
    EXPECT_TRUE(std::isnan(PolarisationOffsetDeg(NaN, 0.0)));
    EXPECT_TRUE(std::isnan(PolarisationOffsetDeg(0.0, std::numeric_limits<double>::infinity())));
}

// -20 log10 |cos x| worked by hand (bc -l): 45 deg gives 10 log10 2 = 3.0102999566, 60 deg
// 20 log10 2 = 6.0205999133, 88 deg 29.1436167221; 89 deg would be 35.16, past the cap.
TEST(PolarisationLoss, WorkedValuesAndTheCap) {
    struct Case {
        double offset, loss;  // degrees, dB
    };
    const Case cases[] = {
        {0.0, 0.0},   {45.0, 3.0102999566}, {-60.0, 6.0205999133}, {60.0, 6.0205999133}, {88.0, 29.1436167221},
        {89.0, 30.0}, {90.0, 30.0},         {-90.0, 30.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PolarisationLossDb(c.offset), c.loss, 1e-9) << c.offset;
    }
    EXPECT_FALSE(std::signbit(PolarisationLossDb(0.0)));
    EXPECT_EQ(PolarisationLossDb(90.0), PolarisationLossCapDb);
    EXPECT_TRUE(std::isnan(PolarisationLossDb(NaN)));
}

}  // namespace
