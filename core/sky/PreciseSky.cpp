/*
 * Serves the sky interface from the precise model: one observer-free sky per moment, from which
 * each prepared station is then seen. A table checks the options, prepares both stations, builds
 * one span over its rows and evaluates each row from that span, so the two stations of a row share
 * the same sky. The real-time Moon instead uses a sky the caller has already evaluated. Where an
 * ephemeris state was given, both leave their station in it as the observer.
 */
#include "PreciseSky.h"

#include "Doppler.h"
#include "HeardPaths.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

constexpr int RowCount = 144;

constexpr double KilohertzPerMegahertz = 1000.0;

// An azimuth that the table's "##0.0" would show as 360.0 stands at north, 0.0.
double TableAzimuth(double azimuthDeg) { return FixedShownValue(azimuthDeg, 1) == 360.0 ? 0.0 : azimuthDeg; }

}  // namespace

// The pointer is kept, not owned, and may be null; each use tests it first.
PreciseSky::PreciseSky(const SkyOptions& options, EphemerisState* observerState)
    : Sky(options), observerState_(observerState) {}

Expected<GeocentricSky, SkyError> PreciseSky::GeocentricAt(Moment utc) const {
    // The qualified name reaches the free function; unqualified, the member of the same name would
    // hide it.
    return velnori::GeocentricAt(utc, Options());
}

Expected<SkySpan, SkyError> PreciseSky::SpanOver(Moment firstUtc, Moment lastUtc) const {
    return SkySpan::Over(firstUtc, lastUtc, Options());
}

// Station and moment are ignored, so the caller must pass the figures' sky of that very station
// and moment. The values are given by position and must follow the order of ModelPlaces.
ModelPlaces PreciseSky::PlacesAt(const Station&, Moment, const SkyAtSite& figuresSky) const {
    const MoonAtSite& moon = figuresSky.moon;
    return {moon.azimuthDeg,           moon.elevationDeg,          moon.rangeKm,
            moon.rangeRateMps,         moon.declinationDeg,        moon.hourAngleDeg,
            figuresSky.sun.azimuthDeg, figuresSky.sun.elevationDeg};
}

Expected<std::vector<TableSkyRow>, TableSkyError> PreciseSky::TableSkyOver(const TableSkyRun& run) {
    if (auto error = CheckSkyOptions(Options())) return TableSkyError{TableSkyInput::Options, *error};
    const auto site1 = PrepareSite(run.precise1.value_or(run.station1));
    if (!site1) return TableSkyError{TableSkyInput::Station1, site1.error()};
    const auto site2 = PrepareSite(run.precise2.value_or(run.station2));
    if (!site2) return TableSkyError{TableSkyInput::Station2, site2.error()};

    const Moment start = run.startUtc;
    const double step = run.stepMinutes / MinutesPerDay;
    // The end is formed just as the last row's moment is below, with i = 143, so rounding cannot
    // put that row outside the span. With a 10 minute step it lies 1430 minutes, or 23 h 50 min,
    // after the start.
    const auto span = SpanOver(start, start + (RowCount - 1) * step);
    if (!span) return TableSkyError{TableSkyInput::Moments, span.error()};
    const double frequencyKhz = run.frequencyMHz * KilohertzPerMegahertz;

    std::vector<TableSkyRow> rows(RowCount);
    for (int i = 0; i < RowCount; ++i) {
        const Moment utc = start + i * step;
        const auto sky = span->At(utc);
        if (!sky) return TableSkyError{TableSkyInput::Moments, sky.error()};
        const SkyAtSite one = SeenFrom(*sky, *site1);
        const MoonAtSite two = SeenFrom(*sky, *site2).moon;
        const double range = one.moon.rangeKm;

        TableSkyRow& row = rows[static_cast<std::size_t>(i)];
        row.utc = utc;
        row.utcFields = FieldsOf(utc);
        row.sunAzimuthDeg = TableAzimuth(one.sun.azimuthDeg);
        row.sunElevationDeg = one.sun.elevationDeg;
        row.moon1AzimuthDeg = TableAzimuth(one.moon.azimuthDeg);
        row.moon1ElevationDeg = one.moon.elevationDeg;
        row.moon2AzimuthDeg = TableAzimuth(two.azimuthDeg);
        row.moon2ElevationDeg = two.elevationDeg;
        row.rangeKm = range;
        // Relative to a range of 383100 km, where it is 1; at 400000 km it is about 0.917.
        row.flux = (383100.0 / range) * (383100.0 / range);
        // The own echo heard at the row's moment, as the EME figures and tracking take it
        // (HeardPaths.h); the spin only spreads it, which the table does not show.
        row.dopplerKhz = DopplerShift(frequencyKhz, PathHeard(*sky, Vector3{}, *site1, *site1).pathRateMps);
        row.moonUpAtBoth = one.moon.elevationDeg > 0.0 && two.elevationDeg > 0.0;
    }
    // Reached only once every row has succeeded, so a refused table leaves the observer as it was.
    // The observer takes the list's position even where the rows used a precise one.
    if (observerState_) {
        CalcInputs station1;
        station1.step = run.stepMinutes;
        station1.moment = run.startUtc;
        station1.latitude = run.station1.latitudeDeg;
        station1.longitude = run.station1.longitudeDeg;
        station1.frequency = run.frequencyMHz;
        SetObserver(*observerState_, station1);
    }
    return rows;
}

MoonTexts PreciseSky::RealTimeMoon(const CalcInputs& station, Moment, double,
                                   const Expected<GeocentricSky, SkyError>& present) {
    const MoonTexts none{"---", "---"};
    if (!present) return none;
    // Set before the station is prepared, so a station that PrepareSite refuses still becomes the
    // observer.
    if (observerState_) SetObserver(*observerState_, station);
    const auto site = PrepareSite({station.latitude, station.longitude, 0.0});
    if (!site) return none;
    const MoonAtSite moon = SeenFrom(*present, *site).moon;
    MoonTexts shown;
    AssignFixedRightAligned(shown.azimuth, moon.azimuthDeg, 2, 7);
    // The text is compared, not the number, because rounding decides: 359.996 is written as 360.00
    // and becomes 0.00, while 359.994 stays 359.99. Both literals are 7 characters wide, matching
    // the width asked for above.
    if (shown.azimuth == " 360.00") shown.azimuth = "   0.00";
    AssignFixedRightAligned(shown.elevation, moon.elevationDeg, 2, 7);
    return shown;
}

}  // namespace velnori
