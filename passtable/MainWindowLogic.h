#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Calendar.h"
#include "DataFiles.h"
#include "Moment.h"
#include "PassTable.h"
#include "ReadInputs.h"

namespace velnori {

// What FillControls puts into the main window's boxes at start-up.
struct FilledControls {
    std::string clockText;    // Label7, "hh:nn:ss"
    std::string dateText;     // Text1, "yyyy/mm/dd"
    std::string timeText;     // Text2, "hh:nn"
    std::string stepText;     // Text3, slot 11 as " @@"
    int frequencyIndex = -1;  // the entry to select in Combo1, -1 for none
    int station1Index = -1;   // in Combo2
    int station2Index = -1;   // in Combo3
};

// The present local time and slots 8 to 11 as the boxes show them. A saved index of -1, or
// one past the end of its list, selects nothing.
FilledControls FillControlsValues(const SettingsSlots& slots, int frequencyCount, int stationCount, Moment localNow);

// The local moment as the clock highlight compares it with the rows: "mmdd ddd hh:nn".
std::string NowRowText(Moment localNow);
std::string NowRowText(const CalendarFields& localNow);

// The row to highlight: the last row, scanning from the end, whose characters 2 to 15
// (its local "mmdd ddd hh:nn") are not later than nowText, compared character by
// character. Nothing when no row qualifies, and the selection is then left as it is.
std::optional<int> CurrentRow(const PassTable& table, std::string_view nowText);

// The step buttons on StepMinutes: up adds 1 below 60, down takes 1 above 1; a step
// already outside 1 to 60 is not brought into it. Gives the step box's new text, the
// step as a whole number through " @@".
std::string StepUp(double& stepMinutes);
std::string StepDown(double& stepMinutes);

// The date buttons: the date and time boxes' moment moved by whole days, as "yyyy/mm/dd".
// The time box must hold a time, but only the date box changes.
std::optional<InputError> ShiftDate(const InputBoxes& boxes, int days, std::string& dateText);

// The minute buttons: the boxes' moment moved by whole minutes, as "hh:nn:00" (the seconds
// dropped, not rounded into the minute). The date box must hold a date but keeps it, also
// when the minute passes midnight.
std::optional<InputError> ShiftMinute(const InputBoxes& boxes, int minutes, std::string& timeText);

}  // namespace velnori
