#pragma once

#include <string>
#include <string_view>

#include <functional>
#include "CalcInputs.h"
#include "Clock.h"
#include "DataFiles.h"
#include "EphemerisState.h"

#include "ReadInputs.h"
#include "SkyModel.h"

namespace velnori {

// The station boxes' edit texts, as the real-time window shows them.
struct StationNames {
    std::string station1;
    std::string station2;
};

// The real-time window's labels that change, as the tick leaves them.
struct RealTimeLabels {
    std::string local = "";           // Label3
    std::string utc = "";             // Label10
    std::string station1 = "Label8";  // Label8, what it shows from the window's creation
    std::string station2 = "Label9";  // Label9
};

// What one tick asks the window to do.
struct RealTimeTickResult {
    bool newSecond = false;  // the clock and name labels were rewritten
    bool recompute = false;  // both stations are to be recomputed, station 1 first
};

// The decisions of the real-time window's 100 ms tick. The clock and the names change at
// the first tick of each new second; the Moon is recomputed when the tens digit of the
// seconds changes and at the first new second after a station box's text changed. Every
// comparison is with the previous tick. A new ticker starts with nothing kept, so its
// first tick fills every label and recomputes.
class RealTimeTicker {
public:
    // names gives the station boxes' edit texts; it is asked only in a new second. The
    // clock is read anew for the tick's time, for the local label and for the UTC label.
    RealTimeTickResult Tick(const Clock& clock, const std::function<StationNames()>& names);

    const RealTimeLabels& labels() const { return labels_; }

private:
    RealTimeLabels labels_;
    std::string tickTimeText_;
    std::string lastTickTimeText_;
    std::string lastStation1Name_;
    std::string lastStation2Name_;
};

// One station's Moon as the real-time window shows it.
struct StationMoon {
    std::string azimuth;    // MoonAzimuthText, or "---" when it cannot be computed
    std::string elevation;  // MoonElevationText, or "---"
};

// Reads the station's inputs from the main window's boxes into the window's own inputs
// (only the frequency and the station box count: a half-typed date or time does not blank
// the window), sets the observer (which leaves the step of the step box in StepMinutes, or
// the step it had when that box cannot be read) and steps the ephemeris at the present
// moment in UTC. A frequency or station that cannot be read gives "---" for both texts and
// changes nothing.
StationMoon RecomputeStation(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data, EphemerisState& state,
                             CalcInputs& inputs, const Clock& clock);

// The same in the precise model, for the sky of the present moment (evaluated once for both
// stations): the station's inputs read as RecomputeStation reads them (the observer set, so
// the step buttons find the step), then the Moon seen from the station at height 0, its
// azimuth and elevation with two decimals ("##0.00", an azimuth that would show 360.00
// shows 0.00). A frequency or station that cannot be read, or a station the model cannot
// take, gives "---" for both.
StationMoon RecomputeStationPrecise(const InputBoxes& boxes, InputBox stationBox, const DataFiles& data,
                                    EphemerisState& state, CalcInputs& inputs, const GeocentricSky& sky);

}  // namespace velnori
