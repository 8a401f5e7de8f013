#pragma once

#include <string>
#include <string_view>

#include "Expected.h"
#include "Moment.h"

namespace velnori {

// A UTC moment written as ISO 8601 in the forms the tools take: "2027-01-05T06:00:00Z",
// "2027-01-05T06:00Z", or a date alone, "2027-01-05" (its 00:00). The "Z" may be
// written "+00:00"; other offsets are refused, since the tools speak UTC. Gives the moment,
// or a sentence saying which form is expected.
Expected<Moment, std::string> ReadIsoUtc(std::string_view text);

// The moment, rounded to the nearest second, as "2027-01-05T06:00:00Z"; to the minute
// (its seconds dropped after that rounding) as "2027-01-05T06:00Z".
std::string IsoUtcText(Moment utc);
std::string IsoUtcMinuteText(Moment utc);

}  // namespace velnori
