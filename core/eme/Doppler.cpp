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

double DxDopplerHz(double frequencyHz, double rangeRate1MetresPerSecond, double rangeRate2MetresPerSecond) {
    if (!IsFrequency(frequencyHz) || !IsRangeRate(rangeRate1MetresPerSecond) ||
        !IsRangeRate(rangeRate2MetresPerSecond)) {
        return NaN;
    }
    return DopplerShift(frequencyHz, DxPathRate(rangeRate1MetresPerSecond, rangeRate2MetresPerSecond));
}

}  // namespace velnori
