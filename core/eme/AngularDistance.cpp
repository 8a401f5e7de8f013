#include "AngularDistance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace velnori {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

bool IsElevation(double deg) { return deg >= -90.0 && deg <= 90.0; }

}  // namespace

double AngularDistanceDeg(double azimuth1Deg, double elevation1Deg, double azimuth2Deg, double elevation2Deg) {
    if (!IsElevation(elevation1Deg) || !IsElevation(elevation2Deg)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const double e1 = elevation1Deg * RadiansPerDegree;
    const double e2 = elevation2Deg * RadiansPerDegree;
    const double da = (azimuth2Deg - azimuth1Deg) * RadiansPerDegree;
    // The two parts of the sine of the angle: across and along the first direction's vertical.
    const double across = std::cos(e2) * std::sin(da);
    const double along = std::cos(e1) * std::sin(e2) - std::sin(e1) * std::cos(e2) * std::cos(da);
    const double cosine = std::sin(e1) * std::sin(e2) + std::cos(e1) * std::cos(e2) * std::cos(da);
    // The conversion from radians can step just past 180.
    return std::min(std::atan2(std::hypot(across, along), cosine) * DegreesPerRadian, 180.0);
}

}  // namespace velnori
