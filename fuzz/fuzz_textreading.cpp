// Reading texts as numbers, dates and times, the 16-bit conversion, and writing numbers and
// moments in their patterns.
//
// The input is cut into lines at LF; every line is read as a number, a date and a time and
// also taken as a date pattern. A line of at least eight bytes gives a double from its
// first eight as well, so every value a double can hold is tried, not only the ones a
// text gives. What must hold:
// - a number reads as the plain decimal at the start of the text, exactly as the C
//   library's strtod reads those characters, and within the text;
// - ToInt16 gives a value exactly for -32768.5 <= v < 32767.5, and then one within 0.5 of
//   v, an exact half going to the even neighbour;
// - FormatFixed is the decimal value rounded half away from zero to 0, 1 or 2 decimals,
//   digit for digit against the exact expansion, never "nan" or "inf" for a finite
//   value, and reads back within half a unit of its last digit;
// - a date that reads is a whole day from 0001/01/01 to 9999/12/31 and, written as
//   "yyyy/mm/dd", reads again as the same moment; a time that reads lies in [0, 1) and,
//   written as "hh:nn:ss", reads again as the same time, alone or after a date;
// - a moment's calendar fields lie in their ranges and give the moment back to the
//   second; a date pattern never writes more than its MaxLength.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Calendar.h"
#include "DatePattern.h"
#include "DateText.h"
#include "FuzzCheck.h"
#include "Int16.h"
#include "NumberPattern.h"
#include "NumberText.h"

using namespace velnori;

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string_view Trimmed(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

void CheckNumberReading(std::string_view text) {
    const NumberReading r = ReadNumberText(text);
    VELNORI_REQUIRE(r.length <= text.size());
    VELNORI_REQUIRE(NumberValue(text) == r.value || (std::isnan(r.value) && std::isnan(NumberValue(text))));
    VELNORI_REQUIRE(!std::isnan(r.value));
    if (!r.isNumber) {
        VELNORI_REQUIRE(r.value == 0.0 && r.length == 0 && !r.outOfRange);
        return;
    }
    VELNORI_REQUIRE(r.length > 0);
    VELNORI_REQUIRE(r.outOfRange == std::isinf(r.value));
    // The number is its characters alone: the rest of the text changes nothing.
    const std::string number(text.substr(0, r.length));
    const NumberReading again = ReadNumberText(number);
    VELNORI_REQUIRE(again.isNumber && again.length == r.length);
    VELNORI_REQUIRE(std::signbit(again.value) == std::signbit(r.value) && (again.value == r.value));

    // The characters are blanks, a sign, digits and one point, all of which strtod reads the
    // same way. Below the smallest normal double the reading may give 0 where strtod keeps
    // a subnormal.
    const double c = std::strtod(number.c_str(), nullptr);
    if (r.outOfRange) {
        VELNORI_REQUIRE(std::isinf(c) && std::signbit(c) == std::signbit(r.value));
    } else if (r.value == 0.0) {
        VELNORI_REQUIRE(std::fabs(c) < std::numeric_limits<double>::min());
    } else {
        VELNORI_REQUIRE(c == r.value);
    }
}

void CheckInt16(double v) {
    const std::optional<std::int16_t> r = ToInt16(v);
    const bool fits = v >= -32768.5 && v < 32767.5;
    VELNORI_REQUIRE(r.has_value() == fits);
    if (r) {
        const double gap = std::fabs(static_cast<double>(*r) - v);
        VELNORI_REQUIRE(gap <= 0.5);
        if (gap == 0.5) VELNORI_REQUIRE(*r % 2 == 0);
        VELNORI_REQUIRE(ClampToInt16(v) == *r);
    } else if (std::isnan(v)) {
        VELNORI_REQUIRE(ClampToInt16(v) == 0);
    } else {
        VELNORI_REQUIRE(ClampToInt16(v) == (v < 0 ? -32768 : 32767));
    }
}

// The value rounded half away from zero to the decimals, from its exact decimal expansion
// (a double has at most 1074 decimals, its whole part at most 309 digits).
std::string ExactFixed(double value, int decimals) {
    char digits[1400];
    const auto r = std::to_chars(digits, digits + sizeof digits, std::fabs(value), std::chars_format::fixed, 1074);
    VELNORI_REQUIRE(r.ec == std::errc());
    const std::string_view exact(digits, static_cast<std::size_t>(r.ptr - digits));
    const std::size_t point = exact.find('.');
    std::string kept(exact.substr(0, decimals > 0 ? point + 1 + static_cast<std::size_t>(decimals) : point));
    if (exact[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = kept.size();
        bool carry = true;
        while (carry && i > 0) {
            --i;
            if (kept[i] == '.') continue;
            if (kept[i] == '9') {
                kept[i] = '0';
            } else {
                ++kept[i];
                carry = false;
            }
        }
        if (carry) kept.insert(kept.begin(), '1');
    }
    return (value < 0 ? "-" : "") + kept;
}

void CheckFixed(double v) {
    for (int decimals = 0; decimals <= 2; ++decimals) {
        const std::string text = FormatFixed(v, decimals);
        VELNORI_REQUIRE(text.size() <= FixedTextCapacity);
        if (!std::isfinite(v)) {
            VELNORI_REQUIRE(text == "---");
            continue;
        }
        VELNORI_REQUIRE(!Contains(text, "nan") && !Contains(text, "inf") && !Contains(text, "---"));
        VELNORI_REQUIRE(text == ExactFixed(v, decimals));

        // Read back within half a unit of the last digit (and the rounding of the reading).
        const NumberReading back = ReadNumberText(text);
        VELNORI_REQUIRE(back.isNumber && back.length == text.size() && !back.outOfRange);
        const double unit = decimals == 0 ? 1.0 : decimals == 1 ? 0.1 : 0.01;
        const double ulp = std::nextafter(std::fabs(v), std::numeric_limits<double>::infinity()) - std::fabs(v);
        VELNORI_REQUIRE(std::fabs(back.value - v) <= 0.5 * unit * (1.0 + 1e-9) + 2.0 * ulp);

        // The right-aligned writer of the table columns gives the same digits.
        std::string aligned = "old";
        for (const std::size_t width : {std::size_t{0}, std::size_t{7}}) {
            AssignFixedRightAligned(aligned, v, decimals, width);
            VELNORI_REQUIRE(aligned == RightAligned(text, width));
        }
    }
}

// The calendar fields of a moment: in their ranges, and giving the moment back to the
// nearest second while it lies within the calendar's bounds.
void CheckCalendar(Moment moment) {
    const CalendarFields f = FieldsOf(moment);
    VELNORI_REQUIRE(IsCalendarDate(f.year, f.month, f.day));
    VELNORI_REQUIRE(f.weekday >= 0 && f.weekday <= 6);
    VELNORI_REQUIRE(f.hour >= 0 && f.hour <= 23 && f.minute >= 0 && f.minute <= 59 && f.second >= 0 && f.second <= 59);
    VELNORI_REQUIRE(f.year >= -1000000 && f.year <= 1003000);
    if (std::isfinite(moment) && std::fabs(moment) < 365.0e6) {
        const double back = static_cast<double>(DayNumber(f.year, f.month, f.day)) +
                            (f.hour * 3600 + f.minute * 60 + f.second) / SecondsPerDay;
        const double ulp =
            std::nextafter(std::fabs(moment), std::numeric_limits<double>::infinity()) - std::fabs(moment);
        VELNORI_REQUIRE(std::fabs(back - moment) <= 0.5 / SecondsPerDay + 4.0 * ulp);
        // 1899-12-30, day 0, was a Saturday.
        const std::int64_t day = DayNumber(f.year, f.month, f.day);
        VELNORI_REQUIRE(f.weekday == static_cast<int>(((day + 6) % 7 + 7) % 7));
    }
}

void CheckPattern(std::string_view patternText, Moment moment) {
    const DatePattern pattern(patternText);
    // A buffer of exactly MaxLength characters: writing past it is caught.
    const auto buffer = std::make_unique<char[]>(pattern.MaxLength());
    const char* end = pattern.Write(buffer.get(), FieldsOf(moment));
    VELNORI_REQUIRE(end >= buffer.get() && static_cast<std::size_t>(end - buffer.get()) <= pattern.MaxLength());
    VELNORI_REQUIRE(FormatMoment(moment, patternText) ==
                    std::string_view(buffer.get(), static_cast<std::size_t>(end - buffer.get())));
}

void CheckDateAndTime(std::string_view text, std::optional<Moment>& lastDate) {
    if (const auto date = ReadDateText(text)) {
        VELNORI_REQUIRE(*date == std::trunc(*date));
        VELNORI_REQUIRE(*date >= static_cast<double>(DayNumber(1, 1, 1)) &&
                        *date <= static_cast<double>(DayNumber(9999, 12, 31)));
        const std::string written = FormatMoment(*date, "yyyy/mm/dd");
        VELNORI_REQUIRE(ReadDateText(written) == date);
        VELNORI_REQUIRE(Trimmed(text).substr(0, 4) == std::string_view(written).substr(0, 4));
        lastDate = date;
    }
    if (const auto time = ReadTimeText(text)) {
        VELNORI_REQUIRE(*time >= 0.0 && *time < 1.0);
        VELNORI_REQUIRE(ReadTimeText(FormatMoment(*time, "hh:nn:ss")) == time);
        const Moment date = lastDate.value_or(45445.0);  // 2024/06/02
        const Moment both = date + *time;
        VELNORI_REQUIRE(ReadDateText(FormatMoment(both, "yyyy/mm/dd")) == date);
        VELNORI_REQUIRE(ReadTimeText(FormatMoment(both, "hh:nn:ss")) == time);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::optional<Moment> lastDate;
    Moment moment = 0.0;
    std::size_t start = 0;
    while (start <= input.size()) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        // The line in storage of its own size, so reading past it is caught.
        const std::string line(input.substr(start, end - start));
        start = end + 1;

        CheckNumberReading(line);
        const double value = NumberValue(line);
        CheckInt16(value);
        CheckFixed(value);
        CheckDateAndTime(line, lastDate);
        if (ReadNumberText(line).isNumber) moment = value;
        if (line.size() >= 8) {
            double raw = 0.0;
            std::memcpy(&raw, line.data(), sizeof raw);
            CheckInt16(raw);
            CheckFixed(raw);
            CheckCalendar(raw);
            moment = raw;
        }
        CheckCalendar(value);
        CheckPattern(line, moment);
    }
    return 0;
}
