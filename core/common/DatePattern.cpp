/*
 * Turns a date pattern into text in two stages. The constructor parses the pattern once into
 * tokens and adds up the most characters they can need; Write then fills a buffer of that size
 * from calendar fields without checking for room. AppendTo and AssignTo provide the buffer and cut
 * it to the length written, so one DatePattern can serve many moments.
 */
#include "DatePattern.h"

#include <charconv>
#include <cstring>

namespace velnori {
namespace {

// Expects a value that is not negative; digits above the tens are dropped.
char* PutTwo(char* p, std::int64_t v) {
    p[0] = static_cast<char>('0' + v / 10 % 10);
    p[1] = static_cast<char>('0' + v % 10);
    return p + 2;
}

char* PutYear(char* p, std::int64_t year) {
    if (year < 0) *p++ = '-';
    const std::int64_t a = year < 0 ? -year : year;
    char digits[24];
    const auto r = std::to_chars(digits, digits + sizeof digits, a);
    const auto n = static_cast<std::size_t>(r.ptr - digits);
    // Pads the digits to four after any sign: 33 becomes 0033 and -5 becomes -0005.
    for (std::size_t k = n; k < 4; ++k) *p++ = '0';
    std::memcpy(p, digits, n);
    return p + n;
}

// Length of the run of character c at pattern[i], up to max.
std::size_t Run(std::string_view pattern, std::size_t i, char c, std::size_t max) {
    std::size_t n = 0;
    while (n < max && i + n < pattern.size() && pattern[i + n] == c) ++n;
    return n;
}

}  // namespace

DatePattern::DatePattern(std::string_view pattern) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        Field field = Field::Literal;
        std::size_t used = 1;
        std::size_t width = 1;
        switch (c) {
            case 'y':
                used = Run(pattern, i, 'y', 4);
                if (used == 4) {
                    field = Field::Year;
                    width = 8;  // a sign and 7 digits at the calendar's bounds
                } else if (used >= 2) {
                    // Of three y only two are taken; the third is read afresh and stands as a
                    // literal y.
                    used = 2;
                    field = Field::YearTwo;
                    width = 2;
                }
                break;
            case 'd':
                // A run of four d gives the weekday and then a literal d, since at most three are
                // taken at a time.
                used = Run(pattern, i, 'd', 3);
                field = used == 3 ? Field::Weekday : used == 2 ? Field::Day : Field::Literal;
                width = used;
                break;
            case 'm':
            case 'h':
            case 'n':
            case 's':
                // The month is mm and the minute nn, so neither has to be told from its
                // neighbours. A single letter stays literal.
                used = Run(pattern, i, c, 2);
                if (used == 2) {
                    field = c == 'm' ? Field::Month : c == 'h' ? Field::Hour : c == 'n' ? Field::Minute : Field::Second;
                    width = 2;
                }
                break;
            default: break;
        }
        if (used == 1) field = Field::Literal;
        tokens_.push_back({field, c});
        // Must never be less than Write can put out for this token, as the buffer is sized from
        // this sum.
        maxLength_ += width;
        i += used;
    }
}

char* DatePattern::Write(char* p, const CalendarFields& f) const {
    for (const Token& t : tokens_) {
        switch (t.field) {
            case Field::Literal: *p++ = t.literal; break;
            case Field::Year: p = PutYear(p, f.year); break;
            // The second remainder keeps years before 0 in range: -5 gives 95.
            case Field::YearTwo: p = PutTwo(p, (f.year % 100 + 100) % 100); break;
            case Field::Month: p = PutTwo(p, f.month); break;
            case Field::Day: p = PutTwo(p, f.day); break;
            case Field::Weekday: {
                static constexpr char names[] = "SunMonTueWedThuFriSat";
                // Three letters a day: weekday 2 starts at offset 6, "Tue". A number outside 0 to
                // 6 reads as Sunday.
                const char* name = names + 3 * (f.weekday >= 0 && f.weekday < 7 ? f.weekday : 0);
                p[0] = name[0];
                p[1] = name[1];
                p[2] = name[2];
                p += 3;
                break;
            }
            case Field::Hour: p = PutTwo(p, f.hour); break;
            case Field::Minute: p = PutTwo(p, f.minute); break;
            case Field::Second: p = PutTwo(p, f.second); break;
        }
    }
    return p;
}

// Text already in the string stays in front. The room set aside for a year suits the bounded years
// that FieldsOf returns.
void DatePattern::AppendTo(std::string& out, const CalendarFields& fields) const {
    const std::size_t old = out.size();
    out.resize(old + maxLength_);
    char* end = Write(out.data() + old, fields);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

// Replaces the old text but reuses the string's storage where it is large enough.
void DatePattern::AssignTo(std::string& out, const CalendarFields& fields) const {
    out.resize(maxLength_);
    char* end = Write(out.data(), fields);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

std::string FormatMoment(Moment moment, std::string_view pattern) {
    std::string out;
    DatePattern(pattern).AppendTo(out, FieldsOf(moment));
    return out;
}

}  // namespace velnori
