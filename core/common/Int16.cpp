#include "Int16.h"

#include <cmath>

namespace velnori {
namespace {

// Half to even, whatever the floating-point rounding mode happens to be.
double RoundHalfEven(double v) {
    const double r = std::round(v);  // halves away from zero
    if (std::fabs(v - std::trunc(v)) == 0.5) return 2.0 * std::round(v / 2.0);
    return r;
}

}  // namespace

std::optional<std::int16_t> ToInt16(double value) {
    if (std::isnan(value)) return std::nullopt;
    const double r = RoundHalfEven(value);
    if (r < -32768.0 || r > 32767.0) return std::nullopt;
    return static_cast<std::int16_t>(r);
}

std::int16_t ClampToInt16(double value) {
    if (std::isnan(value)) return 0;
    const double r = RoundHalfEven(value);
    if (r < -32768.0) return -32768;
    if (r > 32767.0) return 32767;
    return static_cast<std::int16_t>(r);
}

}  // namespace velnori
