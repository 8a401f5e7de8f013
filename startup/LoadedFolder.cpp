/*
 * Loads settings and data files from the program folder, gathers their problems in one list,
 * settings first, and derives the start-up box values from the result.
 */
#include "LoadedFolder.h"

namespace velnori {

LoadedFolder LoadProgramFolder(std::string_view folder, Moment localNow) {
    LoadedFolder loaded;
    loaded.folder = std::string(folder);
    SettingsLoad settings = LoadSettings(folder, loaded.slots);
    DataFilesLoad files = LoadDataFiles(folder, loaded.data);
    loaded.firstStart = settings.firstStart;
    // Needs the data files loaded first, for the station count.
    if (settings.firstStart) AdjustFirstStartStations(loaded.slots, loaded.data.StationCount);
    loaded.frequencies = std::move(files.frequencies);
    loaded.problems = std::move(settings.problems);
    loaded.problems.insert(loaded.problems.end(), files.problems.begin(), files.problems.end());
    // Comes last because it reads the slots after any first-start adjustment, and both list sizes.
    loaded.boxes =
        StartupBoxValues(loaded.slots, static_cast<int>(loaded.frequencies.size()), loaded.data.StationCount, localNow);
    return loaded;
}

}  // namespace velnori
