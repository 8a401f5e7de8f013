#include "ClassicSky.h"

#include "Int16.h"

namespace velnori {

ClassicSkyAtSite ClassicSkyAt(double latitudeDeg, double longitudeDeg, Moment utc) {
    EphemerisState state;
    InitConstants(state);
    CalcInputs inputs;
    inputs.step = 1;
    inputs.moment = utc;
    inputs.latitude = latitudeDeg;
    inputs.longitude = longitudeDeg;
    inputs.frequency = 1296.0;  // plays no part in the places and the range
    SetObserver(state, inputs);
    EphemerisStep(state, utc, 0.0);
    return {state.MoonAzimuth, state.MoonElevation, state.Range, state.SunAzimuth, state.SunElevation};
}

namespace {

// A station of the run as the state's observer takes it.
CalcInputs InputsOf(const TableSkyRun& run, const Site& site) {
    CalcInputs in;
    in.step = run.stepMinutes;
    in.moment = run.startUtc;
    in.latitude = site.latitudeDeg;
    in.longitude = site.longitudeDeg;
    in.frequency = run.frequencyMHz;
    return in;
}

}  // namespace

ClassicSky::ClassicSky(EphemerisState& state, const SkyOptions& options) : Sky(options), state_(state) {}

Expected<GeocentricSky, SkyError> ClassicSky::GeocentricAt(Moment utc) const {
    return velnori::GeocentricAt(utc, Options());
}

Expected<SkySpan, SkyError> ClassicSky::SpanOver(Moment firstUtc, Moment lastUtc) const {
    return SkySpan::Over(firstUtc, lastUtc, Options());
}

ModelPlaces ClassicSky::PlacesAt(const Station& station, Moment utc, const SkyAtSite&) const {
    const ClassicSkyAtSite classic = ClassicSkyAt(station.position.latitudeDeg, station.position.longitudeDeg, utc);
    ModelPlaces places;
    places.moonAzimuthDeg = classic.moonAzimuthDeg;
    places.moonElevationDeg = classic.moonElevationDeg;
    places.moonRangeKm = classic.moonRangeKm;
    places.sunAzimuthDeg = classic.sunAzimuthDeg;
    places.sunElevationDeg = classic.sunElevationDeg;
    return places;
}

Expected<std::vector<TableSkyRow>, TableSkyError> ClassicSky::TableSkyOver(const TableSkyRun& run) {
    EphemerisState& state = state_;
    const CalcInputs station1 = InputsOf(run, run.station1);
    const CalcInputs station2 = InputsOf(run, run.station2);
    const ZoneRule& zone = *run.zone;
    // The loop bound, RowCount - 1 as a 16-bit integer: 143.
    const int last = ToInt16(state.RowCount - 1.0).value_or(-1);
    std::vector<TableSkyRow> rows;

    // Both stations' moments and steps come from the same boxes, so one run of moments
    // serves both: the start less one step (the priming step), then the rows' moments, each
    // the one before plus the step, in the same additions as a pass of its own makes.
    const double d = station1.step / 1440.0;
    Moment moment = station1.moment - d;

    // Station 2 on a state of its own, so that `state` only ever holds station 1.
    EphemerisState remote = state;
    SetObserver(remote, station2);
    SetObserver(state, station1);
    if (last < 0) {
        // No rows: what is left is the two priming steps, station 2's and then station 1's.
        const double tz = zone.OffsetAtUtc(station1.moment);
        EphemerisStep(remote, moment, tz);
        state.PreviousRange = remote.PreviousRange;
        EphemerisStep(state, moment, tz);
        return rows;
    }

    // Priming step: only sets the previous range, station 1's one step before the start.
    state.PreviousRange = RangeFromObserver(state, SkyAtMoment(state, moment));
    moment = moment + d;

    rows.resize(static_cast<std::size_t>(last + 1));
    for (TableSkyRow& row : rows) {
        const MomentSky sky = SkyAtMoment(state, moment);
        const Horizon moon2 = MoonFromObserver(remote, sky);
        row.moon2AzimuthDeg = TruncatedDegrees(remote, moon2.azimuth);
        row.moon2ElevationDeg = TruncatedDegrees(remote, moon2.elevation);
        ObserverStep(state, sky);

        row.utc = moment;
        row.utcFields = sky.utc;
        row.sunAzimuthDeg = state.SunAzimuth;
        row.sunElevationDeg = state.SunElevation;
        row.moon1AzimuthDeg = state.MoonAzimuth;
        row.moon1ElevationDeg = state.MoonElevation;
        row.rangeKm = state.Range;
        row.flux = state.Flux;
        row.dopplerKhz = state.Doppler;
        // The mark has always been the test of the two elevation texts both reading above 0
        // (BothAboveHorizon); the values they are written from say the same: an elevation
        // is NaN or lies within [-PI/2, PI/2], so truncated it is NaN or k / 10 for a whole
        // k within +-900. Written as "##0.0" that gives the digits of k back, and the text
        // reads above 0 exactly when k >= 1, that is when the value is above 0; a NaN is
        // written "---", which reads as 0, and is not above 0 either.
        row.moonUpAtBoth = state.MoonElevation > 0 && row.moon2ElevationDeg > 0;
        moment = moment + d;
    }
    // The texts of the last step, as a whole step would have left them.
    BuildRowTexts(state, rows.back().utcFields, zone.OffsetAtUtc(rows.back().utc));
    return rows;
}

MoonTexts ClassicSky::RealTimeMoon(const CalcInputs& station, Moment utc, double zoneOffsetDays,
                                   const Expected<GeocentricSky, SkyError>&) {
    SetObserver(state_, station);
    EphemerisStep(state_, utc, zoneOffsetDays);
    return {state_.Texts.MoonAzimuthText, state_.Texts.MoonElevationText};
}

}  // namespace velnori
