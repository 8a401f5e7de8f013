#pragma once

#include <functional>

#include "Moment.h"

namespace velnori {

// What tracking needs of the sky at one moment: where the Moon stands at station 1 and how
// fast its distance from each station changes.
struct MoonForTracking {
    double azimuthDeg = 0.0;    // at station 1, from north through east
    double elevationDeg = 0.0;  // at station 1, above the horizon
    double rangeRate1 = 0.0;    // m/s, the Moon from station 1, positive while receding
    double rangeRate2 = 0.0;    // m/s, the Moon from station 2, positive while receding
};

// The sky as the session asks it: the Moon at a moment in UTC. It is called on the
// session's worker thread.
using MoonSource = std::function<MoonForTracking(Moment utc)>;

}  // namespace velnori
