#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"

namespace velnori {

// velnori-table: prints the 144 rows of the pass table for the files of a folder, the
// boxes given as options or filled as the main window fills them at start-up. Gives the
// exit status: 0, or 2 after one line on `err` naming what was wrong. Writes no file.
int RunTableTool(const std::vector<std::string>& args, const std::string& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err);

}  // namespace velnori
