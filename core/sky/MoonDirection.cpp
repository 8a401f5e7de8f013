#include "MoonDirection.h"

#include <cmath>

namespace velnori {

namespace {

// A vector of the terrestrial axes as a unit vector of the celestial ones: back by the
// transpose of the rotation that brought it there.
Vector3 CelestialDirectionOf(const GeocentricSky& sky, const Vector3& terrestrial) {
    Vector3 celestial{};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) celestial[j] += sky.celestialToTerrestrial[i][j] * terrestrial[i];
    }
    const double inverse =
        1.0 / std::sqrt(celestial[0] * celestial[0] + celestial[1] * celestial[1] + celestial[2] * celestial[2]);
    for (double& c : celestial) c *= inverse;
    return celestial;
}

}  // namespace

Vector3 MoonDirectionFrom(const GeocentricSky& sky, const PreparedSite& site) {
    Vector3 terrestrial{};
    for (int i = 0; i < 3; ++i) terrestrial[i] = sky.moonKm[i] - site.positionKm[i];
    return CelestialDirectionOf(sky, terrestrial);
}

Vector3 SunDirectionFrom(const GeocentricSky& sky) { return CelestialDirectionOf(sky, sky.sunKm); }

}  // namespace velnori
