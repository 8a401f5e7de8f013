#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ZoneRule.h"

namespace velnori {

// The rule of a named zone of the zone database (Qt's QTimeZone over the system's tz
// data): an IANA name such as "Europe/London", "America/New_York" or "UTC", or "system"
// for the zone this computer is set to (TZ, else /etc/localtime), read when the rule is
// made; a computer that names no zone the database knows keeps UTC, as its C library does. Nothing when the database
// does not know the name. A local time that a change skips (02:30 when clocks go from 02:00 to 03:00) is read with the
// offset before the change, so it lands an hour on (03:30); one that a change gives twice is taken in its first
// occurrence.
std::shared_ptr<const ZoneRule> ZoneNamed(std::string_view name);

// The name of the zone this computer is set to ("Europe/Berlin"), as the database lists
// it ("UTC" for Etc/UTC); empty when the computer names none the database knows.
std::string ComputerZoneName();

// The names the database knows, sorted, for a picker.
std::vector<std::string> ZoneNames();

}  // namespace velnori
