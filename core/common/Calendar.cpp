#include "Calendar.h"

#include <array>
#include <cmath>

namespace velnori {
namespace {

// Day 0 of a moment, 1899-12-30, counted from 1970-01-01.
constexpr std::int64_t EpochFrom1970 = -25569;
constexpr double MomentBound = 365.25 * 1.0e6;  // days, about a million years

constexpr std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return (a >= 0 ? a : a - (b - 1)) / b; }

// Days since 1970-01-01 of a proleptic Gregorian date (the era-based count of 400-year
// cycles of 146097 days, with March as the first month so the leap day ends the year).
std::int64_t DaysFrom1970(std::int64_t y, int m, int d) {
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = FloorDiv(y, 400);
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (m + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFrom1970(std::int64_t z, CalendarFields& f) {
    z += 719468;
    const std::int64_t era = FloorDiv(z, 146097);
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    f.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    f.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    f.year = yoe + era * 400 + (f.month <= 2 ? 1 : 0);
}

}  // namespace

CalendarFields FieldsOf(Moment moment) {
    if (!std::isfinite(moment)) moment = 0.0;
    if (moment > MomentBound) moment = MomentBound;
    if (moment < -MomentBound) moment = -MomentBound;

    // Whole day and fraction apart, so the second is rounded from the fraction alone.
    // (A cast and a correction rather than floor: this runs for every row text.)
    auto days = static_cast<std::int64_t>(moment);
    if (static_cast<double>(days) > moment) --days;
    const double fraction = moment - static_cast<double>(days);
    auto seconds = static_cast<std::int64_t>(fraction * SecondsPerDay + 0.5);
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }

    CalendarFields f;
    const std::int64_t from1970 = days + EpochFrom1970;
    CivilFrom1970(from1970, f);
    // 1970-01-01 was a Thursday.
    f.weekday = static_cast<int>(((from1970 + 4) % 7 + 7) % 7);
    const auto daySeconds = static_cast<std::uint32_t>(seconds);
    f.hour = static_cast<int>(daySeconds / 3600);
    f.minute = static_cast<int>(daySeconds / 60 % 60);
    f.second = static_cast<int>(daySeconds % 60);
    return f;
}

std::int64_t DayNumber(std::int64_t year, int month, int day) { return DaysFrom1970(year, month, day) - EpochFrom1970; }

bool IsCalendarDate(std::int64_t year, int month, int day) {
    if (month < 1 || month > 12 || day < 1) return false;
    static constexpr std::array<int, 12> length{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = length[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

std::optional<Moment> MomentOfDate(std::int64_t year, int month, int day) {
    if (!IsCalendarDate(year, month, day)) return std::nullopt;
    return static_cast<Moment>(DayNumber(year, month, day));
}

std::string_view WeekdayName(int weekday) {
    static constexpr std::array<std::string_view, 7> names{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return names[static_cast<std::size_t>(((weekday % 7) + 7) % 7)];
}

}  // namespace velnori
