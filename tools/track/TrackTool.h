#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "StopSignal.h"

namespace velnori {

// velnori-track: points the rotator at the Moon and keeps the radio on the Doppler-shifted
// frequencies through Hamlib, for the stations and devices of the options over velnori.ini's
// tracking settings (TrackOptions.h), with the files of the program folder or --folder.
// Prints a line per update on `out` (UpdateLine, or ReportJsonLine with --json) and each
// change of a device's fault on `err` (FaultLines); the log goes to velnori-track.log in
// that folder. "Now" is the program's UTC from `clock`, the computer's, as the windows take
// it (ProgramClock: the zone of time-zone.txt).
// Runs until `stop` is requested, for --for's seconds, or for one update with --once; the
// session is then stopped and the devices closed. Calls `out` and `err` from the session's
// worker thread while it runs. Gives the exit status: 0; 1 when --once's update had a
// device fault; 2 after one line on `err` for options that cannot be used, a station that
// cannot be found, or a station list that cannot be read.
int RunTrackTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err, StopSignal& stop);

}  // namespace velnori
