#include "ProgramClock.h"

namespace velnori {

Moment ProgramClock::LocalNow() const {
    if (!data_.Zone) return system_.LocalNow();
    const Moment utc = system_.UtcNow();
    // The offset is UTC minus local time: at -2 hours, 12:00 UTC is 14:00 local.
    return utc - data_.Zone->OffsetAtUtc(utc);
}

Moment ProgramClock::UtcNow() const {
    if (!data_.Zone) return system_.LocalNow() + data_.TimeZoneOffset;
    return system_.UtcNow();
}

}  // namespace velnori
