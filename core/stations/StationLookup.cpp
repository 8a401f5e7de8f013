/*
 * Finds stations in the loaded list by index, exact name or typed text, and builds Station values
 * with the extras kept under their names. StationNamed chains ListIndexOfName and StationOfList,
 * so an unknown name passes on as -1 and ends as no station. StationCount and the table's size are
 * separate, so each lookup stays within both.
 */
#include "StationLookup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace velnori {

StationExtras ExtrasNamed(const StationExtrasByName& extras, std::string_view name) {
    const auto it = extras.find(std::string(name));
    return it == extras.end() ? StationExtras{} : it->second;
}

std::optional<Station> StationOfList(const DataFiles& data, int index, const StationExtrasByName& extras) {
    if (index < 0 || index >= data.StationCount || static_cast<std::size_t>(index) >= data.StationTable.size()) {
        return std::nullopt;
    }
    const StationRecord& record = data.StationTable[static_cast<std::size_t>(index)];
    return Station{record.name, record.Position(), ExtrasNamed(extras, record.name), index};
}

// Where two stations share a name, the first one's index is given.
int ListIndexOfName(const DataFiles& data, std::string_view name) {
    const int count = std::min<int>(data.StationCount, static_cast<int>(data.StationTable.size()));
    for (int i = 0; i < count; ++i) {
        if (data.StationTable[static_cast<std::size_t>(i)].name == name) return i;
    }
    return -1;
}

NameMatch FindStationByText(const DataFiles& data, std::string_view text) {
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // unsigned number.
    const auto count =
        static_cast<std::size_t>(std::clamp<int>(data.StationCount, 0, static_cast<int>(data.StationTable.size())));
    return MatchName(
        count, [&](std::size_t i) -> std::string_view { return data.StationTable[i].name; }, text);
}

std::optional<Station> StationNamed(const DataFiles& data, std::string_view name, const StationExtrasByName& extras) {
    return StationOfList(data, ListIndexOfName(data, name), extras);
}

Station StationOfPlace(std::string name, GeoPoint position, const StationExtrasByName& extras) {
    // The extras are looked up before the next line moves the name away.
    StationExtras kept = ExtrasNamed(extras, name);
    return Station{std::move(name), position, std::move(kept), -1};
}

bool PositionComputes(const Station& station) {
    return std::isfinite(station.position.latitudeDeg) && std::isfinite(station.position.longitudeDeg);
}

}  // namespace velnori
