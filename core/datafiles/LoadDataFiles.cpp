/*
 * Turns the bytes of the station, time zone and frequency files into the tables of DataFiles and a
 * list of problems. Disk access is kept apart from parsing: LoadDataFiles fetches the bytes, and
 * DataFilesFromBytes decodes and parses them without touching the disk. A file that cannot be read
 * adds a problem and gets a fallback while the others are still parsed. Problems come out in the
 * order stations, time zone, frequencies.
 */
#include <algorithm>
#include <string>

#include "DataFiles.h"
#include "FileAccess.h"
#include "FrequencyFile.h"
#include "StationFile.h"
#include "TextDecoding.h"
#include "TimeZoneFile.h"

namespace velnori {
namespace {

// The problems of one file of the folder, each named with the file and the folder.
class Problems {
public:
    // Keeps views and a reference, so the folder text and the list must outlive this object.
    Problems(std::string_view folder, std::string_view file, std::vector<FileProblem>& out)
        : folder_(folder), file_(file), out_(out) {}

    void Add(const std::string& what, bool unreadable = false) {
        out_.push_back(MakeFileProblem(file_, folder_, what, unreadable));
    }

    void AddAll(const std::vector<std::string>& whats) {
        for (const std::string& what : whats) Add(what);
    }

    // `instead` ends the sentence after the semicolon: it tells what the program uses in place of
    // the file.
    void Unreadable(const FileBytes& fb, const std::string& instead) {
        Add((fb.missing ? std::string("the file is missing") : "the file cannot be read (" + fb.reason + ")") + "; " +
                instead,
            true);
    }

    // The decoded text of the file; bytes that fit no encoding are named.
    DecodedText Decode(const FileBytes& fb) {
        DecodedText d = DecodeFileText(fb.bytes);
        if (d.replacedBytes) Add("some bytes are neither UTF-8 nor Shift_JIS text and show as \xEF\xBF\xBD.");
        return d;
    }

private:
    std::string_view folder_;
    std::string_view file_;
    std::vector<FileProblem>& out_;
};

}  // namespace

void SetStationTable(DataFiles& data, std::vector<StationRecord> records) {
    // The first 2000, then empty ones up to the table's size.
    const std::size_t count = std::min(records.size(), static_cast<std::size_t>(MaxStations));
    records.resize(StationTableSize);
    // Of 2500 records, the resize can leave some past the first 2000, so these are blanked; with 3
    // records the loop only rewrites empty ones.
    for (std::size_t i = count; i < records.size(); ++i) records[i] = StationRecord{};
    data.StationTable = std::move(records);
    data.StationCount = static_cast<std::int16_t>(count);
}

StationFileLoad StationFileFromBytes(std::string_view folder, const FileBytes& bytes) {
    StationFileLoad load;
    Problems problems(folder, StationFileName, load.problems);
    if (!bytes.ok) {
        problems.Unreadable(bytes, "no station is listed.");
        return load;
    }
    // Set even when the parse below finds faults: it means the bytes were had, not that they were
    // good.
    load.read = true;
    const DecodedText d = problems.Decode(bytes);
    // The encoding goes into the parsed file, since StationFileText writes the list back in it.
    StationFileReading reading = ParseStationFile(d.text, d.encoding);
    problems.AddAll(reading.problems);
    load.file = std::move(reading.file);
    return load;
}

DataFilesLoad DataFilesFromBytes(std::string_view folder, const DataFileBytes& files, DataFiles& data) {
    DataFilesLoad load;

    StationFileLoad stations = StationFileFromBytes(folder, files.stations);
    // This assignment replaces the whole list, so it must come before the time zone and frequency
    // problems are added.
    load.problems = std::move(stations.problems);
    SetStationTable(data, std::move(stations.file.records));

    Problems zoneProblems(folder, TimeZoneFileName, load.problems);
    // The fallback is in days: -9 hours / 24 = -0.375. A readable file overwrites it below.
    data.TimeZoneOffset = -0.375;
    if (!files.timeZone.ok) {
        zoneProblems.Unreadable(files.timeZone, "local time is taken as nine hours ahead of UTC (-9).");
    } else {
        const TimeZoneReading zone = ParseTimeZoneFile(zoneProblems.Decode(files.timeZone).text);
        zoneProblems.AddAll(zone.problems);
        data.TimeZoneOffset = zone.offset;
        data.TimeZoneName = zone.zoneName;
    }

    Problems frequencyProblems(folder, FrequencyFileName, load.problems);
    if (!files.frequencies.ok) {
        frequencyProblems.Unreadable(files.frequencies,
                                     "the frequency list is empty; type a frequency in MHz into its box.");
    } else {
        FrequencyReading frequencies = ParseFrequencyFile(frequencyProblems.Decode(files.frequencies).text);
        frequencyProblems.AddAll(frequencies.problems);
        // When the file cannot be read, this list stays empty, as the problem above says.
        load.frequencies = std::move(frequencies.entries);
    }
    return load;
}

DataFilesLoad LoadDataFiles(std::string_view folder, DataFiles& data) {
    DataFileBytes files;
    files.stations = ReadWholeFile(FilePath(folder, StationFileName));
    files.timeZone = ReadWholeFile(FilePath(folder, TimeZoneFileName));
    files.frequencies = ReadWholeFile(FilePath(folder, FrequencyFileName));
    return DataFilesFromBytes(folder, files, data);
}

}  // namespace velnori
