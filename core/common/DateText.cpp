/*
 * Turns typed dates and times into numbers by eating a view from the front: each helper removes
 * what it accepts, so text still left at the end means refusal. Both readers trim blanks first and
 * then take their fields in written order.
 */
#include "DateText.h"

#include "Calendar.h"
#include "PlainText.h"

namespace velnori {
namespace {

// Reads minDigits to maxDigits decimal digits from the front of t.
std::optional<int> TakeDigits(std::string_view& t, std::size_t minDigits, std::size_t maxDigits) {
    std::size_t n = 0;
    int value = 0;
    while (n < t.size() && n < maxDigits && t[n] >= '0' && t[n] <= '9') {
        value = value * 10 + (t[n] - '0');
        ++n;
    }
    // On failure t is left as it was, since the digits are removed only after this test.
    if (n < minDigits) return std::nullopt;
    t.remove_prefix(n);
    return value;
}

bool TakeChar(std::string_view& t, char c) {
    if (t.empty() || t.front() != c) return false;
    t.remove_prefix(1);
    return true;
}

}  // namespace

std::optional<Moment> ReadDateText(std::string_view text) {
    std::string_view t = TrimmedBlanks(text);
    const auto year = TakeDigits(t, 4, 4);
    if (!year || *year < 1 || t.empty()) return std::nullopt;
    // The separator found here must come again after the month, so "2024/06-01" is refused.
    const char separator = t.front();
    if (separator != '/' && separator != '-') return std::nullopt;
    t.remove_prefix(1);
    const auto month = TakeDigits(t, 1, 2);
    if (!month || !TakeChar(t, separator)) return std::nullopt;
    const auto day = TakeDigits(t, 1, 2);
    if (!day || !t.empty()) return std::nullopt;
    return MomentOfDate(*year, *month, *day);
}

std::optional<double> ReadTimeText(std::string_view text) {
    std::string_view t = TrimmedBlanks(text);
    const auto hour = TakeDigits(t, 1, 2);
    if (!hour || !TakeChar(t, ':')) return std::nullopt;
    const auto minute = TakeDigits(t, 2, 2);
    if (!minute) return std::nullopt;
    int second = 0;
    if (TakeChar(t, ':')) {
        const auto s = TakeDigits(t, 2, 2);
        if (!s) return std::nullopt;
        second = *s;
    }
    if (!t.empty() || *hour > 23 || *minute > 59 || second > 59) return std::nullopt;
    // SecondsPerDay is a double, so the whole-number sum divides with a fraction: 06:30 gives
    // 23400 / 86400, about 0.2708.
    return (*hour * 3600 + *minute * 60 + second) / SecondsPerDay;
}

}  // namespace velnori
