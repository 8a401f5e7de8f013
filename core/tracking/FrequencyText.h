#pragma once

#include <cstdint>
#include <string>

namespace velnori {

inline constexpr double HertzPerMegahertz = 1e6;

// A frequency in hertz as megahertz with all six decimals, so every hertz shows:
// 10368093083 as "10368.093083", 999999 as "0.999999", -1 as "-0.000001".
std::string MegahertzText(std::int64_t hz);

// A frequency in megahertz, as a box or an option gives it, to the nearest hertz (a half
// away from zero); takes |mhz| up to 10^12, and gives 0 for NaN.
std::int64_t HertzOfMegahertz(double mhz);

// A frequency in hertz as megahertz, for a box that shows them.
double MegahertzOfHertz(std::int64_t hz);

}  // namespace velnori
