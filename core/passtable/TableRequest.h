#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DataFiles.h"
#include "Expected.h"
#include "Moment.h"
#include "ReadInputs.h"
#include "SkyModel.h"
#include "Station.h"
#include "ZoneRule.h"

namespace velnori {

// The place the classic table computes a station for: its position as the list gives it, on
// the ellipsoid (height 0). (The precise model takes the exact place and height the
// extras keep, SiteOf.)
Site TableSite(const Station& station);

// What a table is computed from: the main window's boxes, read once. The pass table, the
// EME table, the chart's EME curves and the CSV all take it.
struct TableRequest {
    Station station1;  // as the list gives it; the caller adds the extras velnori.ini keeps (WithExtras)
    Station station2;
    Moment startUtc = 0.0;                 // days since 1899-12-30 00:00 UTC: the first row
    std::int16_t stepMinutes = 0;          // minutes between two rows, not 0; negative runs backward
    double frequencyMHz = 0.0;             // MHz as typed, not 0
    std::shared_ptr<const ZoneRule> zone;  // the program's zone, for the rows' local times; never empty
};

// The request of the boxes: the start (date + time + the zone's offset for that local
// time, so UTC), the step rounded half to even, the frequency as typed and the two
// stations picked, read as ReadInputs reads them and refused as it refuses, naming the
// first box in the order of the window: date, time, step, frequency, station 1, station 2.
Expected<TableRequest, InputError> ReadTableRequest(const InputBoxes& boxes, const DataFiles& data);

// The request with the extras velnori.ini keeps under each station's name: the precise
// model and the EME figures take its exact place, height, locator and minimum elevation.
TableRequest WithExtras(TableRequest request, const StationExtrasByName& extras);

}  // namespace velnori
