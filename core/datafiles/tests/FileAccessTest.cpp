/*
 * Runs ReplaceFileAtomically and ReadWholeFile against real files, links, folders and pipes in a
 * temporary folder. A test lays out the folder, makes the call and checks the reason returned,
 * where an empty string means success, then what is on disk. Names lists a folder completely,
 * which is how a scratch file left behind would show. FailingWrites makes writes fail while it is
 * in scope, so it sits in a block of its own and the checks on the disk come after it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "FailingWrites.h"
#include "FileAccess.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

namespace fs = std::filesystem;

// The names in a folder.
std::set<std::string> Names(const std::string& folder) {
    // A set, because directory_iterator promises no order. Links and subfolders are listed by
    // name, not entered, and names that open with a dot are included.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

mode_t ModeOf(const std::string& path) {
    struct stat st {};
    // lstat looks at the path itself, so a link would show its own mode and not its target's. When
    // it fails the zeroed struct gives mode 0 and the test goes on.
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
    // A rename onto the path as given would have put a regular file where the link was.
    EXPECT_TRUE(fs::is_symlink(f.path() + "/env.txt"));
    EXPECT_TRUE(fs::is_symlink(f.path() + "/second"));
    EXPECT_EQ(f.Read("data/env.txt"), "new");
    EXPECT_EQ(Names(f.path()), (std::set<std::string>{"data", "env.txt", "second"})) << "no scratch file is left";
    EXPECT_EQ(Names(f.path() + "/data"), std::set<std::string>{"env.txt"});

    // A link that leads to no file yet makes that file.
    fs::create_symlink("data/made.txt", f.path() + "/dangling");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/dangling", "made"), "");
    EXPECT_TRUE(fs::is_symlink(f.path() + "/dangling"));
    EXPECT_EQ(f.Read("data/made.txt"), "made");
}

TEST(ReplaceFileAtomically, TheScratchFileGoesBesideTheLinksTarget) {
    TempFolder f;
    fs::create_directory(f.path() + "/data");
    f.Write("data/env.txt", "old");
    fs::create_symlink("data/env.txt", f.path() + "/env.txt");
    // A scratch file in the folder of the link rather than the target's would make the
    // rename cross file systems, or replace the link: a write that fails half-way shows
    // where it went, and that it went away again.
    std::string reason;
    {
        // Declared in a block so that writes work again before the checks; reason lives outside it
        // to be compared afterwards.
        FailingWrites full;
        reason = ReplaceFileAtomically(f.path() + "/env.txt", "new");
    }
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(f.Read("data/env.txt"), "old");
    EXPECT_TRUE(fs::is_symlink(f.path() + "/env.txt"));
    EXPECT_EQ(Names(f.path()), (std::set<std::string>{"data", "env.txt"}));
    EXPECT_EQ(Names(f.path() + "/data"), std::set<std::string>{"env.txt"});
}

TEST(ReplaceFileAtomically, AFileKeepsItsPermissionBitsAndANewOneFollowsTheUmask) {
    TempFolder f;
    const std::string path = f.path() + "/myqth.txt";
    // Under a umask of 022 a fresh file would get 0644, which none of these equals, so the bits
    // can only match if they were taken from the old file.
    for (const mode_t bits : {0600, 0640, 0755}) {
        f.Write("myqth.txt", "old");
        ASSERT_EQ(::chmod(path.c_str(), bits), 0);
        ASSERT_EQ(ReplaceFileAtomically(path, "new"), "");
        EXPECT_EQ(ModeOf(path) & 07777, bits) << std::oct << bits;
        EXPECT_EQ(f.Read("myqth.txt"), "new");
    }
    for (const mode_t mask : {022, 077}) {
        // The umask belongs to the whole process. It is put back before the ASSERT, which returns
        // from the test on failure and would leave it changed for later tests.
        const mode_t saved = ::umask(mask);
        fs::remove(path);
        const std::string reason = ReplaceFileAtomically(path, "fresh");
        ::umask(saved);
        ASSERT_EQ(reason, "");
        // A mask of 022 leaves 0644 as it is; 077 strips group and others and gives 0600.
        EXPECT_EQ(ModeOf(path) & 07777, 0644 & ~mask) << std::oct << mask;
    }
}

TEST(ReplaceFileAtomically, AScratchNameThatIsTakenIsNeverWrittenThrough) {
    TempFolder f;
    f.Write("elsewhere.txt", "keep me");
    // What an older version left, or someone laid in the way: links at scratch names.
    fs::create_symlink(f.path() + "/elsewhere.txt", f.path() + "/freq.txt.tmp");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(ReplaceFileAtomically(f.path() + "/freq.txt", "1296\r\n"), "");
    }
    // freq.txt holds the text while the link's target keeps its own, so no round wrote through the
    // link. The listing below shows that the link was not removed either.
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");
    EXPECT_EQ(f.Read("elsewhere.txt"), "keep me");
    EXPECT_EQ(Names(f.path()), (std::set<std::string>{"elsewhere.txt", "freq.txt", "freq.txt.tmp"}));
}

TEST(ReplaceFileAtomically, AFailedWriteLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("freq.txt", "1296\r\n");
    {
        FailingWrites full;  // the disk full half-way through the text
        EXPECT_EQ(ReplaceFileAtomically(f.path() + "/freq.txt", "144.1\r\n"), "File too large");
    }
    EXPECT_EQ(f.Read("freq.txt"), "1296\r\n");
    EXPECT_EQ(Names(f.path()), std::set<std::string>{"freq.txt"}) << "the scratch file is removed";

    // Three targets that cannot be written, each with the system's own reason: a folder, a path
    // whose parent folder does not exist, and a link to itself, where following links has to end
    // in an error.
    fs::create_directory(f.path() + "/folder");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/folder", "x"), "Is a directory");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/gone/freq.txt", "x"), "No such file or directory");

    fs::create_symlink("loop", f.path() + "/loop");
    EXPECT_EQ(ReplaceFileAtomically(f.path() + "/loop", "x"), "Too many levels of symbolic links");
}

// Two programs on one folder saving the same file: every save succeeds, and the file is
// always one whole text or the other, never a mixture, never missing.
TEST(ReplaceFileAtomically, TwoWritersAtOnceEachWriteWhole) {
    TempFolder f;
    const std::string path = f.path() + "/myqth.txt";
    // Different letters and lengths make any mixture unequal to both texts, such as the shorter
    // one written over the start of the longer.
    const std::string texts[] = {"NAME,LAT,LON\r\n" + std::string(20000, 'a') + "\r\n",
                                 "NAME,LAT,LON\r\n" + std::string(30000, 'b') + "\r\n"};
    // Saved once before the threads start, so the reader has a file from its first round.
    ASSERT_EQ(ReplaceFileAtomically(path, texts[0]), "");
    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    std::vector<std::string> reasons;
    std::mutex reasonsMutex;
    std::vector<std::thread> writers;
    for (const std::string& text : texts) {
        // The text is copied into the thread; the rest is captured by reference and has to outlive
        // the joins below. Both writers share reasons, hence the mutex.
        writers.emplace_back([&, text] {
            for (int round = 0; round < 150; ++round) {
                const std::string reason = ReplaceFileAtomically(path, text);
                if (!reason.empty()) {
                    ++failures;
                    std::lock_guard lock(reasonsMutex);
                    reasons.push_back(reason);
                }
            }
        });
    }
    // Plain ints are enough: only the reader thread touches them until its join, and the main
    // thread looks at them after that.
    int reads = 0, mixed = 0;
    std::thread reader([&] {
        while (writing) {
            const FileBytes read = ReadWholeFile(path);
            ++reads;
            // A failed read counts as mixed too, so a moment without the file would be caught.
            if (!read.ok || (read.bytes != texts[0] && read.bytes != texts[1])) ++mixed;
        }
    });
    // The order matters: the reader loops until writing is false, so joining it before clearing
    // the flag would never return, and clearing it before the writers finish would leave later
    // saves unread.
    for (std::thread& w : writers) w.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failures, 0) << (reasons.empty() ? "" : reasons.front());
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    EXPECT_EQ(Names(f.path()), std::set<std::string>{"myqth.txt"}) << "no scratch file is left";
}

TEST(ReadWholeFile, OnlyARegularFileOfBoundedSizeIsRead) {
    TempFolder f;
    // /dev/zero never reaches an end of file, so reading until the end would not stop.
    fs::create_symlink("/dev/zero", f.path() + "/myqth.txt");
    ASSERT_EQ(::mkfifo((f.path() + "/time-zone.txt").c_str(), 0644), 0);  // no writer: opening it waits
    fs::create_directory(f.path() + "/freq.txt");
    // One byte over the cap of 1024 used below is refused; the last read, with a cap of 1025,
    // takes the same file whole, so the cap itself is allowed.
    f.Write("env.txt", std::string(1025, 'x'));
    const struct {
        const char* name;
        std::size_t cap;
        std::string reason;
    } cases[] = {
        {"myqth.txt", MaxDataFileBytes, "it is a character device, not a regular file"},
        {"time-zone.txt", MaxDataFileBytes, "it is a FIFO, not a regular file"},
        {"freq.txt", MaxDataFileBytes, "Is a directory"},
        {"env.txt", 1024, "it is larger than 1 KiB, far more than such a file holds, and is not read"},
    };
    for (const auto& c : cases) {
        const FileBytes read = ReadWholeFile(f.path() + "/" + c.name, c.cap);
        EXPECT_FALSE(read.ok) << c.name;
        // The path exists but is refused, which a caller can tell from a file that is not there.
        EXPECT_FALSE(read.missing) << c.name;
        EXPECT_EQ(read.reason, c.reason) << c.name;
        EXPECT_TRUE(read.bytes.empty()) << c.name;
    }
    const FileBytes whole = ReadWholeFile(f.path() + "/env.txt", 1025);
    EXPECT_TRUE(whole.ok);
    EXPECT_EQ(whole.bytes.size(), 1025u);
}

}  // namespace
