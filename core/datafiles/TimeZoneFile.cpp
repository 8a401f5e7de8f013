#include "TimeZoneFile.h"

#include <cmath>

#include "FieldReader.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {

TimeZoneReading ParseTimeZoneFile(std::string_view text) {
    TimeZoneReading r;
    double hours = 0.0;
    FieldReader reader(text);
    if (!reader.HasDataLeft()) {
        r.problems.push_back(
            "the file is empty; it should hold the hours to add to local time to give UTC "
            "(-9 for nine hours ahead of UTC). -9 is used.");
    } else {
        r.entry = reader.NextField();
        const NumberReading number = ReadNumberText(r.entry);
        if (number.outOfRange) {
            r.problems.push_back(QuotedStart(r.entry) + " is too large to be hours; -9 is used.");
        } else {
            hours = number.value;
            if (!r.entry.empty() && !number.isNumber) {
                r.zoneName = r.entry;
            } else if (std::fabs(hours) > 24.0) {
                r.problems.push_back("it gives " + FormatFixed(hours, 2) +
                                     " hours between local time and UTC, more than a day; it is used as it stands.");
            }
        }
    }
    r.offset = hours / 24.0;
    // A zone of 0 hours is taken as nine hours ahead of UTC.
    if (r.offset == 0.0) r.offset = -0.375;
    return r;
}

Expected<std::string, TextError> TimeZoneFileText(std::string_view entry) {
    // An entry that opens with U+FEFF (a file that began with two byte-order marks) goes
    // out after a mark of the file's own, which reading drops, so the entry's stays.
    const std::string_view mark = FileMarkFor(entry);
    const auto field = WrittenField(entry, mark.empty());
    if (!field) {
        return TextError{"the time zone " + QuotedStart(entry) +
                         " has a double quote where it needs quotes, which the file cannot write"};
    }
    if (!IsValidUtf8(*field)) return TextError{"the time zone " + QuotedStart(entry) + " is not UTF-8 text"};
    return std::string(mark) + *field + "\r\n";
}

SaveOutcome SaveTimeZoneFile(std::string_view folder, std::string_view entry) {
    return SaveFileText(folder, TimeZoneFileName, TimeZoneFileText(entry), "The time zone", "the time zone it had");
}

}  // namespace velnori
