/*
 * Builds the start state in layers: the folder's files first, then the named time zone, then the
 * preferences, the sky noise model and the check of the zone's hours. Later steps use what earlier
 * ones stored in program.folder, so their order matters.
 */
#include "LoadedProgram.h"

#include "DataFolderSetup.h"
#include "DatabaseZone.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "TextQuote.h"

namespace velnori {

LoadedProgram LoadProgram(std::string_view folder, const Clock& systemClock) {
    LoadedProgram program;
    program.folder = LoadProgramFolder(folder, systemClock.LocalNow());
    DataFiles& data = program.folder.data;
    if (!data.TimeZoneName.empty()) {
        data.Zone = ZoneNamed(data.TimeZoneName);
        if (!data.Zone) {
            program.folder.problems.push_back(MakeFileProblem(
                TimeZoneFileName, folder,
                QuotedStart(data.TimeZoneName) +
                    " is neither a number of hours nor a time zone the zone database knows (such as Europe/London, "
                    "UTC or system); local time is taken as nine hours ahead of UTC (-9)."));
        }
        // LoadProgramFolder was given the computer's local time, before the named zone was known,
        // so the boxes are worked out again.
        LoadedFolder& f = program.folder;
        f.boxes = StartupBoxValues(f.slots, static_cast<int>(f.frequencies.size()), data.StationCount,
                                   ProgramClock(systemClock, data).LocalNow());
    }
    PreferencesLoad preferences = LoadPreferences(folder);
    program.preferences = preferences.preferences;
    // The assignment above replaces the whole sky options, so the folder's sources have to be put
    // in after it.
    program.preferences.sky.ephemeris = program.folder.sky.ephemeris;
    program.preferences.sky.earthOrientation = program.folder.sky.earthOrientation;
    std::vector<FileProblem>& problems = program.folder.problems;
    problems.insert(problems.end(), preferences.problems.begin(), preferences.problems.end());
    program.background = InstalledSkyBackground();
    const auto mismatch = ProgramZoneAgainstComputer(data, systemClock);
    // A mismatch the user chose to keep leaves zoneHours empty.
    if (mismatch && !IsKept(*mismatch, program.preferences.keptZoneHours)) program.zoneHours = mismatch;
    return program;
}

}  // namespace velnori
