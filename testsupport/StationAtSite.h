#pragma once

#include <string>

#include "SkyModel.h"
#include "Station.h"

// A station standing at a site of the precise model, with the lowest Moon it works
// (degrees): the site's latitude and longitude as its position, the height kept as its own.
inline velnori::Station StationAtSite(std::string name, velnori::Site site, double minimumElevationDeg = 0.0) {
    velnori::Station station;
    station.name = std::move(name);
    station.position = {site.latitudeDeg, site.longitudeDeg};
    station.extras.heightM = site.heightM;
    station.extras.minimumElevationDeg = minimumElevationDeg;
    return station;
}
