/*
 * Loads and saves the settings file, which holds keys and values as alternating fields.
 * LoadSettings overwrites the slots whose keys it finds with a usable value and leaves the others
 * as the caller passed them. Without a readable file it sets first-start values, after which
 * AdjustFirstStartStations can correct the second station once the station count is known.
 * SaveSettings builds the whole text anew from the slots and the boxes and replaces the file in
 * one go.
 */
#include <charconv>
#include <cmath>
#include <string>

#include "DataFiles.h"
#include "FieldReader.h"
#include "FileAccess.h"
#include "Int16.h"
#include "NumberText.h"
#include "TextDecoding.h"
#include "TextQuote.h"

namespace velnori {
namespace {

// The two Top slots are not set here and keep what they held.
void UseFirstStartSettings(SettingsSlots& slots) {
    slots[SettingsSlots::Form1Left] = -1;
    slots[SettingsSlots::Form3Left] = -1;
    slots[SettingsSlots::Frequency] = 0;
    slots[SettingsSlots::Station1] = 0;
    slots[SettingsSlots::Station2] = 1;
    slots[SettingsSlots::Step] = 10;
    slots[SettingsSlots::RealTime] = 0;
}

// The step as the number its text reads as, in its shortest plain decimal form.
std::string StepLine(std::string_view stepText) {
    double step = NumberValue(stepText);
    if (!std::isfinite(step) || step == 0.0) step = 0.0;  // and -0 written as 0
    // Fixed form can be long: the largest double has 309 digits, and the smallest needs over 320
    // characters. 400 holds them, so the result's error code is not checked.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, step, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

}  // namespace

SettingsLoad LoadSettings(std::string_view folder, SettingsSlots& slots) {
    SettingsLoad load;
    auto report = [&](const std::string& what, bool unreadable = false) {
        load.problems.push_back(MakeFileProblem(SettingsFileName, folder, what, unreadable));
    };

    const FileBytes fb = ReadWholeFile(FilePath(folder, SettingsFileName));
    if (!fb.ok) {
        UseFirstStartSettings(slots);
        // Set for an unreadable file as well as a missing one, but only the unreadable one is
        // reported: a missing file is normal on a first start.
        load.firstStart = true;
        if (!fb.missing) {
            report("the file cannot be read (" + fb.reason + "); the first-start settings are used.", true);
        }
        return load;
    }
    const DecodedText text = DecodeFileText(fb.bytes);
    FieldReader reader(text.text);
    while (reader.HasDataLeft()) {
        const std::string field = reader.NextField();
        for (const SettingsKey& key : SettingsKeys) {
            // A field that matches no key is passed over and the next field is tried as a key. If
            // a key occurs twice, the later usable value wins.
            if (field != key.key) continue;
            // The value is read at once and never counts as a key itself.
            const std::string value = reader.NextField();
            // Read before the slot is changed, so the message names the value that stays in force.
            const std::string keeps = "; the setting keeps " + std::to_string(slots[key.slot]) + ".";
            if (reader.ReadPastEnd()) {
                report(std::string(key.key) + " is the last field, without a value" + keeps);
                break;
            }
            const NumberReading number = ReadNumberText(value);
            // An empty value is not reported here; it goes on to the conversion with the number
            // read for it.
            if (!value.empty() && !number.isNumber) {
                report("the value of " + std::string(key.key) + ", " + QuotedStart(value) + ", is not a number" +
                       keeps);
                break;
            }
            const auto converted = ToInt16(number.value);
            if (!converted) {
                report("the value of " + std::string(key.key) + ", " + QuotedStart(value) +
                       ", lies outside -32768 to 32767" + keeps);
                break;
            }
            slots[key.slot] = *converted;
            break;
        }
    }
    return load;
}

// First-start settings point Station2 at index 1, the second station; with none or one listed, it
// goes back to 0.
void AdjustFirstStartStations(SettingsSlots& slots, int stationCount) {
    if (stationCount < 2) slots[SettingsSlots::Station2] = 0;
}

std::string SettingsFileText(const SettingsSlots& slots, const SavedBoxes& boxes) {
    // The values stand in the order of SettingsKeys, because the loop below pairs the two by
    // index. A key added there needs its value at the same place here. Window positions and
    // RealTime come from the slots, the rest from the boxes.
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
    SaveOutcome outcome;
    const std::string reason =
        ReplaceFileAtomically(FilePath(folder, SettingsFileName), SettingsFileText(slots, boxes));
    outcome.saved = reason.empty();
    if (!outcome.saved) {
        // The last sentence holds because the replacement touches the real file only with its
        // final rename.
        outcome.message = "The settings could not be saved to \"" + std::string(SettingsFileName) + "\" in " +
                          std::string(folder) + ": " + reason + ". The file keeps the settings it had.";
    }
    return outcome;
}

}  // namespace velnori
