/*
 * Runs one step of the classic table's formulas in a fresh state and returns the places it leaves
 * there. The constants and the observer must be set before the step.
 */
#include "ClassicSky.h"

#include "EphemerisState.h"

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

}  // namespace velnori
