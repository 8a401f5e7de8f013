#include "EchoDelay.h"

#include <cmath>
#include <limits>

#include "EmeConstants.h"

namespace velnori {

double EchoDelaySeconds(double rangeKm) {
    if (!(rangeKm >= 0.0) || !std::isfinite(rangeKm)) return std::numeric_limits<double>::quiet_NaN();
    return 2.0 * (rangeKm / SpeedOfLightKmPerSecond);
}

}  // namespace velnori
