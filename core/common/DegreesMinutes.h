#pragma once

#include <string_view>

namespace velnori {

// Degrees and minutes written as one number (35.40 is 35 degrees 40 minutes) as decimal
// degrees: the whole part, truncated toward zero, plus the fraction times 100 / 60. So
// 35.30 gives 35.5, -139.45 gives -139.75 and -0.30 gives -0.5; minutes of 60 or more are
// taken as they are (35.75 gives 36.25). Not finite gives a value that is not finite.
double DegreesFromDegreesMinutes(double x);

// A latitude or longitude text of the station list as the table computes it: the number
// the text begins with (blanks skipped; 0 when it begins with none, so "" and "north" give
// 0 and "35.40abc" gives 35.40), from degrees and minutes. A number too large for a double
// gives a value that is not finite.
double DegreesOfListText(std::string_view text);

}  // namespace velnori
