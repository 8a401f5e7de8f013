/*
 * Checks the sky options and prepares the stations once, then returns a callable that works out
 * the sky for one moment and sees the Moon from those prepared stations. Bad options or a bad
 * station are refused up front with a text; once the source exists, a sky that cannot be computed
 * shows as NaN instead.
 */
#include "PreciseMoonSource.h"

#include <limits>

namespace velnori {

Expected<MoonSource, std::string> PreciseMoonSource(const Site& station1, const std::optional<Site>& station2,
                                                    const SkyOptions& options) {
    if (auto problem = CheckSkyOptions(options)) return problem->message;
    const auto site1 = PrepareSite(station1);
    if (!site1) return "station 1: " + site1.error().message;
    std::optional<PreparedSite> site2;
    if (station2) {
        const auto prepared = PrepareSite(*station2);
        if (!prepared) return "station 2: " + prepared.error().message;
        site2 = *prepared;
    }
    return MoonSource([one = *site1, two = site2, options](Moment utc) {
        const auto sky = GeocentricAt(utc, options);
        if (!sky) {
            constexpr double unknown = std::numeric_limits<double>::quiet_NaN();
            return MoonForTracking{unknown, unknown, unknown, unknown};
        }
        const MoonAtSite moon1 = SeenFrom(*sky, one).moon;
        // Without a station 2 its range rate is taken to be station 1's own.
        const double rangeRate2 = two ? SeenFrom(*sky, *two).moon.rangeRateMps : moon1.rangeRateMps;
        return MoonForTracking{moon1.azimuthDeg, moon1.elevationDeg, moon1.rangeRateMps, rangeRate2};
    });
}

}  // namespace velnori
