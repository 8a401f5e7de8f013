/*
 * Exercises EmeFiguresOfPair, which takes two stations, the geocentric Moon, the signals in both
 * directions and a frequency, and returns either the figures of the pair or an error with a
 * message. The tests start from a valid Contact and, where a case needs it, change a few fields
 * before the call. They go from hand-worked values through symmetry, visibility and refusals to
 * extreme input that must still give finite figures. Most variations are table rows holding
 * numbers or a small function that alters the Contact, so a new case is usually a new row.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "EmeConstants.h"
#include "EmeFigures.h"

using namespace velnori;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Station 1 sees the Moon where Meeus's example 13.b sees Venus (Astronomical Algorithms,
// 2nd ed.: latitude +38 deg 55' 17", hour angle 64.352133, declination -6 deg 43' 11.61",
// azimuth 248.0337 from the north, elevation 15.1249), at the mean range and receding.
// Station 2 is on the equator with the Moon on the celestial equator three hours west, at
// perigee range and approaching: its parallactic angle is exactly 90 degrees. The signals
// as heard: the echoes' paths twice the range rates, station 2's signal heard by station 1
// on a path of 120 m/s and station 1's by station 2 on 121.5 m/s (the legs at their own
// moments differ), with the Moon turning across the lines of sight.
struct Contact {
    EmeStation station1;
    EmeStation station2;
    // Declination, then Greenwich hour angle, in degrees. The values differ, so exchanged fields
    // show up in WorkedContact.
    GeocentricMoon moment{12.5, 301.25};
    // The first triple is twoToOne, the signal station 1 hears, and the second oneToTwo. Each
    // holds a path rate in m/s, a spin in rad/s and the path rate's uncertainty in m/s. No value
    // is used in both directions, so a mix-up of the two changes the Dopplers, spreads and
    // uncertainties.
    PairSignals signals{{120.0, 0.8e-6, 0.3}, {121.5, 0.9e-6, 0.45}};
    double frequencyHz = 144e6;

    Contact() {
        station1.latitudeDeg = 38.0 + 55.0 / 60.0 + 17.0 / 3600.0;
        // The values go by position: the Moon's azimuth, elevation, range in km, range rate in
        // m/s, declination and hour angle, then the Sun's azimuth and elevation. Reordering the
        // members of the struct would shift them without a compile error, since all are doubles.
        station1.sky = {248.0337,  15.1249, 384400.0, 250.0, -(6.0 + 43.0 / 60.0 + 11.61 / 3600.0),
                        64.352133, 120.0,   -20.0};
        station2.latitudeDeg = 0.0;
        // Latitude and declination are both 0, so atan2 gets sin 45 deg over exactly 0, which is
        // where the 90 degrees come from. The Sun is placed on the opposite azimuth, which lets
        // its distance be added up along one vertical circle.
        station2.sky = {270.0, 45.0, 356400.0, -130.0, 0.0, 45.0, 90.0, 30.0};
        station1.echo = {500.0, 1e-6, 0.0};
        station2.echo = {-260.0, 2.5e-6, 0.0};
    }
};

// Covers the numeric figures; the sunNearMoon flag has no such state. A double added to
// StationFigures has to be added here by hand, or TheEdgesGiveFiniteFigures will not notice when
// it turns NaN.
bool AllFinite(const StationFigures& s) {
    return std::isfinite(s.echoDopplerHz) && std::isfinite(s.echoSpreadHz) && std::isfinite(s.echoDelaySeconds) &&
           std::isfinite(s.parallacticAngleDeg) && std::isfinite(s.sunDistanceDeg);
}

// Goes through both stations with the overload above, then through the figures that belong to the
// pair. The two visibility flags are left out for the same reason as sunNearMoon.
bool AllFinite(const PairFigures& p) {
    return AllFinite(p.station1) && AllFinite(p.station2) && std::isfinite(p.doppler2To1Hz) &&
           std::isfinite(p.doppler1To2Hz) && std::isfinite(p.doppler2To1UncertaintyHz) &&
           std::isfinite(p.doppler1To2UncertaintyHz) && std::isfinite(p.spread2To1Hz) &&
           std::isfinite(p.spread1To2Hz) && std::isfinite(p.polarisationOffsetDeg) &&
           std::isfinite(p.polarisationLossDb) && std::isfinite(p.pathLossDb) &&
           std::isfinite(p.pathLossOverPerigeeDb) && std::isfinite(p.moonDeclinationDeg) &&
           std::isfinite(p.moonGreenwichHourAngleDeg);
}

// Every figure of the contact worked by hand (bc -l, 40 digits), c = 299792458 m/s:
//   echo Dopplers  -144e6 * 500 / c = -240.1661485427 Hz, -144e6 * -260 / c = 124.8863972422 Hz
//   other's signal -144e6 * 120 / c = -57.6398756502 Hz, -144e6 * 121.5 / c = -58.3603740959 Hz
//   uncertainties  144e6 * 0.3 / c = 0.1440996891 Hz, 144e6 * 0.45 / c = 0.2161495337 Hz
//   spreads        2 * 1737400 m * 144e6 * w / c: w = 1e-6 gives 1.6690586659 Hz, 2.5e-6 4.1726466648,
//                  0.8e-6 1.3352469327 and 0.9e-6 1.5021527993 Hz
//   echo delays    2 * 384400 / 299792.458 = 2.5644407639 s, 2 * 356400 / 299792.458 = 2.3776448706 s
//   parallactic    46.5953971965 deg (see PolarisationTest) and 90 deg: offset -43.4046028035 deg,
//                  -20 log10 cos 43.4046028035 deg = 2.7750548260 dB
//   path loss      10 log10((4 pi)^3 (3.844e8)^2 (3.564e8)^2 / (0.065 pi 1737400^2 (c / 144e6)^2))
//                  = 251.4429245543 dB, 20 log10(384400 / 356400) = 0.6569136726 dB over perigee
//   Sun distances  station 1: arccos of the scalar product of (120, -20) and (248.0337, 15.1249);
//                  station 2: (90, 30) to (270, 45) across the zenith, 180 - 30 - 45 = 105 deg
TEST(EmeFiguresOfPair, WorkedContact) {
    const Contact c;
    const auto figures = EmeFiguresOfPair(c.station1, c.station2, c.moment, c.signals, c.frequencyHz);
    // Must come before the dereference below, which has no value to read when the call was
    // refused. The message is streamed only on failure, so error() is not touched on success.
    ASSERT_TRUE(figures.has_value()) << figures.error().message;
    const PairFigures& f = *figures;
    EXPECT_NEAR(f.station1.echoDopplerHz, -240.1661485427, 1e-9);
    EXPECT_NEAR(f.station2.echoDopplerHz, 124.8863972422, 1e-9);
    EXPECT_NEAR(f.doppler2To1Hz, -57.6398756502, 1e-9);
    // The two range rates add up to 250 - 130 = 120 m/s, but this direction's path rate is 121.5
    // m/s. A Doppler taken from the range rates instead of the signal would therefore miss by
    // about 0.72 Hz.
    EXPECT_NEAR(f.doppler1To2Hz, -58.3603740959, 1e-9);
    EXPECT_NEAR(f.doppler2To1UncertaintyHz, 0.1440996891, 1e-9);
    EXPECT_NEAR(f.doppler1To2UncertaintyHz, 0.2161495337, 1e-9);
    EXPECT_NEAR(f.station1.echoSpreadHz, 1.6690586659, 1e-9);
    EXPECT_NEAR(f.station2.echoSpreadHz, 4.1726466648, 1e-9);
    EXPECT_NEAR(f.spread2To1Hz, 1.3352469327, 1e-9);
    EXPECT_NEAR(f.spread1To2Hz, 1.5021527993, 1e-9);
    // Along the light paths, 2 R / c (1 - rate / c): 2.5644407639 s less 250 m/s of it,
    // 2.3776448706 s with 130 m/s more.
    EXPECT_NEAR(f.station1.echoDelaySeconds, 2.5644386254, 1e-10);
    // The approach at 130 m/s adds 2.3776448706 * 130 / c = 1.031e-6 s, some ten thousand times
    // the tolerance, so a delay without the rate term fails here.
    EXPECT_NEAR(f.station2.echoDelaySeconds, 2.3776459016, 1e-10);
    EXPECT_NEAR(f.station1.parallacticAngleDeg, 46.5953971965, 1e-9);
    EXPECT_NEAR(f.station2.parallacticAngleDeg, 90.0, 1e-12);
    EXPECT_NEAR(f.polarisationOffsetDeg, -43.4046028035, 1e-9);
    EXPECT_NEAR(f.polarisationLossDb, 2.7750548260, 1e-9);
    EXPECT_NEAR(f.pathLossDb, 251.4429245543, 1e-9);
    EXPECT_NEAR(f.pathLossOverPerigeeDb, 0.6569136726, 1e-9);
    const double rad = 3.14159265358979323846 / 180.0;
    const double dot1 = std::cos(-20.0 * rad) * std::cos(15.1249 * rad) * std::cos((248.0337 - 120.0) * rad) +
                        std::sin(-20.0 * rad) * std::sin(15.1249 * rad);
    EXPECT_NEAR(f.station1.sunDistanceDeg, std::acos(dot1) / rad, 1e-9);
    EXPECT_NEAR(f.station2.sunDistanceDeg, 105.0, 1e-9);
    EXPECT_FALSE(f.station1.sunNearMoon);
    // Compared exactly, because the geocentric position is handed through without arithmetic.
    EXPECT_EQ(f.moonDeclinationDeg, 12.5);
    EXPECT_EQ(f.moonGreenwichHourAngleDeg, 301.25);
    EXPECT_TRUE(f.moonSeenByBoth);
    EXPECT_TRUE(f.moonSeenByBothAboveMinimums);
}

TEST(EmeFiguresOfPair, SwappedStationsTurnOnlyTheOffset) {
    const Contact c;
    const PairFigures ab = *EmeFiguresOfPair(c.station1, c.station2, c.moment, c.signals, c.frequencyHz);
    // The signals have to change places along with the stations: what the new station 1 hears is
    // what the old station 2 heard. The first member is twoToOne, so it takes the old oneToTwo.
    const PairSignals swapped{c.signals.oneToTwo, c.signals.twoToOne};
    const PairFigures ba = *EmeFiguresOfPair(c.station2, c.station1, c.moment, swapped, c.frequencyHz);
    // A plain change of sign holds because -43.4 degrees is well inside the fold. An offset of
    // exactly 90 would stay +90 both ways round.
    EXPECT_DOUBLE_EQ(ba.polarisationOffsetDeg, -ab.polarisationOffsetDeg);
    EXPECT_DOUBLE_EQ(ba.polarisationLossDb, ab.polarisationLossDb);
    EXPECT_DOUBLE_EQ(ba.doppler2To1Hz, ab.doppler1To2Hz);
    EXPECT_DOUBLE_EQ(ba.spread1To2Hz, ab.spread2To1Hz);
    EXPECT_DOUBLE_EQ(ba.pathLossDb, ab.pathLossDb);
    EXPECT_DOUBLE_EQ(ba.station1.echoDopplerHz, ab.station2.echoDopplerHz);
    EXPECT_DOUBLE_EQ(ba.station2.parallacticAngleDeg, ab.station1.parallacticAngleDeg);
}

TEST(EmeFiguresOfPair, TheSameStationTwice) {
    const Contact c;
    // Both directions get the station's own echo, so each signal figure must equal the echo figure
    // of that station.
    const PairFigures f =
        *EmeFiguresOfPair(c.station1, c.station1, c.moment, {c.station1.echo, c.station1.echo}, 10368e6);
    EXPECT_EQ(f.polarisationOffsetDeg, 0.0);
    EXPECT_EQ(f.polarisationLossDb, 0.0);
    // EXPECT_EQ takes -0.0 for 0.0, so the sign needs its own check to keep a loss of minus zero
    // out.
    EXPECT_FALSE(std::signbit(f.polarisationLossDb));
    EXPECT_DOUBLE_EQ(f.doppler2To1Hz, f.station1.echoDopplerHz);
    EXPECT_DOUBLE_EQ(f.spread1To2Hz, f.station1.echoSpreadHz);
    EXPECT_EQ(f.station1.echoDopplerHz, f.station2.echoDopplerHz);
    EXPECT_NEAR(f.pathLossOverPerigeeDb, 1.3138273453, 1e-9);  // 40 log10(384400 / 356400), bc -l
}

TEST(EmeFiguresOfPair, WhoSeesTheMoonAndTheSun) {
    struct Case {
        const char* name;
        double elevation1, elevation2, minimum1, minimum2;  // degrees
        bool seen, seenAboveMinimums;
    };
    // The expectations treat the horizon as a strict limit and the minimums as a separate test.
    // With elevation -1 against a minimum of -2 the Moon is not seen by both, yet counts as above
    // the minimums.
    const Case cases[] = {
        {"both just up", 0.1, 0.1, 0.0, 0.0, true, true},
        {"on the horizon is not up", 0.0, 5.0, 0.0, 0.0, false, false},
        {"station 2 just down", 5.0, -0.1, 0.0, 0.0, false, false},
        {"up, but below station 1's minimum", 9.9, 20.0, 10.0, 5.0, true, false},
        {"below the horizon, above a minimum under it", 3.0, -1.0, 0.0, -2.0, false, true},
        {"both above their minimums", 10.1, 5.1, 10.0, 5.0, true, true},
    };
    for (const Case& k : cases) {
        Contact c;
        // Only the elevations and their minimums change, while the other angles keep their old
        // values. The sky then no longer fits together geometrically, which does not matter to the
        // flags.
        c.station1.sky.moonElevationDeg = k.elevation1;
        c.station2.sky.moonElevationDeg = k.elevation2;
        c.station1.minimumElevationDeg = k.minimum1;
        c.station2.minimumElevationDeg = k.minimum2;
        const PairFigures f = *EmeFiguresOfPair(c.station1, c.station2, c.moment, c.signals, c.frequencyHz);
        EXPECT_EQ(f.moonSeenByBoth, k.seen) << k.name;
        EXPECT_EQ(f.moonSeenByBothAboveMinimums, k.seenAboveMinimums) << k.name;
    }
    // Called directly, since EmeFiguresOfPair refuses a NaN elevation before any flag could be
    // read. A NaN elevation or minimum must count as not seen.
    EXPECT_FALSE(MoonSeenByBoth(NaN, 10.0));
    EXPECT_FALSE(MoonSeenByBoth(10.0, 10.0, 0.0, NaN));

    // The Sun straight below the Moon, just inside and just outside the limit: 5 degrees
    // without a beamwidth, three beamwidths with one.
    const struct {
        // Beamwidths of 0, NaN and -1 all count as none and leave the 5 degree limit. Otherwise
        // three beamwidths replace it, even when smaller: 4 gives 12 and 20 gives 60, while 0.5
        // gives 1.5, so a Sun 1.6 degrees away is already outside.
        double beamwidth, distance;
        bool near;
    } sun[] = {{0.0, 4.99, true},  {0.0, 5.01, false},  {NaN, 4.99, true},  {-1.0, 5.01, false},
               {4.0, 11.99, true}, {4.0, 12.01, false}, {20.0, 59.9, true}, {0.5, 1.6, false}};
    for (const auto& k : sun) {
        Contact c;
        c.station2.beamwidthDeg = k.beamwidth;
        c.station2.sky.sunAzimuthDeg = c.station2.sky.moonAzimuthDeg;
        // On one azimuth the distance is just the difference in elevation. From the Moon's 45
        // degrees the largest step, 59.9, leads to -14.9, still a valid elevation.
        c.station2.sky.sunElevationDeg = c.station2.sky.moonElevationDeg - k.distance;
        const PairFigures f = *EmeFiguresOfPair(c.station1, c.station2, c.moment, c.signals, c.frequencyHz);
        EXPECT_EQ(f.station2.sunNearMoon, k.near) << k.beamwidth << " " << k.distance;
        // Station 1's Sun stays about 130 degrees from its Moon, so this shows that the flag is
        // worked out for each station by itself.
        EXPECT_FALSE(f.station1.sunNearMoon);
    }
}

TEST(EmeFiguresOfPair, RefusesInputItCannotUse) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(Contact&);
        const char* message;
    };
    // The whole message is compared, so its wording, the station it names and the form of its
    // numbers, such as 1e+12, are all part of what is tested. A change to a message has to be made
    // here as well.
    const Case cases[] = {
        {"frequency 0", [](Contact& c) { c.frequencyHz = 0.0; },
         "The frequency is 0 Hz; expected a frequency above 0 Hz and at most 1 THz (1e+12 Hz)."},
        {"frequency negative", [](Contact& c) { c.frequencyHz = -144e6; },
         "The frequency is -1.44e+08 Hz; expected a frequency above 0 Hz and at most 1 THz (1e+12 Hz)."},
        {"frequency NaN", [](Contact& c) { c.frequencyHz = NaN; },
         "The frequency is nan Hz; expected a frequency above 0 Hz and at most 1 THz (1e+12 Hz)."},
        {"latitude", [](Contact& c) { c.station1.latitudeDeg = 91.0; },
         "Station 1: the latitude is 91 degrees; expected a number from -90 to 90."},
        {"minimum elevation", [](Contact& c) { c.station2.minimumElevationDeg = -90.5; },
         "Station 2: the minimum elevation is -90.5 degrees; expected a number from -90 to 90."},
        {"Moon azimuth", [](Contact& c) { c.station2.sky.moonAzimuthDeg = std::numeric_limits<double>::infinity(); },
         "Station 2: the Moon's azimuth is inf degrees; expected a finite number."},
        {"Moon elevation", [](Contact& c) { c.station1.sky.moonElevationDeg = NaN; },
         "Station 1: the Moon's elevation is nan degrees; expected a number from -90 to 90."},
        {"range 0", [](Contact& c) { c.station2.sky.moonRangeKm = 0.0; },
         "Station 2: the Moon's range is 0 km; expected a finite number above 0."},
        {"range negative", [](Contact& c) { c.station1.sky.moonRangeKm = -384400.0; },
         "Station 1: the Moon's range is -384400 km; expected a finite number above 0."},
        {"range rate", [](Contact& c) { c.station1.sky.moonRangeRateMps = 3e8; },
         "Station 1: the Moon's range rate is 3e+08 m/s; expected a speed below that of light, 299792458 m/s."},
        {"topocentric declination", [](Contact& c) { c.station2.sky.moonDeclinationDeg = 95.0; },
         "Station 2: the Moon's declination is 95 degrees; expected a number from -90 to 90."},
        {"hour angle", [](Contact& c) { c.station1.sky.moonHourAngleDeg = NaN; },
         "Station 1: the Moon's hour angle is nan degrees; expected a finite number."},
        {"Sun azimuth", [](Contact& c) { c.station2.sky.sunAzimuthDeg = -std::numeric_limits<double>::infinity(); },
         "Station 2: the Sun's azimuth is -inf degrees; expected a finite number."},
        {"Sun elevation", [](Contact& c) { c.station1.sky.sunElevationDeg = -100.0; },
         "Station 1: the Sun's elevation is -100 degrees; expected a number from -90 to 90."},
        {"echo path rate", [](Contact& c) { c.station2.echo.pathRateMps = NaN; },
         "Station 2: its own echo's path rate is nan m/s; expected a speed below twice that of light, 599584916 m/s."},
        {"spin", [](Contact& c) { c.signals.twoToOne.spinAcrossRadPerS = -1e-6; },
         "Station 1: station 2's signal's spin across the line of sight is -1e-06 rad/s; expected a finite number of "
         "at least 0."},
        {"uncertainty", [](Contact& c) { c.signals.oneToTwo.pathRateUncertaintyMps = NaN; },
         "Station 2: station 1's signal's path rate uncertainty is nan m/s; expected a finite number of at least 0."},
        {"geocentric declination", [](Contact& c) { c.moment.moonDeclinationDeg = NaN; },
         "The moment: the Moon's geocentric declination is nan degrees; expected a number from -90 to 90."},
        {"Greenwich hour angle", [](Contact& c) { c.moment.moonGreenwichHourAngleDeg = NaN; },
         "The moment: the Moon's Greenwich hour angle is nan degrees; expected a finite number."},
        {"the first bad input is named",
         [](Contact& c) {
             // Two inputs are bad, and the message names station 1's range, although a latitude is
             // bad too. So station 1's sky is examined before station 2's latitude.
             c.station1.sky.moonRangeKm = 0.0;
             c.station2.latitudeDeg = 100.0;
         },
         "Station 1: the Moon's range is 0 km; expected a finite number above 0."},
    };
    for (const Case& k : cases) {
        // Built anew for each row, so one row's damage cannot reach the next.
        Contact c;
        k.spoil(c);
        const auto figures = EmeFiguresOfPair(c.station1, c.station2, c.moment, c.signals, c.frequencyHz);
        // Stops the test if the input was accepted, since error() may not be read then.
        ASSERT_FALSE(figures.has_value()) << k.name;
        EXPECT_EQ(figures.error().message, k.message) << k.name;
    }
}

// At the edges of what is taken, every figure is still a number.
TEST(EmeFiguresOfPair, TheEdgesGiveFiniteFigures) {
    struct Case {
        const char* name;
        void (*stretch)(Contact&);
    };
    const Case cases[] = {
        {"both poles",
         [](Contact& k) {
             // At the poles the tangent of the latitude is enormous, and the cosine is only a
             // rounding remainder. The parallactic angle must still come out as a number.
             k.station1.latitudeDeg = 90.0;
             k.station2.latitudeDeg = -90.0;
         }},
        {"the Moon at the zenith",
         [](Contact& k) {
             k.station2.sky.moonHourAngleDeg = 0.0;
             // Latitude, declination and hour angle are now all 0, so both arguments of atan2 are
             // 0. For that it returns 0 rather than NaN, and the figures stay finite.
             k.station2.sky.moonDeclinationDeg = k.station2.latitudeDeg;
             k.station2.sky.moonElevationDeg = 90.0;
         }},
        {"the Sun on the Moon and opposite it",
         [](Contact& k) {
             // Distances of 0 and 180 degrees, where a rounded sine or cosine beyond 1 would give
             // NaN. Station 2's Sun azimuth becomes 450, so azimuths past a full turn are accepted
             // too.
             k.station1.sky.sunAzimuthDeg = k.station1.sky.moonAzimuthDeg;
             k.station1.sky.sunElevationDeg = k.station1.sky.moonElevationDeg;
             k.station2.sky.sunAzimuthDeg = k.station2.sky.moonAzimuthDeg + 180.0;
             k.station2.sky.sunElevationDeg = -k.station2.sky.moonElevationDeg;
         }},
        {"the highest frequency and range rates near light",
         [](Contact& k) {
             k.frequencyHz = MaxFrequencyHz;
             // The limits themselves are excluded, so nextafter supplies the largest double below
             // each: the speed of light for a range rate, twice that for an echo's path rate.
             k.station1.sky.moonRangeRateMps = std::nextafter(SpeedOfLightMetresPerSecond, 0.0);
             k.station2.sky.moonRangeRateMps = std::nextafter(SpeedOfLightMetresPerSecond, 0.0);
             k.station1.echo.pathRateMps = std::nextafter(2.0 * SpeedOfLightMetresPerSecond, 0.0);
             // A spin of 1 rad/s at 1 THz gives a spread near 1.16e10 Hz, large but finite.
             k.signals.twoToOne.spinAcrossRadPerS = 1.0;
         }},
        {"the lowest frequency", [](Contact& k) { k.frequencyHz = std::numeric_limits<double>::denorm_min(); }},
        {"tiny and huge ranges",
         [](Contact& k) {
             // Squared, these ranges would be 0 and infinity; as logarithms they contribute about
             // -6466 and +6165 dB. The echo delay is strained too, since doubling the largest
             // double before dividing by the speed of light would overflow.
             k.station1.sky.moonRangeKm = std::numeric_limits<double>::denorm_min();
             k.station2.sky.moonRangeKm = std::numeric_limits<double>::max();
         }},
        {"huge angles",
         [](Contact& k) {
             // Angles need only be finite: sine and cosine of such a number have no useful meaning
             // but remain between -1 and 1.
             k.station1.sky.moonAzimuthDeg = 1e300;
             k.station1.sky.moonHourAngleDeg = -1e300;
             k.moment.moonGreenwichHourAngleDeg = 1e300;
         }},
    };
    for (const Case& k : cases) {
        Contact contact;
        k.stretch(contact);
        const auto figures =
            EmeFiguresOfPair(contact.station1, contact.station2, contact.moment, contact.signals, contact.frequencyHz);
        ASSERT_TRUE(figures.has_value()) << k.name << ": " << figures.error().message;
        EXPECT_TRUE(AllFinite(*figures)) << k.name;
        EXPECT_GE(figures->polarisationLossDb, 0.0) << k.name;
        // Crossed or nearly crossed planes must not push the loss past its cap, whatever offset
        // the stretched angles produce.
        EXPECT_LE(figures->polarisationLossDb, PolarisationLossCapDb) << k.name;
    }
}

}  // namespace
