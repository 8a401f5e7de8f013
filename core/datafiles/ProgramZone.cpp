/*
 * Shares the named zone if set, else makes a new fixed one.
 */
#include "ProgramZone.h"

namespace velnori {

std::shared_ptr<const ZoneRule> ProgramZone(const DataFiles& data) {
    if (data.Zone) return data.Zone;
    return std::make_shared<FixedZone>(data.TimeZoneOffset);
}

}  // namespace velnori
