#pragma once

#include "EphemerisState.h"
#include "Moment.h"
#include "Sky.h"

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
// ellipsoid) at a UTC moment (days since 1899-12-30 00:00): one EphemerisStep on a state of
// its own, exactly as a table row computes it, so the values are those the row's texts
// show. The formulas take the moment's hour and minute (after rounding to the second); its
// seconds play no part. They give no range rate of their own (the table's Doppler is the
// change of range over a step), nor the Moon's declination and hour angle. Finite inputs
// give finite values.
ClassicSkyAtSite ClassicSkyAt(double latitudeDeg, double longitudeDeg, Moment utc);

// The classic formulas (EphemerisState.h) behind the sky interface, on the program's one
// ephemeris state, which the table and the real-time window drive in turn: the order of
// operations, the values truncated to a tenth and the texts exactly as they have always
// been. The formulas have no range rate, declination or hour angle, so the EME figures,
// the outlook and tracking take the precise model's observer-free sky (GeocentricAt and
// SpanOver, with the options given).
class ClassicSky final : public Sky {
public:
    // The state must outlive the sky and have its constants (InitConstants) before the
    // first table or real-time Moon.
    ClassicSky(EphemerisState& state, const SkyOptions& options);

    SkyModelChoice Model() const override { return SkyModelChoice::Classic; }
    Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc) const override;
    Expected<SkySpan, SkyError> SpanOver(Moment firstUtc, Moment lastUtc) const override;

    // ClassicSkyAt of the station's position as the list gives it, as the table takes it
    // (an exact position and a height velnori.ini keeps play no part); neither range rate,
    // declination nor hour angle.
    ModelPlaces PlacesAt(const Station& station, Moment utc, const SkyAtSite& figuresSky) const override;

    // As many rows as the state's RowCount (144 after InitConstants), the start, then the
    // start plus one step after the other, each moment the one before plus the step in days
    // (the additions a pass makes). Station 1's Doppler at the first row is formed against
    // its range one step before the start (the priming step). The sky of each moment is
    // computed once for both stations (SkyAtMoment), then station 2's Moon and station 1's
    // step (ObserverStep): the values and the state left behind are to the bit those of two
    // passes of whole EphemerisSteps, station 2's first, on the one state. The state is left
    // as after station 1's last row: station 1 as its observer, the table's step in
    // StepMinutes, the last row's results and texts (the local text in the zone's offset at
    // that row), and station 1's range at the last row in PreviousRange. With no rows, what
    // is left is the two priming steps, station 2's and then station 1's. The angles are
    // truncated to a tenth, a row is marked where both Moon elevations are above 0; never
    // refused.
    Expected<std::vector<TableSkyRow>, TableSkyError> TableSkyOver(const TableSkyRun& run) override;

    // Sets the observer (so StepMinutes takes the station's step) and makes one
    // EphemerisStep at the moment: its Moon azimuth and elevation texts ("##0.0" in 6 and
    // 7). The present's precise sky plays no part.
    MoonTexts RealTimeMoon(const CalcInputs& station, Moment utc, double zoneOffsetDays,
                           const Expected<GeocentricSky, SkyError>& present) override;

private:
    EphemerisState& state_;
};

}  // namespace velnori
