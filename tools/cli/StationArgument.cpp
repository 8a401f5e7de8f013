/*
 * Resolves the text of a station option to a Station. The first characters choose the form: "geo:"
 * a place by coordinates, "@" the centre of a locator square, "#" a position in the station list,
 * anything else a name in that list. Once a prefix has chosen a form, a bad text is refused rather
 * than tried as another.
 */
#include "StationArgument.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "NumberText.h"
#include "StationLookup.h"

namespace velnori {
namespace {

// The comma-separated numbers of a geo URI's path, before any ";" parameter.
bool GeoNumbers(std::string_view path, std::vector<double>& numbers) {
    path = path.substr(0, path.find(';'));
    while (true) {
        const std::size_t comma = path.find(',');
        // Without a comma left, the count is npos and the part is the rest of the path.
        const std::string_view part = path.substr(0, comma);
        const NumberReading r = ReadNumberText(part);
        if (!r.isNumber || r.outOfRange || r.length != part.size() || !std::isfinite(r.value)) return false;
        numbers.push_back(r.value);
        if (comma == std::string_view::npos) return true;
        path.remove_prefix(comma + 1);
    }
}

}  // namespace

Expected<Station, std::string> ResolveStation(std::string_view option, std::string_view given, const DataFiles& data,
                                              const StationExtrasByName& extras) {
    const std::string quoted = std::string(option) + " \"" + std::string(given) + "\"";
    if (given.rfind("geo:", 0) == 0) {
        std::vector<double> n;
        // The count is tested before n[0] and n[1] are read. Latitude may reach 90 and longitude
        // 180 either way.
        if (!GeoNumbers(given.substr(4), n) || n.size() < 2 || n.size() > 3 || std::fabs(n[0]) > 90.0 ||
            std::fabs(n[1]) > 180.0) {
            return quoted +
                   ": write a place as geo:LAT,LON in decimal degrees, north and east positive, for "
                   "example geo:35.6667,139.75";
        }
        Station station = StationOfPlace(std::string(given), {n[0], n[1]}, extras);
        // A height in the URI replaces whatever height the extras gave.
        if (n.size() == 3) station.extras.heightM = n[2];
        return station;
    }
    if (given.rfind('@', 0) == 0) {
        const auto centre = LocatorCentre(given.substr(1));
        if (!centre) return std::string(option) + ": " + centre.error();
        std::string name(given.substr(1));
        // Upper case makes "@pm95" and "@PM95" the same name; the cast to unsigned char is needed
        // because toupper is undefined for negative values.
        for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        Station station = StationOfPlace(name, *centre, extras);
        // Known by its square only, unless velnori.ini keeps a finer place under the name.
        if (station.extras.locator.empty()) station.extras.locator = name;
        return station;
    }
    int index = -1;
    if (given.size() > 1 && given[0] == '#') {
        const std::string_view digits = given.substr(1);
        // At most five digits keeps stoi within int, so it cannot throw. "#007" means station 7,
        // while "#12a" leaves the index at -1 and is refused below. A lone "#" is looked up as a
        // name.
        if (digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 6) {
            const int n = std::stoi(std::string(digits));
            if (n < data.StationCount) index = n;
        }
        if (index < 0) {
            return data.StationCount == 0
                       ? quoted + ": myqth.txt lists no station"
                       : quoted + ": myqth.txt lists stations #0 to #" + std::to_string(data.StationCount - 1);
        }
    } else {
        index = ListIndexOfName(data, given);
        if (index < 0) {
            return quoted +
                   ": no station of that name in myqth.txt (give a name of the list, #N, geo:LAT,LON or "
                   "@LOCATOR)";
        }
    }
    return *StationOfList(data, index, extras);
}

}  // namespace velnori
