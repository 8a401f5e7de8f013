/*
 * Holds SkySpan, which interpolates the sky over a stretch of time, to GeocentricAt, which
 * evaluates one moment in full. SkySpan::Over builds a span from two moments and a set of options,
 * and At then answers for single moments; either can give an error instead, so the tests assert
 * each result before reading it. The accuracy test feeds both answers, geocentric and as seen from
 * two sites, to Worst, which keeps the largest differences for the limits. The other tests pin
 * down how a span is cut into segments, which ephemeris a segment takes, and what happens outside
 * the span or with refused input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>
#include <string>

#include "Calendar.h"
#include "De405.h"
#include "JplEphemeris.h"
#include "Separation.h"
#include "SkyModel.h"
#include "SkySpan.h"

using namespace velnori;

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

// The largest differences between the interpolated and the fully evaluated sky over a
// span's rows.
struct Worst {
    double directionDeg = 0.0;   // Moon or Sun, azimuth and elevation
    double equatorialDeg = 0.0;  // the Moon's hour angle and declination, topocentric and geocentric
    double rangeKm = 0.0;
    double rangeRateMps = 0.0;
    double spinRadps = 0.0;  // the Moon's spin

    void Take(const SkyAtSite& a, const SkyAtSite& b) {
        directionDeg = std::max(
            {directionDeg, Separation(a.moon.azimuthDeg, a.moon.elevationDeg, b.moon.azimuthDeg, b.moon.elevationDeg),
             Separation(a.sun.azimuthDeg, a.sun.elevationDeg, b.sun.azimuthDeg, b.sun.elevationDeg)});
        equatorialDeg = std::max(equatorialDeg, Separation(a.moon.hourAngleDeg, a.moon.declinationDeg,
                                                           b.moon.hourAngleDeg, b.moon.declinationDeg));
        rangeKm = std::max(rangeKm, std::fabs(a.moon.rangeKm - b.moon.rangeKm));
        rangeRateMps = std::max(rangeRateMps, std::fabs(a.moon.rangeRateMps - b.moon.rangeRateMps));
    }
    // Both hour angles are negated alike, which mirrors the two directions and leaves the angle
    // between them unchanged. The result shares equatorialDeg with the topocentric overload, so
    // one limit covers both.
    void Take(const GeocentricSky& a, const GeocentricSky& b) {
        equatorialDeg = std::max(equatorialDeg, Separation(-a.moonGreenwichHourAngleDeg, a.moonDeclinationDeg,
                                                           -b.moonGreenwichHourAngleDeg, b.moonDeclinationDeg));
        EXPECT_EQ(a.ephemeris, b.ephemeris);
        EXPECT_EQ(a.moonSpinRadps.has_value(), b.moonSpinRadps.has_value());
        // The expectations above do not stop the test, so this guard keeps an empty spin from
        // being dereferenced when only one side has it.
        if (a.moonSpinRadps && b.moonSpinRadps) {
            const Vector3& u = *a.moonSpinRadps;
            const Vector3& v = *b.moonSpinRadps;
            spinRadps = std::max(spinRadps, std::hypot(u[0] - v[0], u[1] - v[1], u[2] - v[2]));
        }
    }
};

// The date must be a valid one, since the result is dereferenced unchecked. Moments count in days,
// so 22.0 hours adds 0.9167.
Moment At(int y, int m, int d, double hours) { return *MomentOfDate(y, m, d) + hours / 24.0; }

// Interpolated against evaluated in full at every row, from minutes to a year, forward and
// backward, across a leap second, with DE405 and with ERFA's series: within 0.0001 arcsec,
// 2 mm and 1 um/s, and the Moon's spin within a ten-millionth of itself.
TEST(SkySpan, AgreesWithTheFullModelAtEveryRow) {
    const struct {
        const char* name;
        Moment start;
        double stepMinutes;
        int rows;
        double ut1MinusUtc;
    } spans[] = {
        {"ten minutes, one-minute rows", At(2024, 6, 2, 7.0), 1.0, 11, 0.0},
        {"one row", At(2024, 6, 2, 7.0), 10.0, 1, 0.0},
        {"a table of ten-minute rows", At(2024, 6, 1, 22.0), 10.0, 144, 0.0},
        {"a table running backward", At(2024, 6, 1, 22.0), -10.0, 144, -0.3},
        {"a table of hourly rows (six days)", At(1997, 11, 27, 12.0), 60.0, 144, 0.2},
        {"across the leap second of 2016", At(2016, 12, 31, 12.0), 7.0, 144, 0.4},
        {"thirty days of 20-minute rows", At(2031, 3, 1, 0.0), 20.0, 30 * 72, 0.0},
        {"a year of 6-hour rows, backward", At(2045, 12, 31, 18.0), -360.0, 4 * 365, 0.0},
        {"a row every 1440 minutes for a year", At(1990, 1, 1, 0.0), 1440.0, 365, 0.0},
    };
    const auto home = PrepareSite({35.0 + 40.0 / 60.0, 139.75, 30.0});
    const auto south = PrepareSite({-69.9, -60.0, 1500.0});
    ASSERT_TRUE(home && south);
    for (const bool jpl : {true, false}) {
        Worst all;
        for (const auto& s : spans) {
            SkyOptions options{s.ut1MinusUtc};
            if (jpl) options.ephemeris = De405();
            // The first row counts, so 144 rows of ten minutes reach 143 * 10 = 1430 minutes, or
            // 0.993 days. A negative step puts last before start, and a single row makes them
            // equal.
            const Moment last = s.start + (s.rows - 1) * s.stepMinutes / MinutesPerDay;
            const auto span = SkySpan::Over(s.start, last, options);
            ASSERT_TRUE(span) << s.name;
            Worst worst;
            for (int i = 0; i < s.rows; ++i) {
                // Worked out from the index with the same expression as last, so rounding does not
                // pile up and the final row falls exactly on the span's end, not just past it,
                // where At would no longer interpolate.
                const Moment utc = s.start + i * s.stepMinutes / MinutesPerDay;
                const auto fast = span->At(utc);
                const auto full = GeocentricAt(utc, options);
                ASSERT_TRUE(fast && full) << s.name;
                worst.Take(*fast, *full);
                for (const PreparedSite* site : {&*home, &*south})
                    worst.Take(SeenFrom(*fast, *site), SeenFrom(*full, *site));
            }
            // Worst holds degrees, kilometres and metres per second, so the limits are converted:
            // 0.0001 arcsec is 2.8e-8 degrees and 2 mm is 2e-6 km.
            EXPECT_LT(worst.directionDeg, 0.0001 / 3600.0) << s.name;
            EXPECT_LT(worst.equatorialDeg, 0.0001 / 3600.0) << s.name;
            EXPECT_LT(worst.rangeKm, 2e-6) << s.name;
            EXPECT_LT(worst.rangeRateMps, 1e-6) << s.name;
            // The Moon turns at about 2.66e-6 rad/s, and a ten-millionth of that is the limit.
            // With the series there is no spin to compare, and the difference stays 0.
            EXPECT_LT(worst.spinRadps, 2.7e-13) << s.name;
            // These totals serve only the printed summary; the limits are checked span by span, so
            // that a failure names its span.
            all.directionDeg = std::max(all.directionDeg, worst.directionDeg);
            all.equatorialDeg = std::max(all.equatorialDeg, worst.equatorialDeg);
            all.rangeKm = std::max(all.rangeKm, worst.rangeKm);
            all.rangeRateMps = std::max(all.rangeRateMps, worst.rangeRateMps);
            all.spinRadps = std::max(all.spinRadps, worst.spinRadps);
        }
        std::cout << "Interpolated against the full model with " << (jpl ? "DE405" : "the series")
                  << ", worst over all rows: direction " << all.directionDeg * 3600.0
                  << " arcsec, hour angle and declination " << all.equatorialDeg * 3600.0 << " arcsec, range "
                  << all.rangeKm * 1e6 << " mm, range rate " << all.rangeRateMps * 1e6 << " um/s, spin "
                  << all.spinRadps << " rad/s\n";
    }
}

// A span across DE405's last day: the segments DE405 covers whole are its, the others
// the series' throughout, as the full model is beyond the day. Each interpolated moment
// says which it is.
TEST(SkySpan, TakesDe405WhereItCoversASegmentWhole) {
    const auto de405 = De405();
    SkyOptions options;
    options.ephemeris = de405;
    // 69.184 s is 32.184 s from TAI to TT plus 37 leap seconds. The cases below stay at least a
    // day from the end, so a small error here cannot change their outcome.
    const Moment end = de405->EndTdb() - 69.184 / SecondsPerDay;  // UTC of DE405's end, near enough
    const auto span = SkySpan::Over(end - 10.0, end + 6.0, options);
    ASSERT_TRUE(span);
    // Sixteen days in segments of at most four make four, with borders at end - 10, - 6, - 2, + 2
    // and + 6. The third straddles DE405's end, so end - 1 gets the series although DE405 still
    // covers that moment.
    ASSERT_EQ(span->SegmentCount(), 4u);
    const struct {
        Moment utc;
        EphemerisSource source;
    } cases[] = {{end - 9.0, EphemerisSource::Jpl},
                 {end - 5.0, EphemerisSource::Jpl},
                 {end - 1.0, EphemerisSource::Series},
                 {end + 5.0, EphemerisSource::Series}};
    for (const auto& c : cases) {
        const auto fast = span->At(c.utc);
        const auto full = GeocentricAt(c.utc, options);
        ASSERT_TRUE(fast && full);
        EXPECT_EQ(fast->ephemeris, c.source) << c.utc - end;
        EXPECT_EQ(fast->moonSpinRadps.has_value(), c.source == EphemerisSource::Jpl) << c.utc - end;
        // At end - 1 the full model still uses JPL while the span uses the series, so the two are
        // compared by source only, not by position.
        if (c.utc < end) {
            EXPECT_EQ(full->ephemeris, EphemerisSource::Jpl);
        }
    }
}

// The count is the span's length without its sign, divided by four and rounded up, but at least
// one: 365 / 4 = 91.25 gives 92, -30 gives 8, and an empty span gives 1.
TEST(SkySpan, SegmentsOfAtMostFourDays) {
    const Moment start = At(2024, 6, 1, 0.0);
    const struct {
        double days;
        std::size_t segments;
    } cases[] = {{0.0, 1}, {1.0 / 1440, 1}, {1.0, 1}, {3.999, 1}, {4.001, 2}, {30.0, 8}, {-30.0, 8}, {365.0, 92}};
    for (const auto& c : cases) {
        const auto span = SkySpan::Over(start, start + c.days, {});
        ASSERT_TRUE(span) << c.days;
        EXPECT_EQ(span->SegmentCount(), c.segments) << c.days;
    }
}

// Outside its span the sky is the full model's; a moment or setting the model refuses
// is refused there as well.
TEST(SkySpan, OutsideItsSpanAndWithBadInput) {
    const Moment start = At(2024, 6, 1, 0.0);
    const auto span = SkySpan::Over(start, start + 1.0, {});
    ASSERT_TRUE(span);
    for (const Moment utc : {start - 0.5, start + 2.0}) {
        const auto fast = span->At(utc);
        const auto full = GeocentricAt(utc, {});
        ASSERT_TRUE(fast && full);
        // Exact equality, with no tolerance: outside the span the answer must be the full
        // evaluation itself, not an extrapolation from the nearest segment.
        EXPECT_EQ(fast->moonKm, full->moonKm);
        EXPECT_EQ(fast->sunKm, full->sunKm);
        EXPECT_EQ(fast->celestialToTerrestrial, full->celestialToTerrestrial);
    }
    const auto notANumber = span->At(std::nan(""));
    ASSERT_FALSE(notANumber);
    EXPECT_EQ(notANumber.error().input, SkyInput::UtcMoment);

    // Only the far end lies past EndSkyMoment, yet the whole span is refused rather than
    // shortened.
    const auto late = SkySpan::Over(EndSkyMoment - 1.0, EndSkyMoment + 1.0, {});
    ASSERT_FALSE(late);
    EXPECT_EQ(late.error().input, SkyInput::UtcMoment);
    // The moments are good and the infinite UT1-UTC is not, so the error must name the setting,
    // and it comes from Over, before any moment is asked for.
    const auto badSetting = SkySpan::Over(start, start + 1.0, SkyOptions{HUGE_VAL});
    ASSERT_FALSE(badSetting);
    EXPECT_EQ(badSetting.error().input, SkyInput::Ut1MinusUtc);
}

}  // namespace
