#pragma once

#include <optional>
#include <string_view>

#include "Moment.h"

namespace velnori {

// A start date as typed in the date box: "yyyy/mm/dd" or "yyyy-mm-dd", the year of four
// digits (0001 to 9999), month and day of one or two digits, blanks around the whole
// allowed. Gives the moment of 00:00 on that date, or nothing when the text is not a
// date of the calendar (2023/02/29, 2024/13/01, 2024/6/2x).
std::optional<Moment> ReadDateText(std::string_view text);

// A time of day as typed in the time box: "hh:nn" or "hh:nn:ss", the hour of one or two
// digits (0 to 23), minutes and seconds of two (00 to 59), blanks around the whole
// allowed. Gives the fraction of the day, or nothing when the text is no such time.
std::optional<double> ReadTimeText(std::string_view text);

}  // namespace velnori
