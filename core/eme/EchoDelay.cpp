/*
 * Computes the echo's round-trip time, the two-argument form correcting the one-argument result
 * for the Moon's motion.
 */
#include "EchoDelay.h"

#include <cmath>
#include <limits>

#include "EmeConstants.h"

namespace velnori {

double EchoDelaySeconds(double rangeKm) {
    if (!(rangeKm >= 0.0) || !std::isfinite(rangeKm)) return std::numeric_limits<double>::quiet_NaN();
    return 2.0 * (rangeKm / SpeedOfLightKmPerSecond);
}

double EchoDelaySeconds(double rangeKm, double rangeRateMps) {
    if (!std::isfinite(rangeRateMps)) return std::numeric_limits<double>::quiet_NaN();
    // A bad range arrives here as NaN and stays NaN through the product. At 384400 km and 300 m/s,
    // about 2.564 s shrinks by some 2.6 microseconds.
    return EchoDelaySeconds(rangeKm) * (1.0 - rangeRateMps / 1000.0 / SpeedOfLightKmPerSecond);
}

}  // namespace velnori
