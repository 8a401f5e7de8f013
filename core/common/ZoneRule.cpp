#include "ZoneRule.h"

#include <cmath>

#include "NumberPattern.h"

namespace velnori {

std::string FixedZone::Name() const {
    // Written as the zone's own offset from UTC, the other way round from the file's hours:
    // -9 hours to add to local time is "UTC+9".
    const double hoursEast = -offset_ * 24.0;
    std::string hours = FormatFixed(std::fabs(hoursEast), 2);
    while (hours.back() == '0') hours.pop_back();
    if (hours.back() == '.') hours.pop_back();
    return std::string("UTC") + (hoursEast < 0 ? "-" : "+") + hours;
}

}  // namespace velnori
