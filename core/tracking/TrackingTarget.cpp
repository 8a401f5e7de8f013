/*
 * Makes the function that tells where a session's target stands at any moment. PrepareTarget
 * settles which point is meant, searching for the coldest sky once if the settings ask for it, and
 * SkyTargetSource wraps that point, or the Sun or the Moon, with the station and the sky. Each
 * call of the result computes the place afresh, by HorizonPlaceOf for a fixed point.
 */
#include "TrackingTarget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "FrequencyText.h"
#include "SkyNoiseModel.h"

namespace velnori {

namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

}  // namespace

Pointing HorizonPlaceOf(const GeocentricSky& sky, const PreparedSite& site, const Vector3& celestial) {
    Vector3 terrestrial{};
    // Each row of the rotation gives one Earth-fixed component, which is then projected on the
    // station's east, north and up axes.
    for (int i = 0; i < 3; ++i) terrestrial[i] = Dot(sky.celestialToTerrestrial[i], celestial);
    const double east = Dot(terrestrial, site.east);
    const double north = Dot(terrestrial, site.north);
    const double up = Dot(terrestrial, site.up);
    double azimuth = std::atan2(east, north) * DegreesPerRadian;
    // atan2 gives -180 to 180 degrees from north through east, so due west comes out as -90 and
    // becomes 270.
    if (azimuth < 0.0) azimuth += 360.0;
    // Rounding can carry a unit vector's component just past 1, where asin would give NaN.
    return {azimuth, std::asin(std::clamp(up, -1.0, 1.0)) * DegreesPerRadian};
}

Expected<TargetSource, std::string> SkyTargetSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingTarget& target) {
    if (auto problem = CheckSkyOptions(sky->Options())) return problem->message;
    const auto site = PrepareSite(station1);
    if (!site) return "station 1: " + site.error().message;
    // One hour of right ascension is 15 degrees, so 6 h is 90.
    const Vector3 point = DirectionOf(target.rightAscensionHours * 15.0, target.declinationDeg);
    // Everything is captured by value, so the source can outlive the arguments it was made from.
    return TargetSource([one = *site, kind = target.kind, point, sky = std::move(sky)](Moment utc) {
        const auto geocentric = sky->GeocentricAt(utc);
        if (!geocentric) {
            // NaN and not zero, since 0, 0 is a real place on the northern horizon.
            constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
            return Pointing{unknown, unknown};
        }
        if (FixedInTheSky(kind)) return HorizonPlaceOf(*geocentric, one, point);
        const SkyAtSite seen = SeenFrom(*geocentric, one);
        if (kind == TargetKind::Sun) return Pointing{seen.sun.azimuthDeg, seen.sun.elevationDeg};
        return Pointing{seen.moon.azimuthDeg, seen.moon.elevationDeg};
    });
}

Expected<PreparedTarget, std::string> PrepareTarget(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingSettings& settings, Moment startUtc) {
    PreparedTarget prepared;
    // A copy, so the chosen coordinates do not alter the caller's settings.
    TrackingTarget target = settings.target;
    if (target.kind == TargetKind::Moon) return prepared;
    if (TargetOf(target.kind).needs == TargetNeeds::SkyNoise) {
        // The search borrows the sky, so it has to come before the pointer is moved into the
        // source below.
        auto chosen =
            ChooseColdestSky(*sky, station1, settings.rotator, MegahertzOfHertz(settings.radio.frequencyHz), startUtc);
        if (!chosen) return chosen.error();
        target.rightAscensionHours = chosen->rightAscensionHours;
        target.declinationDeg = chosen->declinationDeg;
        prepared.chosen = *chosen;
    }
    auto source = SkyTargetSource(std::move(sky), station1, target);
    if (!source) return source.error();
    prepared.source = std::move(*source);
    return prepared;
}

}  // namespace velnori
