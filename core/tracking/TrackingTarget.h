#pragma once

#include <memory>
#include <string>

#include "Expected.h"
#include "Sky.h"
#include "TrackingDecisions.h"
#include "TrackingSettings.h"

namespace velnori {

// The place of the target at station 1 in a sky's observer-free sky of the figures
// (GeocentricAt, then SeenFrom at the station as a WGS84 place): the Moon's or the Sun's
// apparent place, or for the cold sky the point's J2000 (ICRS) direction turned by the
// moment's celestial-to-terrestrial rotation into the station's horizon (no aberration,
// 20 arcseconds at most, and no refraction). The source keeps the sky; a moment the model
// refuses gives NaN. Refused: a station PrepareSite refuses, named as "station 1", or
// options of the sky CheckSkyOptions refuses.
Expected<TargetSource, std::string> SkyTargetSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingTarget& target);

}  // namespace velnori
