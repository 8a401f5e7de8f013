#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Expected.h"
#include "FieldReader.h"
#include "FileAccess.h"
#include "TextDecoding.h"

namespace velnori {

// "myqth.txt" as read, with what writing it back in its own format needs.
struct StationFile {
    std::array<std::string, 3> header{"NAME", "LAT", "LON"};  // the fields before the first record
    std::vector<StationRecord> records;  // every complete record in file order, also past the 2000th
    TextEncoding encoding = TextEncoding::Utf8;
    LineEnd lineEnd = LineEnd::CrLf;
};

// What the text of "myqth.txt" gave.
struct StationFileReading {
    StationFile file;
    std::vector<std::string> problems;  // sentences without the file's name
    std::vector<int> recordLines;       // the line each record of `file` begins on, from 1
};

// The decoded text of "myqth.txt": three header fields, then name, latitude and longitude
// of each station, fields as FieldReader reads them, texts kept exactly. The encoding is
// the one the text was decoded from, kept for writing back; the line-end style is the
// first that separates two fields (CR LF when none does). Nothing is refused, but these
// are named in a problem, by line:
// - a text that ends before its three header fields (then there is no record);
// - an empty line with fields after it: it is one field, so every record after it is read
//   one field out of place (empty lines at the end make no record and no problem);
// - a latitude or longitude of a listed record that is not a number (it computes as 0),
//   has more after its number (it computes as the number), or is too large for a number;
// - a text that ends inside a record (the record is left out);
// - more than 2000 records (all are kept in the file; only the first 2000 are listed).
// Faults of one kind are named up to ten times, then counted. namePositions false leaves
// the latitudes and longitudes unnamed, for a caller that refuses such records itself.
StationFileReading ParseStationFile(std::string_view text, TextEncoding encoding = TextEncoding::Utf8,
                                    bool namePositions = true);

// What loading "myqth.txt" gave.
struct StationFileLoad {
    bool read = false;  // the file could be read; else `file` is an empty list
    StationFile file;
    std::vector<FileProblem> problems;
};

// The station file of the folder, decoded and parsed; a file that is missing or cannot be
// read, bytes that fit no encoding and the problems of ParseStationFile are named with the
// file and the folder.
StationFileLoad LoadStationFile(std::string_view folder);
StationFileLoad StationFileFromBytes(std::string_view folder, const FileBytes& bytes);

// The bytes of "myqth.txt" for the station list: the header fields on the first line, then
// one record a line as name,latitude,longitude, every line ended in the file's line-end
// style, a field in double quotes where it must be to read back as it is (see
// WrittenField), and the whole in the file's encoding with its byte-order mark. A file
// parsed from a text written so gives the same bytes again. An error names the station
// (or header field) that cannot be written: a character its encoding lacks, or a double
// quote in a field that needs quotes.
Expected<std::string, TextError> StationFileText(const StationFile& file);

// Writes "myqth.txt" in the folder with StationFileText, whole or not at all (through
// ReplaceFileAtomically). On failure nothing is written, the old file stays as it was and
// the outcome names the file, the folder and the reason.
SaveOutcome SaveStationFile(std::string_view folder, const StationFile& file);

}  // namespace velnori
