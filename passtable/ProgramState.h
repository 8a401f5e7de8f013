#pragma once

#include <string>

#include "DataFiles.h"
#include "EphemerisState.h"

namespace velnori {

// The program's shared values: the folder of its files, what the data files gave, the
// settings slots and the one ephemeris state that the table and the real-time window
// drive in turn.
struct ProgramState {
    std::string folder;
    DataFiles data;
    SettingsSlots slots;
    EphemerisState ephemeris;
};

// The station boxes' edit texts, as the real-time window shows them.
struct StationNames {
    std::string station1;
    std::string station2;
};

}  // namespace velnori
