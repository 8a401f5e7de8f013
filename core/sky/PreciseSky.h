#pragma once

#include "EphemerisState.h"
#include "Sky.h"

namespace velnori {

// The precise model (SkyModel.h, on DE405 and ERFA) behind the sky interface: the observer-free sky
// of each moment in full (GeocentricAt) or interpolated over a span (SkySpan), then each
// station on WGS84 (PrepareSite, SeenFrom). Its own places are those of its figures.
class PreciseSky : public Sky {
public:
    // The options are checked where they are used. An observer state given (the program's
    // one ephemeris state, which must outlive the sky) takes each table's station 1 and
    // each real-time station as its observer, as the classic model leaves it, so the step
    // buttons find the step; its other values stay as they are.
    explicit PreciseSky(const SkyOptions& options, EphemerisState* observerState = nullptr);

    SkyModelChoice Model() const override { return SkyModelChoice::Precise; }
    Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc) const override;
    Expected<SkySpan, SkyError> SpanOver(Moment firstUtc, Moment lastUtc) const override;

    // The figures' sky as it is, with its range rate, declination and hour angle.
    ModelPlaces PlacesAt(const Station& station, Moment utc, const SkyAtSite& figuresSky) const override;

    // 144 rows at the moments start + i steps (i = 0 to 143): the observer-free sky over the
    // rows' span (SpanOver), each station seen from it at its place. The Sun and the Moon
    // at station 1, the Moon at station 2 in degrees; an azimuth that the table's "##0.0"
    // would show as 360.0 is given as 0.0, north. Station 1's range (km) and the flux
    // (383100 km / range) squared; its own echo's Doppler in kHz as heard at the row's
    // moment, -f (dL/dt) / c over the echo's path (PathHeard; to first order -2 f
    // rangeRate(t - range/c) / c) with f the run's MHz, positive while the Moon approaches.
    // A row is marked where both Moon elevations are above 0 degrees, also when one shows as 0.0.
    // Refused, in this order: options CheckSkyOptions refuses; a station PrepareSite
    // refuses; rows outside the years the model takes (1000 to 2999).
    Expected<std::vector<TableSkyRow>, TableSkyError> TableSkyOver(const TableSkyRun& run) override;

    // The Moon seen from the station at its place in the present's sky, its azimuth and
    // elevation with two decimals ("##0.00" in 7; an azimuth that would show 360.00 shows
    // 0.00). A station the model cannot place, or a present it could not evaluate, gives
    // "---" for both; the observer is set unless the present could not be evaluated.
    MoonTexts RealTimeMoon(const CalcInputs& station, Moment utc, double zoneOffsetDays,
                           const Expected<GeocentricSky, SkyError>& present) override;

private:
    EphemerisState* observerState_;
};

}  // namespace velnori
