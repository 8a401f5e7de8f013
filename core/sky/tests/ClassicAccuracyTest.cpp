#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <numbers>

#include "EphemerisState.h"
#include "ReferenceCases.h"
#include "Separation.h"

using namespace velnori;

namespace {

constexpr double Rad = std::numbers::pi / 180.0;

// The classic model measured against the same DE405 cases, for the figures of the README:
// azimuth, elevation and range as its step gives them (the angles truncated to a tenth,
// the moment to its minute, the station on the ellipsoid at height 0). The bounds only
// say the measurement itself is sound; the classic model is exact to its own formulas.
TEST(ClassicModel, AgainstJplDe405AtTheReferenceCases) {
    const std::vector<ReferenceCase> cases = LoadReferenceCases();
    ASSERT_FALSE(cases.empty());
    EphemerisState state;
    InitConstants(state);
    Spread moon, moonElevation, range, sun;
    for (const ReferenceCase& c : cases) {
        CalcInputs inputs;
        inputs.latitude = c.latitude;
        inputs.longitude = c.longitude;
        inputs.frequency = 1296.0;
        inputs.step = 1;
        SetObserver(state, inputs);
        EphemerisStep(state, c.moment, 0.0);
        moon.Add(Separation(state.MoonAzimuth, state.MoonElevation, c.moonAz, c.moonEl));
        moonElevation.Add(std::fabs(state.MoonElevation - c.moonEl));
        range.Add(std::fabs(state.Range - c.moonRangeKm));
        sun.Add(Separation(state.SunAzimuth, state.SunElevation, c.sunAz, c.sunEl));
    }
    std::cout << "The classic model against JPL DE405 at " << cases.size() << " cases:\n"
              << moon.Summary("Moon direction", "deg") << moonElevation.Summary("Moon elevation", "deg")
              << range.Summary("Moon range", "km") << sun.Summary("Sun direction", "deg");
    EXPECT_LT(moon.Worst(), 1.0);
    EXPECT_LT(range.Worst(), 3000.0);
    EXPECT_LT(sun.Worst(), 1.0);
}

}  // namespace
