#pragma once

#include "Expected.h"
#include "Moment.h"
#include "SkyModel.h"

namespace velnori {

// A UTC moment in the two time scales the model runs on, each as days since 1899-12-30
// 00:00 of that scale (Julian date = value + 2415018.5).
struct SkyTimes {
    double tt = 0.0;   // Terrestrial Time, days
    double ut1 = 0.0;  // UT1, days
};

// The Julian date of day 0 of a moment, 1899-12-30 00:00.
inline constexpr double MomentEpochJd = 2415018.5;

// TAI - UTC in seconds at a UTC moment, from ERFA's leap-second table (eraDat) for the
// moment's UTC day and its fraction (which only the drifting offsets of 1961 to 1971 use):
// 0 before 1960, the table's last value after its end. The moment must be finite.
double TaiMinusUtcSeconds(Moment utc);

// TT = UTC + (TAI - UTC) + 32.184 s and UT1 = UTC + UT1 - UTC. Refused as GeocentricAt
// refuses: a moment that is not finite or lies outside FirstSkyMoment to EndSkyMoment,
// and options CheckSkyOptions refuses.
Expected<SkyTimes, SkyError> SkyTimesOf(Moment utc, const SkyOptions& options);

}  // namespace velnori
