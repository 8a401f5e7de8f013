#pragma once

#include "Clock.h"
#include "DataFiles.h"

namespace velnori {

// The program's own time: its local time is that of the time zone of "time-zone.txt".
// - With a named zone, local time is the present UTC moment in that zone, and UTC is UTC.
// - With a number of hours, local time is the computer's, as it always was, and UTC is that
//   local time plus the file's hours (so the file says how far the computer's clock is
//   from UTC).
// Windows and tools hand this clock on; the data must outlive it.
class ProgramClock final : public Clock {
public:
    ProgramClock(const Clock& system, const DataFiles& data) : system_(system), data_(data) {}

    Moment LocalNow() const override;
    Moment UtcNow() const override;

private:
    const Clock& system_;
    const DataFiles& data_;
};

}  // namespace velnori
