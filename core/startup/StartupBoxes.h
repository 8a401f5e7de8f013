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

// The boxes as the table reads them right after start-up: the texts above, the selected
// frequency entry's text (empty when none is selected) and the selected stations.
InputBoxes StartupInputBoxes(const StartupBoxes& boxes, const std::vector<std::string>& frequencies);

}  // namespace velnori
