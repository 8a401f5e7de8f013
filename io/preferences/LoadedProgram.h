#pragma once

#include <optional>
#include <string_view>

#include "Clock.h"
#include "LoadedFolder.h"
#include "Preferences.h"
#include "SkyNoiseModel.h"
#include "ZoneHoursCheck.h"

namespace velnori {

// What the program and its tools start from: the program folder's files, the preferences
// of "velnori.ini" and the installed sky noise model.
struct LoadedProgram {
    LoadedFolder folder;  // its problems list those of "velnori.ini" last
    Preferences preferences;
    SkyBackground background;  // InstalledSkyBackground; a sky made for the program is given it
    // Hours of "time-zone.txt" that the computer's clock contradicts (ProgramZoneAgainstComputer),
    // unless velnori.ini keeps them against it: the tools warn of them.
    std::optional<HoursMismatch> zoneHours;
};

// The start-up of the program and of every tool: LoadProgramFolder; the zone that
// "time-zone.txt" names looked up in the zone database (a name it does not know is a
// problem, and -9 hours stand in); then "velnori.ini" (LoadPreferences: a missing file
// gives the defaults without a word, since a program folder from before the file was known
// starts as it always did); and the installed sky noise model (InstalledSkyBackground),
// whose absence is no problem of the folder: the figures that need it say why they are
// missing. The boxes of the start show the program's present local time (ProgramClock: the
// named zone's, else the computer's). The preferences' sky options get the folder's sky
// sources (DE405 and the Earth orientation file). The hours of "time-zone.txt" are
// compared with the computer's own offset (zoneHours).
LoadedProgram LoadProgram(std::string_view folder, const Clock& systemClock);

}  // namespace velnori
