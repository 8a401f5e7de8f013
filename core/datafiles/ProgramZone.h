#pragma once

#include <memory>

#include "DataFiles.h"
#include "ZoneRule.h"

namespace velnori {

// The zone of the program's local times as a rule the tables and the outlook take: the
// named zone of "time-zone.txt" when the zone database found it, else a fixed zone of the
// file's hours (TimeZoneOffset), so OffsetAtUtc gives what the DataFiles' own does. Never
// empty.
std::shared_ptr<const ZoneRule> ProgramZone(const DataFiles& data);

}  // namespace velnori
