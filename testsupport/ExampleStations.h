#pragma once

#include "DataFiles.h"
#include "ReadInputs.h"

// The example stations: Home at 35 degrees 40 minutes north, 139 degrees 45 minutes east,
// Remote at 33 degrees 52 minutes south, 151 degrees 12 minutes east, nine hours ahead of UTC.
inline velnori::DataFiles ExampleStations() {
    velnori::DataFiles data;
    data.StationTable[0] = {"Home", "35.40", "139.45"};
    data.StationTable[1] = {"Remote", "-33.52", "151.12"};
    data.StationTable[2] = {"West", "35.30", "-139.45"};
    data.StationCount = 3;
    data.TimeZoneOffset = -0.375;
    return data;
}

inline velnori::InputBoxes ExampleBoxes() {
    velnori::InputBoxes boxes;
    boxes.date = "2024/06/02";
    boxes.time = "07:00";
    boxes.step = " 10";
    boxes.frequency = "1296";
    boxes.station1 = 0;
    boxes.station2 = 1;
    return boxes;
}
