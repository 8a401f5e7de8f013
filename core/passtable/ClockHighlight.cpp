/*
 * Turns moments into whole local minutes and finds the table row that the present minute falls on.
 * The Moment overloads go through FieldsOf to the calendar versions.
 */
#include "ClockHighlight.h"

#include "DatePattern.h"

namespace velnori {

std::string NowRowText(Moment localNow) { return NowRowText(FieldsOf(localNow)); }

std::string NowRowText(const CalendarFields& localNow) {
    static const DatePattern pattern("mmdd ddd hh:nn");
    std::string text;
    pattern.AssignTo(text, localNow);
    return text;
}

std::int64_t MinuteOf(Moment moment) { return MinuteOf(FieldsOf(moment)); }

std::int64_t MinuteOf(const CalendarFields& f) {
    // One day is 1440 minutes, so 08:10 adds 490 to its day's count.
    return DayNumber(f.year, f.month, f.day) * 1440 + f.hour * 60 + f.minute;
}

std::vector<std::int64_t> RowMinutes(const PassTable& table) {
    std::vector<std::int64_t> minutes;
    minutes.reserve(table.rows.size());
    for (const PassRow& row : table.rows) minutes.push_back(MinuteOf(row.local));
    return minutes;
}

// With rows at minutes 480, 490 and 500, a present minute of 495 gives row 1.
std::optional<int> CurrentRow(const std::vector<std::int64_t>& rowMinutes, std::int64_t nowMinute) {
    for (int n = static_cast<int>(rowMinutes.size()) - 1; n >= 0; --n) {
        if (rowMinutes[static_cast<std::size_t>(n)] <= nowMinute) return n;
    }
    return std::nullopt;
}

}  // namespace velnori
