/*
 * Turns a pick from the station list into a station for the outlook, or into a sentence telling
 * the user what to correct. The index alone decides whether there is a pick; the box's text only
 * selects the wording of the error.
 */
#include "ListedStation.h"

#include <cmath>

#include "NumberText.h"
#include "ReadInputs.h"
#include "TextQuote.h"

namespace velnori {

Expected<OutlookStation, std::string> ListedStation(const DataFiles& data, int index, std::string_view boxText,
                                                    std::string_view which, double minimumElevationDeg) {
    const std::string box(which);
    // Checked before the cast below, where -1 would become a huge unsigned subscript.
    if (index < 0 || index >= data.StationCount) {
        if (boxText.empty()) return "No " + box + " is picked. Pick " + box + " from the list of myqth.txt.";
        return "The " + box + " box holds " + QuotedStart(std::string(boxText)) +
               ", which matches no station of the list in myqth.txt. Pick " + box + " from the list.";
    }
    const StationRecord& record = data.StationTable[static_cast<std::size_t>(index)];
    const double latitude = NumberValue(record.latitude);
    const double longitude = NumberValue(record.longitude);
    // Tested before the conversion, so an infinity or NaN never reaches the station's site.
    if (!std::isfinite(latitude) || !std::isfinite(longitude)) {
        return "The position of \"" + record.name + "\" (" + box +
               ") in myqth.txt is too large to be degrees and minutes.";
    }
    OutlookStation station;
    station.name = record.name;
    station.site = {DegreesFromDegreesMinutes(latitude), DegreesFromDegreesMinutes(longitude), 0.0};
    station.minimumElevationDeg = minimumElevationDeg;
    return station;
}

}  // namespace velnori
