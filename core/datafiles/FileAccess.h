#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velnori {

// The bytes of a file, read whole and closed at once.
struct FileBytes {
    bool ok = false;
    bool missing = false;  // the file does not exist
    std::string bytes;
    std::string reason;  // why it could not be read
};

// The most a data file of the program may hold: a station list of 2000 stations and many
// more kept past them takes well under 1 MiB.
inline constexpr std::size_t MaxDataFileBytes = 4u << 20;

// Reads the file at `path` whole (a symbolic link is followed). Only a regular file is
// read: a folder, a device (/dev/zero), a FIFO or a socket gives ok false and says what it
// is, at once and without waiting for a writer. So does a file longer than maxBytes, of
// which no more than maxBytes are read. A file that is missing or cannot be opened or read
// gives ok false and the reason.
FileBytes ReadWholeFile(const std::string& path, std::size_t maxBytes = MaxDataFileBytes);

// Replaces the file at `path` by the text, whole or not at all: the text goes to a
// scratch file of a name of its own ("env.txt.Ab3xYz.tmp", made afresh with O_EXCL, so two
// writers never share one) in the folder of the file itself, is flushed to the disk and
// then renamed over the file; of two writers at once, one text or the other is the file. A `path` that is a symbolic
// link (or a chain of them) is written through: the file it leads to is replaced and the link stays a link, also when
// it leads to no file yet. The file keeps its permission bits (and its owner and group where the process may set them);
// a new file gets 0644 less the umask. A scratch file is removed when the write fails. Gives an empty text on success,
// else the reason, and then the file is as it was.
std::string ReplaceFileAtomically(const std::string& path, std::string_view text);

}  // namespace velnori
