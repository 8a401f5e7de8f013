#pragma once

#include <string_view>

#include "LoadedFolder.h"
#include "Moment.h"
#include "Preferences.h"

namespace velnori {

// What the program and its tools start from: the program folder's files and the
// preferences of "velnori.ini".
struct LoadedProgram {
    LoadedFolder folder;  // its problems list those of "velnori.ini" last
    Preferences preferences;
};

// The start-up of the program and of every tool: LoadProgramFolder, then "velnori.ini"
// (LoadPreferences: a missing file gives the defaults without a word, since a program
// folder from before the file was known starts as it always did).
LoadedProgram LoadProgram(std::string_view folder, Moment localNow);

}  // namespace velnori
