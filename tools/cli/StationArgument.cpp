#include "StationArgument.h"

#include <cctype>
#include <cmath>
#include <vector>

#include "NumberText.h"
#include "ReadInputs.h"

namespace velnori {
namespace {

// The comma-separated numbers of a geo URI's path, before any ";" parameter.
bool GeoNumbers(std::string_view path, std::vector<double>& numbers) {
    path = path.substr(0, path.find(';'));
    while (true) {
        const std::size_t comma = path.find(',');
        const std::string_view part = path.substr(0, comma);
        const NumberReading r = ReadNumberText(part);
        if (!r.isNumber || r.outOfRange || r.length != part.size() || !std::isfinite(r.value)) return false;
        numbers.push_back(r.value);
        if (comma == std::string_view::npos) return true;
        path.remove_prefix(comma + 1);
    }
}

}  // namespace

Expected<GivenStation, std::string> ResolveStation(std::string_view option, std::string_view given,
                                                   const DataFiles& data) {
    const std::string quoted = std::string(option) + " \"" + std::string(given) + "\"";
    GivenStation station;
    if (given.rfind("geo:", 0) == 0) {
        std::vector<double> n;
        if (!GeoNumbers(given.substr(4), n) || n.size() < 2 || n.size() > 3 || std::fabs(n[0]) > 90.0 ||
            std::fabs(n[1]) > 180.0) {
            return quoted +
                   ": write a place as geo:LAT,LON in decimal degrees, north and east positive, for "
                   "example geo:35.6667,139.75";
        }
        station.name = std::string(given);
        station.place = {n[0], n[1]};
        if (n.size() == 3) station.heightM = n[2];
        return station;
    }
    if (given.rfind('@', 0) == 0) {
        const auto centre = LocatorCentre(given.substr(1));
        if (!centre) return std::string(option) + ": " + centre.error();
        station.name.assign(given.substr(1));
        for (char& c : station.name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        station.place = *centre;
        return station;
    }
    int index = -1;
    if (given.size() > 1 && given[0] == '#') {
        const std::string_view digits = given.substr(1);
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
        for (int i = 0; i < data.StationCount; ++i) {
            if (data.StationTable[static_cast<std::size_t>(i)].name == given) {
                index = i;
                break;
            }
        }
        if (index < 0) {
            return quoted +
                   ": no station of that name in myqth.txt (give a name of the list, #N, geo:LAT,LON or "
                   "@LOCATOR)";
        }
    }
    const StationRecord& record = data.StationTable[static_cast<std::size_t>(index)];
    station.name = record.name;
    station.listIndex = index;
    station.place = {DegreesFromDegreesMinutes(NumberValue(record.latitude)),
                     DegreesFromDegreesMinutes(NumberValue(record.longitude))};
    return station;
}

}  // namespace velnori
