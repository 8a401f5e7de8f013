#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "CalcInputs.h"
#include "Calendar.h"
#include "Moment.h"
#include "NumberPattern.h"

namespace velnori {

// The nine texts of one table row, each at its nominal width (a longer value stands whole).
struct RowTexts {
    std::string LocalText;          // " mmdd ddd hh:nn ", 16
    std::string UtcText;            // "mmdd hh:nn", 10
    std::string SunAzimuthText;     // "##0.0" in 6
    std::string SunElevationText;   // "##0.0" in 7
    std::string MoonAzimuthText;    // "##0.0" in 6
    std::string MoonElevationText;  // "##0.0" in 7
    std::string RangeText;          // "0" in 8
    std::string FluxText;           // "#0.00" in 5
    std::string DopplerText;        // "#0.00" in 7
};

// The one ephemeris state of the program, all zero until InitConstants. The table and the
// real-time window drive it in turn; PreviousRange passes between them on purpose.
struct EphemerisState {
    // Constants (InitConstants). They keep their rounded values: the tables depend on them.
    double PI = 0.0;                                // 3.1415926, not the full value
    double DEG = 0.0;                               // radians per degree, PI / 180
    double SiderealRatio = 0.0;                     // 1.00274 sidereal turns per solar day, not 1.0027379
    double RowCount = 0.0;                          // 144 rows of the pass table
    std::array<std::int16_t, 14> MonthStartDays{};  // days of a common year before month m

    // Observer (SetObserver).
    double LatitudeDeg = 0.0;         // degrees, north positive, geodetic
    double LongitudeDeg = 0.0;        // degrees, east positive
    double FrequencyMHz = 0.0;        // MHz
    double StepMinutes = 0.0;         // minutes, a whole number
    double Wavelength = 0.0;          // metres, 300 / FrequencyMHz
    double LatitudeRad = 0.0;         // radians
    double LatitudeSin = 0.0;         // sin(LatitudeRad), for the horizon conversions
    double LatitudeCos = 0.0;         // cos(LatitudeRad)
    double LongitudeRad = 0.0;        // radians
    double GeocentricLatitude = 0.0;  // radians
    double Rho = 0.0;                 // Earth radii from the Earth's centre
    double ObserverX = 0.0;           // Earth radii, toward latitude 0, longitude 0
    double ObserverY = 0.0;           // Earth radii, toward latitude 0, longitude 90 E
    double ObserverZ = 0.0;           // Earth radii, toward the north pole

    // Results of the last step (EphemerisStep).
    Moment CurrentMoment = 0.0;  // UTC
    double PreviousRange = 0.0;  // km, the range of the step before, for whatever observer
    double SunAzimuth = 0.0;     // degrees, truncated to a tenth
    double SunElevation = 0.0;   // degrees, truncated to a tenth
    double MoonAzimuth = 0.0;    // degrees, truncated to a tenth, seen from the observer
    double MoonElevation = 0.0;  // degrees, truncated to a tenth, seen from the observer
    double Range = 0.0;          // km from the observer
    double Flux = 0.0;           // (383100 / Range) squared
    double Doppler = 0.0;        // kHz, positive while the Moon approaches
    RowTexts Texts;
};

// Radians as degrees truncated to a tenth, Int(10 x / DEG) / 10: 12.39 degrees gives
// 12.3, 359.97 gives 359.9 and -0.04 gives -0.1.
double TruncatedDegrees(const EphemerisState& state, double radians);

// The day count of a date: days from 1899 December 31 with every fourth year a leap year,
// so it is exact from 1900 March 1 to 2100 February 28, one short in 1900 January and
// February and one long from 2100 March 1 (2000-01-01 gives 36525).
double DayCount(const EphemerisState& state, std::int64_t year, int month, int day);

// Azimuth from north through east and elevation above the horizon, radians.
struct Horizon {
    double azimuth = 0.0;
    double elevation = 0.0;
};

// Sets PI, DEG, SiderealRatio, RowCount and MonthStartDays. Called once at start-up.
void InitConstants(EphemerisState& state);

// Takes the observer's latitude, longitude (decimal degrees), frequency (MHz) and step
// (minutes) from the inputs and derives the wavelength, the sine and cosine of the
// latitude and the observer's place on the ellipsoid (Astronomical Almanac, low-precision
// formulas). The moment is not used, and the results of the last step, PreviousRange
// among them, stay as they are.
void SetObserver(EphemerisState& state, const CalcInputs& inputs);

// What one step computes before it looks at the observer: the same for every station at
// the same moment.
struct MomentSky {
    Moment moment = 0.0;             // UTC
    CalendarFields utc;              // the moment's calendar fields, rounded to the second
    double siderealTime = 0.0;       // radians, Greenwich sidereal time, not brought into one turn
    double sunRightAscension = 0.0;  // radians, in the quadrant of the Sun's ecliptic longitude
    double sunDeclination = 0.0;     // radians
    double moonX = 0.0;              // Earth radii from the Earth's centre, toward latitude 0, longitude 0
    double moonY = 0.0;              // Earth radii, toward latitude 0, longitude 90 E
    double moonZ = 0.0;              // Earth radii, toward the north pole
};

// The observer-free part of a step at the given UTC moment: the calendar split, the time
// of day and day count, the sidereal time, the Sun's right ascension and declination
// (geocentric) and the Moon's place in the Earth-fixed frame from its low-precision
// series (Astronomical Almanac, low-precision formulas). Takes only the constants of the
// state (InitConstants). The sky is that of the moment rounded to the second, the seconds
// then dropped: the time of day counts in whole minutes. Any moment gives finite values; one
// that is not finite reads as day 0, 1899-12-30 00:00 (see FieldsOf).
MomentSky SkyAtMoment(const EphemerisState& state, Moment moment);

// The Moon's range from the current observer, km (6373 km per Earth radius, not 6378),
// for the sky of a moment. Nothing of the state changes.
double RangeFromObserver(const EphemerisState& state, const MomentSky& sky);

// The Moon's azimuth and elevation, radians and not truncated, seen from the current
// observer (topocentric) for the sky of a moment. Nothing of the state changes.
Horizon MoonFromObserver(const EphemerisState& state, const MomentSky& sky);

// The observer's part of a step (Astronomical Almanac, low-precision formulas): sets
// CurrentMoment to the sky's moment, Range (km), Flux, the Doppler (kHz) of the observer's
// echo from the range rate over one StepMinutes against PreviousRange, then PreviousRange
// to the new range, and the Sun and the Moon in azimuth and elevation (degrees, truncated
// to a tenth). The Doppler is 100 when PreviousRange is below 300000 km (as at the
// program's first step), and 0 over a step of 0 minutes or when it has no finite value (a
// frequency of 0). The texts are left as they were (BuildRowTexts writes them).
void ObserverStep(EphemerisState& state, const MomentSky& sky);

// The nine texts of the state's last step into Texts: the local text shows
// CurrentMoment - timeZoneOffset (days, added to local time to give UTC), the UTC text the
// given fields, which are those of CurrentMoment.
void BuildRowTexts(EphemerisState& state, const CalendarFields& utc, double timeZoneOffset);

// One step at the given UTC moment for the current observer: SkyAtMoment, ObserverStep
// and BuildRowTexts in turn. Sun (geocentric) and Moon (topocentric) in azimuth and
// elevation, range, flux and the Doppler of the observer's echo over one StepMinutes, then
// the nine row texts. timeZoneOffset is in days, added to local time to give UTC; the local
// text shows moment - timeZoneOffset. Any input, also a step or a frequency of 0, gives
// finite results and well-formed texts.
void EphemerisStep(EphemerisState& state, Moment moment, double timeZoneOffset);

// The azimuth and elevation, radians, of an object at hour angle H and declination dec
// (radians) for the observer's latitude (LatitudeSin and LatitudeCos, from SetObserver).
Horizon HorizonFromEquatorial(const EphemerisState& state, double hourAngle, double declination);

// The row texts written into a buffer, each at its nominal width (a longer value stands
// whole), giving the end of what was written. The buffer must hold RowTextCapacity
// characters. The same texts as BuildRowTexts writes into RowTexts. The local text takes
// the local moment (rounded to the second, as FieldsOf rounds it), the UTC text the fields
// as FieldsOf gives them; a number that is not finite is written "---".
inline constexpr std::size_t RowTextCapacity = FixedTextCapacity;
char* WriteLocalText(char* out, Moment localMoment);       // " mmdd ddd hh:nn "
char* WriteUtcText(char* out, const CalendarFields& utc);  // "mmdd hh:nn"
char* WriteAzimuthText(char* out, double degrees);         // "##0.0" in 6
char* WriteElevationText(char* out, double degrees);       // "##0.0" in 7
char* WriteRangeText(char* out, double km);                // "0" in 8
char* WriteFluxText(char* out, double flux);               // "#0.00" in 5
char* WriteDopplerText(char* out, double kHz);             // "#0.00" in 7
// The same, giving in `shown` the value the text shows (FixedShownValue: the value read
// back from the text, NaN for "---").
char* WriteAzimuthText(char* out, double degrees, double& shown);
char* WriteElevationText(char* out, double degrees, double& shown);
char* WriteRangeText(char* out, double km, double& shown);
char* WriteFluxText(char* out, double flux, double& shown);
char* WriteDopplerText(char* out, double kHz, double& shown);

}  // namespace velnori
