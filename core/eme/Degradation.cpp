/*
 * Compares two noise temperatures in decibels, after checks that answer unusable ones with NaN.
 */
#include "Degradation.h"

#include <cmath>
#include <limits>

namespace velnori {

double NoiseRiseDb(double skyK, double coldestK, double receiverK) {
    auto temperature = [](double k) { return k >= 0.0 && std::isfinite(k); };
    if (!temperature(skyK) || !temperature(coldestK) || !temperature(receiverK) || !(coldestK + receiverK > 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // A 120 K sky, 20 K coldest and 80 K receiver give 200 / 100, about 3.01 dB.
    return 10.0 * std::log10((skyK + receiverK) / (coldestK + receiverK));
}

}  // namespace velnori
