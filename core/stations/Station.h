#pragma once

#include <map>
#include <optional>
#include <string>

#include "Locator.h"

namespace velnori {

// What the station list cannot hold, kept in velnori.ini under the station's name.
struct StationExtras {
    std::string locator;               // the grid locator the user gave, empty for none
    double minimumElevationDeg = 0.0;  // degrees, -5 to 90: the Moon must stand at least this high
    std::string zone;                  // the station's time zone (an IANA name), empty for none
    // A position finer than the list's minute, decimal degrees north and east positive, and
    // the height above the WGS84 ellipsoid (m); none when velnori.ini keeps none.
    std::optional<GeoPoint> exactPosition = std::nullopt;
    std::optional<double> heightM = std::nullopt;
    // The receiver's noise temperature (K), which the sky behind the Moon adds to.
    double receiverTemperatureK = 50.0;  // DefaultReceiverTemperatureK
    // The antenna's beamwidth, the full width at half power (degrees): the sky temperature
    // is the sky smoothed over a Gaussian beam that wide, and the Sun counts as near within
    // three beamwidths. 0: not set, the sky at the Moon's place and the Sun near within 5.
    double beamwidthDeg = 0.0;
};

// The heights a station may keep, m above the WGS84 ellipsoid: from below the Dead Sea's
// shore to above the highest summit.
inline constexpr double LowestStationHeightM = -1000.0;
inline constexpr double HighestStationHeightM = 10000.0;

inline constexpr double LeastMinimumElevationDeg = -5.0;
inline constexpr double MostMinimumElevationDeg = 90.0;
inline constexpr double DefaultReceiverTemperatureK = 50.0;
inline constexpr double LeastReceiverTemperatureK = 1.0;
inline constexpr double MostReceiverTemperatureK = 100000.0;
inline constexpr double MostBeamwidthDeg = 90.0;

// The extras by station name, as velnori.ini keeps them.
using StationExtrasByName = std::map<std::string, StationExtras>;

// One station as every part of the program takes it: from the station list, or a place
// the tools were given (a geo URI, a grid locator).
struct Station {
    std::string name;  // as the list writes it (UTF-8), or the place as the tools name it
    // Decimal degrees, north and east positive: the list's degrees and minutes as the table
    // computes them (DegreesOfListText), or the place given. Not finite for a list text too
    // large for a number.
    GeoPoint position;
    StationExtras extras;
    int listIndex = -1;  // the station's index in the list, -1 for a place given
};

// Where a station may truly stand, as far as the program knows it, decimal degrees: the
// bounds of its square, north and east positive (west may lie above east across 180).
struct PositionBounds {
    double southDeg = 0.0;
    double northDeg = 0.0;
    double westDeg = 0.0;
    double eastDeg = 0.0;
};

// The square a station is known by, for the uncertainty of its figures: none for a station
// whose position is exact (velnori.ini's latitude_deg and longitude_deg, or a place the
// tools were given by its position); the square of its locator (4, 6 or 8 characters) for
// a station known only by a locator; and for a station known only by myqth.txt's list its
// position to the minute: half a minute of arc either way on both axes. Latitudes are held
// within -90 to 90.
std::optional<PositionBounds> PositionBoundsOf(const Station& station);

// The place the precise models compute for: the exact position when one is kept, else
// `position`; the height when one is kept, else 0 m.
GeoPoint PrecisePosition(const Station& station);
double HeightM(const Station& station);

}  // namespace velnori
