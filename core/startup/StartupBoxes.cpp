/*
 * Turns the saved slots and a moment of local time into the start-up contents of the boxes, and a
 * frequency box back into what a run keeps. StartupBoxValues makes the values that
 * StartupFrequencyText and StartupInputBoxes then read. FrequencyToKeep closes the circle: its
 * index and text are what those two take at the next start. An index of -1 stands for no selection
 * throughout.
 */
#include "StartupBoxes.h"

#include "DatePattern.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

int IndexWithin(int index, int count) { return index >= 0 && index < count ? index : -1; }

}  // namespace

StartupBoxes StartupBoxValues(const SettingsSlots& slots, int frequencyCount, int stationCount, Moment localNow) {
    StartupBoxes b;
    b.clockText = FormatMoment(localNow, "hh:nn:ss");
    b.dateText = FormatMoment(localNow, "yyyy/mm/dd");
    b.timeText = FormatMoment(localNow, "hh:nn");
    b.stepText = BlankAndTwo(std::to_string(slots[SettingsSlots::Step]));
    b.frequencyIndex = IndexWithin(slots[SettingsSlots::Frequency], frequencyCount);
    b.station1Index = IndexWithin(slots[SettingsSlots::Station1], stationCount);
    b.station2Index = IndexWithin(slots[SettingsSlots::Station2], stationCount);
    return b;
}

std::string StartupFrequencyText(const StartupBoxes& boxes, const std::vector<std::string>& frequencies,
                                 const std::string& typed) {
    // The index was checked against a count the caller gave, not against this list, so it is
    // checked again before the access.
    if (boxes.frequencyIndex >= 0 && static_cast<std::size_t>(boxes.frequencyIndex) < frequencies.size()) {
        return frequencies[static_cast<std::size_t>(boxes.frequencyIndex)];
    }
    return typed;
}

InputBoxes StartupInputBoxes(const StartupBoxes& boxes, const std::vector<std::string>& frequencies,
                             const std::string& typedFrequency) {
    InputBoxes in;
    in.date = boxes.dateText;
    in.time = boxes.timeText;
    in.step = boxes.stepText;
    in.frequency = StartupFrequencyText(boxes, frequencies, typedFrequency);
    in.station1 = boxes.station1Index;
    in.station2 = boxes.station2Index;
    return in;
}

KeptFrequency FrequencyToKeep(const std::vector<std::string>& entries, int selectedIndex, const std::string& text) {
    // The index holds only while the text still equals its entry. Where two entries are equal,
    // this keeps the picked one; the search below would give the first.
    if (selectedIndex >= 0 && static_cast<std::size_t>(selectedIndex) < entries.size() &&
        entries[static_cast<std::size_t>(selectedIndex)] == text) {
        return {selectedIndex, {}};
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] == text) return {static_cast<int>(i), {}};
    }
    // Blanks and tabs alone keep nothing. Other text is kept as typed, with its outer blanks.
    if (text.find_first_not_of(" \t") == std::string::npos) return {};
    return {-1, text};
}

}  // namespace velnori
