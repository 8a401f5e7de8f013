#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Locator.h"
#include "Moment.h"
#include "ZoneRule.h"

#include "Expected.h"
#include "FileAccess.h"

namespace velnori {

// One station of "myqth.txt": its name, and its position as the table computes it,
// converted once from the texts the file holds (see DegreesOfListText). The texts stay
// exactly as read, for writing the list back as it was and for naming a position that is
// not a plain number. Latitude and longitude are degrees and minutes written as one
// decimal number (35.40 is 35 degrees 40 minutes), north and east positive.
class StationRecord {
public:
    StationRecord() = default;
    StationRecord(std::string stationName, std::string latitudeText, std::string longitudeText);

    std::string name;  // a rename keeps the position

    // Decimal degrees, north and east positive; not finite for a text whose number is too
    // large for a double.
    const GeoPoint& Position() const { return position_; }
    const std::string& LatitudeText() const { return latitudeText_; }
    const std::string& LongitudeText() const { return longitudeText_; }

private:
    std::string latitudeText_;
    std::string longitudeText_;
    GeoPoint position_;
};

inline constexpr int StationTableSize = 2001;  // records 0 to 2000
inline constexpr int MaxStations = 2000;       // at most 2000 are loaded; record 2000 stays empty

// The values the three data files give, loaded once at start-up.
struct DataFiles {
    std::vector<StationRecord> StationTable = std::vector<StationRecord>(StationTableSize);
    std::int16_t StationCount = 0;
    double TimeZoneOffset = 0.0;           // days added to local time to give UTC
    std::string TimeZoneName;              // the zone "time-zone.txt" names, empty when it holds hours
    std::shared_ptr<const ZoneRule> Zone;  // that zone's rule, once the zone database found it
};

// Makes the records the station table, as loading does: the first 2000 are listed and
// counted, every record of the table after them is empty, the table 2001 records long.
void SetStationTable(DataFiles& data, std::vector<StationRecord> records);

// The days to add to local time to give UTC, as in force at a UTC moment, and for a local
// date and time as the user types it: the named zone's when there is one, else
// TimeZoneOffset at every moment.
double OffsetAtUtc(const DataFiles& data, Moment utc);
double OffsetForLocal(const DataFiles& data, Moment local);

// The 21 settings slots of "env.txt". Window positions are in twips.
struct SettingsSlots {
    enum Slot : std::size_t {
        Form1Left = 0,  // -1 centres the main window
        Form1Top = 1,
        Form3Left = 2,  // -1 centres the real-time window
        Form3Top = 3,
        Frequency = 8,  // list index in the frequency box, -1 none
        Station1 = 9,   // list index of station 1, -1 none
        Station2 = 10,  // list index of station 2, -1 none
        Step = 11,      // whole minutes
        RealTime = 12,  // 1 while the real-time window is open
    };
    std::array<std::int16_t, 21> values{};

    std::int16_t& operator[](std::size_t slot) { return values[slot]; }
    std::int16_t operator[](std::size_t slot) const { return values[slot]; }
};

// The keys of "env.txt", in the order they are compared and written, with their slots.
struct SettingsKey {
    std::string_view key;
    std::size_t slot;
};
inline constexpr std::array<SettingsKey, 9> SettingsKeys{{
    {"[FORM1POSX]", SettingsSlots::Form1Left},
    {"[FORM1POSY]", SettingsSlots::Form1Top},
    {"[FORM2POSX]", SettingsSlots::Form3Left},
    {"[FORM2POSY]", SettingsSlots::Form3Top},
    {"[FREQ]", SettingsSlots::Frequency},
    {"[STN1]", SettingsSlots::Station1},
    {"[STN2]", SettingsSlots::Station2},
    {"[STEP]", SettingsSlots::Step},
    {"[REAL]", SettingsSlots::RealTime},
}};

inline constexpr std::string_view StationFileName = "myqth.txt";
inline constexpr std::string_view TimeZoneFileName = "time-zone.txt";
inline constexpr std::string_view FrequencyFileName = "freq.txt";
inline constexpr std::string_view SettingsFileName = "env.txt";

// Something a file gave that could not be used as it stood. The text is a whole sentence
// for the user, naming the file and its folder and saying what was used instead.
struct FileProblem {
    std::string file;
    std::string text;
    bool unreadable = false;  // the file is missing or could not be read at all
};

// How a save went.
struct SaveOutcome {
    bool saved = false;
    std::string message;  // on failure: the file, its folder and the reason
};

// A problem with a file: the sentence names the file and its folder before what happened.
FileProblem MakeFileProblem(std::string_view file, std::string_view folder, const std::string& what,
                            bool unreadable = false);

// The path of a file in the folder, with exactly one separator between them.
std::string FilePath(std::string_view folder, std::string_view fileName);

// Why the text of a file could not be made: a sentence naming what cannot be written.
struct TextError {
    std::string what;
};

// Writes the bytes to the file in the folder through ReplaceFileAtomically, whole or not at
// all. When they could not be made or written, nothing is written and the message says
// "<what> could not be saved to "<file>" in <folder>: <reason>. The file keeps <kept>."
SaveOutcome SaveFileText(std::string_view folder, std::string_view fileName,
                         const Expected<std::string, TextError>& bytes, std::string_view what, std::string_view kept);

// What loading the data files gave besides the shared values.
struct DataFilesLoad {
    std::vector<std::string> frequencies;  // every field of "freq.txt", in file order
    std::vector<FileProblem> problems;
};

// Fills the station table and count from "myqth.txt", the time-zone offset from
// "time-zone.txt", and gives the entries of "freq.txt". Each file is read whole and closed
// before the next is opened. A file that is missing or cannot be read, bytes that fit no
// encoding and whatever the parsers name (a file that ends early, an empty line, a
// position or frequency the table cannot read as it stands, more than 2000 stations) are
// reported with the file and the folder, and loading goes on with what could be read: the
// first 2000 complete station records, -9 hours for the time zone.
DataFilesLoad LoadDataFiles(std::string_view folder, DataFiles& data);

// The bytes of the three data files as read, or why each could not be read.
struct DataFileBytes {
    FileBytes stations;
    FileBytes timeZone;
    FileBytes frequencies;
};

// LoadDataFiles after the reading: decodes and parses the three files (see
// ParseStationFile, ParseTimeZoneFile, ParseFrequencyFile), fills the table, the count (at
// most 2000) and the time-zone offset, and gives every problem as a sentence naming its
// file and the folder.
DataFilesLoad DataFilesFromBytes(std::string_view folder, const DataFileBytes& files, DataFiles& data);

struct SettingsLoad {
    bool firstStart = false;  // "env.txt" did not exist
    std::vector<FileProblem> problems;
    // The keys of SettingsKeys the file does not name (all nine on a first start), in
    // that order. Their slots took the first-start values where there is one: both
    // windows centred, the first frequency, stations 0 and 1, a step of 10, the real-time
    // window closed; the tops of the windows keep theirs.
    std::vector<std::string_view> missingKeys;

    bool Missing(std::string_view key) const;
};

// Sets slots 0 to 3 and 8 to 12 from "env.txt". A key the file names sets its slot as far
// as its value reads; a key it does not name gives its slot the first-start value (see
// SettingsLoad::missingKeys); other slots keep their values. A missing file is a first
// start, every key missing. A value that is not a number or does not fit 16 bits leaves
// its slot and is reported.
SettingsLoad LoadSettings(std::string_view folder, SettingsSlots& slots);

// LoadSettings after the reading: a missing file is a first start, an unreadable one is
// reported and gives the first-start values, else the text is decoded and parsed.
SettingsLoad SettingsFromBytes(std::string_view folder, const FileBytes& env, SettingsSlots& slots);

// What the text of "env.txt" gave besides the slots.
struct SettingsReading {
    std::vector<std::string> problems;  // sentences without the file's name
    std::vector<std::string_view> missingKeys;
};

// The decoded text of "env.txt" read into the slots. Every field is compared with the nine
// keys (exactly, capitals and brackets included) and the field after a key is its value,
// never a key itself; a later occurrence of a key wins. A value is read as a number and
// rounded half to even to 16 bits; an empty value is 0. A value that is not a number,
// does not fit, or is missing at the end of the text is a problem and leaves the slot. A
// key the text does not name at all gives its slot the first-start value, where there is
// one, and is listed in missingKeys.
SettingsReading ParseSettingsFile(std::string_view text, SettingsSlots& slots);

// After a first start the second station is 0 when the list has fewer than two stations.
void AdjustFirstStartStations(SettingsSlots& slots, int stationCount);

// What the main window's boxes hold at shutdown, as "env.txt" keeps it.
struct SavedBoxes {
    int frequencyIndex = -1;  // selected list entries, -1 when none
    int station1Index = -1;
    int station2Index = -1;
    std::string stepText;  // written as the number it reads as
};

// Writes the 18 lines of "env.txt" (ASCII, CR LF): slots 0 to 3, the three selections, the
// step text read as a number in its shortest decimal form, slot 12. The lines go to a
// temporary file in the same folder that replaces "env.txt" only once written whole; on
// failure the old file stays as it was and the outcome says why.
SaveOutcome SaveSettings(std::string_view folder, const SettingsSlots& slots, const SavedBoxes& boxes);

// The 18 lines as SaveSettings writes them.
std::string SettingsFileText(const SettingsSlots& slots, const SavedBoxes& boxes);

}  // namespace velnori
