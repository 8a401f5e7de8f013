#pragma once

#include "SkyModel.h"

namespace velnori {

// Where a station sees the Moon against the stars: the unit vector from the prepared
// station to the Moon's geometric place at the moment, in the celestial axes (the GCRS,
// whose axes are the ICRS's, the J2000 equator and equinox to 0.02"), for the sky behind
// the Moon. Light time and aberration are left out: together under 0.001 degree, far
// below what a map of the sky resolves.
Vector3 MoonDirectionFrom(const GeocentricSky& sky, const PreparedSite& site);

// The Sun against the stars likewise, from the Earth's centre: its parallax, 9 arcseconds,
// is far below what the sky behind it or a clearance from it needs.
Vector3 SunDirectionFrom(const GeocentricSky& sky);

}  // namespace velnori
