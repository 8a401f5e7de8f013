#include "FileTail.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace velnori {
namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    return "a special file";
}

}  // namespace

FileTail ReadFileTail(const std::string& path, std::size_t maxBytes) {
    FileTail r;
    // O_NONBLOCK: a FIFO opens at once instead of waiting for a writer; it is refused below.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        r.missing = errno == ENOENT;
        r.reason = std::strerror(errno);
        return r;
    }
    auto refuse = [&](std::string reason) {
        ::close(fd);
        r.text.clear();
        r.reason = std::move(reason);
        return r;
    };
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refuse("it is " + std::string(KindOf(st.st_mode)) + ", not a regular file");
    r.size = static_cast<std::uintmax_t>(st.st_size);
    const std::uintmax_t from = r.size > maxBytes ? r.size - maxBytes : 0;
    r.cut = from > 0;
    // When cut, one byte more from before the end's part: it tells whether that part begins
    // a line.
    const std::size_t limit = maxBytes + (r.cut ? 1 : 0);
    if (r.cut && ::lseek(fd, static_cast<off_t>(from - 1), SEEK_SET) < 0) return refuse(std::strerror(errno));
    // The file may grow while it is read: never more than the limit is kept.
    r.text.reserve(limit);
    char buf[65536];
    while (r.text.size() < limit) {
        const std::size_t room = std::min(sizeof buf, limit - r.text.size());
        const ssize_t n = ::read(fd, buf, room);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return refuse(std::strerror(errno));
        }
        r.text.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (r.cut) {
        // From the first line that begins within the end's part; a file of one long line
        // keeps its last bytes.
        const std::size_t end = r.text.find('\n');
        r.text.erase(0, end != std::string::npos && end + 1 < r.text.size() ? end + 1 : 1);
    }
    r.ok = true;
    return r;
}

}  // namespace velnori
