#pragma once

#include <string>
#include <string_view>

#include "Expected.h"

namespace velnori {

// A place on the Earth in decimal degrees, north and east positive.
struct GeoPoint {
    double latitudeDeg = 0.0;
    double longitudeDeg = 0.0;
};

// The centre of a Maidenhead grid square given by its locator of 4, 6 or 8 characters
// ("JO65", "JO65mr", "JO65MR42"), letters in either case: field (A to R), square (0 to 9),
// subsquare (A to X), extended square (0 to 9). Anything else is refused with a sentence
// saying which form is expected.
Expected<GeoPoint, std::string> LocatorCentre(std::string_view locator);

// The locator of the square of `characters` (4, 6 or 8) that holds the place, as radio
// amateurs write it: field letters capital, subsquare letters small ("JO65mr42"). Latitude
// is held within [-90, 90) and longitude taken into [-180, 180).
std::string LocatorOf(GeoPoint place, int characters = 6);

}  // namespace velnori
