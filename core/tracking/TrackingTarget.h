#pragma once

#include <memory>
#include <optional>
#include <string>

#include "ColdSky.h"
#include "Expected.h"
#include "Sky.h"
#include "TrackingDecisions.h"
#include "TrackingSettings.h"

namespace velnori {

// Where a fixed direction of the celestial frame (a unit vector in the ICRS axes) stands in
// the station's horizon at the sky's moment: turned by the moment's celestial-to-terrestrial
// rotation, without aberration (20 arcseconds at most) or refraction.
Pointing HorizonPlaceOf(const GeocentricSky& sky, const PreparedSite& site, const Vector3& celestial);

// The place of the target at station 1 in a sky's observer-free sky of the figures
// (GeocentricAt, then SeenFrom at the station as a WGS84 place): the Moon's or the Sun's
// apparent place, or for a fixed point of the sky (the cold sky, the coldest sky once
// chosen) the target's right ascension and declination (J2000, ICRS) in the horizon as
// HorizonPlaceOf puts it. The source keeps the sky; a moment the model refuses gives NaN.
// Refused: a station PrepareSite refuses, named as "station 1", or options of the sky
// CheckSkyOptions refuses.
Expected<TargetSource, std::string> SkyTargetSource(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingTarget& target);

// What a session follows, made as it starts.
struct PreparedTarget {
    std::optional<TargetSource> source;   // none: the Moon of the session's Moon source
    std::optional<ColdSkyChoice> chosen;  // the coldest sky's point, chosen at the start
};

// The target of the settings for a session starting at startUtc: nothing more for the
// Moon; SkyTargetSource for the Sun and the cold sky; for the coldest sky the point
// ChooseColdestSky finds at the radio's frequency at the start, followed from then on as
// a fixed point. Refused as those refuse, in a sentence.
Expected<PreparedTarget, std::string> PrepareTarget(std::shared_ptr<const Sky> sky, const Site& station1,
                                                    const TrackingSettings& settings, Moment startUtc);

}  // namespace velnori
