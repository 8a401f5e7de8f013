#pragma once

#include <string>

#include "DataFiles.h"
#include "EphemerisState.h"
#include "Preferences.h"

namespace velnori {

// The program's shared values while it runs: the folder of its files, what the data files
// gave, the settings slots, the preferences of "velnori.ini" and the one ephemeris state
// that the table and the real-time window drive in turn.
struct ProgramState {
    std::string folder;
    DataFiles data;
    SettingsSlots slots;
    Preferences preferences;
    EphemerisState ephemeris;
    // Another program holds the folder and the user chose to look only: nothing is saved
    // to the folder, neither at the end nor from an editor.
    bool readOnly = false;
};

}  // namespace velnori
