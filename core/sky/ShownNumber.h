#pragma once

#include <cmath>
#include <string>

#include "NumberPattern.h"

namespace velnori {

// How the model's messages show a value they refuse: "holds 95.5" with the shortest
// decimal text that reads back as the value, or "is not a number", "is infinite".
inline std::string ShownNumber(double value) {
    if (std::isnan(value)) return "is not a number";
    if (std::isinf(value)) return value > 0 ? "is infinite" : "is minus infinite";
    return "holds " + ShortestText(value);
}

}  // namespace velnori
