#include "LoadedFolder.h"

namespace velnori {

LoadedFolder LoadProgramFolder(std::string_view folder, Moment localNow) {
    LoadedFolder loaded;
    loaded.folder = std::string(folder);
    SettingsLoad settings = LoadSettings(folder, loaded.slots);
    DataFilesLoad files = LoadDataFiles(folder, loaded.data);
    loaded.firstStart = settings.firstStart;
    // A second station that env.txt does not name is the first station's neighbour, or the
    // first station itself in a list of one.
    if (settings.firstStart || settings.Missing("[STN2]"))
        AdjustFirstStartStations(loaded.slots, loaded.data.StationCount);
    loaded.frequencies = std::move(files.frequencies);
    loaded.problems = std::move(settings.problems);
    loaded.problems.insert(loaded.problems.end(), files.problems.begin(), files.problems.end());
    loaded.boxes =
        StartupBoxValues(loaded.slots, static_cast<int>(loaded.frequencies.size()), loaded.data.StationCount, localNow);
    loaded.sky = LoadSkySources(folder, loaded.problems);
    return loaded;
}

}  // namespace velnori
