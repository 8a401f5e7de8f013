/*
 * Finds the row for the present time by comparing texts, not moments. NowRowText writes the time
 * in the rows' own fixed-width layout, month and day first, so within one year character order
 * follows time order.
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

std::optional<int> CurrentRow(const PassTable& table, std::string_view nowText) {
    for (int n = static_cast<int>(table.rows.size()) - 1; n >= 0; --n) {
        // The start is capped at the row's length because substr throws beyond it.
        const std::string_view row = table.rows[static_cast<std::size_t>(n)].text;
        // A shorter row compares by what it has, as text does.
        if (row.substr(std::min<std::size_t>(1, row.size()), 14) <= nowText) return n;
    }
    return std::nullopt;
}

}  // namespace velnori
