#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Preferences.h"

namespace velnori {

inline constexpr std::string_view PreferencesFileName = "velnori.ini";

struct PreferencesLoad {
    Preferences preferences;
    bool existed = false;  // the file was there
    std::vector<FileProblem> problems;
};

// Reads "velnori.ini" of the folder (INI, through QSettings). A missing file gives the
// defaults without a word; a file that cannot be read, lines that are not INI settings and
// values that cannot be used are problems naming the file, its folder and the key, and the
// defaults stand in for what could not be read. Never fails.
PreferencesLoad LoadPreferences(std::string_view folder);

// Writes "velnori.ini" whole or not at all: the settings go to a scratch file first, which
// then replaces the file in one step. Gives an empty text on success, else a sentence
// naming the file, its folder and the reason; the old file then stays as it was.
std::string SavePreferences(std::string_view folder, const Preferences& preferences);

}  // namespace velnori
