#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include <erfa.h>

#include "Calendar.h"
#include "DatePattern.h"
#include "De405.h"
#include "EarthOrientation.h"
#include "EchoDelay.h"
#include "JplEphemeris.h"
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

// How far the model may lie from the reference cases (degrees, km, m/s).
struct Bounds {
    double moonDeg, rangeKm, rateMps, sunDeg;
};

// The model against the DE405 cases of reference.csv (Skyfield through DE405: see
// make_reference.py), each with its UT1 - UTC, as `options` gives the ephemeris. Prints
// the worst and median differences for the README's accuracy section.
void CheckAgainstReferenceCases(const char* title, const SkyOptions& ephemeris, const Bounds& bounds) {
    const std::vector<ReferenceCase> cases = LoadReferenceCases();
    ASSERT_GE(cases.size(), 600u);
    Spread moon, moonAzimuth, moonElevation, range, rate, equatorial, sun, geocentric;
    for (const ReferenceCase& c : cases) {
        const std::string where = "moment " + std::to_string(c.moment) + " at " + std::to_string(c.latitude) + ", " +
                                  std::to_string(c.longitude);
        SkyOptions options = ephemeris;
        options.ut1MinusUtcSeconds = c.ut1MinusUtc;
        const auto sky = GeocentricAt(c.moment, options);
        const auto site = PrepareSite({c.latitude, c.longitude, c.heightM});
        ASSERT_TRUE(sky && site) << where;
        const SkyAtSite seen = SeenFrom(*sky, *site);

        const double moonOff = Separation(seen.moon.azimuthDeg, seen.moon.elevationDeg, c.moonAz, c.moonEl);
        EXPECT_LT(moonOff, bounds.moonDeg) << where;
        moon.Add(moonOff);
        moonAzimuth.Add(std::fabs(AngleDifference(seen.moon.azimuthDeg, c.moonAz)) * std::cos(c.moonEl * Rad));
        moonElevation.Add(std::fabs(seen.moon.elevationDeg - c.moonEl));
        EXPECT_NEAR(seen.moon.rangeKm, c.moonRangeKm, bounds.rangeKm) << where;
        range.Add(std::fabs(seen.moon.rangeKm - c.moonRangeKm));
        EXPECT_NEAR(seen.moon.rangeRateMps, c.moonRangeRateMps, bounds.rateMps) << where;
        rate.Add(std::fabs(seen.moon.rangeRateMps - c.moonRangeRateMps));
        const double equatorialOff = Separation(seen.moon.hourAngleDeg, seen.moon.declinationDeg, c.moonHa, c.moonDec);
        EXPECT_LT(equatorialOff, bounds.moonDeg) << where;
        equatorial.Add(equatorialOff);
        const double sunOff = Separation(seen.sun.azimuthDeg, seen.sun.elevationDeg, c.sunAz, c.sunEl);
        EXPECT_LT(sunOff, bounds.sunDeg) << where;
        sun.Add(sunOff);
        const double geocentricOff =
            Separation(-sky->moonGreenwichHourAngleDeg, sky->moonDeclinationDeg, -c.moonGha, c.moonGeoDec);
        EXPECT_LT(geocentricOff, bounds.moonDeg) << where;
        geocentric.Add(geocentricOff);

        EXPECT_GE(seen.moon.azimuthDeg, 0.0);
        EXPECT_LT(seen.moon.azimuthDeg, 360.0);
        EXPECT_GT(seen.moon.hourAngleDeg, -180.0);
        EXPECT_LE(seen.moon.hourAngleDeg, 180.0);
        EXPECT_GE(sky->moonGreenwichHourAngleDeg, 0.0);
        EXPECT_LT(sky->moonGreenwichHourAngleDeg, 360.0);
    }
    std::cout << title << " against JPL DE405 at " << cases.size() << " cases:\n"
              << moon.Summary("Moon direction", "arcsec", 3600.0)
              << moonAzimuth.Summary("Moon azimuth x cos(elevation)", "arcsec", 3600.0)
              << moonElevation.Summary("Moon elevation", "arcsec", 3600.0) << range.Summary("Moon range", "m", 1000.0)
              << rate.Summary("Moon range rate", "mm/s", 1000.0)
              << equatorial.Summary("Moon hour angle and declination", "arcsec", 3600.0)
              << geocentric.Summary("Moon geocentric (GHA, declination)", "arcsec", 3600.0)
              << sun.Summary("Sun direction", "arcsec", 3600.0);
}

// With DE405 the model and the reference share the ephemeris: what is left is the
// Earth's orientation (IAU 2000B against Skyfield's IAU 2006/2000A), TDB - TT and the
// first-order light time and aberration. The bounds are a tenth of those a later JPL
// ephemeris is held to (0.1 arcsec, 10 m, 1 mm/s).
TEST(SkyModel, AgreesWithJplDe405AtTheReferenceCases) {
    CheckAgainstReferenceCases("The precise model with DE405", WithDe405(),
                               {0.01 / 3600.0, 0.001, 0.0001, 0.01 / 3600.0});
}

// ERFA's series, where DE405 is not at hand or does not reach: the bounds an independent
// study of the series found against JPL DE441 over 1990 to 2060 (Moon within 0.005
// degree, range within 12 km, range rate within 0.06 m/s, the Sun within 0.003 degree).
// The range rate is held to 0.08 m/s: eraMoon98's own velocity errors reach 0.075 m/s
// at these cases.
TEST(SkyModel, SeriesAgreeWithJplDe405WithinTheirBounds) {
    CheckAgainstReferenceCases("The precise model with ERFA's series", {}, {0.005, 12.0, 0.08, 0.003});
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
    // DE405, as NOVAS had it, within 0.01 arcsec and 1 m; the series within their own bounds
    // (degrees, km).
    const struct {
        bool jpl;
        double moonDeg, sunDeg, distanceKm;
    } models[] = {{true, 0.01 / 3600.0, 0.01 / 3600.0, 0.001}, {false, 0.005, 0.003, 12.0}};
    for (const auto& model : models) {
        for (const auto& c : cases) {
            // The UTC moment of the TT date, and UT1 - UTC that makes UT1 equal to TT.
            const double tt = c.ttJd - MomentEpochJd;
            Moment utc = tt - (32.184 + TaiMinusUtcSeconds(tt)) / SecondsPerDay;
            utc = tt - (32.184 + TaiMinusUtcSeconds(utc)) / SecondsPerDay;
            const double ut1MinusUtc = (tt - utc) * SecondsPerDay;
            const SkyOptions options = model.jpl ? WithDe405(ut1MinusUtc) : SkyOptions{ut1MinusUtc};
            const SkyAtSite seen = Seen(utc, usno, options);
            EXPECT_LT(Separation(seen.moon.azimuthDeg, seen.moon.elevationDeg, c.moonAzimuth, c.moonElevation),
                      model.moonDeg)
                << c.ttJd;
            EXPECT_NEAR(seen.moon.declinationDeg, c.moonDeclination, model.moonDeg) << c.ttJd;
            EXPECT_LT(Separation(seen.sun.azimuthDeg, seen.sun.elevationDeg, c.sunAzimuth, c.sunElevation),
                      model.sunDeg)
                << c.ttJd;
            const auto sky = GeocentricAt(utc, options);
            ASSERT_TRUE(sky);
            const Vector3& m = sky->moonKm;
            EXPECT_NEAR(std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]), c.moonDistanceAu * 149597870.691,
                        model.distanceKm)
                << c.ttJd;
        }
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

// A table row asks only for what it shows, and gets each of those figures to the bit as in
// full; what it did not ask for stays 0.
TEST(SkyModel, ATableRowsPartsAreThoseOfTheWhole) {
    const auto sky = GeocentricAt(*MomentOfDate(2031, 3, 14) + 0.7, {});
    const auto site = PrepareSite({-33.9, 151.2, 30.0});
    ASSERT_TRUE(sky && site);
    const SkyAtSite all = SeenFrom(*sky, *site);
    for (const SeenParts parts : {SeenParts::MoonAndSun, SeenParts::Moon}) {
        const SkyAtSite some = SeenFrom(*sky, *site, parts);
        EXPECT_EQ(some.moon.azimuthDeg, all.moon.azimuthDeg);
        EXPECT_EQ(some.moon.elevationDeg, all.moon.elevationDeg);
        EXPECT_EQ(some.moon.rangeKm, all.moon.rangeKm);
        EXPECT_EQ(some.moon.rangeRateMps, all.moon.rangeRateMps);
        EXPECT_EQ(some.moon.declinationDeg, 0.0);
        EXPECT_EQ(some.moon.hourAngleDeg, 0.0);
        const bool sun = parts == SeenParts::MoonAndSun;
        EXPECT_EQ(some.sun.azimuthDeg, sun ? all.sun.azimuthDeg : 0.0);
        EXPECT_EQ(some.sun.elevationDeg, sun ? all.sun.elevationDeg : 0.0);
    }
    EXPECT_NE(all.moon.declinationDeg, 0.0);
    EXPECT_NE(all.sun.elevationDeg, 0.0);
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

// Days of finals2000A.all (the IERS's columns: MJD in 8-15, Bulletin A's PM-x, PM-y in
// 19-27 and 38-46, UT1-UTC in 59-68) about 2024-06-02: the pole at 0.25" and 0.45", UT1
// 0.4 s ahead of UTC.
constexpr std::string_view FinalsOfJune2024 =
    "24 6 1 60462.00 I  0.250000 0.000091  0.450000 0.000082  I 0.4000000 0.0000102\n"
    "24 6 2 60463.00 I  0.250000 0.000091  0.450000 0.000082  I 0.4000000 0.0000102\n"
    "24 6 3 60464.00 I  0.250000 0.000091  0.450000 0.000082  I 0.4000000 0.0000102\n";

SkyOptions WithFinals(double setting, bool fromOption) {
    SkyOptions options = WithDe405(setting);
    options.ut1FromOption = fromOption;
    auto finals = EarthOrientation::Read(FinalsOfJune2024, "finals2000A.all");
    EXPECT_TRUE(finals) << (finals ? "" : finals.error());
    options.earthOrientation = std::make_shared<const EarthOrientation>(std::move(*finals));
    return options;
}

// UT1 - UTC of the command line's option holds over the file's; the file's over the
// setting where it covers the moment; the setting elsewhere. Each sky says which it took.
TEST(SkyModel, TakesUtOneMinusUtcFromTheOptionTheFileOrTheSetting) {
    const Moment inside = *MomentOfDate(2024, 6, 2) + 0.3;
    const Moment outside = *MomentOfDate(2024, 7, 2) + 0.3;
    const struct {
        const char* name;
        Moment utc;
        bool fromOption;
        double seconds;
        Ut1Source source;
        const char* shownAs;
    } cases[] = {
        {"the file", inside, false, 0.4, Ut1Source::File, "finals2000A.all"},
        {"the option over the file", inside, true, -0.2, Ut1Source::Option, "--ut1-minus-utc"},
        {"the setting beyond the file", outside, false, -0.2, Ut1Source::Setting, "ut1_minus_utc_s"},
    };
    for (const auto& c : cases) {
        const SkyOptions options = WithFinals(-0.2, c.fromOption);
        const auto sky = GeocentricAt(c.utc, options);
        ASSERT_TRUE(sky) << c.name;
        EXPECT_EQ(sky->ut1MinusUtcSeconds, c.seconds) << c.name;
        EXPECT_EQ(sky->ut1Source, c.source) << c.name;
        EXPECT_EQ(Ut1SourceName(sky->ut1Source, options), c.shownAs) << c.name;
        // The Earth turned as by the setting of that value.
        const auto plain = GeocentricAt(c.utc, WithDe405(c.seconds));
        EXPECT_NEAR(AngleDifference(sky->moonGreenwichHourAngleDeg, plain->moonGreenwichHourAngleDeg), 0.0, 1e-12)
            << c.name;
    }
}

// Polar motion from the file turns each station's horizon and meridian, by tenths of an
// arcsec: the Sun's azimuth and elevation move as ERFA's own observed place (eraAtio13,
// no refraction) moves for the Sun's intermediate place with the same pole; the Moon's
// hour angle, from the Celestial Intermediate Pole, by the station's change of
// longitude, (x sin(lon) + y cos(lon)) tan(lat) (the IERS Conventions); its declination
// and range barely (the station itself moves some 10 m).
TEST(SkyModel, PolarMotionTurnsTheHorizonAsErfaDoes) {
    const Moment utc = *MomentOfDate(2024, 6, 2) + 0.3;
    const SkyOptions still = WithDe405(0.4);
    const SkyOptions moving = WithFinals(0.0, false);
    const auto skyStill = GeocentricAt(utc, still);
    const auto skyMoving = GeocentricAt(utc, moving);
    ASSERT_TRUE(skyStill && skyMoving);
    const double xp = 0.25 / 3600.0 * Rad;
    const double yp = 0.45 / 3600.0 * Rad;
    const auto times = SkyTimesOf(utc, still);
    // The Sun's place in the intermediate frame of date: the terrestrial one turned back
    // by the Earth rotation angle (polar motion 0 in `still`).
    const Vector3& sun = skyStill->sunKm;
    const double era = eraEra00(MomentEpochJd, times->ut1);
    const double ri = eraAnp(std::atan2(sun[1], sun[0]) + era);
    const double di = std::atan2(sun[2], std::hypot(sun[0], sun[1]));
    for (const Site site : {Site{52.0, 5.0, 10.0}, Site{-33.9, 151.2, 40.0}, Site{64.1, -21.9, 0.0}}) {
        const auto prepared = PrepareSite(site);
        ASSERT_TRUE(prepared);
        const SkyAtSite a = SeenFrom(*skyStill, *prepared);
        const SkyAtSite b = SeenFrom(*skyMoving, *prepared);
        double azimuth[2], zenith[2], hourAngle, dec, ra;
        for (int k = 0; k < 2; ++k) {
            ASSERT_EQ(eraAtio13(ri, di, MomentEpochJd, utc, 0.4, site.longitudeDeg * Rad, site.latitudeDeg * Rad,
                                site.heightM, k ? xp : 0.0, k ? yp : 0.0, 0.0, 0.0, 0.0, 0.0, &azimuth[k], &zenith[k],
                                &hourAngle, &dec, &ra),
                      0);
        }
        const double erfaAzimuth = std::remainder(azimuth[1] - azimuth[0], 2.0 * std::numbers::pi) / Rad;
        const double erfaElevation = -(zenith[1] - zenith[0]) / Rad;
        const double ourAzimuth = AngleDifference(b.sun.azimuthDeg, a.sun.azimuthDeg);
        const double ourElevation = b.sun.elevationDeg - a.sun.elevationDeg;
        EXPECT_GT(std::hypot(ourAzimuth, ourElevation) * 3600.0, 0.1) << site.latitudeDeg;
        EXPECT_NEAR(ourAzimuth * std::cos(a.sun.elevationDeg * Rad), erfaAzimuth * std::cos(a.sun.elevationDeg * Rad),
                    0.0005 / 3600.0)
            << site.latitudeDeg;
        EXPECT_NEAR(ourElevation, erfaElevation, 0.0005 / 3600.0) << site.latitudeDeg;
        const double longitudeChange =
            (0.25 * std::sin(site.longitudeDeg * Rad) + 0.45 * std::cos(site.longitudeDeg * Rad)) *
            std::tan(site.latitudeDeg * Rad) / 3600.0;
        EXPECT_NEAR(AngleDifference(b.moon.hourAngleDeg, a.moon.hourAngleDeg), longitudeChange, 0.01 / 3600.0)
            << site.latitudeDeg;
        EXPECT_NEAR(b.moon.declinationDeg, a.moon.declinationDeg, 0.01 / 3600.0) << site.latitudeDeg;
        EXPECT_NEAR(b.moon.rangeKm, a.moon.rangeKm, 0.02) << site.latitudeDeg;
    }
}

// The range and its rate are the geometric ones at the moment: the rate is the range's
// rate of change, from full evaluations 84.375 s apart (the five-point difference; the
// moments exact in binary): to 0.5 um/s with DE405, which takes the precession and
// nutation of the station (some 0.002 mm/s) as well.
TEST(SkyModel, RangeRateIsTheRangesRateOfChange) {
    const auto station = PrepareSite({35.0 + 40.0 / 60.0, 139.75, 30.0});
    const auto polar = PrepareSite({78.2, 15.6, 20.0});
    ASSERT_TRUE(station && polar);
    for (const SkyOptions& options : {WithDe405(0.1), SkyOptions{0.1}}) {
        for (const Moment utc : {*MomentOfDate(1975, 3, 1) + 0.25, *MomentOfDate(2024, 6, 2) + 0.375,
                                 *MomentOfDate(2058, 11, 30) + 0.875}) {
            for (const PreparedSite* site : {&*station, &*polar}) {
                const double h = 1.0 / 1024.0;  // days
                const auto range = [&](double k) {
                    const auto sky = GeocentricAt(utc + k * h, options);
                    EXPECT_TRUE(sky);
                    return SeenFrom(*sky, *site).moon.rangeKm * 1000.0;
                };
                const double difference =
                    (8.0 * (range(1) - range(-1)) - (range(2) - range(-2))) / (12.0 * h * SecondsPerDay);
                const auto now = GeocentricAt(utc, options);
                // eraMoon98's velocity is a series of its own, within 0.05 mm/s of its places'.
                EXPECT_NEAR(SeenFrom(*now, *site).moon.rangeRateMps, difference, options.ephemeris ? 5e-7 : 1e-4)
                    << utc;
            }
        }
    }
}

// The echo's delay along its two light paths: the signal heard at t bounced off the
// Moon's centre at t - tau2 and left the station at t - tau2 - tau1, each leg the light
// time between the Moon then and the station at its own moment, worked out here by
// iteration in the celestial frame from full evaluations at those moments.
// EchoDelaySeconds of the range and its rate at t meets it to 10 ns.
TEST(SkyModel, EchoDelayFollowsTheLightPaths) {
    const double c = 299792.458;  // km/s
    const auto celestial = [](const GeocentricSky& sky, const Vector3& terrestrial) {
        const Matrix3& r = sky.celestialToTerrestrial;  // its transpose turns back
        Vector3 v{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) v[i] += r[j][i] * terrestrial[j];
        return v;
    };
    const auto distance = [](const Vector3& a, const Vector3& b) {
        return std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
    };
    for (const Site site : {Site{35.7, 139.75, 30.0}, Site{0.0, -78.0, 2800.0}, Site{-69.9, -60.0, 1500.0}}) {
        const auto prepared = PrepareSite(site);
        ASSERT_TRUE(prepared);
        for (const Moment utc : {*MomentOfDate(2024, 6, 2) + 0.3, *MomentOfDate(2030, 1, 5) + 0.75}) {
            const SkyOptions options = WithDe405();
            const auto now = GeocentricAt(utc, options);
            ASSERT_TRUE(now);
            const Vector3 heardAt = celestial(*now, prepared->positionKm);
            double down = 1.28;
            double up = 1.28;
            for (int k = 0; k < 6; ++k) {
                const auto bounce = GeocentricAt(utc - down / SecondsPerDay, options);
                const Vector3 moon = celestial(*bounce, bounce->moonKm);
                down = distance(moon, heardAt) / c;
                const auto sent = GeocentricAt(utc - (down + up) / SecondsPerDay, options);
                up = distance(moon, celestial(*sent, prepared->positionKm)) / c;
            }
            const MoonAtSite seen = SeenFrom(*now, *prepared).moon;
            EXPECT_NEAR(EchoDelaySeconds(seen.rangeKm, seen.rangeRateMps), down + up, 1e-8) << utc;
            // Not simply twice the range over c: the Moon and the station move meanwhile.
            EXPECT_GT(std::fabs(2.0 * seen.rangeKm / c - (down + up)), 2e-7) << utc;
        }
    }
}

// Outside DE405's years the model takes ERFA's series and says so; inside, DE405's.
TEST(SkyModel, FallsBackToTheSeriesOutsideDe405) {
    const struct {
        Moment utc;
        EphemerisSource source;
    } cases[] = {
        {*MomentOfDate(1959, 12, 9), EphemerisSource::Series}, {*MomentOfDate(1959, 12, 11), EphemerisSource::Jpl},
        {*MomentOfDate(2060, 1, 29), EphemerisSource::Jpl},    {*MomentOfDate(2060, 1, 31), EphemerisSource::Series},
        {*MomentOfDate(1200, 5, 1), EphemerisSource::Series},  {*MomentOfDate(2500, 5, 1), EphemerisSource::Series},
    };
    for (const auto& c : cases) {
        const auto jpl = GeocentricAt(c.utc, WithDe405());
        const auto series = GeocentricAt(c.utc, {});
        ASSERT_TRUE(jpl && series);
        EXPECT_EQ(jpl->ephemeris, c.source) << c.utc;
        EXPECT_EQ(series->ephemeris, EphemerisSource::Series);
        EXPECT_EQ(jpl->moonSpinRadps.has_value(), c.source == EphemerisSource::Jpl);
        if (c.source == EphemerisSource::Series) {
            EXPECT_EQ(jpl->moonKm, series->moonKm) << c.utc;
            EXPECT_EQ(jpl->sunKm, series->sunKm) << c.utc;
        } else {
            // DE405 and the series differ by kilometres there.
            EXPECT_GT(std::hypot(jpl->moonKm[0] - series->moonKm[0], jpl->moonKm[1] - series->moonKm[1]), 0.05);
        }
    }
    EXPECT_EQ(EphemerisName(EphemerisSource::Jpl), "JPL DE405");
    EXPECT_EQ(EphemerisName(EphemerisSource::Series), "ERFA Moon98/Epv00");
}

// The Moon's spin from DE405's libration angles against an independent way to it: the
// turn between the Moon's axes (as the angles give them) a second before and after,
// R(t + h)^T R(t - h) over 2 h = 60 s, whose axis and angle are the spin's; and the
// spin's size, one turn in a sidereal month within its physical librations.
TEST(SkyModel, MoonSpinFromTheLibrationAngles) {
    const auto de405 = De405();
    const auto axes = [&](double tdb) {
        const LunarLibration l = *de405->LibrationAt(tdb);
        double r[3][3];
        eraIr(r);
        eraRz(l.anglesRad[0], r);  // passive turns, ICRF to the Moon's axes
        eraRx(l.anglesRad[1], r);
        eraRz(l.anglesRad[2], r);
        return std::array<std::array<double, 3>, 3>{
            {{r[0][0], r[0][1], r[0][2]}, {r[1][0], r[1][1], r[1][2]}, {r[2][0], r[2][1], r[2][2]}}};
    };
    for (const Moment utc : {*MomentOfDate(1980, 2, 29) + 0.5, *MomentOfDate(2024, 6, 2) + 0.3}) {
        const auto sky = GeocentricAt(utc, WithDe405());
        ASSERT_TRUE(sky && sky->moonSpinRadps);
        const auto times = SkyTimesOf(utc, WithDe405());
        const double h = 30.0 / SecondsPerDay;
        const auto before = axes(times->tdb - h);
        const auto after = axes(times->tdb + h);
        // W = after^T before: for a small turn, I + [omega x] 2h, in ICRF axes.
        double w[3][3] = {};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                for (int k = 0; k < 3; ++k) w[i][j] += after[k][i] * before[k][j];
        const double seconds = 2.0 * h * SecondsPerDay;
        const Vector3 spinIcrf{(w[2][1] - w[1][2]) / (2.0 * seconds), (w[0][2] - w[2][0]) / (2.0 * seconds),
                               (w[1][0] - w[0][1]) / (2.0 * seconds)};
        Vector3 expected{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) expected[i] += sky->celestialToTerrestrial[i][j] * spinIcrf[j];
        const Vector3& spin = *sky->moonSpinRadps;
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(spin[i], expected[i], 1e-13) << utc;
        EXPECT_NEAR(std::hypot(spin[0], spin[1], spin[2]), 2.0 * std::numbers::pi / (27.321661 * SecondsPerDay), 2e-8);
    }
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
