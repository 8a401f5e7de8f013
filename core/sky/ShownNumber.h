#pragma once

#include <charconv>
#include <cmath>
#include <string>

namespace velnori {

// How the model's messages show a value they refuse: "holds 95.5" with the shortest
// decimal text that reads back as the value, or "is not a number", "is infinite".
inline std::string ShownNumber(double value) {
    if (std::isnan(value)) return "is not a number";
    if (std::isinf(value)) return value > 0 ? "is infinite" : "is minus infinite";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return "holds " + std::string(text, end);
}

}  // namespace velnori
