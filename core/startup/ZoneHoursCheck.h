#pragma once

#include <optional>
#include <string>

#include "Clock.h"
#include "DataFiles.h"

namespace velnori {

// A fixed number of hours in "time-zone.txt" that the computer's own clock contradicts.
// With hours, the program's UTC is the computer's local time plus those hours, so hours
// other than the computer's own offset put the UTC column, the real-time window and the
// rotator off by the difference.
struct HoursMismatch {
    double fileHours = 0.0;      // the hours the file adds to local time to give UTC
    double computerHours = 0.0;  // the computer's own: its UTC less its local time, to the minute
    // Says what the file and the computer give and what is off by how much, without the
    // file's remedy (the caller offers its own).
    std::string text;
};

// Compares hours of the file (days added to local time to give UTC) with the computer's
// own offset, read from its clock (UtcNow less LocalNow, rounded to the minute). None when
// they agree to within half a minute.
std::optional<HoursMismatch> HoursAgainstComputer(double fileOffsetDays, const Clock& computer);

// The program's zone against the computer: none for a named zone or "system" (which take
// UTC from the computer's UTC), else HoursAgainstComputer of the file's hours.
std::optional<HoursMismatch> ProgramZoneAgainstComputer(const DataFiles& data, const Clock& computer);

// Hours the user chose to keep although the computer said otherwise, as velnori.ini keeps
// them: the mismatch is said once, and again only when either side changes.
struct KeptHours {
    bool kept = false;
    double fileHours = 0.0;
    double computerHours = 0.0;
};
bool IsKept(const HoursMismatch& mismatch, const KeptHours& kept);
KeptHours KeptOf(const HoursMismatch& mismatch);

// What a tool says of such hours on stderr: the mismatch, and what to write into
// "time-zone.txt" instead: the computer's zone of the zone database (`computerZone`, when
// the computer names one the database knows) or "system"; or the window's Keep, which
// velnori.ini remembers.
std::string ToolHoursWarning(const HoursMismatch& mismatch, const std::string& computerZone);

// Hours as the file writes them, in their shortest form ("-9", "5.5", "0").
std::string HoursText(double hours);

}  // namespace velnori
