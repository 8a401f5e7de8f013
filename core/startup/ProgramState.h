#pragma once

#include <memory>
#include <string>

#include "DataFiles.h"
#include "DataFolder.h"
#include "EphemerisState.h"
#include "Preferences.h"
#include "Sky.h"

namespace velnori {

// The program's shared values while it runs: the folder of its files and how it was found,
// the tracking log, what the data files gave, the settings slots, the preferences of
// "velnori.ini", the one ephemeris state that the table and the real-time window drive in
// turn, and the sky everything computes in. The state is not copied or moved while the
// program runs: the sky holds on to its ephemeris state.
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
    SkyBackground background;  // the sky noise model, which every sky of the program is given
    std::shared_ptr<Sky> sky = MakeSky(preferences.skyModel, ephemeris, preferences.sky);  // UseSkyModel

    ProgramState() = default;
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;
};

// The tracking log of the window's sessions, the one Open log shows: --log FILE, else
// velnori-track.log in the data folder, as velnori-track writes it.
inline std::string TrackingLogPath(const ProgramState& program) {
    return program.trackingLog.empty() ? FilePath(program.folder, TrackingLogFileName) : program.trackingLog;
}

// The sky model chosen: where the program starts (the model velnori.ini names) and where
// the user switches. The preferences remember it, and the program's sky becomes that
// model's on the one ephemeris state, with the preferences' options (UT1 - UTC) and the
// program's sky noise model. A tracker still running keeps the sky it was started with.
void UseSkyModel(ProgramState& program, SkyModelChoice model);

}  // namespace velnori
