#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"

namespace velnori {

// velnori-table: prints the 144 rows of the pass table for the files of a folder, the
// boxes given as options or filled as the main window fills them at start-up and read once
// (ReadTableRequest), in the sky of --model (MakeSky: classic unless told, UT1-UTC from
// velnori.ini; BuildPassTable); or with --eme the EME table of the same moments
// (BuildEmeTable, precise unless told, with the heights of stations given as geo: places
// and the minimum elevations velnori.ini keeps). Gives the exit status: 0, or 2 after one line on
// `err` naming what was wrong. Writes no file.
int RunTableTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err);

}  // namespace velnori
