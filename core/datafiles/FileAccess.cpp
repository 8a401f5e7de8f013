#include "FileAccess.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velnori {
namespace {

std::string Reason(int error) { return std::strerror(error); }

// The folder part of a path, with its final separator; empty for a bare file name.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a path leads to once every symbolic link at its end is followed; the path
// itself when it is no link (or names no file yet). Gives false with the reason for a
// link that cannot be read or a loop of links.
bool FollowLinks(std::string& path, std::string& reason) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) {
            if (errno == ENOENT) return true;
            reason = Reason(errno);
            return false;
        }
        if (!S_ISLNK(st.st_mode)) return true;
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0 || static_cast<std::size_t>(n) >= sizeof target) {
            reason = Reason(n < 0 ? errno : ENAMETOOLONG);
            return false;
        }
        const std::string next(target, static_cast<std::size_t>(n));
        path = next.front() == '/' ? next : FolderOf(path) + next;
    }
    reason = Reason(ELOOP);
    return false;
}

// Writes all of the text to the open file.
bool WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Creates the temporary file afresh, never through a link or into what was left there.
int CreateTemporary(const std::string& temp) {
    const int flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(temp.c_str(), flags, 0644);
    if (fd < 0 && errno == EEXIST) {
        struct stat st {};
        if (::lstat(temp.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        if (::unlink(temp.c_str()) != 0) return -1;
        fd = ::open(temp.c_str(), flags, 0644);
    }
    return fd;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        r.reason = Reason(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        r.reason = Reason(EISDIR);
        return r;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.reason = Reason(errno);
            ::close(fd);
            r.bytes.clear();
            return r;
        }
        r.bytes.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    r.ok = true;
    return r;
}

std::string ReplaceFileAtomically(const std::string& path, std::string_view text) {
    std::string target = path;
    std::string reason;
    if (!FollowLinks(target, reason)) return reason;

    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && S_ISDIR(old.st_mode)) return Reason(EISDIR);

    const std::string temp = target + ".tmp";
    const int fd = CreateTemporary(temp);
    if (fd < 0) return Reason(errno);
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(temp.c_str());
        return Reason(error);
    };
    if (exists) {
        if (::fchmod(fd, old.st_mode & 07777) != 0) return fail(errno);
        // Only root may give the file to its owner again; a user may keep a group of theirs.
        // Where neither is allowed the file becomes the process's own.
        if ((old.st_uid != ::geteuid() || old.st_gid != ::getegid()) && ::fchown(fd, old.st_uid, old.st_gid) != 0) {
            const int kept = ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
            static_cast<void>(kept);
        }
    }
    if (!WriteAll(fd, text)) return fail(errno);
    if (::fsync(fd) != 0 && errno != EINVAL) return fail(errno);
    if (::close(fd) != 0) {
        const std::string closeReason = Reason(errno);
        ::unlink(temp.c_str());
        return closeReason;
    }
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const std::string renameReason = Reason(errno);
        ::unlink(temp.c_str());
        return renameReason;
    }
    // The rename itself reaches the disk with the folder.
    const std::string folder = FolderOf(target);
    const int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return {};
}

}  // namespace velnori
