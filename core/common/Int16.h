#pragma once

#include <cstdint>
#include <optional>

namespace velnori {

// Rounds to the nearest whole number, an exact half to the even neighbour (2.5 gives 2,
// 3.5 gives 4, -2.5 gives -2), and gives the result when it lies within -32768 to 32767;
// nothing when it lies outside or the value is not a number. Nothing is ever wrapped.
std::optional<std::int16_t> ToInt16(double value);

// The same rounding, with a value outside the range held at the nearer bound (and a value
// that is not a number taken as 0). For window positions, which must fit their slot.
std::int16_t ClampToInt16(double value);

}  // namespace velnori
