#pragma once

#include <cstddef>
#include <string_view>

namespace velnori {

// The reading of a text as a number: leading blanks skipped, an optional sign, digits with
// at most one decimal point "."; the number ends at the first other character.
struct NumberReading {
    double value = 0.0;       // 0 when the text does not begin with a number
    bool isNumber = false;    // the text begins with a number (at least one digit)
    bool outOfRange = false;  // too large for a double: value is then +-infinity
    std::size_t length = 0;   // characters used, blanks included
};

NumberReading ReadNumberText(std::string_view text);

// The value of the number at the start of the text, 0 when there is none.
double NumberValue(std::string_view text);

}  // namespace velnori
