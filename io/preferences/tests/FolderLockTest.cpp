#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "FolderLock.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// A second program on a folder another holds: it is told which process holds it; once
// that process is gone, killed without a word, the folder is taken over.
TEST(FolderLock, ASecondProgramIsToldWhoHoldsTheFolder) {
    TempFolder f;
    int ready[2], finish[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(finish), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        FolderLock lock(f.path());
        const char held = lock.HeldElsewhere() || !lock.Problem().empty() ? 'n' : 'y';
        static_cast<void>(::write(ready[1], &held, 1));
        char done = 0;
        static_cast<void>(::read(finish[0], &done, 1));
        ::_exit(0);  // as if killed: the lock file stays behind
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, 'y');
    {
        FolderLock second(f.path());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_EQ(second.Holder().rfind("process " + std::to_string(holder) + " (", 0), 0u) << second.Holder();
        EXPECT_EQ(second.Problem(), "");
    }
    EXPECT_TRUE(f.Exists("velnori.lock"));

    static_cast<void>(::write(finish[1], "x", 1));
    int status = 0;
    ::waitpid(holder, &status, 0);
    EXPECT_TRUE(f.Exists("velnori.lock")) << "left behind by a process that did not end cleanly";
    {
        FolderLock after(f.path());
        EXPECT_FALSE(after.HeldElsewhere()) << after.Holder();
        EXPECT_EQ(after.Problem(), "");
        FolderLock again(f.path());
        EXPECT_TRUE(again.HeldElsewhere()) << "this process holds it now";
    }
    EXPECT_FALSE(f.Exists("velnori.lock")) << "given back when the holder goes";
    for (int fd : {ready[0], ready[1], finish[0], finish[1]}) ::close(fd);

    FolderLock nowhere("/nonexistent-folder-of-velnori");
    EXPECT_FALSE(nowhere.HeldElsewhere());
    EXPECT_NE(nowhere.Problem(), "");
}

}  // namespace
