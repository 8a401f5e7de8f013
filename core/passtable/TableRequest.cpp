/*
 * Turns the main window's boxes into one table request, or into the error of the first box that
 * cannot be read; the stations' stored extras are joined on in a separate step.
 */
#include "TableRequest.h"

#include <utility>

#include "ProgramZone.h"
#include "StationLookup.h"

namespace velnori {

Site TableSite(const Station& station) { return {station.position.latitudeDeg, station.position.longitudeDeg, 0.0}; }

Expected<TableRequest, InputError> ReadTableRequest(const InputBoxes& boxes, const DataFiles& data) {
    CalcInputs shared;
    // The shared boxes come before the stations, and station 1 before station 2: this order
    // decides which error the user sees.
    if (auto error = ReadSharedInputs(boxes, data, shared)) return *error;
    auto station1 = StationOfBox(data, boxes.station1, boxes.station1Text, InputBox::Station1);
    if (!station1) return station1.error();
    auto station2 = StationOfBox(data, boxes.station2, boxes.station2Text, InputBox::Station2);
    if (!station2) return station2.error();
    TableRequest request;
    request.station1 = std::move(*station1);
    request.station2 = std::move(*station2);
    request.startUtc = shared.moment;
    request.stepMinutes = shared.step;
    request.frequencyMHz = shared.frequency;
    request.zone = ProgramZone(data);
    return request;
}

// Works on its own copy of the request; extras already in it are replaced, not merged.
TableRequest WithExtras(TableRequest request, const StationExtrasByName& extras) {
    request.station1.extras = ExtrasNamed(extras, request.station1.name);
    request.station2.extras = ExtrasNamed(extras, request.station2.name);
    return request;
}

}  // namespace velnori
