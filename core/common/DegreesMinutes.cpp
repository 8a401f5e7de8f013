/*
 * Splits a number at its point with trunc, so the fraction keeps the sign and scales as minutes.
 */
#include "DegreesMinutes.h"

#include <cmath>

#include "NumberText.h"

namespace velnori {

double DegreesFromDegreesMinutes(double x) {
    const double w = std::trunc(x);
    return w + (x - w) * 100.0 / 60.0;
}

double DegreesOfListText(std::string_view text) { return DegreesFromDegreesMinutes(NumberValue(text)); }

}  // namespace velnori
