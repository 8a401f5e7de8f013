/*
 * Checks ReadFileTail on real files in a temporary folder: what it keeps of a text under a byte
 * limit, and how it turns down a path that is no regular file. The first test runs a table of
 * texts, the second tries a path with nothing there, a FIFO, a device and a folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "FileTail.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// The end of a log: whole when it fits, else from the first line that begins within the
// bytes kept, so a cut never shows half a line.
TEST(ReadFileTail, TheWholeFileOrItsLastWholeLines) {
    const struct {
        const char* name;
        std::string text;
        // Counts bytes, not lines: a limit of 10 on "first line\nsecond\nthird\n" reaches back to
        // "ond\nthird\n", and the half line is dropped.
        std::size_t maxBytes;
        std::string tail;
        bool cut;
    } cases[] = {
        {"fits", "one\ntwo\n", 8, "one\ntwo\n", false},
        {"empty", "", 8, "", false},
        {"cut inside a line", "first line\nsecond\nthird\n", 10, "third\n", true},
        {"cut at a line's start", "first line\nsecond\n", 7, "second\n", true},
        {"cut right after a line's end", "first\nsecond\n", 8, "second\n", true},
        {"one long line", "abcdefghij", 4, "ghij", true},
        {"the last line unended", "a\nbb\ncccc", 6, "cccc", true},
    };
    for (const auto& c : cases) {
        TempFolder f;
        f.Write("velnori-track.log", c.text);
        const FileTail tail = ReadFileTail(f.path() + "/velnori-track.log", c.maxBytes);
        ASSERT_TRUE(tail.ok) << c.name << ": " << tail.reason;
        EXPECT_EQ(tail.text, c.tail) << c.name;
        EXPECT_EQ(tail.cut, c.cut) << c.name;
        // The size is that of the whole file even when cut: "one long line" gives 10 with a tail
        // of 4 bytes.
        EXPECT_EQ(tail.size, c.text.size()) << c.name;
        EXPECT_LE(tail.text.size(), c.maxBytes) << c.name;
    }
}

TEST(ReadFileTail, OnlyARegularFileThatIsThere) {
    TempFolder f;
    const FileTail missing = ReadFileTail(f.path() + "/velnori-track.log");
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.missing);
    ASSERT_EQ(::mkfifo((f.path() + "/fifo.log").c_str(), 0600), 0);
    const FileTail fifo = ReadFileTail(f.path() + "/fifo.log");  // returns at once, no writer awaited
    EXPECT_FALSE(fifo.ok);
    EXPECT_EQ(fifo.reason, "it is a FIFO, not a regular file");
    // This device never ends, so it has to be refused by its type, not by reading it.
    const FileTail device = ReadFileTail("/dev/zero");
    EXPECT_FALSE(device.ok);
    EXPECT_EQ(device.reason, "it is a character device, not a regular file");
    const FileTail folder = ReadFileTail(f.path());
    EXPECT_FALSE(folder.ok);
    EXPECT_EQ(folder.reason, "it is a folder, not a regular file");
}

}  // namespace
