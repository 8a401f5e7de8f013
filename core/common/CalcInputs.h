#pragma once

#include <cstdint>

#include "Moment.h"

namespace velnori {

// The inputs of one station pass, as read from the main window's boxes.
struct CalcInputs {
    std::int16_t step = 0;   // minutes between two rows
    Moment moment = 0.0;     // UTC; the start moment, moved in place as a pass runs
    double longitude = 0.0;  // decimal degrees, east positive
    double latitude = 0.0;   // decimal degrees, north positive
    double frequency = 0.0;  // MHz
};

}  // namespace velnori
