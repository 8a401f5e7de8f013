#pragma once

#include <string>

#include "PassTable.h"

namespace velnori {

// The second kind of row beside the "*" of both Moon elevations above 0: both stations see
// the Moon at or above their own minimum elevations (degrees, -5 to 90), the elevations as
// the row's texts show them (RowValues: truncated or rounded to the tenth shown). The table's text does not show it;
// the chart, the outlook and the table's tooltip do.
bool AboveBothLimits(const PassRow& row, double minimumElevation1Deg, double minimumElevation2Deg);

// The tooltip of a row of the table: its moment and, for a row above both limits, a line
// saying so with the limits; for a marked row below them, a line saying which station's
// limit is not reached.
std::string RowLimitsText(const PassRow& row, const std::string& station1, double minimumElevation1Deg,
                          const std::string& station2, double minimumElevation2Deg);

}  // namespace velnori
