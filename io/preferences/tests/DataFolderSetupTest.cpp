#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "DataFolderSetup.h"
#include "TempFolder.h"

using namespace velnori;
namespace fs = std::filesystem;

namespace {

// An environment variable set (or unset) for one test, restored after it.
class EnvVar {
public:
    EnvVar(const char* name, const std::optional<std::string>& value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// An installed tree in a temporary folder: <root>/bin for the executables,
// <root>/share/velnori/samples with the samples, <root>/xdg as XDG_DATA_HOME.
struct InstalledTree {
    TempFolder root;
    std::string bin = root.path() + "/bin";
    std::string samples = root.path() + "/share/velnori/samples";
    std::string xdg = root.path() + "/xdg";
    EnvVar dataHome{"XDG_DATA_HOME", xdg};

    InstalledTree() {
        fs::permissions(root.path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                         fs::perms::others_read | fs::perms::others_exec);
        fs::create_directories(bin);
        fs::create_directories(samples);
        for (const char* name : {"myqth.txt", "time-zone.txt", "freq.txt"})
            root.Write(std::string("share/velnori/samples/") + name, std::string("sample ") + name);
        NameProgram();
    }
};

// What f gives when run as a user without root's right to write anywhere: as "nobody" in a
// child process when the test runs as root (as CI does), else in the test itself.
template <class F>
std::string Unprivileged(F f) {
    if (::geteuid() != 0) return f();
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        std::string result = "could not become nobody";
        if (::setgroups(0, nullptr) == 0 && ::setgid(65534) == 0 && ::setuid(65534) == 0) result = f();
        const ssize_t written = ::write(pipeEnds[1], result.data(), result.size());
        ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
    }
    ::close(pipeEnds[1]);
    std::string result;
    char buffer[512];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        result.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return result;
}

std::string Described(const DataFolder& f) {
    const char* kinds[] = {"given", "portable", "user"};
    return std::string(kinds[static_cast<int>(f.kind)]) + " " + f.path;
}

TEST(DataFolder, TheRuleOverFixtureFolders) {
    struct Case {
        const char* name;
        std::vector<const char*> besideExecutable;
        bool readOnly;
        std::optional<std::string> given;
        const char* expected;  // "given", "portable" (the executable's folder) or "user"
    };
    const Case cases[] = {
        {"an unpacked copy with its station list", {"myqth.txt"}, false, std::nullopt, "portable"},
        {"a copy whose only data file is env.txt", {"env.txt"}, false, std::nullopt, "portable"},
        {"the portable marker before any data file", {"portable"}, false, std::nullopt, "portable"},
        {"an executable alone in its folder", {}, false, std::nullopt, "user"},
        {"only files of other names", {"velnori-track.log", "README"}, false, std::nullopt, "user"},
        {"data files in a folder the user cannot write",
         {"myqth.txt", "env.txt", "portable"},
         true,
         std::nullopt,
         "user"},
        {"--folder over a portable copy", {"myqth.txt"}, false, "/srv/eme", "given"},
        {"--folder over the user's folder", {}, true, "relative/folder", "given"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InstalledTree tree;
        for (const char* name : c.besideExecutable) tree.root.Write(std::string("bin/") + name, "x");
        // The executable's folder is the user's own, as an unpacked copy is.
        if (::geteuid() == 0) {
            ASSERT_EQ(::chown(tree.bin.c_str(), 65534, 65534), 0);
        }
        if (c.readOnly) fs::permissions(tree.bin, fs::perms::owner_write, fs::perm_options::remove);
        const std::string expected = std::string(c.expected) == "given"      ? "given " + *c.given
                                     : std::string(c.expected) == "portable" ? "portable " + tree.bin
                                                                             : "user " + tree.xdg + "/velnori";
        EXPECT_EQ(Unprivileged([&] { return Described(FindDataFolder(c.given, tree.bin)); }), expected);
    }
}

// Without XDG_DATA_HOME the user's folder is ~/.local/share/velnori, whatever the tool.
TEST(DataFolder, TheUsersFolderWithoutXdgDataHome) {
    InstalledTree tree;
    EnvVar home("HOME", tree.root.path() + "/home");
    EnvVar unset("XDG_DATA_HOME", std::nullopt);
    EXPECT_EQ(Described(FindDataFolder(std::nullopt, tree.bin)),
              "user " + tree.root.path() + "/home/.local/share/velnori");
}

// The first start in the user's folder: it is made, and the installed samples, found from
// the executable's folder as an install lays them out, are copied in; the next starts
// copy only what is missing and never touch the user's files. A portable copy gets none.
TEST(DataFolder, TheUsersFolderIsFilledFromTheInstalledSamplesOnlyWhereEmpty) {
    InstalledTree tree;
    const std::string user = tree.xdg + "/velnori";
    StartedFolder started = StartDataFolder(std::nullopt, tree.bin);
    EXPECT_TRUE(started.warnings.empty());
    EXPECT_EQ(Described(started.folder), "user " + user);
    EXPECT_EQ(tree.root.Read("xdg/velnori/myqth.txt"), "sample myqth.txt");
    EXPECT_EQ(tree.root.Read("xdg/velnori/time-zone.txt"), "sample time-zone.txt");
    EXPECT_EQ(tree.root.Read("xdg/velnori/freq.txt"), "sample freq.txt");

    tree.root.Write("xdg/velnori/myqth.txt", "NAME,LAT,LON\r\nMine,1,2\r\n");
    fs::remove(user + "/freq.txt");
    fs::remove(user + "/time-zone.txt");
    fs::create_symlink("elsewhere.txt", user + "/time-zone.txt");  // a dangling link is the user's too
    started = StartDataFolder(std::nullopt, tree.bin);
    EXPECT_TRUE(started.warnings.empty());
    EXPECT_EQ(tree.root.Read("xdg/velnori/myqth.txt"), "NAME,LAT,LON\r\nMine,1,2\r\n");
    EXPECT_EQ(tree.root.Read("xdg/velnori/freq.txt"), "sample freq.txt");
    EXPECT_TRUE(fs::is_symlink(user + "/time-zone.txt"));

    tree.root.Write("bin/portable", "");
    EXPECT_EQ(Described(StartDataFolder(std::nullopt, tree.bin).folder), "portable " + tree.bin);
    EXPECT_FALSE(tree.root.Exists("bin/myqth.txt"));
}

TEST(DataFolder, FillingCopesWithReadOnlySamplesAndNamesWhatFailed) {
    InstalledTree tree;
    // Samples installed read-only still give files the editors can save.
    for (const auto& sample : fs::directory_iterator(tree.samples))
        fs::permissions(sample.path(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(FillUserFolder(tree.xdg + "/velnori", tree.samples).empty());
    EXPECT_NE(fs::status(tree.xdg + "/velnori/myqth.txt").permissions() & fs::perms::owner_write, fs::perms::none);

    // No samples installed: the folder is made, and the missing files are named when read.
    EXPECT_TRUE(FillUserFolder(tree.root.path() + "/other", tree.root.path() + "/nowhere").empty());
    EXPECT_TRUE(fs::is_directory(tree.root.path() + "/other"));
    EXPECT_TRUE(fs::is_empty(tree.root.path() + "/other"));

    // A folder that cannot be made is named.
    tree.root.Write("a-file", "");
    const std::vector<std::string> failures = FillUserFolder(tree.root.path() + "/a-file/velnori", tree.samples);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find(tree.root.path() + "/a-file/velnori"), std::string::npos) << failures[0];
}

}  // namespace
