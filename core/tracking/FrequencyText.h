#pragma once

#include <cstdint>
#include <string>

namespace velnori {

// A frequency in hertz as megahertz with all six decimals, so every hertz shows:
// 10368093083 as "10368.093083", 999999 as "0.999999", -1 as "-0.000001".
std::string MegahertzText(std::int64_t hz);

}  // namespace velnori
