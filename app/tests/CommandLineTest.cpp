#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"

namespace {

struct ShellRun {
    int status = -1;
    std::string out;  // stdout and stderr
};

ShellRun Shell(const std::string& command) {
    ShellRun r;
    FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) r.out.append(buf, n);
    const int status = ::pclose(pipe);
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

// The window's command line: --help and --version answer without a display (the man page
// is made from them in a build without one); anything it does not know ends it with status 2
// before a window opens.
TEST(CommandLine, AnswersAndRefusals) {
    TempFolder xdg;
    const std::string noDisplay =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM XDG_DATA_HOME='" + xdg.path() + "' " VELNORI_EXE;
    const std::string offscreen = "QT_QPA_PLATFORM=offscreen " VELNORI_EXE;
    struct Case {
        std::string command;
        int status;
        std::string printed;  // a part of what it prints
    };
    const Case cases[] = {
        {noDisplay + " --version", 0, "velnori " VELNORI_VERSION "\n"},
        // The build tree's bin/ holds the samples: the data stays beside the program.
        {noDisplay + " --help", 0, "  --folder DIR     the folder of the data files (default: see below)\n"},
        {noDisplay + " -h", 0, "\nData folder: " VELNORI_EXE_FOLDER "\n"},
        {noDisplay + " --folder /srv/eme --help", 0, "\nData folder: /srv/eme\n"},
        {noDisplay + " --help --folder=/srv/eme", 0, "\nData folder: /srv/eme\n"},
        {offscreen + " --tabel", 2, "velnori: Unknown option 'tabel'. See velnori --help.\n"},
        {offscreen + " stations.txt", 2, "velnori: \"stations.txt\" is not an option. See velnori --help.\n"},
        {offscreen + " --folder", 2, "velnori: Missing value after '--folder'. See velnori --help.\n"},
        {offscreen + " --folder=", 2, "velnori: --folder is empty: give the folder of the data files."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const ShellRun r = Shell(c.command);
        EXPECT_EQ(r.status, c.status) << r.out;
        EXPECT_NE(r.out.find(c.printed), std::string::npos) << r.out;
    }
}

}  // namespace
