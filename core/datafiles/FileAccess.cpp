#include "FileAccess.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>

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

// How a message names a file that is not a regular one.
const char* KindOf(mode_t mode) {
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

// Creates a scratch file of a fresh name beside the target, "<target>.XXXXXX.tmp", as
// mkstemp does but with the mode 0644 less the umask that a new file of the program gets:
// never through a link, never into a file that is there, so that two writers at once each
// have their own. Gives the descriptor and the name, or -1 with errno set.
int CreateScratch(const std::string& target, std::string& name) {
    static constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static std::atomic<unsigned> counter{0};
    std::mt19937_64 random(std::random_device{}() ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                           counter.fetch_add(1, std::memory_order_relaxed));
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix(6, 'x');
        for (char& c : suffix) c = Letters[random() % (sizeof Letters - 1)];
        name = target + "." + suffix + ".tmp";
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

}  // namespace

FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    FileBytes r;
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        r.reason = Reason(errno);
        return r;
    }
    auto refuse = [&](std::string reason) {
        ::close(fd);
        r.bytes.clear();
        r.reason = std::move(reason);
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(Reason(errno));
    if (S_ISDIR(st.st_mode)) return refuse(Reason(EISDIR));
    if (!S_ISREG(st.st_mode)) return refuse("it is " + std::string(KindOf(st.st_mode)) + ", not a regular file");
    const std::string tooLong = "it is larger than " + std::to_string(maxBytes >> 10) +
                                " KiB, far more than such a file holds, and is not read";
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return refuse(tooLong);
    // The size may change while it is read: never more than maxBytes are kept.
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(Reason(errno));
        }
        if (r.bytes.size() + static_cast<std::size_t>(n) > maxBytes) return refuse(tooLong);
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

    std::string temp;
    const int fd = CreateScratch(target, temp);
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
