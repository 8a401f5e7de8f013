#include "RealTimeTick.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

std::string_view LastTwo(std::string_view s) { return s.size() >= 2 ? s.substr(s.size() - 2) : s; }

}  // namespace

RealTimeTickResult RealTimeTicker::Tick(const Clock& clock, const std::function<StationNames()>& names) {
    static const DatePattern seconds("hh:nn:ss");
    static const DatePattern full("yy/mm/dd ddd hh:nn:ss");
    RealTimeTickResult result;
    // 1
    seconds.AssignTo(tickTimeText_, FieldsOf(clock.LocalNow()));
    // 2: within one second a tick shows nothing new.
    if (LastTwo(tickTimeText_) != LastTwo(lastTickTimeText_)) {
        result.newSecond = true;
        // 3, 4
        labels_.local = "Local  ";
        full.AppendTo(labels_.local, FieldsOf(clock.LocalNow()));
        labels_.utc = "UTC    ";
        full.AppendTo(labels_.utc, FieldsOf(clock.UtcNow()));
        // 5
        StationNames boxes = names();
        labels_.station1 = std::move(boxes.station1);
        labels_.station2 = std::move(boxes.station2);
        // 6: a changed name, or else a new tens digit of the seconds (an empty kept time
        // has no seventh character, which counts as different).
        const bool namesChanged = labels_.station1 != lastStation1Name_ || labels_.station2 != lastStation2Name_;
        const bool tensChanged =
            lastTickTimeText_.size() < 7 || tickTimeText_.size() < 7 || tickTimeText_[6] != lastTickTimeText_[6];
        result.recompute = namesChanged || tensChanged;
    }
    // 8
    lastTickTimeText_ = tickTimeText_;
    lastStation1Name_ = labels_.station1;
    lastStation2Name_ = labels_.station2;
    return result;
}

StationMoon RecomputeStation(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data, EphemerisState& state,
                             CalcInputs& inputs, const Clock& clock) {
    if (inputs.step == 0) inputs.step = static_cast<std::int16_t>(state.StepMinutes);
    if (ReadStationInputs(boxes, stationBox, data, inputs)) return {"---", "---"};
    SetObserver(state, inputs);
    const Moment utc = clock.UtcNow();
    EphemerisStep(state, utc, OffsetAtUtc(data, utc));
    return {state.Texts.MoonAzimuthText, state.Texts.MoonElevationText};
}

StationMoon RecomputeStationPrecise(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                    EphemerisState& state, CalcInputs& inputs, const GeocentricSky& sky) {
    if (inputs.step == 0) inputs.step = static_cast<std::int16_t>(state.StepMinutes);
    if (ReadStationInputs(boxes, stationBox, data, inputs)) return {"---", "---"};
    SetObserver(state, inputs);
    const auto site = PrepareSite({inputs.latitude, inputs.longitude, 0.0});
    if (!site) return {"---", "---"};
    const MoonAtSite moon = SeenFrom(sky, *site).moon;
    StationMoon shown;
    AssignFixedRightAligned(shown.azimuth, moon.azimuthDeg, 2, 7);
    if (shown.azimuth == " 360.00") shown.azimuth = "   0.00";
    AssignFixedRightAligned(shown.elevation, moon.elevationDeg, 2, 7);
    return shown;
}

}  // namespace velnori
