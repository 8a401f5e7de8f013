/*
 * Guards the header's unchecked DopplerShift: each function tests its inputs first and answers NaN
 * outside its domain, so a refused value shows in the result instead of as an error.
 */
#include "Doppler.h"

#include <cmath>
#include <limits>

namespace velnori {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsFrequency(double frequencyHz) { return frequencyHz > 0.0 && frequencyHz <= MaxFrequencyHz; }

bool IsRangeRate(double rangeRateMetresPerSecond) {
    return std::fabs(rangeRateMetresPerSecond) < SpeedOfLightMetresPerSecond;
}

}  // namespace

double EchoDopplerHz(double frequencyHz, double rangeRateMetresPerSecond) {
    if (!IsFrequency(frequencyHz) || !IsRangeRate(rangeRateMetresPerSecond)) return NaN;
    return DopplerShift(frequencyHz, EchoPathRate(rangeRateMetresPerSecond));
}

double PathDopplerHz(double frequencyHz, double pathRateMetresPerSecond) {
    // A path has two legs, each below light speed, hence the doubled bound; the negated comparison
    // also catches NaN.
    if (!IsFrequency(frequencyHz) || !(std::fabs(pathRateMetresPerSecond) < 2.0 * SpeedOfLightMetresPerSecond)) {
        return NaN;
    }
    return DopplerShift(frequencyHz, pathRateMetresPerSecond);
}

double LibrationSpreadHz(double frequencyHz, double spinAcrossRadPerSecond) {
    if (!IsFrequency(frequencyHz) || !(spinAcrossRadPerSecond >= 0.0) || !std::isfinite(spinAcrossRadPerSecond)) {
        return NaN;
    }
    // At 144 MHz and 1e-6 rad/s this gives about 1.67 Hz.
    return 2.0 * MoonRadiusKm * MetresPerKm * frequencyHz * spinAcrossRadPerSecond / SpeedOfLightMetresPerSecond;
}

}  // namespace velnori
