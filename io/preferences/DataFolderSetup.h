#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DataFolder.h"
#include "SkyNoiseModel.h"

namespace velnori {

// The names the program and every tool give Qt, so that they all find the same user's
// folder: the application "velnori", no organisation. Works before a QCoreApplication exists.
void NameProgram();

// The folder that holds the running executable, links followed (/proc/self/exe; argv[0]
// where that cannot be read).
std::string ExecutableFolder(const char* argv0);

// The installed data beside an installed executable: <prefix>/share/velnori for
// <prefix>/bin, the install's own layout; its samples in "samples" there. The build tree has
// the same layout.
std::string InstalledDataFolder(const std::string& executableFolder);
std::string InstalledSamplesFolder(const std::string& executableFolder);

// The sky noise model of the installed data beside the running executable (SkyNoiseFileName
// in InstalledDataFolder of its folder), read and checked once for the process and shared
// by every sky it makes; or none, and the sentence naming the file and why.
const SkyBackground& InstalledSkyBackground();

// The licence notice beside that model (SkyNoiseLicenceName), as its file holds it; empty
// when it cannot be read.
std::string InstalledSkyNoiseNotice();

// ChooseDataFolder with what the computer says: whether the executable's folder can be
// written and holds a data file or the portable marker, and the user's folder as
// QStandardPaths names it for "velnori" (XDG_DATA_HOME/velnori, else ~/.local/share/velnori).
DataFolder FindDataFolder(const std::optional<std::string>& given, const std::string& executableFolder);

// Makes a user's folder ready: creates it where missing and copies into it each sample of
// samplesFolder that it does not hold yet, writable by its owner. A file of the user's is
// never overwritten. Gives a line for each thing that failed (none: ready); what is still
// missing is then named when the files are read.
std::vector<std::string> FillUserFolder(const std::string& folder, const std::string& samplesFolder);

// A data folder in use, with the lines of what failed in making it ready (FillUserFolder's).
struct StartedFolder {
    DataFolder folder;
    std::vector<std::string> warnings;
};

// The data folder a tool falls back on when its command line gives no --folder: the one
// FindDataFolder chooses for its executable, made ready (FillUserFolder from the installed
// samples) only when the tool goes on to use it. A run given --folder, or one that ends at
// --help, --version or an unknown option, so makes and copies nothing in the user's folder. A plain path is a folder
// used as it is (the tools' tests hand one in).
class DefaultFolder {
public:
    DefaultFolder(std::string path);  // NOLINT(google-explicit-constructor): a path is a folder
    DefaultFolder(const char* path);  // NOLINT(google-explicit-constructor)

    // NameProgram, then the rule for the executable in executableFolder; nothing is made yet.
    static DefaultFolder OfExecutable(const std::string& executableFolder);

    // The folder this run uses when none is given, as --help names it.
    const std::string& Path() const { return folder_.path; }

    // The folder to use: `given` as it is; else this one, a user's folder made ready first.
    StartedFolder Use(const std::optional<std::string>& given) const;

private:
    DataFolder folder_;
    std::string samplesFolder_;  // the installed samples, for a user's folder
};

// The start-up of the window: DefaultFolder::OfExecutable(executableFolder).Use(given).
StartedFolder StartDataFolder(const std::optional<std::string>& given, const std::string& executableFolder);

}  // namespace velnori
