#pragma once

#include <string>
#include <vector>

#include "DataFiles.h"
#include "Moment.h"
#include "ReadInputs.h"

namespace velnori {

// What the main window's boxes hold at start-up.
struct StartupBoxes {
    std::string clockText;    // Label7, "hh:nn:ss"
    std::string dateText;     // Text1, "yyyy/mm/dd"
    std::string timeText;     // Text2, "hh:nn"
    std::string stepText;     // Text3, slot 11 as " @@"
    int frequencyIndex = -1;  // the entry to select in Combo1, -1 for none
    int station1Index = -1;   // in Combo2
    int station2Index = -1;   // in Combo3
};

// The present local time and slots 8 to 11 as the boxes show them at start-up. A saved
// index of -1, or one at or past the end of its list, selects nothing.
StartupBoxes StartupBoxValues(const SettingsSlots& slots, int frequencyCount, int stationCount, Moment localNow);

// What the frequency box shows at start-up: the entry env.txt selects, else the frequency
// typed at the end of the last run (velnori.ini's, `typed`), else nothing.
std::string StartupFrequencyText(const StartupBoxes& boxes, const std::vector<std::string>& frequencies,
                                 const std::string& typed);

// The boxes as the table reads them right after start-up: the texts above, the frequency
// as StartupFrequencyText gives it and the selected stations.
InputBoxes StartupInputBoxes(const StartupBoxes& boxes, const std::vector<std::string>& frequencies,
                             const std::string& typedFrequency = {});

// What the end of a run keeps of the frequency box: the index env.txt keeps (-1 for none)
// and the text velnori.ini keeps when none is selected. A text typed to equal an entry of
// the list is that entry; an empty text keeps nothing.
struct KeptFrequency {
    int index = -1;
    std::string typed;
};
KeptFrequency FrequencyToKeep(const std::vector<std::string>& entries, int selectedIndex, const std::string& text);

}  // namespace velnori
