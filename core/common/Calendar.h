#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "Moment.h"

namespace velnori {

// The calendar fields of a moment, taken after rounding it to the nearest second.
struct CalendarFields {
    std::int64_t year = 1899;  // proleptic Gregorian, astronomical numbering
    int month = 12;            // 1 to 12
    int day = 30;              // 1 to 31
    int weekday = 6;           // 0 = Sunday to 6 = Saturday
    int hour = 0;              // 0 to 23
    int minute = 0;            // 0 to 59
    int second = 0;            // 0 to 59
};

// Rounds the moment to the nearest second (an exact half second goes up) and splits it
// into calendar fields. Non-finite moments read as day 0; moments beyond a million years
// either side are held at that bound, so the arithmetic stays within 64-bit integers.
CalendarFields FieldsOf(Moment moment);

// Whole days from 1899-12-30 to the given proleptic Gregorian date; no check of the fields.
std::int64_t DayNumber(std::int64_t year, int month, int day);

// True when the date exists in the proleptic Gregorian calendar.
bool IsCalendarDate(std::int64_t year, int month, int day);

// The moment of 00:00 on the given date, or nothing when the date does not exist.
std::optional<Moment> MomentOfDate(std::int64_t year, int month, int day);

// The three-letter English abbreviation of a weekday, 0 = "Sun" to 6 = "Sat".
std::string_view WeekdayName(int weekday);

}  // namespace velnori
