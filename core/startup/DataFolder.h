#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "DataFiles.h"

namespace velnori {

// Which way the data folder was found.
enum class DataFolderKind {
    Given,     // --folder DIR
    Portable,  // the folder that holds the executable: an unpacked copy or the build tree
    User,      // the user's own folder (~/.local/share/velnori)
};

// The folder the program and every tool keep their data files in, all of them together
// there: env.txt refers to positions in myqth.txt and freq.txt.
struct DataFolder {
    std::string path;
    DataFolderKind kind = DataFolderKind::User;
};

// A file of this name beside the executable keeps the data beside it before any data file
// is there.
inline constexpr std::string_view PortableMarkerName = "portable";

// The files that make a folder the program's own.
inline constexpr std::array<std::string_view, 4> DataFileNames = {StationFileName, TimeZoneFileName, FrequencyFileName,
                                                                  SettingsFileName};

// The files a new user's folder is given from the installed samples.
inline constexpr std::array<std::string_view, 3> SampleFileNames = {StationFileName, TimeZoneFileName,
                                                                    FrequencyFileName};

// What the computer says about the folders the rule chooses from (the io layer finds it out).
struct DataFolderFacts {
    std::optional<std::string> given;  // --folder DIR
    std::string executableFolder;
    bool executableFolderWritable = false;
    bool executableFolderHoldsData = false;  // one of DataFileNames or the portable marker is there
    std::string userFolder;                  // the user's data folder of the desktop
};

// The one data-folder rule of the program and its tools: the folder given on the command
// line; else the executable's folder when it can be written and holds a data file or the
// portable marker (an unpacked copy, the build tree); else the user's folder.
DataFolder ChooseDataFolder(const DataFolderFacts& facts);

// The folder and how it was found, for --help and the About box:
// "/home/ann/.local/share/velnori (the user's folder)".
std::string DataFolderText(const DataFolder& folder);

// The end of the --help of the program and of every tool: the rule in words, then the
// folder this run would use on a line "Data folder: ..." of its own (the man pages, made
// from --help, leave that line out).
std::string DataFolderHelp(const std::string& folder);

}  // namespace velnori
