#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace velnori {

// One station of "myqth.txt": the texts exactly as read. Latitude and longitude are
// degrees and minutes written as one decimal number (35.40 is 35 degrees 40 minutes),
// north and east positive.
struct StationRecord {
    std::string name;
    std::string latitude;
    std::string longitude;
};

inline constexpr int StationTableSize = 2001;  // records 0 to 2000
inline constexpr int MaxStations = 2000;       // at most 2000 are loaded; record 2000 stays empty

// The values the three data files give, loaded once at start-up.
struct DataFiles {
    std::vector<StationRecord> StationTable = std::vector<StationRecord>(StationTableSize);
    std::int16_t StationCount = 0;
    double TimeZoneOffset = 0.0;  // days added to local time to give UTC
};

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

// A problem with a file: the sentence names the file and its folder before what happened.
FileProblem MakeFileProblem(std::string_view file, std::string_view folder, const std::string& what,
                            bool unreadable = false);

// The path of a file in the folder, with exactly one separator between them.
std::string FilePath(std::string_view folder, std::string_view fileName);

// What loading the data files gave besides the shared values.
struct DataFilesLoad {
    std::vector<std::string> frequencies;  // every field of "freq.txt", in file order
    std::vector<FileProblem> problems;
};

// Fills the station table and count from "myqth.txt", the time-zone offset from
// "time-zone.txt", and gives the entries of "freq.txt". Each file is read whole and closed
// before the next is opened. A file that is missing or cannot be read, or that ends
// early, is reported and loading goes on with what could be read: the complete station
// records, -9 hours for the time zone.
DataFilesLoad LoadDataFiles(std::string_view folder, DataFiles& data);

struct SettingsLoad {
    bool firstStart = false;  // "env.txt" did not exist
    std::vector<FileProblem> problems;
};

// Sets slots 0 to 3 and 8 to 12 from "env.txt", each as far as the file names it; other
// slots keep their values. A missing file is a first start: both windows centred, the
// first frequency, stations 0 and 1, a step of 10, the real-time window closed. A value
// that is not a number or does not fit 16 bits leaves its slot and is reported.
SettingsLoad LoadSettings(std::string_view folder, SettingsSlots& slots);

// After a first start the second station is 0 when the list has fewer than two stations.
void AdjustFirstStartStations(SettingsSlots& slots, int stationCount);

// What the main window's boxes hold at shutdown, as "env.txt" keeps it.
struct SavedBoxes {
    int frequencyIndex = -1;  // selected list entries, -1 when none
    int station1Index = -1;
    int station2Index = -1;
    std::string stepText;  // written as the number it reads as
};

struct SaveOutcome {
    bool saved = false;
    std::string message;  // on failure: the file, its folder and the reason
};

// Writes the 18 lines of "env.txt" (ASCII, CR LF): slots 0 to 3, the three selections, the
// step text read as a number in its shortest decimal form, slot 12. The lines go to a
// temporary file in the same folder that replaces "env.txt" only once written whole; on
// failure the old file stays as it was and the outcome says why.
SaveOutcome SaveSettings(std::string_view folder, const SettingsSlots& slots, const SavedBoxes& boxes);

// The 18 lines as SaveSettings writes them.
std::string SettingsFileText(const SettingsSlots& slots, const SavedBoxes& boxes);

}  // namespace velnori
