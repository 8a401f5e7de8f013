#pragma once

#include <memory>
#include <string>
#include <string_view>

class QLockFile;

namespace velnori {

inline constexpr std::string_view FolderLockFileName = "velnori.lock";

// One program at a time on a program folder, so that no two write its files over each
// other: the lock file "velnori.lock" in the folder (QLockFile), naming the process that
// holds it. A lock whose process is gone (killed, or the computer restarted) is taken
// over. The tools that only read the folder take no lock.
class FolderLock {
public:
    // Tries to take the folder's lock at once.
    explicit FolderLock(std::string_view folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // True when another process holds the folder; Holder() then names it.
    bool HeldElsewhere() const { return !holder_.empty(); }
    // "process 1234 (velnori on radio-pc)", empty when no other process holds the folder.
    const std::string& Holder() const { return holder_; }
    // Why the lock could not be taken when no other process holds it (a folder the user
    // may not write): empty when it was taken. The program then runs without it.
    const std::string& Problem() const { return problem_; }

private:
    std::unique_ptr<QLockFile> lock_;
    std::string holder_;
    std::string problem_;
};

}  // namespace velnori
