#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "FileAccess.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

namespace fs = std::filesystem;

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode;
}

TEST(ReplaceFileAtomically, ALinkIsWrittenThroughAndStaysALink) {
    TempFolder f;
    fs::create_directory(f.path() + "/data");
    f.Write("data/env.txt", "old");
    // env.txt -> second -> data/env.txt: a chain, the first link relative, the second absolute.
    fs::create_symlink(f.path() + "/data/env.txt", f.path() + "/second");
    fs::create_symlink("second", f.path() + "/env.txt");

    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/env.txt", "new"), "");
    EXPECT_TRUE(fs::is_symlink(f.path() + "/env.txt"));
    EXPECT_TRUE(fs::is_symlink(f.path() + "/second"));
    EXPECT_EQ(f.Read("data/env.txt"), "new");
    EXPECT_FALSE(f.Exists("env.txt.tmp"));
    EXPECT_FALSE(f.Exists("data/env.txt.tmp"));

    // A link that leads to no file yet makes that file.
    fs::create_symlink("data/made.txt", f.path() + "/dangling");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/dangling", "made"), "");
    EXPECT_TRUE(fs::is_symlink(f.path() + "/dangling"));
    EXPECT_EQ(f.Read("data/made.txt"), "made");
}

TEST(ReplaceFileAtomically, TheTemporaryFileGoesBesideTheLinksTarget) {
    TempFolder f;
    fs::create_directory(f.path() + "/data");
    f.Write("data/env.txt", "old");
    fs::create_symlink("data/env.txt", f.path() + "/env.txt");
    // A folder in the way of the temporary file in the target's folder stops the write.
    fs::create_directory(f.path() + "/data/env.txt.tmp");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/env.txt", "new"), "Is a directory");
    EXPECT_EQ(f.Read("data/env.txt"), "old");
    EXPECT_TRUE(fs::is_symlink(f.path() + "/env.txt"));
}

TEST(ReplaceFileAtomically, AFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    TempFolder f;
    const std::string path = f.path() + "/myqth.txt";
    for (const mode_t bits : {0600, 0640, 0755}) {
        f.Write("myqth.txt", "old");
        ASSERT_EQ(::chmod(path.c_str(), bits), 0);
        ASSERT_EQ(ReplaceFileAtomically(path, "new"), "");
        EXPECT_EQ(ModeOf(path) & 07777, bits) << std::oct << bits;
        EXPECT_EQ(f.Read("myqth.txt"), "new");
    }
    for (const mode_t mask : {022, 077}) {
        const mode_t saved = ::umask(mask);
        fs::remove(path);
        const std::string reason = ReplaceFileAtomically(path, "fresh");
        ::umask(saved);
        ASSERT_EQ(reason, "");
        EXPECT_EQ(ModeOf(path) & 07777, 0644 & ~mask) << std::oct << mask;
    }
}

TEST(ReplaceFileAtomically, ALeftoverTemporaryFileIsReplacedNotWrittenThrough) {
    TempFolder f;
    f.Write("elsewhere.txt", "keep me");
    fs::create_symlink(f.path() + "/elsewhere.txt", f.path() + "/freq.txt.tmp");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/freq.txt", "1296\r\n"), "");
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");
    EXPECT_EQ(f.Read("elsewhere.txt"), "keep me");
    EXPECT_FALSE(f.Exists("freq.txt.tmp"));
}

TEST(ReplaceFileAtomically, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("freq.txt", "1296\r\n");
    fs::create_directory(f.path() + "/freq.txt.tmp");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/freq.txt", "144.1\r\n"), "Is a directory");
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");

    fs::create_directory(f.path() + "/folder");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/folder", "x"), "Is a directory");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/gone/freq.txt", "x"), "No such file or directory");

    fs::create_symlink("loop", f.path() + "/loop");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/loop", "x"), "Too many levels of symbolic links");
}

}  // namespace
