#pragma once

#include <string>
#include <string_view>

#include "DataFiles.h"
#include "Expected.h"
#include "Outlook.h"

namespace velnori {

// Station `index` of the station list as an outlook takes it: its name, its place (the
// list's degrees and minutes as decimal degrees, as the table reads them, 0 m high) and
// the minimum elevation given (degrees). `boxText` is what the station's box shows and
// `which` names the box ("station 1"), both for the message. Refused with a sentence for
// the user: no index (-1) or one past the list, and a position too large to be degrees
// and minutes. A latitude or longitude text that is not a number reads as 0, as in the
// table.
Expected<OutlookStation, std::string> ListedStation(const DataFiles& data, int index, std::string_view boxText,
                                                    std::string_view which, double minimumElevationDeg);

}  // namespace velnori
