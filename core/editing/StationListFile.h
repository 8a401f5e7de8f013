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
    // "<n> stations of "<path>" are taken into the list", with the stations updated, those
    // already in their square, those passed over and why, and the lines refused, ended by
    // a point.
    std::string status;
    // Empty, or the warning for what of the file could not be read as it stands: bytes
    // that are neither UTF-8 nor Shift_JIS, and ParseStationFile's problems, a bullet each.
    std::string problems;
};

// The formats a list of stations is imported from.
enum class ImportFormat {
    StationList,   // myqth.txt's: a header, then name, latitude, longitude (degrees.minutes)
    CallsignList,  // an EME callsign list, CALL3.TXT's: CALL,GRID per line (ParseCallsignList)
};

// What an import of a file will do, before it is done.
struct PlannedImport {
    std::string failure;  // not empty when the file could not be read: nothing is planned
    std::string path;
    ImportPlan plan;
    // Lines that give no station, a sentence each naming the line: a record without a name,
    // or whose latitude or longitude is not a number of degrees.minutes within 90 and 180
    // degrees; a callsign list's lines ParseCallsignList refuses.
    std::vector<std::string> refused;
    std::string problems;  // as StationImport's: what could not be read as it stands
    // A station list's import of what looks like a callsign list says so, and how to import it.
    std::string hint;
};

// Reads the file at `path` (UTF-8, Shift_JIS or UTF-16, as the station list) in the format
// and plans its import into the list (StationListEdit::PlanImport): a station list's
// records in the mode, a name the list has passed over in an append; a callsign list's
// stations appended, each named by its callsign at the centre of its grid square (to the
// minute) with that locator, a callsign the list has updating that station rather than
// adding one. Records that do not parse are refused, never added.
PlannedImport PlanImportFile(const StationListEdit& list, const std::string& path, ImportFormat format,
                             ImportMode mode);

// What the user sees before the import is done: a first line saying how many stations are
// added and updated from which file and how many lines are refused, then, each under its
// heading, the stations added, updated (with where they were), already in their square,
// passed over and beyond the limit, and the lines refused, named up to 30 of each kind.
struct ImportPreview {
    std::string summary;
    std::string details;
    bool changesList = false;  // anything to add or update
};
ImportPreview PreviewOf(const PlannedImport& planned, const StationListEdit& list);

// Does the planned import (StationListEdit::ApplyImport) and says what was done, as
// ImportStationFile says it.
StationImport ApplyPlannedImport(StationListEdit& list, const PlannedImport& planned,
                                 const StationExtrasByName& extras);

// One station added to the station list of the folder and saved at once, as the stations
// editor saves it (a callsign the list has is updated, as an import of a callsign list
// does): the list as written, each old index's new one, the station's index and the extras
// velnori.ini is to keep. A list that cannot be read, is full, or cannot be written gives
// the failure and nothing is written.
struct StationAdded {
    std::string failure;
    std::vector<StationRecord> records;
    std::vector<int> newIndexOfSaved;
    int index = -1;
    StationExtrasByName extras;
};
StationAdded AddStationToFile(std::string_view folder, const ImportCandidate& station,
                              const StationExtrasByName& extras);

// Imports the station list of the file at `path` (any file in myqth.txt's format and
// encodings) into the list, as StationListEdit::Import takes it, each station with the
// extras kept under its name: PlanImportFile, then ApplyPlannedImport.
StationImport ImportStationFile(StationListEdit& list, const std::string& path, ImportMode mode,
                                const StationExtrasByName& extras);

}  // namespace velnori
