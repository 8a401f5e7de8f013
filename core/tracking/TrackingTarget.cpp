#include "TrackingTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace velnori {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A fixed direction of the celestial frame as the station sees it at the moment.
Pointing FixedDirection(const GeocentricSky& sky, const PreparedSite& site, double rightAscensionHours,
                        double declinationDeg) {
    const double ra = rightAscensionHours * 15.0 / DegreesPerRadian;
    const double dec = declinationDeg / DegreesPerRadian;
    const Vector3 celestial{std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
    Vector3 terrestrial{};
    for (int i = 0; i < 3; ++i) terrestrial[i] = Dot(sky.celestialToTerrestrial[i], celestial);
    const double east = Dot(terrestrial, site.east);
    const double north = Dot(terrestrial, site.north);
    const double up = Dot(terrestrial, site.up);
    double azimuth = std::atan2(east, north) * DegreesPerRadian;
    if (azimuth < 0.0) azimuth += 360.0;
    return {azimuth, std::asin(std::clamp(up, -1.0, 1.0)) * DegreesPerRadian};
}

}  // namespace

Expected<TargetSource, std::string> SkyTargetSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingTarget& target) {
    if (auto problem = CheckSkyOptions(sky->Options())) return problem->message;
    const auto site = PrepareSite(station1);
    if (!site) return "station 1: " + site.error().message;
    return TargetSource([one = *site, target, sky = std::move(sky)](Moment utc) {
        const auto geocentric = sky->GeocentricAt(utc);
        if (!geocentric) {
            constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
            return Pointing{unknown, unknown};
        }
        if (target.kind == TargetKind::ColdSky) {
            return FixedDirection(*geocentric, one, target.rightAscensionHours, target.declinationDeg);
        }
        const SkyAtSite seen = SeenFrom(*geocentric, one);
        if (target.kind == TargetKind::Sun) return Pointing{seen.sun.azimuthDeg, seen.sun.elevationDeg};
        return Pointing{seen.moon.azimuthDeg, seen.moon.elevationDeg};
    });
}

}  // namespace velnori
