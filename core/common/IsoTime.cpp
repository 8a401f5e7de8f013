#include "IsoTime.h"

#include "DatePattern.h"
#include "DateText.h"

namespace velnori {

Expected<Moment, std::string> ReadIsoUtc(std::string_view text) {
    const std::string refusal = "\"" + std::string(text) +
                                "\" is not a UTC time: write it as 2027-01-05T06:00:00Z, 2027-01-05T06:00Z or "
                                "2027-01-05";
    const std::size_t t = text.find('T');
    const std::string_view datePart = text.substr(0, t);
    // Four digits of year, then the month and the day with a hyphen each.
    if (datePart.size() != 10 || datePart[4] != '-' || datePart[7] != '-') return refusal;
    const auto date = ReadDateText(datePart);
    if (!date) return refusal;
    if (t == std::string_view::npos) return *date;
    std::string_view timePart = text.substr(t + 1);
    if (timePart.size() > 1 && timePart.back() == 'Z') {
        timePart.remove_suffix(1);
    } else if (timePart.size() > 6 && timePart.substr(timePart.size() - 6) == "+00:00") {
        timePart.remove_suffix(6);
    } else {
        return refusal;
    }
    if (timePart.size() != 5 && timePart.size() != 8) return refusal;
    const auto time = ReadTimeText(timePart);
    if (!time) return refusal;
    return *date + *time;
}

std::string IsoUtcText(Moment utc) { return FormatMoment(utc, "yyyy-mm-ddThh:nn:ssZ"); }

std::string IsoUtcMinuteText(Moment utc) { return FormatMoment(utc, "yyyy-mm-ddThh:nnZ"); }

}  // namespace velnori
