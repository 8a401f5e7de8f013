#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "DataFiles.h"
#include "Expected.h"
#include "ZoneRule.h"

namespace velnori {

// Why a typed entry is refused: a sentence quoting it and saying the form expected.
struct EntryRefusal {
    std::string message;
};

// An entry of "freq.txt" as the user typed it, blanks at its ends left out: a number of
// MHz above 0 and nothing after it ("1296", "144.1", "10368.1"). Anything else is refused
// with a sentence quoting the text and saying the form expected.
Expected<std::string, EntryRefusal> FrequencyEntry(std::string_view typed);

// The entry of "time-zone.txt" for a number of hours typed by the user: the hours to add
// to local time to give UTC ("-9" nine hours ahead of UTC, "5" five hours behind, "-5.5"),
// blanks at its ends left out. It must read whole as a number from -24 to 24 other than 0;
// 0 is refused because the file has always read 0 as -9 (UTC itself is the zone "UTC").
// A refusal says the form expected, with an example of the sign.
Expected<std::string, EntryRefusal> HoursEntry(std::string_view typed);

// The time zone an entry of "time-zone.txt" gives the program, read exactly as the file
// holding that entry is read at start-up: the offset of its hours (ParseTimeZoneFile), and
// for a zone name or "system" the zone database's rule, as `zones` finds it.
struct EntryZone {
    double offset = -0.375;  // days added to local time to give UTC
    std::string name;        // the zone name, empty for hours
    std::shared_ptr<const ZoneRule> rule;
};

// The zone of an entry; a name the zone database does not know, or an entry the file
// cannot hold as it stands, is refused with a sentence naming it.
Expected<EntryZone, EntryRefusal> ZoneOfEntry(std::string_view entry, const ZoneFinder& zones);

// Makes the zone the program's: the offset, the name and the rule of the data files.
void UseZone(DataFiles& data, const EntryZone& zone);

// The entry "time-zone.txt" holds for the data's zone: the zone's name, else the hours as a
// number in their shortest form ("-9", "5.5").
std::string EntryOf(const DataFiles& data);

}  // namespace velnori
