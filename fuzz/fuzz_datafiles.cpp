// Reading the four data files from any bytes.
//
// The input is the contents of "myqth.txt", "time-zone.txt", "freq.txt" and "env.txt", in
// that order, separated by "=====" (the last file takes the rest, separators included).
// Fewer parts leave the later files missing, and a part of one NUL byte is a missing file.
// The bytes are decoded, parsed and named as the program does at start-up, in memory: no
// file is written. What must hold:
// - every station text, frequency entry and problem text is UTF-8, whatever the bytes;
// - at most 2000 stations, the first records of the file, record 2000 and every record
//   past the count empty, no more stations than the fields after the header hold, and a
//   problem that says so when the file holds more;
// - the frequencies are the fields of "freq.txt" in file order;
// - the time-zone offset is finite and never 0;
// - every problem names one of the four files and its folder; a missing file, or bytes
//   that fit no encoding, is reported;
// - a settings slot keeps the value it had, or takes the number of a field that follows
//   its key in "env.txt" (as the field reader splits the decoded text), as a 16-bit value;
//   a key that is no field at all is missing and gives its slot the first-start value, and
//   so does a key none of whose values can be used;
//   slots 4 to 7 and 13 to 20 never change; a missing "env.txt" is a first start;
// - written back, the station list, the frequencies and the time zone read back as they
//   were: the station list in its own encoding and line ends (always writable in UTF-8
//   and UTF-16), unless its bytes then decode as another encoding.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "FieldReader.h"
#include "FrequencyFile.h"
#include "FuzzCheck.h"
#include "Int16.h"
#include "NumberText.h"
#include "StationFile.h"
#include "TextDecoding.h"
#include "TimeZoneFile.h"

using namespace velnori;

namespace {

constexpr std::string_view Separator = "=====";
constexpr std::array<std::string_view, 4> FileNames = {StationFileName, TimeZoneFileName, FrequencyFileName,
                                                       SettingsFileName};
constexpr std::int16_t Unset = -12345;  // every slot before loading
constexpr std::string_view Folder = "/home/ham/velnori";

std::array<std::optional<std::string_view>, 4> Parts(std::string_view input) {
    std::array<std::optional<std::string_view>, 4> parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const std::size_t at = i + 1 < parts.size() ? input.find(Separator) : std::string_view::npos;
        parts[i] = input.substr(0, at);
        if (*parts[i] == std::string_view("\0", 1)) parts[i].reset();
        if (at == std::string_view::npos) break;
        input.remove_prefix(at + Separator.size());
    }
    return parts;
}

std::vector<std::string> FieldsOf(std::string_view bytes) {
    const DecodedText decoded = DecodeFileText(bytes);
    FieldReader reader(decoded.text);
    std::vector<std::string> fields;
    while (reader.HasDataLeft()) fields.push_back(reader.NextField());
    return fields;
}

bool Reported(const std::vector<FileProblem>& problems, std::string_view file, bool unreadable) {
    for (const FileProblem& p : problems) {
        if (p.file == file && (p.unreadable || !unreadable)) return true;
    }
    return false;
}

void CheckProblems(const std::vector<FileProblem>& problems, const std::string& folder) {
    for (const FileProblem& p : problems) {
        VELNORI_REQUIRE(IsValidUtf8(p.text));
        bool known = false;
        for (const std::string_view name : FileNames) known = known || p.file == name;
        VELNORI_REQUIRE(known);
        const std::string opening = "\"" + p.file + "\" in " + folder + ": ";
        VELNORI_REQUIRE(p.text.size() > opening.size() && p.text.compare(0, opening.size(), opening) == 0);
    }
}

FileBytes BytesOf(std::optional<std::string_view> part) {
    FileBytes b;
    b.ok = part.has_value();
    b.missing = !b.ok;
    if (part) b.bytes.assign(*part);
    if (!part) b.reason = "No such file or directory";
    return b;
}

// The slot's value on a first start; Unset for the tops of the windows, which keep theirs.
std::int16_t FirstStart(std::size_t slot) {
    switch (slot) {
        case SettingsSlots::Form1Left:
        case SettingsSlots::Form3Left: return -1;
        case SettingsSlots::Station2: return 1;
        case SettingsSlots::Step: return 10;
        case SettingsSlots::Frequency:
        case SettingsSlots::Station1:
        case SettingsSlots::RealTime: return 0;
        default: return Unset;
    }
}

void CheckSettings(const SettingsSlots& slots, const SettingsLoad& load, std::optional<std::string_view> env) {
    if (!env) {
        VELNORI_REQUIRE(load.firstStart && load.problems.empty());
        VELNORI_REQUIRE(load.missingKeys.size() == SettingsKeys.size());
        const std::array<std::int16_t, 21> first = {-1, Unset, -1,    Unset, Unset, Unset, Unset, Unset, 0,     0,    1,
                                                    10, 0,     Unset, Unset, Unset, Unset, Unset, Unset, Unset, Unset};
        VELNORI_REQUIRE(slots.values == first);
        return;
    }
    VELNORI_REQUIRE(!load.firstStart);
    // The values each slot may take: the fields that follow its key, as 16-bit numbers.
    std::array<std::set<std::int16_t>, 21> allowed;
    const std::vector<std::string> fields = FieldsOf(*env);
    for (std::size_t i = 0; i + 1 < fields.size(); ++i) {
        for (const SettingsKey& key : SettingsKeys) {
            if (fields[i] != key.key) continue;
            if (const auto value = ToInt16(NumberValue(fields[i + 1]))) allowed[key.slot].insert(*value);
        }
    }
    std::array<bool, 21> keyed{};
    for (const SettingsKey& key : SettingsKeys) {
        keyed[key.slot] = true;
        const std::int16_t value = slots[key.slot];
        // A key that is no field at all is missing; a missing key has its first-start value.
        const bool anywhere = std::find(fields.begin(), fields.end(), key.key) != fields.end();
        if (!anywhere) VELNORI_REQUIRE(load.Missing(key.key));
        if (load.Missing(key.key)) {
            VELNORI_REQUIRE(value == FirstStart(key.slot));
        } else {
            // Named: a value one of its fields gave, else (no field usable) its first-start value.
            VELNORI_REQUIRE(anywhere && (value == FirstStart(key.slot) || allowed[key.slot].count(value) == 1));
        }
    }
    for (std::size_t slot = 0; slot < slots.values.size(); ++slot) {
        if (!keyed[slot]) VELNORI_REQUIRE(slots[slot] == Unset);
    }
}

// The table's reading of a position text, written out here as the description of the
// file has it: the number the text begins with, its whole part truncated toward zero plus
// the fraction times 100 / 60.
double TableReading(std::string_view text) {
    const double x = NumberValue(text);
    const double w = std::trunc(x);
    return w + (x - w) * 100.0 / 60.0;
}

bool SameDouble(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

bool SameRecords(const std::vector<StationRecord>& a, const std::vector<StationRecord>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].name != b[i].name || a[i].LatitudeText() != b[i].LatitudeText() ||
            a[i].LongitudeText() != b[i].LongitudeText()) {
            return false;
        }
    }
    return true;
}

// The station list written back reads back the same, in its encoding and line ends.
void CheckStationsWrittenBack(const StationFile& file) {
    const auto written = StationFileText(file);
    if (!written) {
        VELNORI_REQUIRE(file.encoding == TextEncoding::ShiftJis);
        VELNORI_REQUIRE(IsValidUtf8(written.error().what));
        return;
    }
    const DecodedText decoded = DecodeFileText(*written);
    VELNORI_REQUIRE(!decoded.replacedBytes);
    if (decoded.encoding != file.encoding) {
        // Shift_JIS bytes that happen to be UTF-8 are read as UTF-8.
        VELNORI_REQUIRE(file.encoding == TextEncoding::ShiftJis && decoded.encoding == TextEncoding::Utf8);
        return;
    }
    const StationFileReading again = ParseStationFile(decoded.text, decoded.encoding);
    VELNORI_REQUIRE(again.file.header == file.header);
    VELNORI_REQUIRE(SameRecords(again.file.records, file.records));
    VELNORI_REQUIRE(again.file.lineEnd == file.lineEnd);
    VELNORI_REQUIRE(StationFileText(again.file).value() == *written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parts = Parts(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string folder(Folder);

    SettingsSlots slots;
    slots.values.fill(Unset);
    const SettingsLoad settings = SettingsFromBytes(folder, BytesOf(parts[3]), slots);
    const auto files = std::make_unique<DataFiles>();
    const DataFileBytes bytes{BytesOf(parts[0]), BytesOf(parts[1]), BytesOf(parts[2])};
    const DataFilesLoad load = DataFilesFromBytes(folder, bytes, *files);

    CheckProblems(settings.problems, folder);
    CheckProblems(load.problems, folder);
    CheckSettings(slots, settings, parts[3]);

    // The stations.
    VELNORI_REQUIRE(files->StationTable.size() == static_cast<std::size_t>(StationTableSize));
    VELNORI_REQUIRE(files->StationCount >= 0 && files->StationCount <= MaxStations);
    for (std::size_t i = 0; i < files->StationTable.size(); ++i) {
        const StationRecord& s = files->StationTable[i];
        if (i < static_cast<std::size_t>(files->StationCount)) {
            VELNORI_REQUIRE(IsValidUtf8(s.name) && IsValidUtf8(s.LatitudeText()) && IsValidUtf8(s.LongitudeText()));
            // The position is the texts' as the table reads them, to the bit.
            VELNORI_REQUIRE(SameDouble(s.Position().latitudeDeg, TableReading(s.LatitudeText())));
            VELNORI_REQUIRE(SameDouble(s.Position().longitudeDeg, TableReading(s.LongitudeText())));
        } else {
            VELNORI_REQUIRE(s.name.empty() && s.LatitudeText().empty() && s.LongitudeText().empty());
            VELNORI_REQUIRE(s.Position().latitudeDeg == 0.0 && s.Position().longitudeDeg == 0.0);
        }
    }
    if (parts[0]) {
        VELNORI_REQUIRE(3 + 3 * static_cast<std::size_t>(files->StationCount) <= FieldsOf(*parts[0]).size() ||
                        files->StationCount == 0);
        const StationFileLoad stations = StationFileFromBytes(folder, bytes.stations);
        const std::size_t records = stations.file.records.size();
        VELNORI_REQUIRE(static_cast<std::size_t>(files->StationCount) == std::min<std::size_t>(records, MaxStations));
        for (std::size_t i = 0; i < static_cast<std::size_t>(files->StationCount); ++i) {
            VELNORI_REQUIRE(files->StationTable[i].name == stations.file.records[i].name);
        }
        if (records > static_cast<std::size_t>(MaxStations)) {
            const std::string says = "the file holds " + std::to_string(records) + " records";
            VELNORI_REQUIRE(std::any_of(load.problems.begin(), load.problems.end(), [&](const FileProblem& p) {
                return p.file == StationFileName && p.text.find(says) != std::string::npos;
            }));
        }
        CheckStationsWrittenBack(stations.file);
    } else {
        VELNORI_REQUIRE(files->StationCount == 0 && Reported(load.problems, StationFileName, true));
    }

    // The time zone.
    VELNORI_REQUIRE(std::isfinite(files->TimeZoneOffset) && files->TimeZoneOffset != 0.0);
    if (parts[1]) {
        const TimeZoneReading zone = ParseTimeZoneFile(DecodeFileText(*parts[1]).text);
        VELNORI_REQUIRE(zone.offset == files->TimeZoneOffset);
        const auto written = TimeZoneFileText(zone.entry);
        VELNORI_REQUIRE(written.has_value());
        const TimeZoneReading again = ParseTimeZoneFile(DecodeFileText(*written).text);
        VELNORI_REQUIRE(again.entry == zone.entry && again.offset == zone.offset);
    } else {
        VELNORI_REQUIRE(files->TimeZoneOffset == -0.375 && Reported(load.problems, TimeZoneFileName, true));
    }

    // The frequencies.
    for (const std::string& entry : load.frequencies) VELNORI_REQUIRE(IsValidUtf8(entry));
    if (parts[2]) {
        VELNORI_REQUIRE(load.frequencies == FieldsOf(*parts[2]));
        if (load.frequencies.empty()) VELNORI_REQUIRE(Reported(load.problems, FrequencyFileName, false));
        const auto written = FrequencyFileText(load.frequencies);
        VELNORI_REQUIRE(written.has_value());
        VELNORI_REQUIRE(ParseFrequencyFile(DecodeFileText(*written).text).entries == load.frequencies);
    } else {
        VELNORI_REQUIRE(load.frequencies.empty() && Reported(load.problems, FrequencyFileName, true));
    }

    // Bytes that fit no encoding are named.
    for (std::size_t i = 0; i < 3; ++i) {
        if (parts[i] && DecodeFileText(*parts[i]).replacedBytes) {
            VELNORI_REQUIRE(Reported(load.problems, FileNames[i], false));
        }
    }
    return 0;
}
