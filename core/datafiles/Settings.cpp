#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "FieldReader.h"
#include "FileAccess.h"
#include "Int16.h"
#include "NumberText.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// The slot's value on a first start, or nothing for the tops of the windows, which a
// centred window does not use.
std::optional<std::int16_t> FirstStartValue(std::size_t slot) {
    switch (slot) {
        case SettingsSlots::Form1Left:
        case SettingsSlots::Form3Left: return std::int16_t{-1};
        case SettingsSlots::Frequency:
        case SettingsSlots::Station1:
        case SettingsSlots::RealTime: return std::int16_t{0};
        case SettingsSlots::Station2: return std::int16_t{1};
        case SettingsSlots::Step: return std::int16_t{10};
        default: return std::nullopt;
    }
}

// Gives the key's slot its first-start value and notes the key as missing.
void UseFirstStartValue(const SettingsKey& key, SettingsSlots& slots, std::vector<std::string_view>& missing) {
    if (const auto value = FirstStartValue(key.slot)) slots[key.slot] = *value;
    missing.push_back(key.key);
}

// The step as the number its text reads as, in its shortest plain decimal form.
std::string StepLine(std::string_view stepText) {
    double step = NumberValue(stepText);
    if (!std::isfinite(step) || step == 0.0) step = 0.0;  // and -0 written as 0
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, step, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

SettingsReading ParseSettingsFile(std::string_view text, SettingsSlots& slots) {
    SettingsReading r;
    std::array<bool, SettingsKeys.size()> named{};
    std::array<bool, SettingsKeys.size()> usable{};  // some occurrence gave the slot a value
    // Values that cannot be used, in file order: the key and what is wrong. What the slot
    // holds instead is known only once the whole file is read.
    std::vector<std::pair<std::size_t, std::string>> unusable;
    FieldReader reader(text);
    while (reader.HasDataLeft()) {
        const std::string field = reader.NextField();
        for (std::size_t k = 0; k < SettingsKeys.size(); ++k) {
            const SettingsKey& key = SettingsKeys[k];
            if (field != key.key) continue;
            named[k] = true;
            // The value is read at once and never counts as a key itself.
            const std::string value = reader.NextField();
            if (reader.ReadPastEnd()) {
                unusable.push_back({k, std::string(key.key) + " is the last field, without a value"});
                break;
            }
            const NumberReading number = ReadNumberText(value);
            if (!value.empty() && !number.isNumber) {
                unusable.push_back(
                    {k, "the value of " + std::string(key.key) + ", " + QuotedStart(value) + ", is not a number"});
                break;
            }
            const auto converted = ToInt16(number.value);
            if (!converted) {
                unusable.push_back({k, "the value of " + std::string(key.key) + ", " + QuotedStart(value) +
                                           ", lies outside -32768 to 32767"});
                break;
            }
            slots[key.slot] = *converted;
            usable[k] = true;
            break;
        }
    }
    // A key that is missing, or whose every value is unusable, takes its first-start value
    // (the window tops have none and keep what they held).
    for (std::size_t k = 0; k < SettingsKeys.size(); ++k) {
        if (!named[k]) {
            UseFirstStartValue(SettingsKeys[k], slots, r.missingKeys);
        } else if (!usable[k]) {
            if (const auto value = FirstStartValue(SettingsKeys[k].slot)) slots[SettingsKeys[k].slot] = *value;
        }
    }
    for (const auto& [k, what] : unusable) {
        const std::size_t slot = SettingsKeys[k].slot;
        const std::string value = std::to_string(slots[slot]);
        r.problems.push_back(what + (usable[k] || !FirstStartValue(slot)
                                         ? "; the setting keeps " + value + "."
                                         : "; its first-start value, " + value + ", is used."));
    }
    return r;
}

SettingsLoad SettingsFromBytes(std::string_view folder, const FileBytes& env, SettingsSlots& slots) {
    SettingsLoad load;
    if (!env.ok) {
        for (const SettingsKey& key : SettingsKeys) UseFirstStartValue(key, slots, load.missingKeys);
        load.firstStart = true;
        if (!env.missing) {
            load.problems.push_back(MakeFileProblem(
                SettingsFileName, folder,
                "the file cannot be read (" + env.reason + "); the first-start settings are used.", true));
        }
        return load;
    }
    SettingsReading reading = ParseSettingsFile(DecodeFileText(env.bytes).text, slots);
    for (const std::string& what : reading.problems) {
        load.problems.push_back(MakeFileProblem(SettingsFileName, folder, what));
    }
    load.missingKeys = std::move(reading.missingKeys);
    return load;
}

SettingsLoad LoadSettings(std::string_view folder, SettingsSlots& slots) {
    return SettingsFromBytes(folder, ReadWholeFile(FilePath(folder, SettingsFileName)), slots);
}

void AdjustFirstStartStations(SettingsSlots& slots, int stationCount) {
    if (stationCount < 2) slots[SettingsSlots::Station2] = 0;
}

std::string SettingsFileText(const SettingsSlots& slots, const SavedBoxes& boxes) {
    const std::string values[9] = {
        std::to_string(slots[SettingsSlots::Form1Left]),
        std::to_string(slots[SettingsSlots::Form1Top]),
        std::to_string(slots[SettingsSlots::Form3Left]),
        std::to_string(slots[SettingsSlots::Form3Top]),
        std::to_string(boxes.frequencyIndex),
        std::to_string(boxes.station1Index),
        std::to_string(boxes.station2Index),
        StepLine(boxes.stepText),
        std::to_string(slots[SettingsSlots::RealTime]),
    };
    std::string text;
    for (std::size_t i = 0; i < SettingsKeys.size(); ++i) {
        text += SettingsKeys[i].key;
        text += "\r\n";
        text += values[i];
        text += "\r\n";
    }
    return text;
}

SaveOutcome SaveSettings(std::string_view folder, const SettingsSlots& slots, const SavedBoxes& boxes) {
    return SaveFileText(folder, SettingsFileName, SettingsFileText(slots, boxes), "The settings",
                        "the settings it had");
}

}  // namespace velnori
