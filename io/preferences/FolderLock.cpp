#include "FolderLock.h"

#include <QLockFile>
#include <QString>

#include "DataFiles.h"

namespace velnori {

FolderLock::FolderLock(std::string_view folder)
    : lock_(std::make_unique<QLockFile>(QString::fromStdString(FilePath(folder, FolderLockFileName)))) {
    // The lock is held for as long as the program runs: it never goes stale by age, only
    // when its process is gone.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) return;
    if (lock_->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, program;
        if (lock_->getLockInfo(&pid, &host, &program)) {
            holder_ = "process " + std::to_string(pid) + " (" +
                      (program.isEmpty() ? "velnori" : program.toStdString()) +
                      (host.isEmpty() ? std::string() : " on " + host.toStdString()) + ")";
        } else {
            holder_ = "another process";
        }
        return;
    }
    problem_ = "\"" + std::string(FolderLockFileName) + "\" cannot be made in " + std::string(folder);
}

FolderLock::~FolderLock() = default;

}  // namespace velnori
