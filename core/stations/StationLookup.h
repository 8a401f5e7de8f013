#pragma once

#include <optional>
#include <string_view>

#include "DataFiles.h"
#include "NameMatch.h"
#include "Station.h"

namespace velnori {

// The extras kept under a name, or the defaults when none are.
StationExtras ExtrasNamed(const StationExtrasByName& extras, std::string_view name);

// Station `index` of the list (0 to StationCount - 1): its name, its position as the table
// computes it, the extras kept under its name and the index. None for an index outside
// the list, -1 included.
std::optional<Station> StationOfList(const DataFiles& data, int index, const StationExtrasByName& extras = {});

// The index of the first station of the list whose name is exactly `name`, -1 for none.
int ListIndexOfName(const DataFiles& data, std::string_view name);

// The station of the list a typed text finds (MatchName over the listed names: exactly its
// name, else its name or callsign but for the letter case, else the one name holding it).
NameMatch FindStationByText(const DataFiles& data, std::string_view text);

// The first station of the list of exactly that name, as StationOfList gives it; none
// when the list has no station of that name.
std::optional<Station> StationNamed(const DataFiles& data, std::string_view name,
                                    const StationExtrasByName& extras = {});

// A station given by its place rather than picked from the list: the name it is known by,
// the position in decimal degrees (north and east positive) and the extras kept under that
// name.
Station StationOfPlace(std::string name, GeoPoint position, const StationExtrasByName& extras = {});

// The position can be computed: both coordinates are finite.
bool PositionComputes(const Station& station);

}  // namespace velnori
