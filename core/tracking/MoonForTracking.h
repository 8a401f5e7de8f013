#pragma once

#include <functional>

#include "DopplerModes.h"
#include "Moment.h"

namespace velnori {

// What tracking needs of the sky at one moment: where the Moon stands at station 1 and how
// fast the paths of station 1's signals lengthen.
struct MoonForTracking {
    double azimuthDeg = 0.0;    // at station 1, from north through east
    double elevationDeg = 0.0;  // at station 1, above the horizon
    TrackedPaths paths;         // m/s, as heard or sent at the moment
};

// The sky as the session asks it: the Moon at a moment in UTC. It is called on the
// session's worker thread.
using MoonSource = std::function<MoonForTracking(Moment utc)>;

}  // namespace velnori
