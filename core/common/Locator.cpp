/*
 * Converts between grid locators and degrees with one table of step sizes that both directions
 * share. Each counts from the corner at 180 west, 90 south and refines pair by pair, the first
 * character for longitude and the second for latitude; LocatorCentre adds the steps up, LocatorOf
 * takes them off.
 */
#include "Locator.h"

#include <cctype>
#include <cmath>

namespace velnori {
namespace {

// The size of one step of each pair of characters, degrees of longitude and latitude: a
// field is 20 by 10 degrees, a square 2 by 1, a subsquare 5 by 2.5 minutes, an extended
// square 30 by 15 seconds.
struct Level {
    double longitude;
    double latitude;
    char first;
    int count;
};
// A later row's step is the step above divided by its own count, as 20 / 10 = 2 and 2 / 24 = 5 /
// 60; changing one row means changing those below.
constexpr Level Levels[] = {
    {20.0, 10.0, 'A', 18},
    {2.0, 1.0, '0', 10},
    {5.0 / 60.0, 2.5 / 60.0, 'A', 24},
    {0.5 / 60.0, 0.25 / 60.0, '0', 10},
};

std::string Refusal(std::string_view locator) {
    return "\"" + std::string(locator) +
           "\" is not a grid locator: give 4, 6 or 8 characters, two letters A to R, two digits, then "
           "optionally two letters A to X and two digits, for example JO65MR.";
}

}  // namespace

Expected<GeoPoint, std::string> LocatorCentre(std::string_view locator) {
    const std::size_t n = locator.size();
    if (n != 4 && n != 6 && n != 8) return Refusal(locator);
    double lon = -180.0;
    double lat = -90.0;
    for (std::size_t pair = 0; pair < n / 2; ++pair) {
        const Level& level = Levels[pair];
        int steps[2];
        for (int k = 0; k < 2; ++k) {
            char c = locator[2 * pair + static_cast<std::size_t>(k)];
            if (level.first == 'A') c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            const int step = c - level.first;
            if (step < 0 || step >= level.count) return Refusal(locator);
            steps[k] = step;
        }
        lon += steps[0] * level.longitude;
        lat += steps[1] * level.latitude;
    }
    // The centre: half of the smallest step given.
    const Level& last = Levels[n / 2 - 1];
    // "JO65" has its corner at longitude -180 + 9 * 20 + 6 * 2 = 12 and latitude -90 + 14 * 10 + 5
    // = 55, so its centre is 55.5 north, 13 east.
    return GeoPoint{lat + last.latitude / 2.0, lon + last.longitude / 2.0};
}

std::string LocatorOf(GeoPoint place, int characters) {
    const int pairs = characters == 4 ? 2 : characters == 8 ? 4 : 3;
    double lon = std::fmod(place.longitudeDeg + 180.0, 360.0);
    if (lon < 0) lon += 360.0;
    double lat = place.latitudeDeg + 90.0;
    if (!(lat >= 0.0)) lat = 0.0;
    // The north pole would be step 18, one past 'R', so it is put just inside the top row.
    if (lat >= 180.0) lat = std::nextafter(180.0, 0.0);
    std::string text;
    for (int pair = 0; pair < pairs; ++pair) {
        const Level& level = Levels[pair];
        // The cap keeps a remainder that rounding has left too large from giving a character past
        // the row's last.
        const int x = std::min(level.count - 1, static_cast<int>(lon / level.longitude));
        const int y = std::min(level.count - 1, static_cast<int>(lat / level.latitude));
        lon -= x * level.longitude;
        lat -= y * level.latitude;
        const char base = pair == 2 ? 'a' : level.first;
        text += static_cast<char>(base + x);
        text += static_cast<char>(base + y);
    }
    return text;
}

}  // namespace velnori
