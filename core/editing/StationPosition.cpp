/*
 * Converts coordinates between typed text, whole minutes of arc and decimal degrees, and builds
 * the texts of a station's row. The coordinate readers trim the text, prepare the opening of a
 * refusal before parsing, and return either a value or a sentence that ends with the form expected
 * on that axis. Decimal degrees and locator centres both go through NearestArcMinutes, so one
 * place gives the same minutes whichever way it was typed. No state is kept between calls.
 */
#include "StationPosition.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "Locator.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "PlainText.h"
#include "TextQuote.h"

namespace velnori {
namespace {

constexpr ArcMinutes MinutesPerDegree = 60;

// Compares the character directly because std::isdigit is undefined for a negative char, which a
// byte of UTF-8 text can be.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counted in minutes, 5400 for latitude and 10800 for longitude, so it compares directly with a
// size in minutes; refusals divide it by 60 again to name degrees.
ArcMinutes Limit(Axis axis) { return (axis == Axis::Latitude ? 90 : 180) * MinutesPerDegree; }

const char* AxisName(Axis axis) { return axis == Axis::Latitude ? "latitude" : "longitude"; }

// The opening of a refusal: the coordinate and what was typed.
std::string Opening(Axis axis, std::string_view text) {
    if (text.empty()) return std::string("The ") + AxisName(axis) + " is empty";
    return std::string("The ") + AxisName(axis) + " " + QuotedStart(text);
}

std::string DegreesMinutesForm(Axis axis) {
    if (axis == Axis::Latitude) {
        return "give degrees and minutes as the station list writes them, from -90.00 to 90.00 with the minutes as "
               "two digits 00 to 59 after the point, north positive: 35.40 is 35\u00B0 40\u2032 N, -33.52 is "
               "33\u00B0 52\u2032 S.";
    }
    return "give degrees and minutes as the station list writes them, from -180.00 to 180.00 with the minutes as "
           "two digits 00 to 59 after the point, east positive: 139.45 is 139\u00B0 45\u2032 E, -0.07 is "
           "0\u00B0 7\u2032 W.";
}

std::string DecimalForm(Axis axis) {
    if (axis == Axis::Latitude) {
        return "give decimal degrees from -90 to 90, north positive: 35.6667 is 35\u00B0 40\u2032 N, -33.8667 is "
               "33\u00B0 52\u2032 S.";
    }
    return "give decimal degrees from -180 to 180, east positive: 139.75 is 139\u00B0 45\u2032 E, -0.1167 is "
           "0\u00B0 7\u2032 W.";
}

}  // namespace

// Rounds the magnitude and puts the sign back last, so halves go away from zero on both sides:
// -0.5 minutes gives -1, where the same floor on the signed value would give 0.
ArcMinutes NearestArcMinutes(double degrees) {
    // Casting a NaN or an infinity to an integer is undefined, so these leave before the cast.
    if (!std::isfinite(degrees)) return 0;
    // Snapped to a millionth of a minute first, so a half minute that binary fractions
    // hold a little under or over is still a half.
    const double minutes = std::round(std::fabs(degrees) * 60.0 * 1e6) / 1e6;
    // 12.875 degrees is 772.5 minutes; adding a half and flooring gives 773, which is written
    // 12.53.
    const auto whole = static_cast<ArcMinutes>(std::floor(minutes + 0.5));
    return degrees < 0 ? -whole : whole;
}

std::string DegreesMinutesText(ArcMinutes minutes) {
    // The magnitude is split, not the signed value: -30 / 60 is 0, and the minus sign would be
    // lost.
    const ArcMinutes size = std::labs(minutes);
    const ArcMinutes part = size % MinutesPerDegree;
    std::string text = minutes < 0 ? "-" : "";
    text += std::to_string(size / MinutesPerDegree);
    text += '.';
    // Both digits are written, so 7 minutes gives ".07"; ReadDegreesMinutes would take ".7" as 70
    // minutes and refuse it.
    text += static_cast<char>('0' + part / 10);
    text += static_cast<char>('0' + part % 10);
    return text;
}

Expected<ArcMinutes, std::string> ReadDegreesMinutes(std::string_view typed, Axis axis) {
    const std::string_view text = TrimmedBlanks(typed);
    const std::string refusal = Opening(axis, text);
    std::size_t i = 0;
    // Kept apart from the number because the whole degrees of "-0.07" are 0, which cannot carry a
    // sign.
    const bool south = !text.empty() && text[0] == '-';
    if (!text.empty() && (text[0] == '-' || text[0] == '+')) ++i;
    // The whole degrees: one to three digits.
    ArcMinutes degrees = 0;
    const std::size_t wholeStart = i;
    for (; i < text.size() && IsDigit(text[i]); ++i) degrees = degrees * 10 + (text[i] - '0');
    const std::size_t wholeDigits = i - wholeStart;
    // The minutes: the first two digits after the point; further digits are a fraction of
    // a minute, of which only the first decides the rounding.
    ArcMinutes minutes = 0;
    bool roundUp = false;
    // A digit before the point is required, so ".30" and a lone "-" are refused, while "35" and
    // "35." pass with 0 minutes.
    bool wellFormed = wholeDigits >= 1 && wholeDigits <= 3;
    if (wellFormed && i < text.size()) {
        wellFormed = text[i] == '.';
        for (std::size_t k = 1; wellFormed && i + k < text.size(); ++k) {
            const char c = text[i + k];
            if (!IsDigit(c)) {
                wellFormed = false;
            } else if (k <= 2) {
                // The first digit counts tens, which makes "35.4" 40 minutes and not 4.
                minutes += (c - '0') * (k == 1 ? 10 : 1);
            } else if (k == 3) {
                // "35.405" rounds up to 41 minutes and "35.4049" stays at 40; the digits after
                // this one are still checked to be digits.
                roundUp = c >= '5';
            }
        }
    }
    if (!wellFormed) return refusal + " is not degrees and minutes; " + DegreesMinutesForm(axis);
    // Tested before the rounding is added, so "35.595" is not refused: 59 minutes and the carry
    // give 2160, which is 36 degrees.
    if (minutes >= MinutesPerDegree) {
        return refusal + " has " + std::to_string(minutes) + " minutes, but a degree has 60; " +
               DegreesMinutesForm(axis);
    }
    const ArcMinutes size = degrees * MinutesPerDegree + minutes + (roundUp ? 1 : 0);
    // Tested after the rounding, so "90.005" comes to 5401 minutes and is refused.
    if (size > Limit(axis)) {
        return refusal + " lies beyond " + std::to_string(Limit(axis) / MinutesPerDegree) + " degrees; " +
               DegreesMinutesForm(axis);
    }
    return south ? -size : size;
}

Expected<double, std::string> ReadExactDegrees(std::string_view typed, Axis axis) {
    const std::string_view text = TrimmedBlanks(typed);
    const std::string refusal = Opening(axis, text);
    const NumberReading number = ReadNumberText(text);
    // The number has to span the whole trimmed text, so "35.5N" is not taken as 35.5.
    if (!number.isNumber || number.outOfRange || number.length != text.size()) {
        return refusal + " is not decimal degrees; " + DecimalForm(axis);
    }
    const double limit = static_cast<double>(Limit(axis) / MinutesPerDegree);
    // Rounded before the limit is tested, so 90.0000004 becomes 90 and passes; ReadDecimalDegrees
    // tests the value as typed and refuses it.
    const double degrees = std::round(number.value * 1e6) / 1e6;
    if (std::fabs(degrees) > limit) {
        return refusal + " lies beyond " + std::to_string(Limit(axis) / MinutesPerDegree) + " degrees; " +
               DecimalForm(axis);
    }
    return degrees;
}

Expected<ArcMinutes, std::string> ReadDecimalDegrees(std::string_view typed, Axis axis) {
    const std::string_view text = TrimmedBlanks(typed);
    const std::string refusal = Opening(axis, text);
    const NumberReading number = ReadNumberText(text);
    if (!number.isNumber || number.outOfRange || number.length != text.size()) {
        return refusal + " is not decimal degrees; " + DecimalForm(axis);
    }
    const double limit = static_cast<double>(Limit(axis) / MinutesPerDegree);
    // Tested before rounding: 90.001 is refused although its nearest minute is exactly 90 degrees.
    if (std::fabs(number.value) > limit) {
        return refusal + " lies beyond " + std::to_string(Limit(axis) / MinutesPerDegree) + " degrees; " +
               DecimalForm(axis);
    }
    return NearestArcMinutes(number.value);
}

Expected<LocatorPlace, std::string> ReadLocator(std::string_view typed) {
    const std::string_view text = TrimmedBlanks(typed);
    const auto centre = LocatorCentre(text);
    if (!centre) return centre.error();
    LocatorPlace place;
    place.locator = std::string(text);
    // Field letters capital, subsquare letters small, as the locator is written.
    for (std::size_t k = 0; k < place.locator.size(); ++k) {
        const auto c = static_cast<unsigned char>(place.locator[k]);
        if (k < 2) place.locator[k] = static_cast<char>(std::toupper(c));
        if (k == 4 || k == 5) place.locator[k] = static_cast<char>(std::tolower(c));
    }
    // For "fn20qi" the centre is 40 degrees 21.25 minutes north, 74 degrees 37.5 minutes west,
    // kept as 2421 and -4478.
    place.latitude = NearestArcMinutes(centre->latitudeDeg);
    place.longitude = NearestArcMinutes(centre->longitudeDeg);
    return place;
}

std::string LocatorOfDegrees(double latitudeDeg, double longitudeDeg, int characters) {
    // A nudge of a billionth of a degree (a tenth of a millimetre) onto the edge's
    // northern and eastern side.
    constexpr double Nudge = 1e-9;
    // The nudge is added for southern and western positions too, because the grid counts north and
    // east over the whole globe.
    return LocatorOf({latitudeDeg + Nudge, longitudeDeg + Nudge}, characters);
}

StationRowTexts RowTextsOf(const StationRecord& record, const StationExtras& extras) {
    StationRowTexts row;
    row.latitudeList = record.LatitudeText();
    row.longitudeList = record.LongitudeText();
    const double latitude = record.Position().latitudeDeg;
    const double longitude = record.Position().longitudeDeg;
    // Six decimals match the millionth of a degree that ReadExactDegrees rounds to.
    row.latitudeDeg =
        extras.exactPosition ? FormatFixed(extras.exactPosition->latitudeDeg, 6) : FormatFixed(latitude, 4);
    row.longitudeDeg =
        extras.exactPosition ? FormatFixed(extras.exactPosition->longitudeDeg, 6) : FormatFixed(longitude, 4);
    // An empty text means no height is given, which differs from a height of 0, shown as "0.0".
    row.heightM = extras.heightM ? FormatFixed(*extras.heightM, 1) : std::string();
    if (!extras.locator.empty()) {
        row.locator = extras.locator;
    } else if (std::isfinite(latitude) && std::isfinite(longitude)) {
        row.locator = LocatorOfDegrees(latitude, longitude);
    }
    row.minimumElevationDeg = FormatFixed(extras.minimumElevationDeg, 1);
    row.zone = extras.zone;
    const double receiver = extras.receiverTemperatureK;
    // 290 is shown as "290" and 290.5 as "290.5".
    row.receiverTemperatureK = FormatFixed(receiver, receiver == std::floor(receiver) ? 0 : 1);
    if (extras.beamwidthDeg > 0.0) row.beamwidthDeg = FormatFixed(extras.beamwidthDeg, 1);
    return row;
}

}  // namespace velnori
