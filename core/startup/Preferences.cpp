/*
 * Looks up what is kept for a station by its name; an unknown name gives default extras, not an
 * error.
 */
#include "Preferences.h"

namespace velnori {

StationExtras ExtrasOf(const Preferences& preferences, std::string_view stationName) {
    const auto it = preferences.stations.find(std::string(stationName));
    return it == preferences.stations.end() ? StationExtras{} : it->second;
}

}  // namespace velnori
