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

FileBytes ReadWholeFile(const std::string& path);

// Writes the text to a temporary file beside `path` and renames it over `path` once it is
// written and flushed whole. Gives an empty text on success, else the reason.
std::string ReplaceFileAtomically(const std::string& path, std::string_view text);

}  // namespace velnori
