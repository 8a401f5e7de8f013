#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "Calendar.h"
#include "ClassicSky.h"
#include "PreciseSky.h"
#include "ReferenceCases.h"
#include "SkyMoonSource.h"
#include "TrackingTarget.h"

using namespace velnori;

namespace {

double AzimuthApart(double a, double b) { return std::fabs(std::remainder(a - b, 360.0)); }

std::shared_ptr<const Sky> Precise(double ut1MinusUtc = 0.0) {
    return std::make_shared<PreciseSky>(SkyOptions{ut1MinusUtc});
}

// The Moon at station 1 against JPL DE405 (testdata/sky/reference.csv): the direction to
// within 0.01 degree and the range rate to within 0.07 m/s, the model's own bounds there.
// The paths are heard at other moments than the reference's range rate: the echo's at the
// bounce 1.3 s before (up to 0.045 m/s apart), the legs up and down 1.3 s after and before,
// whose mean is the rate at the moment to within micrometres per second.
TEST(SkyMoonSource, StationOneAgreesWithJplDe405) {
    const std::vector<ReferenceCase> cases = LoadReferenceCases();
    ASSERT_GE(cases.size(), 40u);
    for (std::size_t i = 0; i < 40; ++i) {
        const ReferenceCase& c = cases[i];
        const auto source = SkyMoonSource(Precise(c.ut1MinusUtc), {c.latitude, c.longitude, c.heightM}, std::nullopt);
        ASSERT_TRUE(source) << source.error();
        const MoonForTracking moon = (*source)(c.moment);
        const std::string where = "case " + std::to_string(i);
        EXPECT_LT(AzimuthApart(moon.azimuthDeg, c.moonAz) * std::cos(c.moonEl * std::numbers::pi / 180.0), 0.01)
            << where;
        EXPECT_NEAR(moon.elevationDeg, c.moonEl, 0.01) << where;
        EXPECT_NEAR(moon.paths.echo / 2.0, c.moonRangeRateMps, 0.07 + 0.045) << where;
        EXPECT_NEAR((moon.paths.up + moon.paths.down) / 2.0, c.moonRangeRateMps, 0.07) << where;
        EXPECT_GT(std::fabs(moon.paths.up - moon.paths.down), 0.0) << where;
        EXPECT_EQ(moon.paths.dx, moon.paths.echo) << where << ": no station 2 stands beside station 1";
    }
}

TEST(SkyMoonSource, StationTwosSignalTakesItsOwnPath) {
    const Site tokyo{35.6667, 139.75, 40.0};
    const Site sydney{-33.8667, 151.2, 0.0};
    const Moment utc = *MomentOfDate(2027, 1, 5) + 0.25;
    const auto pair = SkyMoonSource(Precise(), tokyo, sydney);
    const auto alone = SkyMoonSource(Precise(), tokyo, std::nullopt);
    const auto swapped = SkyMoonSource(Precise(), sydney, tokyo);
    ASSERT_TRUE(pair && alone && swapped);
    const MoonForTracking a = (*pair)(utc);
    const MoonForTracking b = (*swapped)(utc);
    EXPECT_EQ(a.paths.echo, (*alone)(utc).paths.echo);
    EXPECT_EQ(a.azimuthDeg, (*alone)(utc).azimuthDeg) << "az and el are station 1's";
    // 7000 km apart, the stations' own rotation makes their rates differ by tens of m/s; the
    // other's signal goes up one station's way and down the other's.
    EXPECT_GT(std::fabs(a.paths.echo - b.paths.echo), 20.0);
    EXPECT_NEAR(a.paths.dx, (a.paths.echo + b.paths.echo) / 2.0, 0.1);
    EXPECT_NEAR(b.paths.dx, a.paths.dx, 0.2);
}

TEST(SkyMoonSource, WhatTheModelRefuses) {
    const Site home{35.6667, 139.75, 0.0};
    auto source = SkyMoonSource(Precise(), home, Site{95.0, 0.0, 0.0});
    ASSERT_FALSE(source);
    EXPECT_EQ(source.error().rfind("station 2: The latitude holds 95", 0), 0u) << source.error();
    source = SkyMoonSource(Precise(), Site{0.0, INFINITY, 0.0}, std::nullopt);
    ASSERT_FALSE(source);
    EXPECT_EQ(source.error().rfind("station 1: ", 0), 0u) << source.error();
    source = SkyMoonSource(Precise(4000.0), home, std::nullopt);
    ASSERT_FALSE(source);
    EXPECT_NE(source.error().find("UT1-UTC"), std::string::npos) << source.error();

    // A moment outside the model's years: nothing known, so tracking sends nothing.
    source = SkyMoonSource(Precise(), home, home);
    ASSERT_TRUE(source);
    for (const Moment utc : {EndSkyMoment + 1.0, static_cast<double>(NAN)}) {
        const MoonForTracking moon = (*source)(utc);
        EXPECT_TRUE(std::isnan(moon.azimuthDeg) && std::isnan(moon.elevationDeg));
        EXPECT_TRUE(std::isnan(moon.paths.echo) && std::isnan(moon.paths.dx) && std::isnan(moon.paths.up) &&
                    std::isnan(moon.paths.down));
    }
}

// The classic formulas have no range rate: in the classic sky tracking follows the precise
// model's Moon, and the source keeps its sky after the program has let it go.
TEST(SkyMoonSource, TheClassicSkyTracksThePreciseModelsMoon) {
    const Site tokyo{35.6667, 139.75, 40.0};
    const Site sydney{-33.8667, 151.2, 0.0};
    const Moment utc = *MomentOfDate(2027, 1, 5) + 0.25;
    auto state = std::make_unique<EphemerisState>();
    InitConstants(*state);
    std::shared_ptr<const Sky> classic = std::make_shared<ClassicSky>(*state, SkyOptions{0.3});
    const auto inClassic = SkyMoonSource(classic, tokyo, sydney);
    const auto inPrecise = SkyMoonSource(Precise(0.3), tokyo, sydney);
    ASSERT_TRUE(inClassic && inPrecise);
    classic.reset();
    const MoonForTracking a = (*inClassic)(utc);
    const MoonForTracking b = (*inPrecise)(utc);
    EXPECT_EQ(a.azimuthDeg, b.azimuthDeg);
    EXPECT_EQ(a.elevationDeg, b.elevationDeg);
    EXPECT_EQ(a.paths.echo, b.paths.echo);
    EXPECT_EQ(a.paths.dx, b.paths.dx);
}

// The celestial poles stand due north or south at the station's latitude: the J2000 pole
// has moved 0.15 degrees by precession in 2027, the bound's margin. The Sun target is the
// figures' Sun.
TEST(SkyTargetSource, ThePolesAndTheSun) {
    const Moment utc = *MomentOfDate(2027, 2, 14) + 0.1;
    const auto south = SkyTargetSource(Precise(), {-35.3, 149.1, 0.0}, {TargetKind::ColdSky, 0.0, -90.0});
    ASSERT_TRUE(south);
    Pointing p = (*south)(utc);
    EXPECT_NEAR(p.elevationDeg, 35.3, 0.25);
    EXPECT_LT(AzimuthApart(p.azimuthDeg, 180.0), 0.4);
    const auto north = SkyTargetSource(Precise(), {52.0, 4.5, 0.0}, {TargetKind::ColdSky, 7.0, 90.0});
    ASSERT_TRUE(north);
    p = (*north)(utc);
    EXPECT_NEAR(p.elevationDeg, 52.0, 0.25);
    EXPECT_LT(AzimuthApart(p.azimuthDeg, 0.0), 0.4);

    const auto sun = SkyTargetSource(Precise(), {-35.3, 149.1, 0.0}, {TargetKind::Sun, 0.0, 0.0});
    ASSERT_TRUE(sun);
    const auto prepared = PrepareSite({-35.3, 149.1, 0.0});
    const SkyAtSite seen = SeenFrom(*GeocentricAt(utc, SkyOptions{}), *prepared);
    p = (*sun)(utc);
    EXPECT_EQ(p.azimuthDeg, seen.sun.azimuthDeg);
    EXPECT_EQ(p.elevationDeg, seen.sun.elevationDeg);

    EXPECT_EQ(SkyTargetSource(Precise(), {95.0, 0.0, 0.0}, {}).error().rfind("station 1: ", 0), 0u);
}

}  // namespace
