/*
 * Fills DataFiles with the stations and the time zone and returns the frequency list, reading
 * three files from one folder. Each loader reads its file whole, decodes it to UTF-8 and takes it
 * apart with a FieldReader. Nothing stops the load: a loader that meets a bad file falls back to a
 * default or an empty list and adds a sentence to the shared problem list. The path and message
 * helpers at the top also serve the settings code.
 */
#include <cmath>
#include <string>

#include "DataFiles.h"
#include "FieldReader.h"
#include "FileAccess.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {

// Adds a slash only where the folder does not end in one. An empty folder gives a path from the
// root, such as "/env.txt".
std::string FilePath(std::string_view folder, std::string_view fileName) {
    std::string path(folder);
    if (path.empty() || path.back() != '/') path.push_back('/');
    path += fileName;
    return path;
}

// Builds the sentence shown for a problem, for example: "myqth.txt" in /opt/velnori: the file is
// missing; no station is listed.
FileProblem MakeFileProblem(std::string_view file, std::string_view folder, const std::string& what, bool unreadable) {
    return {std::string(file), "\"" + std::string(file) + "\" in " + std::string(folder) + ": " + what, unreadable};
}

namespace {

// Collects the problems of one load. It keeps its own copy of the folder name but only a reference
// to the list, which must outlive it.
class Problems {
public:
    Problems(std::string_view folder, std::vector<FileProblem>& out) : folder_(folder), out_(out) {}

    void Add(std::string_view file, const std::string& what, bool unreadable = false) {
        out_.push_back(MakeFileProblem(file, folder_, what, unreadable));
    }

    // Takes a failed read; `instead` tells the user what is used in place of the file. A missing
    // file is flagged unreadable too.
    void Unreadable(std::string_view file, const FileBytes& fb, const std::string& instead) {
        Add(file,
            (fb.missing ? std::string("the file is missing") : "the file cannot be read (" + fb.reason + ")") + "; " +
                instead,
            true);
    }

    void Decoded(std::string_view file, const DecodedText& d) {
        if (d.replacedBytes) Add(file, "some bytes are neither UTF-8 nor Shift_JIS text and show as \xEF\xBF\xBD.");
    }

private:
    std::string folder_;
    std::vector<FileProblem>& out_;
};

// A record is three fields in a row, whatever mix of commas and line ends parts them. StationCount
// alone tells which rows are valid, since rows beyond it are not cleared.
void LoadStations(std::string_view folder, DataFiles& data, Problems& problems) {
    data.StationCount = 0;
    const FileBytes fb = ReadWholeFile(FilePath(folder, StationFileName));
    if (!fb.ok) {
        problems.Unreadable(StationFileName, fb, "no station is listed.");
        return;
    }
    const DecodedText d = DecodeFileText(fb.bytes);
    problems.Decoded(StationFileName, d);
    FieldReader reader(d.text);
    for (int i = 0; i < 3; ++i) reader.NextField();  // the header
    if (reader.ReadPastEnd()) {
        problems.Add(StationFileName, "the file ends before its three header fields; no station is listed.");
        return;
    }
    // The test for data left comes only before the first field of a record.
    while (reader.HasDataLeft()) {
        StationRecord record;
        record.name = reader.NextField();
        record.latitude = reader.NextField();
        record.longitude = reader.NextField();
        // Checked once after the three reads, as the flag stays set. "B,3\r\n" runs out at the
        // longitude and is dropped, while "B,3,\r\n" is a whole record with an empty longitude.
        if (reader.ReadPastEnd()) {
            // An empty line after the last record starts a record of nothing: not worth a word.
            if (!record.name.empty() || !record.latitude.empty()) {
                problems.Add(StationFileName, "the file ends inside the record \"" + record.name +
                                                  "\", which is left out; the " + std::to_string(data.StationCount) +
                                                  " complete records are listed.");
            }
            break;
        }
        data.StationTable[static_cast<std::size_t>(data.StationCount)] = std::move(record);
        ++data.StationCount;
        // Stops at the table's limit without a report; what follows in the file is not read.
        if (data.StationCount >= MaxStations) break;
    }
}

// Reads only the first field. `hours` stays 0 when the file is unreadable, empty or out of range,
// and the last line turns 0 into the default, so those branches need not set it.
void LoadTimeZone(std::string_view folder, DataFiles& data, Problems& problems) {
    double hours = 0.0;
    const FileBytes fb = ReadWholeFile(FilePath(folder, TimeZoneFileName));
    if (!fb.ok) {
        problems.Unreadable(TimeZoneFileName, fb, "local time is taken as nine hours ahead of UTC (-9).");
    } else {
        const DecodedText d = DecodeFileText(fb.bytes);
        problems.Decoded(TimeZoneFileName, d);
        FieldReader reader(d.text);
        if (!reader.HasDataLeft()) {
            problems.Add(TimeZoneFileName,
                         "the file is empty; it should hold the hours to add to local time to give UTC "
                         "(-9 for nine hours ahead of UTC). -9 is used.");
        } else {
            const std::string field = reader.NextField();
            const NumberReading number = ReadNumberText(field);
            if (number.outOfRange) {
                problems.Add(TimeZoneFileName, QuotedStart(field) + " is too large to be hours; -9 is used.");
            } else {
                hours = number.value;
                // An empty field is not reported, though it ends at the default as well.
                if (!field.empty() && !number.isNumber) {
                    problems.Add(TimeZoneFileName,
                                 QuotedStart(field) + " is not a number of hours; it reads as 0, and -9 is used.");
                } else if (std::fabs(hours) > 24.0) {
                    problems.Add(TimeZoneFileName, "it gives " + FormatFixed(hours, 2) +
                                                       " hours between local time and UTC, more than a day; "
                                                       "it is used as it stands.");
                }
            }
        }
    }
    // Kept as a fraction of a day: -9 hours gives -9 / 24 = -0.375, and 5.5 gives about 0.229.
    data.TimeZoneOffset = hours / 24.0;
    // A zone of 0 hours is taken as nine hours ahead of UTC.
    if (data.TimeZoneOffset == 0.0) data.TimeZoneOffset = -0.375;
}

// Each field is one entry, kept as text and not checked as a number. Empty lines stay as empty
// entries, so a file of one blank line gives one entry and is not reported as holding none.
std::vector<std::string> LoadFrequencies(std::string_view folder, Problems& problems) {
    std::vector<std::string> entries;
    const FileBytes fb = ReadWholeFile(FilePath(folder, FrequencyFileName));
    if (!fb.ok) {
        problems.Unreadable(FrequencyFileName, fb,
                            "the frequency list is empty; type a frequency in MHz into its box.");
        return entries;
    }
    const DecodedText d = DecodeFileText(fb.bytes);
    problems.Decoded(FrequencyFileName, d);
    FieldReader reader(d.text);
    while (reader.HasDataLeft()) entries.push_back(reader.NextField());
    if (entries.empty()) {
        problems.Add(FrequencyFileName, "the file holds no frequency; type a frequency in MHz into its box.");
    }
    return entries;
}

}  // namespace

DataFilesLoad LoadDataFiles(std::string_view folder, DataFiles& data) {
    DataFilesLoad load;
    // Writes straight into load.problems, so the problems come out in the order of the calls
    // below: stations, time zone, frequencies.
    Problems problems(folder, load.problems);
    LoadStations(folder, data, problems);
    LoadTimeZone(folder, data, problems);
    load.frequencies = LoadFrequencies(folder, problems);
    return load;
}

}  // namespace velnori
