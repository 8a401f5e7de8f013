#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Calendar.h"
#include "Moment.h"

namespace velnori {

// A date and time pattern: "yyyy" the four-digit year, "yy" its last two digits, "mm" the
// month 01 to 12, "dd" the day 01 to 31, "ddd" the English weekday abbreviation, "hh" the
// hour 00 to 23, "nn" the minute, "ss" the second; every other character stands as written.
// The patterns in use: "yyyy/mm/dd", "hh:nn", "hh:nn:ss", "hh:nn:00", "mmdd ddd hh:nn",
// " mmdd ddd hh:nn ", "mmdd hh:nn" and "yy/mm/dd ddd hh:nn:ss".
// The pattern text is taken apart once; writing a moment is then a walk over its fields.
class DatePattern {
public:
    explicit DatePattern(std::string_view pattern);

    // Characters that Write can need at most (a year far from ours needs more than four).
    std::size_t MaxLength() const { return maxLength_; }
    // Writes the fields and gives the end of what was written.
    char* Write(char* out, const CalendarFields& fields) const;
    void AppendTo(std::string& out, const CalendarFields& fields) const;
    // out becomes the fields in the pattern; its storage is reused.
    void AssignTo(std::string& out, const CalendarFields& fields) const;

private:
    enum class Field : std::uint8_t { Literal, Year, YearTwo, Month, Day, Weekday, Hour, Minute, Second };
    struct Token {
        Field field;
        char literal;
    };
    std::vector<Token> tokens_;
    std::size_t maxLength_ = 0;
};

// The moment, rounded to the nearest second, written in the pattern.
std::string FormatMoment(Moment moment, std::string_view pattern);

}  // namespace velnori
