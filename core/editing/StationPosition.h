#pragma once

#include <string>
#include <string_view>

#include "DataFiles.h"
#include "Expected.h"
#include "Station.h"

namespace velnori {

// Which of the two coordinates a text gives: latitude within 90 degrees of the equator,
// longitude within 180 degrees of Greenwich, north and east positive.
enum class Axis { Latitude, Longitude };

// A position on one axis in whole minutes of arc, north and east positive, as "myqth.txt"
// keeps it: its degrees.minutes texts hold no fraction of a minute.
using ArcMinutes = long;

// The minutes of arc nearest to a number of decimal degrees. A value within a millionth of
// a minute of a half minute counts as the half and goes away from zero, as the program's
// number texts round: the centre of a 6-character grid square always lies on a half minute
// of longitude, which a binary fraction cannot hold exactly. Not finite gives 0.
ArcMinutes NearestArcMinutes(double degrees);

// The position as "myqth.txt" writes it: degrees, a point and two digits of minutes, with
// a minus sign for south and west (2140 gives "35.40", -30 gives "-0.30", 0 gives "0.00").
std::string DegreesMinutesText(ArcMinutes minutes);

// A coordinate typed as the station list writes it: an optional sign, the whole degrees,
// then optionally a point and the minutes as two digits ("35.40" is 35 degrees 40 minutes,
// "35.4" the same, "-33.52" is 33 degrees 52 minutes south). Digits after the minutes are
// a fraction of a minute, rounded to the nearest minute (a half away from zero). Blanks
// around the text are passed over. Refused, with a sentence naming the coordinate, the
// text and the form expected: anything else, minutes of 60 or more, a position beyond
// 90 degrees of latitude or 180 degrees of longitude.
Expected<ArcMinutes, std::string> ReadDegreesMinutes(std::string_view text, Axis axis);

// A coordinate typed in decimal degrees ("35.6667", "-139.75"), rounded to the nearest
// minute (see NearestArcMinutes). Refused as ReadDegreesMinutes refuses, and also when the
// text holds anything after its number.
Expected<ArcMinutes, std::string> ReadDecimalDegrees(std::string_view text, Axis axis);

// A coordinate typed in decimal degrees as an exact place, to a millionth of a degree
// (rounded, a half away from zero): refused as ReadDecimalDegrees refuses.
Expected<double, std::string> ReadExactDegrees(std::string_view text, Axis axis);

// A station given by its Maidenhead locator: the locator as radio amateurs write it (field
// letters capital, subsquare letters small, "JO65mr") and the centre of its square rounded
// to the nearest minute on both axes (see LocatorCentre and NearestArcMinutes).
struct LocatorPlace {
    std::string locator;
    ArcMinutes latitude = 0;
    ArcMinutes longitude = 0;
};

// Reads a locator of 4, 6 or 8 characters, letters in either case, blanks around it passed
// over; anything else is refused with LocatorCentre's sentence saying the form expected.
Expected<LocatorPlace, std::string> ReadLocator(std::string_view text);

// The locator of the square of `characters` (4, 6 or 8) that holds a position in decimal
// degrees. A position on a square's edge belongs to the square north and east of it, as
// the grid counts, whatever binary fractions make of it: many whole minutes lie on an edge
// (35 40' N is the south edge of subsquare q of PM95).
std::string LocatorOfDegrees(double latitudeDeg, double longitudeDeg, int characters = 6);

// What the stations editor shows of one station, each as a text.
struct StationRowTexts {
    std::string latitudeList;   // as myqth.txt holds it
    std::string longitudeList;  // as myqth.txt holds it
    // decimal degrees: the exact place velnori.ini keeps, six decimals, else the list's as
    // the table computes them, four decimals
    std::string latitudeDeg;
    std::string longitudeDeg;
    std::string heightM;               // m, one decimal, empty for none
    std::string locator;               // the locator the user gave, else the 6-character square of the position
    std::string minimumElevationDeg;   // one decimal
    std::string zone;                  // empty for none
    std::string receiverTemperatureK;  // whole kelvin where it is whole, else one decimal
    std::string beamwidthDeg;          // one decimal, empty for none
};

// The row of a station: the list's texts as they stand, the degrees as the table computes
// them ("---" for a position too large to compute), the locator given for it or that of
// its position (empty when the position cannot be computed), its extras.
StationRowTexts RowTextsOf(const StationRecord& record, const StationExtras& extras);

}  // namespace velnori
