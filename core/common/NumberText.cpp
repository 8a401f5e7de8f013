/*
 * Reads a number in two steps: a scan by hand settles where it starts and ends, then
 * std::from_chars converts just that span. The sign is kept apart and put back at the end, and a
 * span without a digit never reaches the conversion.
 */
#include "NumberText.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace velnori {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

NumberReading ReadNumberText(std::string_view text) {
    NumberReading r;
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // The span starts after the sign because std::from_chars accepts no leading "+". For " +2.5x"
    // it is "2.5", and length becomes 5.
    const std::size_t numberStart = i;
    bool wholeDigitNonZero = false;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        wholeDigitNonZero = wholeDigitNonZero || text[i] != '0';
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return r;  // "", "-", "." and the like are no number

    r.isNumber = true;
    r.length = i;
    double magnitude = 0.0;
    const char* first = text.data() + numberStart;
    const char* last = text.data() + i;
    const auto res = std::from_chars(first, last, magnitude, std::chars_format::fixed);
    if (res.ec == std::errc::result_out_of_range) {
        // Past the largest double, or below the smallest: a whole part with a digit other
        // than 0 can only be too large.
        if (wholeDigitNonZero) {
            r.outOfRange = true;
            magnitude = std::numeric_limits<double>::infinity();
        } else {
            // A number too small for a double reads as 0, with isNumber set and outOfRange left
            // false.
            magnitude = 0.0;
        }
    }
    // Negating the magnitude keeps the sign of zero, so "-0.00" gives -0.0.
    r.value = negative ? -magnitude : magnitude;
    return r;
}

double NumberValue(std::string_view text) { return ReadNumberText(text).value; }

}  // namespace velnori
