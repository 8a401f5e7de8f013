/*
 * Works out where a station stands and how far that is uncertain. PositionBoundsOf tries the
 * sources from finest to coarsest, and LocatorHalfSides and Around turn a square's size and centre
 * into bounds.
 */
#include "Station.h"

#include <algorithm>

namespace velnori {

namespace {

// Half the sides of a locator's square, degrees of latitude and of longitude.
struct HalfSides {
    double latitude;
    double longitude;
};

std::optional<HalfSides> LocatorHalfSides(std::size_t characters) {
    switch (characters) {
        case 4: return HalfSides{0.5, 1.0};
        case 6: return HalfSides{1.25 / 60.0, 2.5 / 60.0};
        case 8: return HalfSides{7.5 / 3600.0, 15.0 / 3600.0};
        default: return std::nullopt;
    }
}

// Near a pole the square is cut off: a centre at 89.995 with half a minute either way would reach
// 90.003 and is held at 90.
PositionBounds Around(GeoPoint centre, HalfSides half) {
    return {std::max(-90.0, centre.latitudeDeg - half.latitude), std::min(90.0, centre.latitudeDeg + half.latitude),
            centre.longitudeDeg - half.longitude, centre.longitudeDeg + half.longitude};
}

}  // namespace

std::optional<PositionBounds> PositionBoundsOf(const Station& station) {
    // Comes first, so an exact position gives no bounds even when a locator is kept too.
    if (station.extras.exactPosition) return std::nullopt;
    if (!station.extras.locator.empty()) {
        const auto centre = LocatorCentre(station.extras.locator);
        const auto half = LocatorHalfSides(station.extras.locator.size());
        if (centre && half) return Around(*centre, *half);
    }
    // Also reached when the locator has no centre or another length; a place outside the list then
    // has no bounds.
    if (station.listIndex < 0) return std::nullopt;
    constexpr double HalfMinute = 0.5 / 60.0;
    return Around(station.position, {HalfMinute, HalfMinute});
}

GeoPoint PrecisePosition(const Station& station) { return station.extras.exactPosition.value_or(station.position); }

double HeightM(const Station& station) { return station.extras.heightM.value_or(0.0); }

}  // namespace velnori
