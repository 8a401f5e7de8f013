#pragma once

#include "SkyModel.h"
#include "Station.h"

namespace velnori {

// Where the precise model sees the Moon from at a station: its precise position
// (PrecisePosition: velnori.ini's exact one, else the list's) and its height (0 m when none
// is kept).
Site SiteOf(const Station& station);

}  // namespace velnori
