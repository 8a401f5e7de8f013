/*
 * Converts frequencies between whole hertz and megahertz, as text or number.
 */
#include "FrequencyText.h"

#include <cmath>
#include <cstdlib>

namespace velnori {

// For -1 the whole part is 0 and loses the sign, so the minus is added separately.
std::string MegahertzText(std::int64_t hz) {
    const std::int64_t whole = hz / 1'000'000;
    std::string digits = std::to_string(std::llabs(hz % 1'000'000));
    digits.insert(0, 6 - digits.size(), '0');
    return (hz < 0 && whole == 0 ? "-" : "") + std::to_string(whole) + "." + digits;
}

// NaN is caught first because llround has no defined result for it.
std::int64_t HertzOfMegahertz(double mhz) {
    if (std::isnan(mhz)) return 0;
    return static_cast<std::int64_t>(std::llround(mhz * HertzPerMegahertz));
}

double MegahertzOfHertz(std::int64_t hz) { return static_cast<double>(hz) / HertzPerMegahertz; }

}  // namespace velnori
