#include "NumberPattern.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>

namespace velnori {
namespace {

// True when a (not negative) lies exactly halfway between two neighbours of `decimals`
// decimals. Such a value is k + 1/2 times 10^-decimals, and being a binary fraction it is
// then an odd multiple of 2^-(decimals+1): the test is exact, a * 2^(decimals+1) being exact.
bool IsExactHalf(double a, int decimals) {
    const double t = std::ldexp(a, decimals + 1);
    return std::isfinite(t) && std::floor(t) == t && std::fmod(t, 2.0) == 1.0;
}

// Adds one unit in the last digit of the decimal text [begin, end), made of digits and at
// most one point; a carry out of the first digit puts a 1 before it. Gives the new end.
char* IncrementLastDigit(char* begin, char* end) {
    char* i = end;
    while (i > begin) {
        --i;
        if (*i == '.') continue;
        if (*i != '9') {
            ++*i;
            return end;
        }
        *i = '0';
    }
    std::memmove(begin + 1, begin, static_cast<std::size_t>(end - begin));
    *begin = '1';
    return end + 1;
}

// The value in units of its last digit, rounded half away from zero, when |value| is small
// enough (below 10^12) for the units to be counted exactly; nothing otherwise.
// a * scale then stays below 2^52, where halves are exact doubles, so the rounded product
// lies on the same side of a half as the exact one; only a product exactly on a half
// needs its rounding error, which fma gives exactly.
bool RoundedUnits(double a, int decimals, std::uint64_t& units) {
    static constexpr double Scale[] = {1.0, 10.0, 100.0, 1000.0};
    if (decimals < 0 || decimals > 3 || !(a < 1e12)) return false;
    const double scale = Scale[decimals];
    const double product = a * scale;
    const auto whole = static_cast<std::int64_t>(product);  // product >= 0: the cast is floor
    const double rest = product - static_cast<double>(whole);
    units = static_cast<std::uint64_t>(whole) + (rest > 0.5 ? 1 : 0);
    if (rest == 0.5 && std::fma(a, scale, -product) >= 0.0) ++units;
    return true;
}

constexpr std::uint64_t PowersOfTen[] = {1,
                                         10,
                                         100,
                                         1000,
                                         10000,
                                         100000,
                                         1000000,
                                         10000000,
                                         100000000,
                                         1000000000,
                                         10000000000,
                                         100000000000,
                                         1000000000000,
                                         10000000000000,
                                         100000000000000,
                                         1000000000000000,
                                         10000000000000000};

constexpr char DigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the sign, the digits of units with `decimals` of them after the point (at least one
// before it), right-aligned in width, backward from end; gives the first character.
char* PutUnitsBackward(char* end, bool negative, std::uint64_t units, int decimals, std::size_t width) {
    char* p = end;
    int k = 0;
    if (decimals >= 2) {
        const std::size_t pair = static_cast<std::size_t>(units % 100) * 2;
        units /= 100;
        *--p = DigitPairs[pair + 1];
        *--p = DigitPairs[pair];
        k = 2;
    }
    for (; k < decimals; ++k) {
        *--p = static_cast<char>('0' + units % 10);
        units /= 10;
    }
    if (decimals > 0) *--p = '.';
    while (units >= 100) {
        const std::size_t pair = static_cast<std::size_t>(units % 100) * 2;
        units /= 100;
        *--p = DigitPairs[pair + 1];
        *--p = DigitPairs[pair];
    }
    if (units >= 10) {
        *--p = DigitPairs[units * 2 + 1];
        *--p = DigitPairs[units * 2];
    } else {
        *--p = static_cast<char>('0' + units);
    }
    if (negative) *--p = '-';
    while (static_cast<std::size_t>(end - p) < width) *--p = ' ';
    return p;
}

// Decimal digits of units, at least 1.
std::size_t DigitCount(std::uint64_t units) {
    std::size_t n = 1;
    for (std::uint64_t limit = 10; n < 20 && units >= limit; limit *= 10) ++n;
    return n;
}

}  // namespace

std::size_t FormatFixedTo(char* out, double value, int decimals) {
    char* p = out;
    if (!std::isfinite(value)) {
        std::memcpy(out, "---", 3);
        return 3;
    }
    const bool negative = value < 0;
    const double a = std::fabs(value);
    std::uint64_t units = 0;
    if (RoundedUnits(a, decimals, units)) {
        char buf[32];
        char* first = PutUnitsBackward(buf + sizeof buf, negative, units, decimals, 0);
        const auto n = static_cast<std::size_t>(buf + sizeof buf - first);
        std::memcpy(out, first, n);
        return n;
    }

    if (negative) *p++ = '-';
    char* const begin = p;
    if (!IsExactHalf(a, decimals)) {
        const auto r = std::to_chars(p, out + FixedTextCapacity, a, std::chars_format::fixed, decimals);
        return static_cast<std::size_t>(r.ptr - out);
    }
    // The exact half has one more decimal, a 5; drop it and round the rest up.
    const auto r = std::to_chars(p, out + FixedTextCapacity, a, std::chars_format::fixed, decimals + 1);
    char* end = r.ptr - 1;
    if (decimals == 0) --end;  // the point before the dropped 5
    return static_cast<std::size_t>(IncrementLastDigit(begin, end) - out);
}

void AppendFixed(std::string& out, double value, int decimals) {
    char buf[FixedTextCapacity];
    out.append(buf, FormatFixedTo(buf, value, decimals));
}

namespace {

// The value of a text FormatFixedTo wrote, read as NumberValue reads it.
double ValueOfFixedText(const char* text, std::size_t length) {
    const bool negative = length > 0 && text[0] == '-';
    const char* first = text + (negative ? 1 : 0);
    double magnitude = 0.0;
    std::from_chars(first, text + length, magnitude, std::chars_format::fixed);
    return negative ? -magnitude : magnitude;
}

// The value of `units` units of the last of `decimals` decimals: both are whole numbers a
// double holds exactly, so the quotient is the double nearest the decimal the text shows.
// (RoundedUnits keeps units below 2^53, so it converts as a signed count.)
[[gnu::always_inline]] inline double ValueOfUnits(bool negative, std::uint64_t units, int decimals) {
    static constexpr double Scale[] = {1.0, 10.0, 100.0, 1000.0};
    const double magnitude = static_cast<double>(static_cast<std::int64_t>(units)) / Scale[decimals];
    return negative ? -magnitude : magnitude;
}

}  // namespace

double FixedShownValue(double value, int decimals) {
    if (!std::isfinite(value)) return std::nan("");
    std::uint64_t units = 0;
    if (RoundedUnits(std::fabs(value), decimals, units)) return ValueOfUnits(value < 0, units, decimals);
    char text[FixedTextCapacity];
    return ValueOfFixedText(text, FormatFixedTo(text, value, decimals));
}

namespace {

// The text of `units` units of the last of `decimals` decimals, right-aligned in width.
// Inlined into both writers: the table writes nine numbers a row.
[[gnu::always_inline]] inline char* WriteUnits(char* out, bool negative, std::uint64_t units, int decimals,
                                               std::size_t width) {
    const auto d = static_cast<std::size_t>(decimals);
    // The digits the field leaves room for besides the sign and the point: when units has
    // no more than those (and they include one before the point), the text fills the field
    // exactly and is written from its end.
    const std::size_t marks = (negative ? 1 : 0) + (d > 0 ? 1 : 0);
    if (width > marks + d && width - marks < std::size(PowersOfTen) && units < PowersOfTen[width - marks]) {
        // A field of at most eight characters (every one of the tables') is blanked in one
        // store first, the buffer holding FixedTextCapacity, and the digits then fill its end.
        if (width <= 8) {
            std::memcpy(out, "        ", 8);
            PutUnitsBackward(out + width, negative, units, decimals, 0);
        } else {
            PutUnitsBackward(out + width, negative, units, decimals, width);
        }
        return out + width;
    }
    // A longer text: the length is counted first, then the digits are written from the end.
    std::size_t digits = DigitCount(units);
    if (digits <= d) digits = d + 1;  // at least one digit before the point
    const std::size_t needed = marks + digits;
    char* const end = out + (needed < width ? width : needed);
    PutUnitsBackward(end, negative, units, decimals, width);
    return end;
}

// A text FormatFixedTo writes, right-aligned in width.
char* WriteFormatted(char* out, double value, int decimals, std::size_t width) {
    char text[FixedTextCapacity];
    const std::size_t n = FormatFixedTo(text, value, decimals);
    const std::size_t blanks = n < width ? width - n : 0;
    std::memset(out, ' ', blanks);
    std::memcpy(out + blanks, text, n);
    return out + blanks + n;
}

}  // namespace

char* WriteFixedRightAligned(char* out, double value, int decimals, std::size_t width) {
    std::uint64_t units = 0;
    if (std::isfinite(value) && RoundedUnits(std::fabs(value), decimals, units)) {
        return WriteUnits(out, value < 0, units, decimals, width);
    }
    return WriteFormatted(out, value, decimals, width);
}

char* WriteFixedRightAligned(char* out, double value, int decimals, std::size_t width, double& shown) {
    std::uint64_t units = 0;
    if (std::isfinite(value) && RoundedUnits(std::fabs(value), decimals, units)) {
        shown = ValueOfUnits(value < 0, units, decimals);
        return WriteUnits(out, value < 0, units, decimals, width);
    }
    shown = FixedShownValue(value, decimals);
    return WriteFormatted(out, value, decimals, width);
}

void AssignFixedRightAligned(std::string& out, double value, int decimals, std::size_t width) {
    char text[FixedTextCapacity];
    out.assign(text, WriteFixedRightAligned(text, value, decimals, width));
}

std::string FormatFixed(double value, int decimals) {
    std::string out;
    AppendFixed(out, value, decimals);
    return out;
}

void AppendRightAligned(std::string& out, std::string_view text, std::size_t width) {
    if (text.size() < width) out.append(width - text.size(), ' ');
    out += text;
}

std::string RightAligned(std::string_view text, std::size_t width) {
    std::string out;
    AppendRightAligned(out, text, width);
    return out;
}

std::string BlankAndTwo(std::string_view text) { return " " + RightAligned(text, 2); }

std::string ShortestText(double value) {
    char text[32];  // the longest double, "-2.2250738585072014e-308", and more
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace velnori
