#pragma once

#include <vector>

#include "Outlook.h"

namespace velnori {

// The score that ranks the windows of an outlook, 0 to 100, by their degradation first:
//   signal = 10^(-degradationDb / 10), at most 1: the share of the best signal-to-noise
//            the Moon offers that the window's mean degradation leaves (0 dB: 1, 3 dB:
//            half, 10 dB: a tenth); a window without a degradation gives its path loss
//            above perigee here;
//   length = min(minutes, 360) / 360: six hours and more count fully;
//   sun    = min(sunSeparationDeg, 20) / 20: the Sun 20 degrees or more from the Moon
//            costs nothing, at 10 degrees it halves the score, on the Moon it is 0.
//   score  = 100 * signal * (1 + length) / 2 * sun.
// So a long window near perigee with a cold sky far from the Sun scores 100; the same
// window 3 dB worse scores 50, and so does one of the best but only a few minutes long.
// A value that is not a number gives 0, so such a window never ranks high; negative
// minutes count as 0.
double WindowScore(double minutes, double degradationDb, double sunSeparationDeg);

// The best windows of an outlook, one flag for each window in its order. Each local day
// (the date of a window's start in local time) is represented by its highest-scoring
// window; the days are ranked by that score, and the top fifth of them, rounded up (so at
// least one), have it marked; a day whose score ties with the last marked one is marked too. An
// empty list gives an empty list.
std::vector<bool> BestWindows(const std::vector<MutualWindow>& windows);

}  // namespace velnori
