#pragma once

#include <string>
#include <string_view>

#include "DataFiles.h"
#include "Expected.h"
#include "Locator.h"

namespace velnori {

// A station as the tools take it from their command line.
struct GivenStation {
    std::string name;      // the list's name, the locator in capitals, or the geo text
    GeoPoint place;        // decimal degrees, north and east positive
    double heightM = 0.0;  // metres above the ellipsoid, from a geo URI's altitude
    int listIndex = -1;    // the station's index in myqth.txt, -1 for one given by place
};

// A station given as
// - a name of the station list, exactly as written there,
// - "#N", the N-th station of the list, counting from 0,
// - "geo:LAT,LON" or "geo:LAT,LON,ALT" in decimal degrees, north and east positive, the
//   altitude in metres (RFC 5870; parameters after ";" are passed over),
// - "@LOCATOR", a Maidenhead locator of 4, 6 or 8 characters, at the centre of its square.
// The station list's positions are degrees and minutes (35.40 is 35 degrees 40 minutes).
// Gives the station, or the line for stderr naming the option and what is expected.
Expected<GivenStation, std::string> ResolveStation(std::string_view option, std::string_view given,
                                                   const DataFiles& data);

}  // namespace velnori
