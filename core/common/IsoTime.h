#pragma once

#include <string>
#include <string_view>

#include "Expected.h"
#include "Moment.h"

namespace velnori {

// A moment written as RFC 3339 (ISO 8601), in the forms the tools take:
// "2027-01-05T06:00:00Z", with a fraction of a second "2027-01-05T06:00:00.5Z", with an
// offset from UTC "2027-01-05T07:00:00+01:00" or "2027-01-05T00:30:00-05:30" ("-00:00" is
// UTC too), and, beside RFC 3339, to the minute "2027-01-05T06:00Z" (an offset may follow
// it instead of the "Z") or a date alone, "2027-01-05" (its 00:00 UTC). The "T" and the
// "Z" may be written small, and a blank may stand for the "T". The year has four digits,
// every other field two; an offset is at most 23:59; a leap second's 60 is refused. Gives
// the moment in UTC, or a sentence saying which forms are expected.
Expected<Moment, std::string> ReadIsoUtc(std::string_view text);

// The moment, rounded to the nearest second, as "2027-01-05T06:00:00Z"; to the minute
// (its seconds dropped after that rounding) as "2027-01-05T06:00Z".
std::string IsoUtcText(Moment utc);
std::string IsoUtcMinuteText(Moment utc);

// A local time with its offset from UTC, as RFC 3339 writes it: the UTC moment rounded to
// the nearest second plus the offset, the local moment less the UTC one rounded to a whole
// minute, then the offset "+09:00" or "-05:30" (a zero offset is "+00:00"). So the text is
// always the UTC moment's, also for an offset of odd seconds.
std::string IsoLocalText(Moment utc, Moment local);

}  // namespace velnori
