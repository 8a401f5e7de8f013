#pragma once

#include "Moment.h"

namespace velnori {

// What the classic formulas of the table give for one station at one moment.
struct ClassicSkyAtSite {
    double moonAzimuthDeg = 0.0;    // degrees from north through east, truncated to a tenth
    double moonElevationDeg = 0.0;  // degrees, topocentric, truncated to a tenth
    double moonRangeKm = 0.0;       // km from the station, 6373 km to the Earth radius
    double sunAzimuthDeg = 0.0;     // degrees, truncated to a tenth
    double sunElevationDeg = 0.0;   // degrees, truncated to a tenth
};

// The classic table's Sun and Moon for a station at latitude and longitude (decimal
// degrees, north and east positive; no height: the formulas put every station on their
// ellipsoid) at a UTC moment (days since 1899-12-30 00:00): one EphemerisStep, exactly as a
// table row computes it, so the values are those the row's texts show. The formulas take
// the moment's hour and minute (after rounding to the second); its seconds play no part.
// They give no range rate of their own (the table's Doppler is the change of range over a
// step), nor the Moon's declination and hour angle. Finite inputs give finite values.
ClassicSkyAtSite ClassicSkyAt(double latitudeDeg, double longitudeDeg, Moment utc);

}  // namespace velnori
