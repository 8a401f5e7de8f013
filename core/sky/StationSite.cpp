/*
 * Gives the sky model a station's precise position and its height.
 */
#include "StationSite.h"

namespace velnori {

Site SiteOf(const Station& station) {
    const GeoPoint position = PrecisePosition(station);
    return {position.latitudeDeg, position.longitudeDeg, HeightM(station)};
}

}  // namespace velnori
