#pragma once

#include "Expected.h"
#include "Moment.h"
#include "SkyModel.h"

namespace velnori {

// A UTC moment in the time scales the model runs on, each as days since 1899-12-30 00:00
// of that scale (Julian date = value + 2415018.5), and the Earth's orientation taken.
struct SkyTimes {
    double tt = 0.0;                  // Terrestrial Time, days
    double tdb = 0.0;                 // Barycentric Dynamical Time, days: the ephemeris's time
    double ut1 = 0.0;                 // UT1, days
    double ut1MinusUtcSeconds = 0.0;  // s, as taken
    Ut1Source ut1Source = Ut1Source::Setting;
    double poleXRad = 0.0;  // polar motion, radians; 0 without a file
    double poleYRad = 0.0;
};

// The Julian date of day 0 of a moment, 1899-12-30 00:00.
inline constexpr double MomentEpochJd = 2415018.5;

// TAI - UTC in seconds at a UTC moment, from ERFA's leap-second table (eraDat) for the
// moment's UTC day and its fraction (which only the drifting offsets of 1961 to 1971 use):
// 0 before 1960, the table's last value after its end. The moment must be finite.
double TaiMinusUtcSeconds(Moment utc);

// TDB of a TT moment (days since 1899-12-30): TT plus the two leading periodic terms of
// TDB - TT, 1.657 ms sin g + 0.014 ms sin 2g with g the Earth's mean anomaly (within 30 us
// of the full series; the ephemerides' time argument).
double TdbOf(double tt);

// TT = UTC + (TAI - UTC) + 32.184 s, TDB (TdbOf), and UT1 = UTC + UT1 - UTC, which is the
// option's where given (options.ut1FromOption), else the Earth orientation file's where it
// covers the moment, else the setting's; the pole the file's where it covers the moment.
// Refused as GeocentricAt refuses: a moment that is not finite or lies outside
// FirstSkyMoment to EndSkyMoment, and options CheckSkyOptions refuses.
Expected<SkyTimes, SkyError> SkyTimesOf(Moment utc, const SkyOptions& options);

}  // namespace velnori
