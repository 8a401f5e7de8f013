#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include "Calendar.h"
#include "DatePattern.h"
#include "ReferenceCases.h"
#include "Separation.h"
#include "SkyModel.h"
#include "SkyTime.h"

using namespace velnori;

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

// a - b brought into -180 to 180, degrees.
double AngleDifference(double a, double b) { return std::remainder(a - b, 360.0); }

SkyAtSite Seen(Moment utc, const Site& site, const SkyOptions& options = {}) {
    const auto sky = GeocentricAt(utc, options);
    const auto prepared = PrepareSite(site);
    EXPECT_TRUE(sky && prepared);
    return sky && prepared ? SeenFrom(*sky, *prepared) : SkyAtSite{};
}

// The bounds an independent study of this model against JPL DE441 found over 1990 to
// 2060 (Moon within 0.005 degree, range within 12 km, range rate within 0.06 m/s, the Sun
// within 0.003 degree), checked here against DE405 at the cases of reference.csv. The
// range rate is held to 0.07 m/s: at one of these cases eraMoon98's own errors (its
// velocity, and its place turning the line of sight across the Moon's motion) reach
// 0.065 m/s, as DE405 against eraMoon98 alone shows in the same geometry.
TEST(SkyModel, AgreesWithJplDe405AtTheReferenceCases) {
    const std::vector<ReferenceCase> cases = LoadReferenceCases();
    ASSERT_GE(cases.size(), 600u);
    Spread moon, moonAzimuth, moonElevation, range, rate, equatorial, sun, geocentric;
    for (const ReferenceCase& c : cases) {
        const std::string where = "moment " + std::to_string(c.moment) + " at " + std::to_string(c.latitude) + ", " +
                                  std::to_string(c.longitude);
        const auto sky = GeocentricAt(c.moment, SkyOptions{c.ut1MinusUtc});
        const auto site = PrepareSite({c.latitude, c.longitude, c.heightM});
        ASSERT_TRUE(sky && site) << where;
        const SkyAtSite seen = SeenFrom(*sky, *site);

        const double moonOff = Separation(seen.moon.azimuthDeg, seen.moon.elevationDeg, c.moonAz, c.moonEl);
        EXPECT_LT(moonOff, 0.005) << where;
        moon.Add(moonOff);
        moonAzimuth.Add(std::fabs(AngleDifference(seen.moon.azimuthDeg, c.moonAz)) * std::cos(c.moonEl * Rad));
        moonElevation.Add(std::fabs(seen.moon.elevationDeg - c.moonEl));
        EXPECT_NEAR(seen.moon.rangeKm, c.moonRangeKm, 12.0) << where;
        range.Add(std::fabs(seen.moon.rangeKm - c.moonRangeKm));
        EXPECT_NEAR(seen.moon.rangeRateMps, c.moonRangeRateMps, 0.07) << where;
        rate.Add(std::fabs(seen.moon.rangeRateMps - c.moonRangeRateMps));
        const double equatorialOff = Separation(seen.moon.hourAngleDeg, seen.moon.declinationDeg, c.moonHa, c.moonDec);
        EXPECT_LT(equatorialOff, 0.005) << where;
        equatorial.Add(equatorialOff);
        const double sunOff = Separation(seen.sun.azimuthDeg, seen.sun.elevationDeg, c.sunAz, c.sunEl);
        EXPECT_LT(sunOff, 0.003) << where;
        sun.Add(sunOff);
        const double geocentricOff =
            Separation(-sky->moonGreenwichHourAngleDeg, sky->moonDeclinationDeg, -c.moonGha, c.moonGeoDec);
        EXPECT_LT(geocentricOff, 0.005) << where;
        geocentric.Add(geocentricOff);

        EXPECT_GE(seen.moon.azimuthDeg, 0.0);
        EXPECT_LT(seen.moon.azimuthDeg, 360.0);
        EXPECT_GT(seen.moon.hourAngleDeg, -180.0);
        EXPECT_LE(seen.moon.hourAngleDeg, 180.0);
        EXPECT_GE(sky->moonGreenwichHourAngleDeg, 0.0);
        EXPECT_LT(sky->moonGreenwichHourAngleDeg, 360.0);
    }
    std::cout << "The precise model against JPL DE405 at " << cases.size() << " cases:\n"
              << moon.Summary("Moon direction", "arcsec", 3600.0)
              << moonAzimuth.Summary("Moon azimuth x cos(elevation)", "arcsec", 3600.0)
              << moonElevation.Summary("Moon elevation", "arcsec", 3600.0) << range.Summary("Moon range", "km")
              << rate.Summary("Moon range rate", "m/s")
              << equatorial.Summary("Moon hour angle and declination", "arcsec", 3600.0)
              << geocentric.Summary("Moon geocentric (GHA, declination)", "arcsec", 3600.0)
              << sun.Summary("Sun direction", "arcsec", 3600.0);
}

// NOVAS 3.1 with JPL DE405 at the U.S. Naval Observatory (38.9215 N, 77.0669 W, 92 m)
// for four TT Julian dates with UT1 = TT, no refraction: the values in Skyfield's
// test_against_novas.py (test_moon_topocentric_date0-3, test_sun_topocentric_date0-3,
// test_moon_geocentric_date0-3; distances in au of 149597870.691 km).
TEST(SkyModel, AgreesWithNovasAtTheNavalObservatory) {
    const struct {
        double ttJd;
        double moonElevation, moonAzimuth, moonDeclination, moonDistanceAu;
        double sunElevation, sunAzimuth;
    } cases[] = {
        {2440423.345833333, 41.92040135025528, 151.19707488767745, -5.022075882872161, 0.0026034424248854585,
         46.72403357148823, 258.5550717845957},
        {2448031.5, -47.74510120858602, 338.13295291812307, 1.1749464194383863, 0.0024815092296598847,
         2.2209469369832533, 293.95636637272145},
        {2451545.0, 36.381265580736255, 156.2971102404744, -11.58799188846256, 0.002690202988513297, -5.486505415022805,
         115.32008451470392},
        {2456164.5, 28.439387966372543, 191.29497427201525, -21.81897641768761, 0.0024739078649309238,
         -2.738407691502772, 286.09632001391725},
    };
    const Site usno{38.9215, -77.0669, 92.0};
    for (const auto& c : cases) {
        // The UTC moment of the TT date, and UT1 - UTC that makes UT1 equal to TT.
        const double tt = c.ttJd - MomentEpochJd;
        Moment utc = tt - (32.184 + TaiMinusUtcSeconds(tt)) / SecondsPerDay;
        utc = tt - (32.184 + TaiMinusUtcSeconds(utc)) / SecondsPerDay;
        const SkyOptions options{(tt - utc) * SecondsPerDay};
        const SkyAtSite seen = Seen(utc, usno, options);
        EXPECT_LT(Separation(seen.moon.azimuthDeg, seen.moon.elevationDeg, c.moonAzimuth, c.moonElevation), 0.005)
            << c.ttJd;
        EXPECT_NEAR(seen.moon.declinationDeg, c.moonDeclination, 0.005) << c.ttJd;
        EXPECT_LT(Separation(seen.sun.azimuthDeg, seen.sun.elevationDeg, c.sunAzimuth, c.sunElevation), 0.003)
            << c.ttJd;
        const auto sky = GeocentricAt(utc, options);
        ASSERT_TRUE(sky);
        const Vector3& m = sky->moonKm;
        EXPECT_NEAR(std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), c.moonDistanceAu * 149597870.691, 12.0)
            << c.ttJd;
    }
}

// TAI - UTC as the IERS publishes it (Bulletin C; the USNO's tai-utc.dat for the drifting
// offsets of the 1960s), at moments as the clock shows them.
TEST(SkyTime, LeapSecondsAsTheClockShowsThem) {
    const auto at = [](int y, int m, int d, int hour, int minute, int second) {
        return *MomentOfDate(y, m, d) + (hour * 3600.0 + minute * 60.0 + second) / SecondsPerDay;
    };
    const struct {
        Moment utc;
        double seconds;
    } cases[] = {
        {at(1959, 12, 31, 12, 0, 0), 0.0},                                  // before UTC: taken as 0
        {at(1968, 2, 1, 0, 0, 0), 4.2131700 + (39887 - 39126) * 0.002592},  // MJD 39887
        {at(1971, 12, 31, 23, 59, 0), 4.2131700 + (41316 + 1439.0 / 1440 - 39126) * 0.002592},
        {at(1972, 1, 1, 0, 0, 0), 10.0},
        {at(1990, 1, 1, 0, 0, 0), 25.0},
        {at(2016, 12, 31, 23, 59, 59), 36.0},  // the last second before the leap second
        {at(2017, 1, 1, 0, 0, 0), 37.0},
        {at(2060, 6, 1, 0, 0, 0), 37.0},  // beyond the table: its last value
    };
    for (const auto& c : cases)
        EXPECT_NEAR(TaiMinusUtcSeconds(c.utc), c.seconds, 1e-6) << FormatMoment(c.utc, "yyyy/mm/dd hh:nn:ss");

    // 23:59:59 on the last day of 2016 and 00:00:00 after it lie two seconds of TT apart.
    const auto before = SkyTimesOf(at(2016, 12, 31, 23, 59, 59), {});
    const auto after = SkyTimesOf(at(2017, 1, 1, 0, 0, 0), {});
    ASSERT_TRUE(before && after);
    EXPECT_NEAR((after->tt - before->tt) * SecondsPerDay, 2.0, 1e-5);
    EXPECT_NEAR((after->ut1 - before->ut1) * SecondsPerDay, 1.0, 1e-5);
}

// UT1 - UTC turns the Earth under the sky: one second is 1.00273781191135448 / 240
// degree of the Earth rotation angle, by which the Moon's Greenwich hour angle grows.
TEST(SkyModel, UtOneMinusUtcTurnsTheEarth) {
    const Moment utc = *MomentOfDate(2024, 6, 2) + 0.3;
    const auto plain = GeocentricAt(utc, {});
    const auto ahead = GeocentricAt(utc, SkyOptions{0.8});
    ASSERT_TRUE(plain && ahead);
    EXPECT_NEAR(AngleDifference(ahead->moonGreenwichHourAngleDeg, plain->moonGreenwichHourAngleDeg),
                0.8 * 1.00273781191135448 / 240.0, 1e-7);
    EXPECT_NEAR(ahead->moonDeclinationDeg, plain->moonDeclinationDeg, 1e-9);
}

// A station at the pole has the pole of the sky at its zenith: the Moon's elevation is
// its topocentric declination. Longitudes a turn apart are the same station.
TEST(SkyModel, StationsAtThePoleAndAcrossTheDateLine) {
    const Moment utc = *MomentOfDate(2031, 3, 14) + 0.7;
    const SkyAtSite pole = Seen(utc, {90.0, 0.0});
    EXPECT_NEAR(pole.moon.elevationDeg, pole.moon.declinationDeg, 1e-9);
    const SkyAtSite south = Seen(utc, {-90.0, 0.0});
    EXPECT_NEAR(south.moon.elevationDeg, -south.moon.declinationDeg, 1e-9);

    const SkyAtSite east = Seen(utc, {-33.9, 190.0, 30.0});
    const SkyAtSite west = Seen(utc, {-33.9, -170.0, 30.0});
    EXPECT_NEAR(east.moon.azimuthDeg, west.moon.azimuthDeg, 1e-9);
    EXPECT_NEAR(east.moon.rangeKm, west.moon.rangeKm, 1e-6);
    const auto wrapped = PrepareSite({10.0, -180.0});
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(wrapped->site.longitudeDeg, 180.0);
    const auto far = PrepareSite({10.0, 725.5});
    ASSERT_TRUE(far);
    EXPECT_NEAR(far->site.longitudeDeg, 5.5, 1e-12);
}

TEST(SkyModel, RefusesWhatItCannotTake) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const struct {
        const char* name;
        Moment utc;
        SkyOptions options;
        Site site;
        SkyInput input;
        const char* says;
    } cases[] = {
        {"moment not a number", nan, {}, {}, SkyInput::UtcMoment, "The moment is not a number"},
        {"moment infinite", inf, {}, {}, SkyInput::UtcMoment, "The moment is infinite"},
        {"moment before 1000", FirstSkyMoment - 1e-6, {}, {}, SkyInput::UtcMoment, "from 1000-01-01"},
        {"moment at 3000", EndSkyMoment, {}, {}, SkyInput::UtcMoment, "The moment holds 401769 "},
        {"UT1-UTC not a number", 45000.0, {nan}, {}, SkyInput::Ut1MinusUtc, "The UT1-UTC setting is not a number"},
        {"UT1-UTC too large", 45000.0, {3600.5}, {}, SkyInput::Ut1MinusUtc, "The UT1-UTC setting holds 3600.5."},
        {"latitude past the pole", 45000.0, {}, {90.0001, 0.0}, SkyInput::Latitude, "The latitude holds 90.0001."},
        {"latitude not a number", 45000.0, {}, {nan, 0.0}, SkyInput::Latitude, "The latitude is not a number."},
        {"longitude infinite", 45000.0, {}, {0.0, -inf}, SkyInput::Longitude, "The longitude is minus infinite."},
        {"height too low", 45000.0, {}, {0.0, 0.0, -12000.5}, SkyInput::Height, "The height holds -12000.5."},
        {"height not a number", 45000.0, {}, {0.0, 0.0, nan}, SkyInput::Height, "The height is not a number."},
    };
    for (const auto& c : cases) {
        const auto sky = GeocentricAt(c.utc, c.options);
        const auto site = PrepareSite(c.site);
        const SkyError* error = !sky ? &sky.error() : !site ? &site.error() : nullptr;
        ASSERT_NE(error, nullptr) << c.name;
        EXPECT_EQ(error->input, c.input) << c.name;
        EXPECT_NE(error->message.find(c.says), std::string::npos) << c.name << ": " << error->message;
    }
    // The edges themselves are taken.
    EXPECT_TRUE(GeocentricAt(FirstSkyMoment, {}));
    EXPECT_TRUE(GeocentricAt(EndSkyMoment - 1.0 / SecondsPerDay, SkyOptions{-3600.0}));
    EXPECT_TRUE(PrepareSite({-90.0, 0.0, 100000.0}));
}

// Far from today the model still answers, finite, with TT - UTC = 32.184 s before 1960.
TEST(SkyModel, AnswersAcrossItsYears) {
    for (const Moment utc : {FirstSkyMoment, -20000.0, 0.0, 21915.5, 36525.0, 73050.0, EndSkyMoment - 1e-3}) {
        const SkyAtSite seen = Seen(utc, {52.0, 5.0});
        for (const double v :
             {seen.moon.azimuthDeg, seen.moon.elevationDeg, seen.moon.rangeKm, seen.moon.rangeRateMps,
              seen.moon.declinationDeg, seen.moon.hourAngleDeg, seen.sun.azimuthDeg, seen.sun.elevationDeg}) {
            EXPECT_TRUE(std::isfinite(v)) << utc;
        }
        EXPECT_GT(seen.moon.rangeKm, 340000.0) << utc;
        EXPECT_LT(seen.moon.rangeKm, 412000.0) << utc;
    }
    const auto early = SkyTimesOf(-20000.0, {});
    ASSERT_TRUE(early);
    EXPECT_NEAR((early->tt + 20000.0) * SecondsPerDay, 32.184, 1e-5);
}

}  // namespace
