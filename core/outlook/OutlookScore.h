#pragma once

#include <vector>

#include "Outlook.h"

namespace velnori {

// The score that ranks the windows of an outlook, 0 to 100, from three parts of 0 to 1:
//   length = min(minutes, 360) / 360: six hours and more count fully;
//   loss   = 1 - pathLossOverPerigeeDb / 2.5, held within 0 to 1: 1 with the Moon at
//            perigee (or nearer) from both stations, 0 at 2.5 dB over it, a little beyond
//            the farthest apogee;
//   sun    = min(sunSeparationDeg, 20) / 20: the Sun 20 degrees or more from the Moon
//            costs nothing, at 10 degrees it halves the score, on the Moon it is 0.
//   score  = 100 * (length + loss) / 2 * sun.
// So a long window near perigee far from the Sun scores 100, and the Sun's noise weighs
// on both of the others. A value that is not a number gives 0, so such a window never
// ranks high; negative minutes count as 0.
double WindowScore(double minutes, double pathLossOverPerigeeDb, double sunSeparationDeg);

// The best windows of an outlook, one flag for each window in its order. Each local day
// (the date of a window's start in local time) is represented by its highest-scoring
// window; the days are ranked by that score, and the top fifth of them, rounded up (so at
// least one), have it marked; a day whose score ties with the last marked one is marked too. An
// empty list gives an empty list.
std::vector<bool> BestWindows(const std::vector<MutualWindow>& windows);

}  // namespace velnori
