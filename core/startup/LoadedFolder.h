#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Moment.h"
#include "SkySources.h"
#include "StartupBoxes.h"

namespace velnori {

// Everything the program folder gives at start-up.
struct LoadedFolder {
    std::string folder;
    SettingsSlots slots;
    bool firstStart = false;  // "env.txt" did not exist
    DataFiles data;
    std::vector<std::string> frequencies;  // the entries of "freq.txt", in file order
    std::vector<FileProblem> problems;     // the settings file's first, then the data files'
    StartupBoxes boxes;                    // what the main window's boxes show at start-up
    SkySources sky;                        // JPL's DE405 and the folder's Earth orientation file
};

// The one start-up path of the program and its tools: the settings of "env.txt" (a first
// start when it is missing), the station, time-zone and frequency files, the box values
// of the start, from the present local moment, and the sky's sources (LoadSkySources). A file that cannot be read, or
// data that cannot be used as it stands, is a problem in the result, and loading goes on with what could be read;
// nothing here fails.
LoadedFolder LoadProgramFolder(std::string_view folder, Moment localNow);

}  // namespace velnori
