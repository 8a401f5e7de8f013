#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "InstalledCopy.h"
#include "TempFolder.h"
#include "WaitFor.h"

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

// Whether the process has a handler for SIGTERM (the mask of caught signals in its status).
bool CatchesSigterm(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("SigCgt:", 0) == 0) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1u;
    }
    return false;
}

// An installed window given --folder keeps to that folder: it starts, takes the folder's
// lock, saves there when ended by SIGTERM, and makes nothing in the user's home; nor does
// its --help, which names the user's folder.
TEST(CommandLine, AWindowGivenAFolderLeavesTheUsersFolderAlone) {
    InstalledCopy install({VELNORI_EXE});
    const ShellRun help = Shell(install.Command("velnori") + " --help");
    EXPECT_NE(help.out.find("\nData folder: " + install.home + "/.local/share/velnori\n"), std::string::npos)
        << help.out;
    EXPECT_EQ(install.HomeHolds(), std::vector<std::string>{});

    const std::string command = "exec " + install.Command("velnori") + " --folder '" + install.data.path() + "'";
    const pid_t window = ::fork();
    ASSERT_NE(window, -1);
    if (window == 0) {
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Started: the lock is taken and SIGTERM is caught (from then on it ends the window as
    // Quit does, once the load sequence is through).
    const bool started = WaitFor([&] { return install.data.Exists("velnori.lock") && CatchesSigterm(window); });
    ::kill(window, SIGTERM);
    int status = 0;
    ::waitpid(window, &status, 0);
    ASSERT_TRUE(started);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_TRUE(install.data.Exists("env.txt"));
    EXPECT_EQ(install.HomeHolds(), std::vector<std::string>{});
}

}  // namespace
