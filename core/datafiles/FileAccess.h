#pragma once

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

// Reads the file at `path` whole (a symbolic link is followed). A file that is missing, a
// folder, or a file that cannot be opened or read gives ok false and the reason.
FileBytes ReadWholeFile(const std::string& path);

// Replaces the file at `path` by the text, whole or not at all: the text goes to a
// temporary file, the file's name with ".tmp" added, in the folder of the file itself,
// is flushed to the disk and then renamed over the file. A `path` that is a symbolic link
// (or a chain of them) is written through: the file it leads to is replaced and the link
// stays a link, also when it leads to no file yet. The file keeps its permission bits (and
// its owner and group where the process may set them); a new file gets 0644 less the
// umask. A temporary file left from an earlier run is replaced. Gives an empty text on
// success, else the reason, and then the file is as it was.
std::string ReplaceFileAtomically(const std::string& path, std::string_view text);

}  // namespace velnori
