#pragma once

#include <string>
#include <string_view>

#include "DataFiles.h"
#include "Expected.h"
#include "Locator.h"
#include "Station.h"

namespace velnori {

// A station given as
// - a name of the station list, exactly as written there,
// - "#N", the N-th station of the list, counting from 0,
// - "geo:LAT,LON" or "geo:LAT,LON,ALT" in decimal degrees, north and east positive, the
//   altitude in metres (RFC 5870; parameters after ";" are passed over),
// - "@LOCATOR", a Maidenhead locator of 4, 6 or 8 characters, at the centre of its square.
// The station list's positions are degrees and minutes (35.40 is 35 degrees 40 minutes).
// Gives the station with the extras kept under its name (a place's name is the geo text,
// or the locator in capitals; a geo URI's altitude is its height), or the line for stderr
// naming the option and what is expected.
Expected<Station, std::string> ResolveStation(std::string_view option, std::string_view given, const DataFiles& data,
                                              const StationExtrasByName& extras = {});

}  // namespace velnori
