#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Moment.h"
#include "PassTable.h"

namespace velnori {

// The local moment as the chart compares minutes: "mmdd ddd hh:nn".
std::string NowRowText(Moment localNow);
std::string NowRowText(const CalendarFields& localNow);

// A moment's minute as a count of minutes since 1899-12-30 00:00, taken after rounding it
// to the nearest second, as its texts show it (so 08:10:59.6 is 08:11).
std::int64_t MinuteOf(Moment moment);
std::int64_t MinuteOf(const CalendarFields& fields);

// The local minute of each row of the table, year included, as its local text shows it.
std::vector<std::int64_t> RowMinutes(const PassTable& table);

// The row to highlight for the present local minute: scanning from the last row, the first
// whose minute is not later than the present one. Nothing when no row qualifies (the
// present lies before every row); after the end of the table, its last row.
std::optional<int> CurrentRow(const std::vector<std::int64_t>& rowMinutes, std::int64_t nowMinute);

}  // namespace velnori
