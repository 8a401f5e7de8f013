/*
 * Reads a file whole into memory, and replaces a file by way of a temporary one, using POSIX
 * calls. Failures come back as the system's error text, while a read or write interrupted by a
 * signal is tried again. When a step after opening the temporary file fails, that file is unlinked
 * and the target is left as it was.
 */
#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace velnori {

FileBytes ReadWholeFile(const std::string& path) {
    FileBytes r;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        r.reason = std::strerror(errno);
        return r;
    }
    struct stat st {};
    // Opening a directory for reading succeeds, so it is caught here and given the EISDIR reason.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        r.reason = std::strerror(EISDIR);
        return r;
    }
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            r.reason = std::strerror(errno);
            ::close(fd);
            // Bytes read before the failure are dropped, so a failed result holds no partial file.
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
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Copied before close and unlink, which may change errno.
            const std::string reason = std::strerror(errno);
            ::close(fd);
            ::unlink(temp.c_str());
            return reason;
        }
        written += static_cast<std::size_t>(n);
    }
    // EINVAL means this kind of file cannot be synced, and is let pass; other errors stop before
    // the rename.
    if (::fsync(fd) != 0 && errno != EINVAL) {
        const std::string reason = std::strerror(errno);
        ::close(fd);
        ::unlink(temp.c_str());
        return reason;
    }
    if (::close(fd) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return reason;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        const std::string reason = std::strerror(errno);
        ::unlink(temp.c_str());
        return reason;
    }
    return {};
}

}  // namespace velnori
