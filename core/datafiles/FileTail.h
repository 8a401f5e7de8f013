#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace velnori {

// The end of a text file that grows at its end, such as the tracking log.
struct FileTail {
    bool ok = false;
    bool missing = false;     // the file does not exist
    bool cut = false;         // the file is longer than what was read: `text` is its end
    std::uintmax_t size = 0;  // bytes of the whole file when it was read
    std::string text;         // its last bytes, from the start of a line when cut
    std::string reason;       // why it could not be read
};

// How much of a log a window shows: its last mebibyte, thousands of lines.
inline constexpr std::size_t LogTailBytes = 1u << 20;

// Reads at most the last maxBytes of the file at `path` (a symbolic link is followed),
// without ever holding more: when the file is longer, from the first line that begins
// within them, so the first line shown is whole (a file of one long line gives its last
// maxBytes). Only a regular file is read: a folder, a device or a FIFO gives ok false and
// says what it is, at once and without waiting for a writer; so does a file that is
// missing or cannot be opened or read, with the reason.
FileTail ReadFileTail(const std::string& path, std::size_t maxBytes = LogTailBytes);

}  // namespace velnori
