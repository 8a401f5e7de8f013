#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "DataFiles.h"
#include "Expected.h"

namespace velnori {

// What the text of "freq.txt" gave.
struct FrequencyReading {
    std::vector<std::string> entries;   // every field, in file order, as it stands
    std::vector<std::string> problems;  // sentences without the file's name
};

// The decoded text of "freq.txt": every field is an entry of the frequency list, in MHz,
// listed as it stands. An entry the table cannot take as it stands is named with its line
// in a problem and still listed: one that is empty, is not a number, has more after its
// number (the table reads only the number), is 0 or too large. A text without entries is
// a problem too. Faults are named up to ten times, then counted.
FrequencyReading ParseFrequencyFile(std::string_view text);

// The bytes of "freq.txt": one entry a line, each ended by CR LF, in UTF-8, an entry in
// double quotes where it must be to read back as it is. An error names the entry that
// cannot read back so (a double quote in an entry that needs quotes).
Expected<std::string, TextError> FrequencyFileText(const std::vector<std::string>& entries);

// Writes "freq.txt" in the folder with FrequencyFileText, whole or not at all; on failure
// the old file stays and the outcome names the file, the folder and the reason.
SaveOutcome SaveFrequencyFile(std::string_view folder, const std::vector<std::string>& entries);

}  // namespace velnori
