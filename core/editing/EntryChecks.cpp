/*
 * Checks what the user types for the frequency and time zone files and moves a zone between its
 * typed entry and the program's data. A typed entry is trimmed and returned as text, or refused
 * with a sentence for the user. A time zone goes on from there through ZoneOfEntry, which resolves
 * it, and UseZone, which stores it; EntryOf goes the other way, from the stored zone to an entry.
 */
#include "EntryChecks.h"

#include <cmath>

#include "NumberPattern.h"
#include "NumberText.h"
#include "PlainText.h"
#include "TextQuote.h"
#include "TimeZoneFile.h"

namespace velnori {
namespace {

// The text is one number and nothing else.
bool WholeNumber(std::string_view text, NumberReading& number) {
    number = ReadNumberText(text);
    // The length must cover the whole text, so "1296 MHz" is refused although it begins with a
    // number.
    return number.isNumber && !number.outOfRange && number.length == text.size();
}

}  // namespace

Expected<std::string, EntryRefusal> FrequencyEntry(std::string_view typed) {
    const std::string_view text = TrimmedBlanks(typed);
    NumberReading number;
    // Written as "not above 0" so that a NaN would be refused as well.
    if (!WholeNumber(text, number) || !(number.value > 0.0)) {
        const std::string opening = text.empty() ? "The frequency is empty" : "The frequency " + QuotedStart(text);
        return EntryRefusal{opening +
                            " is not a number of MHz; type the frequency in MHz as a number above 0, for example "
                            "1296 or 144.1."};
    }
    // The text goes back as typed, not reformatted, so "144.10" keeps its last zero.
    return std::string(text);
}

Expected<std::string, EntryRefusal> HoursEntry(std::string_view typed) {
    const std::string_view text = TrimmedBlanks(typed);
    NumberReading number;
    const std::string form =
        "type the hours to add to local time to give UTC, a number from -24 to 24 other than 0: -9 where clocks are "
        "nine hours ahead of UTC (Japan), 5 where they are five hours behind (New York in winter), -5.5 for India.";
    const std::string opening = text.empty() ? "The hours are empty" : "The hours " + QuotedStart(text);
    if (!WholeNumber(text, number)) return EntryRefusal{opening + " are not a number; " + form};
    // Comes before the range check, since 0 lies within it and needs its own explanation.
    if (number.value == 0.0) {
        return EntryRefusal{
            opening + " read as -9, as time-zone.txt has always read 0; for UTC itself pick the zone UTC, or " + form};
    }
    // Exactly 24 and -24 are still accepted.
    if (std::fabs(number.value) > 24.0) return EntryRefusal{opening + " are more than a day; " + form};
    return std::string(text);
}

Expected<EntryZone, EntryRefusal> ZoneOfEntry(std::string_view entry, const ZoneFinder& zones) {
    // Going through the file's text and its parser gives the same zone now as at the next start:
    // "-9" becomes the offset -9 / 24 = -0.375 days.
    const auto text = TimeZoneFileText(entry);
    if (!text) return EntryRefusal{"The time zone cannot be written: " + text.error().what + "."};
    const TimeZoneReading reading = ParseTimeZoneFile(*text);
    EntryZone zone;
    zone.offset = reading.offset;
    zone.name = reading.zoneName;
    // An entry of hours has no name, and its rule stays null.
    if (!zone.name.empty()) {
        zone.rule = zones(zone.name);
        if (!zone.rule) {
            return EntryRefusal{"The time zone " + QuotedStart(zone.name) +
                                " is not one the zone database knows; pick one from the list, such as Europe/London, "
                                "UTC or system."};
        }
    }
    return zone;
}

// The three are set together: EntryOf looks at the name first, so an old name left behind would
// hide new hours.
void UseZone(DataFiles& data, const EntryZone& zone) {
    data.TimeZoneOffset = zone.offset;
    data.TimeZoneName = zone.name;
    data.Zone = zone.rule;
}

std::string EntryOf(const DataFiles& data) {
    if (!data.TimeZoneName.empty()) return data.TimeZoneName;
    // Hours as days and back hold a binary error; a billionth of an hour is no part of
    // what the file wrote.
    return ShortestText(std::round(data.TimeZoneOffset * 24.0 * 1e9) / 1e9);
}

}  // namespace velnori
