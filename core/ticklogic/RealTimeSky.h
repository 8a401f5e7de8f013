#pragma once

#include <optional>

#include "CalcInputs.h"
#include "EmePanel.h"
#include "Moment.h"
#include "ProgramState.h"
#include "ReadInputs.h"
#include "RealTimeTick.h"
#include "Sky.h"

namespace velnori {

// What one recompute of the real-time window shows.
struct RealTimeSkyTexts {
    MoonTexts station1;                  // Label4 and Label5
    MoonTexts station2;                  // Label6 and Label7
    std::optional<EmePanelTexts> panel;  // the EME panel's, when it is shown
};

// The real-time window's recompute at the present UTC moment, in the program's sky: the
// observer-free sky of the moment evaluated once (sky.GeocentricAt), then each station,
// station 1 first, read from the main window's boxes into the window's own inputs (only the
// frequency and the station box count, so a half-typed date or time does not blank the
// window; the step of the step box when it can be read, else the step the inputs had, at
// first the ephemeris state's StepMinutes) and its Moon in the sky (Sky::RealTimeMoon,
// which sets the observer of the ephemeris state: the step buttons start from it). A
// station that cannot be read (a typed text is looked up as StationOfBox does) gives
// "---" for both of its texts; the places need no frequency. With the panel, the contact
// of the two stations in the same present at the frequency box's frequency (ContactSkyIn,
// each at its place and height 0, with its minimum elevation, receiver temperature and
// beamwidth kept under the name the window shows in `names`), or the sentence of what could not be had: the present's
// sky, else the first box that could not be read (the frequency, then the stations), else what the contact refuses.
RealTimeSkyTexts RecomputeRealTimeSky(ProgramState& program, const InputBoxes& boxes, const StationNames& names,
                                      CalcInputs& inputs, Moment utc, bool withPanel);

}  // namespace velnori
