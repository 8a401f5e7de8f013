#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "FollowWait.h"

namespace velnori {

// velnori-sky: the Sun, the Moon and the EME figures of one or two stations at a moment
// (ReportAt), for the files of a folder, as text for people or as one JSON object per
// moment (SkyJsonLine). Stations as velnori-table takes them (a name of myqth.txt, #N,
// geo:LAT,LON[,ALT], @LOCATOR), by default the saved ones of env.txt, and with --alone
// station 1 only; the frequency by default the saved entry of freq.txt; the moment by
// default now: the clock's local time plus time-zone.txt's offset, to the second. The
// minimum elevations are velnori.ini's, with its UT1-UTC. With --follow N it prints the
// moments now + k N seconds, each when the clock reaches it (after a wait that ran long, as
// when the machine slept, the latest moment due, those missed passed over), until `wait`
// says to end, then gives 0. Gives the exit status: 0, or 2 after one
// line on `err` naming what was wrong (warnings about the files go before it, each a
// line). Writes no file.
int RunSkyTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
               FollowWait& wait, std::ostream& out, std::ostream& err);

}  // namespace velnori
