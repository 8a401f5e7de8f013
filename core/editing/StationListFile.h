#pragma once

#include <string>
#include <string_view>

#include "Station.h"
#include "StationFile.h"
#include "StationListEdit.h"

namespace velnori {

// The station list of a folder as the stations editor opens it.
struct OpenedStationList {
    StationFile file;  // an empty list when the file is missing or cannot be read
    // What the editor says of the file: "The list of <path>, read in <encoding> with <line
    // ends> line ends, and saved the same way.", or "<path> is not there yet; Save writes a
    // new list.", then each problem of reading it on a line of its own after a bullet.
    std::string note;
    bool writable = true;  // false for a file that is there but cannot be read: it is not written over
};

// Reads and parses myqth.txt of the folder (StationFileFromBytes).
OpenedStationList OpenStationList(std::string_view folder);

// What importing a station list into the one being edited gave.
struct StationImport {
    std::string failure;  // not empty when the file could not be read: nothing is imported, and this says why
    int pickedRow = -1;   // the row to pick after the import: the first taken in, or the list's first
    // "<n> stations of "<path>" are taken into the list", with the stations passed over
    // and why, ended by a point.
    std::string status;
    // Empty, or the warning for what of the file could not be read as it stands: bytes
    // that are neither UTF-8 nor Shift_JIS, and ParseStationFile's problems, a bullet each.
    std::string problems;
};

// Imports the station list of the file at `path` (any file in myqth.txt's format and
// encodings) into the list, as StationListEdit::Import takes it, each station with the
// extras kept under its name.
StationImport ImportStationFile(StationListEdit& list, const std::string& path, ImportMode mode,
                                const StationExtrasByName& extras);

}  // namespace velnori
