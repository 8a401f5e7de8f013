/*
 * Turns one entry of the station list into an outlook's station, leaving its place to
 * ReadStationPlace and passing on that call's message when it refuses.
 */
#include "ListedStation.h"

#include "ReadInputs.h"

namespace velnori {

Expected<OutlookStation, std::string> ListedStation(const DataFiles& data, int index, std::string_view boxText,
                                                    std::string_view which, double minimumElevationDeg) {
    OutlookStation station;
    const InputBox box = which == "station 1" ? InputBox::Station1 : InputBox::Station2;
    if (auto error = ReadStationPlace(data, index, std::string(boxText), box, station.site.latitudeDeg,
                                      station.site.longitudeDeg)) {
        return error->message;
    }
    // Read after ReadStationPlace, which has refused an index outside the list by now.
    station.name = data.StationTable[static_cast<std::size_t>(index)].name;
    station.site.heightM = 0.0;
    station.minimumElevationDeg = minimumElevationDeg;
    return station;
}

}  // namespace velnori
