#include "MoonDirection.h"

#include <cmath>

namespace velnori {

Vector3 MoonDirectionFrom(const GeocentricSky& sky, const PreparedSite& site) {
    Vector3 terrestrial{};
    for (int i = 0; i < 3; ++i) terrestrial[i] = sky.moonKm[i] - site.positionKm[i];
    // Back to the celestial axes by the transpose of the rotation that brought them here.
    Vector3 celestial{};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) celestial[j] += sky.celestialToTerrestrial[i][j] * terrestrial[i];
    }
    const double inverse =
        1.0 / std::sqrt(celestial[0] * celestial[0] + celestial[1] * celestial[1] + celestial[2] * celestial[2]);
    for (double& c : celestial) c *= inverse;
    return celestial;
}

}  // namespace velnori
