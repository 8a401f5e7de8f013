/*
 * Prepares the stations once and returns a closure that evaluates the sky for a moment, looks at
 * the Moon from station 1 and works out the path rates for the Doppler tuning. Problems with the
 * setup come back as text before a source exists, while a moment without a sky comes back as NaN.
 */
#include "SkyMoonSource.h"

#include <limits>
#include <utility>

#include "HeardPaths.h"
#include "MoonRotation.h"

namespace velnori {

Expected<MoonSource, std::string> SkyMoonSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                const std::optional<Site>& station2) {
    // The sky is dereferenced before anything else, so the caller must not pass a null pointer.
    if (auto problem = CheckSkyOptions(sky->Options())) return problem->message;
    const auto site1 = PrepareSite(station1);
    if (!site1) return "station 1: " + site1.error().message;
    std::optional<PreparedSite> site2;
    if (station2) {
        const auto prepared = PrepareSite(*station2);
        if (!prepared) return "station 2: " + prepared.error().message;
        site2 = *prepared;
    }
    return MoonSource([one = *site1, two = site2, sky = std::move(sky)](Moment utc) {
        const auto geocentric = sky->GeocentricAt(utc);
        if (!geocentric) {
            constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
            return MoonForTracking{unknown, unknown, {unknown, unknown, unknown, unknown}};
        }
        const MoonAtSite moon1 = SeenFrom(*geocentric, one).moon;
        const Vector3 spin = MoonSpinAt(*geocentric);
        const double echo = PathHeard(*geocentric, spin, one, one).pathRateMps;
        // The values are placed by position: own echo, station 2's signal, leg up, leg down.
        // Swapping two would still compile.
        const TrackedPaths paths{echo, two ? PathHeard(*geocentric, spin, one, *two).pathRateMps : echo,
                                 LegRateMps(*geocentric, one, Leg::Up), LegRateMps(*geocentric, one, Leg::Down)};
        return MoonForTracking{moon1.azimuthDeg, moon1.elevationDeg, paths};
    });
}

}  // namespace velnori
