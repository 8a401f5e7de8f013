#pragma once

namespace velnori {

// The time from sending to hearing one's own echo, seconds: 2 R / c for the Moon's
// topocentric range R in km. Takes R of 0 or more; a negative or non-finite range gives NaN.
double EchoDelaySeconds(double rangeKm);

// The time from sending to hearing one's own echo along the light's two paths, seconds,
// from the Moon's range R (km) and range rate (m/s, positive while it recedes) at the
// moment of hearing: the echo heard at t bounced off the Moon at t - tau2 and left at
// t - tau2 - tau1, which to first order in the rate over c is 2 R / c (1 - rate / c)
// (within a nanosecond). A negative or non-finite range, or a rate that is not finite,
// gives NaN.
double EchoDelaySeconds(double rangeKm, double rangeRateMps);

}  // namespace velnori
