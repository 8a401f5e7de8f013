#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Expected.h"

namespace velnori {

// What the text of "time-zone.txt" gave.
struct TimeZoneReading {
    std::string entry;                  // the first field, as it stands
    std::string zoneName;               // the entry when it names a zone rather than hours
    double offset = -0.375;             // days added to local time to give UTC; never 0
    std::vector<std::string> problems;  // sentences without the file's name
};

// The decoded text of "time-zone.txt": its first field is the hours to add to local time
// to give UTC (-9 for nine hours ahead of UTC), or the name of a time zone ("Europe/London",
// "UTC", or "system" for the computer's own); further fields are not read. The offset is
// the hours / 24, and 0 hours (also an empty field) is taken as -9 hours, -0.375 days. A
// field that does not begin with a number is a zone name: the offset is then -9 hours
// until the zone database (which this reader does not know) puts the zone in its place.
// An empty text or a number too large for one give -9 hours and a problem; more than 24
// hours either way is used as it stands, with a problem.
TimeZoneReading ParseTimeZoneFile(std::string_view text);

// The bytes of "time-zone.txt" holding one entry, the hours as a number text ("-9",
// "5.5") or a zone name: the entry on one line, ended by CR LF, in UTF-8 (with a byte-order
// mark when the entry itself opens with U+FEFF); in double quotes where it must be to read
// back as it is. An error when it cannot read back so (a double
// quote in an entry that needs quotes).
Expected<std::string, TextError> TimeZoneFileText(std::string_view entry);

// Writes "time-zone.txt" in the folder with TimeZoneFileText, whole or not at all; on
// failure the old file stays and the outcome names the file, the folder and the reason.
SaveOutcome SaveTimeZoneFile(std::string_view folder, std::string_view entry);

}  // namespace velnori
