#pragma once

namespace velnori {

// The time from sending to hearing one's own echo, seconds: 2 R / c for the Moon's
// topocentric range R in km. Takes R of 0 or more; a negative or non-finite range gives NaN.
double EchoDelaySeconds(double rangeKm);

}  // namespace velnori
