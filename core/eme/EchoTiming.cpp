/*
 * Turns range rates into Doppler shifts and a range into an echo delay, each function checking its
 * own arguments and returning NaN when one is refused. No state is kept, so calls may come in any
 * order.
 */
#include "EchoTiming.h"

#include <cmath>
#include <limits>

#include "EmeConstants.h"

namespace velnori {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsFrequency(double frequencyHz) { return frequencyHz > 0.0 && frequencyHz <= MaxFrequencyHz; }

// NaN and both infinities fail this comparison, so no separate finiteness test is needed.
bool IsRangeRate(double rangeRateMetresPerSecond) {
    return std::fabs(rangeRateMetresPerSecond) < SpeedOfLightMetresPerSecond;
}

}  // namespace

double EchoDopplerHz(double frequencyHz, double rangeRateMetresPerSecond) {
    if (!IsFrequency(frequencyHz) || !IsRangeRate(rangeRateMetresPerSecond)) return NaN;
    // Taken from 0 rather than negated, so a range rate of 0 gives +0, not -0.
    return (0.0 - 2.0 * frequencyHz * rangeRateMetresPerSecond) / SpeedOfLightMetresPerSecond;
}

double DxDopplerHz(double frequencyHz, double rangeRate1MetresPerSecond, double rangeRate2MetresPerSecond) {
    if (!IsFrequency(frequencyHz) || !IsRangeRate(rangeRate1MetresPerSecond) ||
        !IsRangeRate(rangeRate2MetresPerSecond)) {
        return NaN;
    }
    // The rates add with their signs: 300 and -100 m/s at 144 MHz leave 200 m/s, about -96 Hz.
    return (0.0 - frequencyHz * (rangeRate1MetresPerSecond + rangeRate2MetresPerSecond)) / SpeedOfLightMetresPerSecond;
}

double EchoDelaySeconds(double rangeKm) {
    if (!(rangeKm >= 0.0) || !std::isfinite(rangeKm)) return NaN;
    return 2.0 * (rangeKm / SpeedOfLightKmPerSecond);
}

}  // namespace velnori
