#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "SampleFolder.h"
#include "TempFolder.h"

// Built executables copied into a temporary tree laid out as an install: <root>/bin with
// the copies and nothing else, so that they find no data beside them;
// <root>/share/velnori/samples with samples to fill a user's folder from; an empty home
// <root>/home; and `data`, a folder of its own with the example files, to give with --folder.
struct InstalledCopy {
    TempFolder root;
    std::string bin = root.path() + "/bin";
    std::string home = root.path() + "/home";
    TempFolder data;

    explicit InstalledCopy(const std::vector<std::string>& executables) {
        namespace fs = std::filesystem;
        fs::create_directories(bin);
        fs::create_directories(home);
        fs::create_directories(root.path() + "/share/velnori/samples");
        for (const char* name : {"myqth.txt", "time-zone.txt", "freq.txt"})
            root.Write(std::string("share/velnori/samples/") + name, std::string("sample ") + name);
        for (const std::string& exe : executables) fs::copy_file(exe, bin + "/" + fs::path(exe).filename().string());
        WriteExampleFiles(data, "");
    }

    // The start of a shell command that runs an executable of bin/ as a user whose home is
    // `home`: the user's folders of the desktop are the defaults under it (the caches
    // excepted, which are not the program's), and no display is needed.
    std::string Command(const std::string& name) const {
        return "env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME HOME='" + home + "' XDG_CACHE_HOME='" +
               root.path() + "/cache' QT_QPA_PLATFORM=offscreen '" + bin + "/" + name + "'";
    }

    // Everything under home, as paths relative to it; empty when nothing was made there.
    std::vector<std::string> HomeHolds() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home))
            found.push_back(std::filesystem::relative(entry.path(), home).string());
        return found;
    }
};
