#pragma once

#include <memory>
#include <string>

#include "DataFiles.h"
#include "EphemerisState.h"
#include "Preferences.h"
#include "Sky.h"

namespace velnori {

// The program's shared values while it runs: the folder of its files, what the data files
// gave, the settings slots, the preferences of "velnori.ini", the one ephemeris state that
// the table and the real-time window drive in turn, and the sky everything computes in.
// The state is not copied or moved while the program runs: the sky holds on to its
// ephemeris state.
struct ProgramState {
    std::string folder;
    DataFiles data;
    SettingsSlots slots;
    Preferences preferences;
    EphemerisState ephemeris;
    std::shared_ptr<Sky> sky = MakeSky(preferences.skyModel, ephemeris, preferences.sky);  // UseSkyModel

    ProgramState() = default;
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;
};

// The sky model chosen: where the program starts (the model velnori.ini names) and where
// the user switches. The preferences remember it, and the program's sky becomes that
// model's on the one ephemeris state, with the preferences' options (UT1 - UTC). A tracker
// still running keeps the sky it was started with.
void UseSkyModel(ProgramState& program, SkyModelChoice model);

}  // namespace velnori
