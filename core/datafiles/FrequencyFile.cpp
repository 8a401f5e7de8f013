#include "FrequencyFile.h"

#include <optional>

#include "FieldReader.h"
#include "NumberText.h"
#include "ProblemList.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// What keeps the table from taking the entry as it stands, as the end of a sentence naming
// it, or nothing. The table reads the number at the start of the text and refuses 0.
std::optional<std::string> EntryFault(std::string_view entry) {
    if (entry.empty()) return std::string(" is empty.");
    const NumberReading number = ReadNumberText(entry);
    const bool onlyTheNumber = entry.substr(number.length).find_first_not_of(" \t") == std::string_view::npos;
    if (number.isNumber && !number.outOfRange && onlyTheNumber && number.value != 0.0) return std::nullopt;
    const std::string quoted = ", " + QuotedStart(entry) + ",";
    if (!number.isNumber) return quoted + " is not a number of MHz.";
    if (number.outOfRange) return quoted + " is too large to be MHz.";
    if (!onlyTheNumber) return quoted + " has more after its number; only the number is used.";
    return quoted + " is no frequency: the table needs one other than 0 MHz.";
}

}  // namespace

FrequencyReading ParseFrequencyFile(std::string_view text) {
    FrequencyReading r;
    FieldReader reader(text);
    ProblemList faults(r.problems);
    while (reader.HasDataLeft()) {
        r.entries.push_back(reader.NextField());
        if (const auto fault = EntryFault(r.entries.back())) {
            faults.Add("the entry on line " + std::to_string(reader.LastFieldLine()) + *fault);
        }
    }
    faults.Close("entries the table cannot take as they stand");
    if (r.entries.empty()) r.problems.push_back("the file holds no frequency; type a frequency in MHz into its box.");
    return r;
}

Expected<std::string, TextError> FrequencyFileText(const std::vector<std::string>& entries) {
    // A first entry that opens with U+FEFF keeps it behind a mark of the file's own.
    const std::string_view mark = entries.empty() ? std::string_view() : FileMarkFor(entries.front());
    std::string text(mark);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto field = WrittenField(entries[i], i == 0 && mark.empty());
        const std::string name = "entry " + std::to_string(i + 1) + ", " + QuotedStart(entries[i]) + ",";
        if (!field) return TextError{name + " has a double quote where it needs quotes, which the file cannot write"};
        if (!IsValidUtf8(*field)) return TextError{name + " is not UTF-8 text"};
        text += *field;
        text += "\r\n";
    }
    return text;
}

SaveOutcome SaveFrequencyFile(std::string_view folder, const std::vector<std::string>& entries) {
    return SaveFileText(folder, FrequencyFileName, FrequencyFileText(entries), "The frequency list",
                        "the frequencies it had");
}

}  // namespace velnori
