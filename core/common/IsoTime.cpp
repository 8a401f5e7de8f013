/*
 * Reads RFC 3339 text into a UTC moment and writes moments as such text. Reading works from both
 * ends: the date is cut from the front, the offset from the back, then any fraction of a second,
 * until a plain time remains for ReadTimeText. Shapes are matched against patterns before their
 * digits are converted, and the parts are then added up in days.
 */
#include "IsoTime.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "DatePattern.h"
#include "DateText.h"

namespace velnori {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text has digits where the pattern has '9' and the pattern's other characters as
// they stand.
bool Matches(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '9' ? !IsDigit(text[i]) : text[i] != pattern[i]) return false;
    }
    return true;
}

// Reads two characters without testing them, so a caller has to match the digits first.
int TwoDigits(std::string_view text) { return (text[0] - '0') * 10 + (text[1] - '0'); }

// The offset at the end of a time, in minutes east of UTC, taken off the text: "Z", "z",
// "+hh:mm" or "-hh:mm".
bool TakeOffset(std::string_view& time, int& minutes) {
    if (!time.empty() && (time.back() == 'Z' || time.back() == 'z')) {
        time.remove_suffix(1);
        minutes = 0;
        return true;
    }
    if (time.size() < 6) return false;
    const std::string_view offset = time.substr(time.size() - 6);
    if (!Matches(offset.substr(1), "99:99") || (offset[0] != '+' && offset[0] != '-')) return false;
    const int hours = TwoDigits(offset.substr(1));
    const int mins = TwoDigits(offset.substr(4));
    if (hours > 23 || mins > 59) return false;
    // The sign covers hours and minutes together: "-05:30" gives -(5 * 60 + 30) = -330.
    minutes = (offset[0] == '-' ? -1 : 1) * (hours * 60 + mins);
    time.remove_suffix(6);
    return true;
}

std::string TwoDigitText(int n) { return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)}; }

}  // namespace

Expected<Moment, std::string> ReadIsoUtc(std::string_view text) {
    const std::string refusal = "\"" + std::string(text) +
                                "\" is not a time of RFC 3339: write it as 2027-01-05T06:00:00Z, with an offset from "
                                "UTC as 2027-01-05T07:00:00+01:00, with a fraction of a second as "
                                "2027-01-05T06:00:00.5Z, or as 2027-01-05T06:00Z or 2027-01-05 (00:00 UTC)";
    const std::string_view datePart = text.substr(0, 10);
    // ReadDateText also takes slashes and one-digit months, so the strict shape is tested first; a
    // text shorter than ten characters fails here by its length.
    if (!Matches(datePart, "9999-99-99")) return refusal;
    const auto date = ReadDateText(datePart);
    if (!date) return refusal;
    if (text.size() == datePart.size()) return *date;
    if (const char t = text[datePart.size()]; t != 'T' && t != 't' && t != ' ') return refusal;

    std::string_view time = text.substr(datePart.size() + 1);
    int offsetMinutes = 0;
    if (!TakeOffset(time, offsetMinutes)) return refusal;
    // "hh:mm", "hh:mm:ss" or "hh:mm:ss.f", as many digits of the fraction as are given.
    double fraction = 0.0;
    // At least one digit must follow the point: "06:00:00." skips this block and is refused by the
    // match below.
    if (time.size() > 9 && time[8] == '.') {
        const std::string_view digits = time.substr(9);
        for (const char c : digits) {
            if (!IsDigit(c)) return refusal;
        }
        const std::string decimal = "0." + std::string(digits);
        std::from_chars(decimal.data(), decimal.data() + decimal.size(), fraction, std::chars_format::fixed);
        time = time.substr(0, 8);
    }
    if (!Matches(time, "99:99") && !Matches(time, "99:99:99")) return refusal;
    const auto dayFraction = ReadTimeText(time);
    if (!dayFraction) return refusal;
    // An offset east of UTC is subtracted, which may change the date: 01:00 at +02:00 becomes
    // 23:00 of the day before.
    return *date + *dayFraction + fraction / SecondsPerDay - offsetMinutes / MinutesPerDay;
}

std::string IsoUtcText(Moment utc) { return FormatMoment(utc, "yyyy-mm-ddThh:nn:ssZ"); }

std::string IsoUtcMinuteText(Moment utc) { return FormatMoment(utc, "yyyy-mm-ddThh:nnZ"); }

std::string IsoLocalText(Moment utc, Moment local) {
    // The second is rounded before the offset is added; as the offset is whole minutes, the
    // seconds shown stay those of the UTC moment.
    const double second = std::round(utc * SecondsPerDay);
    const int offset = static_cast<int>(std::lround((local - utc) * MinutesPerDay));
    // The sign is written separately because division would lose it for offsets under an hour: -30
    // / 60 is 0.
    const int magnitude = std::abs(offset);
    return FormatMoment((second + offset * 60.0) / SecondsPerDay, "yyyy-mm-ddThh:nn:ss") + (offset < 0 ? "-" : "+") +
           TwoDigitText(magnitude / 60) + ":" + TwoDigitText(magnitude % 60);
}

}  // namespace velnori
