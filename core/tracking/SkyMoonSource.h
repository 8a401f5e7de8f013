#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Expected.h"
#include "MoonForTracking.h"
#include "Sky.h"

namespace velnori {

// The Moon for tracking in a sky's observer-free sky of the figures (the precise model's in
// every model today), for station 1 and the station at the other end of the path. Takes
// the stations as WGS84 places (PrepareSite's ranges). Gives a source, which keeps the sky
// while it lives, whose every call evaluates the observer-free sky once
// (sky->GeocentricAt, about 7 us with DE405) and sees it from both stations: the azimuth and
// elevation at station 1 (SeenFrom) and station 1's paths as heard or sent at the moment
// (HeardPaths.h: the own echo and station 2's signal heard now, the legs up and down).
// Without station 2 its signal is heard as the own echo, as if the other station stood
// beside station 1 (the Dx mode needs a real one). A moment the model refuses (outside
// the years 1000 to 2999, not finite) gives every value as NaN, which tracking reports and
// sends nothing for. Refused: a station PrepareSite refuses, named as "station 1" or
// "station 2", or options of the sky CheckSkyOptions refuses.
Expected<MoonSource, std::string> SkyMoonSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                const std::optional<Site>& station2);

}  // namespace velnori
