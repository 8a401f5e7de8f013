#pragma once

#include <optional>
#include <string>

#include "ReadInputs.h"

namespace velnori {

// The steps the step buttons move within, minutes.
inline constexpr int LeastStepMinutes = 1;
inline constexpr int MostStepMinutes = 60;

// The step buttons on StepMinutes: up adds 1 below 60, down takes 1 above 1; a step
// already outside 1 to 60 is not brought into it. Gives the step box's new text, the
// step as a whole number through " @@".
std::string StepUp(double& stepMinutes);
std::string StepDown(double& stepMinutes);

// The date buttons: the date and time boxes' moment moved by whole days, as "yyyy/mm/dd".
// The time box must hold a time, but only the date box changes. A step past 9999/12/31 or
// before 0001/01/01 is refused, naming the date box.
std::optional<InputError> ShiftDate(const InputBoxes& boxes, int days, std::string& dateText);

// The minute buttons: the boxes' moment moved by whole minutes, as "hh:nn:00" (the seconds
// dropped, not rounded into the minute). The date box must hold a date but keeps it, also
// when the minute passes midnight.
std::optional<InputError> ShiftMinute(const InputBoxes& boxes, int minutes, std::string& timeText);

}  // namespace velnori
