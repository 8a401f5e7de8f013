#pragma once

#include <string>

#include "DataFiles.h"
#include "DataFolder.h"
#include "EphemerisState.h"
#include "Preferences.h"

namespace velnori {

// The program's shared values while it runs: the folder of its files and how it was found,
// the tracking log, what the data files gave, the settings slots, the preferences of
// "velnori.ini" and the one ephemeris state that the table and the real-time window drive
// in turn.
struct ProgramState {
    std::string folder;
    DataFolderKind folderKind = DataFolderKind::Given;
    std::string trackingLog;  // --log FILE; empty: velnori-track.log in the folder
    DataFiles data;
    SettingsSlots slots;
    Preferences preferences;
    EphemerisState ephemeris;
    // Another program holds the folder and the user chose to look only: nothing is saved
    // to the folder, neither at the end nor from an editor.
    bool readOnly = false;
};

// The tracking log of the window's sessions, the one Open log shows: --log FILE, else
// velnori-track.log in the data folder, as velnori-track writes it.
inline std::string TrackingLogPath(const ProgramState& program) {
    return program.trackingLog.empty() ? FilePath(program.folder, TrackingLogFileName) : program.trackingLog;
}

}  // namespace velnori
