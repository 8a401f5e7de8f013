#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Calendar.h"
#include "Moment.h"
#include "PassTable.h"

namespace velnori {

// The local moment as the clock highlight compares it with the rows: "mmdd ddd hh:nn".
std::string NowRowText(Moment localNow);
std::string NowRowText(const CalendarFields& localNow);

// The row to highlight: the last row, scanning from the end, whose characters 2 to 15
// (its local "mmdd ddd hh:nn") are not later than nowText, compared character by
// character. Nothing when no row qualifies, and the selection is then left as it is.
std::optional<int> CurrentRow(const PassTable& table, std::string_view nowText);

}  // namespace velnori
