#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"

namespace velnori {

// velnori-outlook: prints the mutual windows of two stations over the coming days, for the
// files of a folder, as a fixed-pitch table, CSV or JSON. Defaults: from today's UTC date,
// 30 days, each station's minimum elevation from velnori.ini. Gives the exit status: 0, or
// 2 after one line on `err` naming what was wrong. Writes no file.
int RunOutlookTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                   std::ostream& out, std::ostream& err);

}  // namespace velnori
