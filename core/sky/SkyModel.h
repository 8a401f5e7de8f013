#pragma once

#include <array>
#include <optional>
#include <string>

#include "Expected.h"
#include "Moment.h"

namespace velnori {

// The precise model of the Sun and the Moon, built on ERFA: the Moon from Meeus's series
// as ERFA gives it (eraMoon98), the Sun from the Earth's VSOP87-based orbit (eraEpv00),
// the Earth's orientation by IAU 2000B with polar motion 0, the station on WGS84.
// What does not depend on the station is computed once per moment (GeocentricAt, or
// interpolated over a span by SkySpan); SeenFrom then turns it into what one prepared
// station sees.
//
// Frames: "celestial" is the GCRS (the geocentric frame whose axes are those of the
// ICRS); "terrestrial" is the Earth-fixed frame of the Celestial Intermediate Pole, the
// ITRS with polar motion taken as 0: x toward latitude 0, longitude 0, z toward the pole.

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;  // rows

// Where a station stands.
struct Site {
    double latitudeDeg = 0.0;   // geodetic, WGS84, north positive, -90 to 90
    double longitudeDeg = 0.0;  // east positive, any finite value (taken modulo 360)
    double heightM = 0.0;       // above the WGS84 ellipsoid, -12000 to 100000
};

// Choices of the model that the user sets.
struct SkyOptions {
    double ut1MinusUtcSeconds = 0.0;  // s, UT1 - UTC, within +-3600; 0 takes UT1 as UTC
};

// The Moon as a station sees it: its apparent place (light time and the station's own
// aberration applied), no refraction. The range is the path of the light that reaches the
// station at the moment, and the range rate its change, which is the geometric rate at the
// moment to within 2 mm/s. (An echo heard at the moment was reflected 1.3 s before; its
// Doppler belongs to the geometry then, whose rate differs by up to 0.04 m/s: a quarter
// hertz of echo Doppler per GHz.)
struct MoonAtSite {
    double azimuthDeg = 0.0;      // from north through east, 0 to below 360
    double elevationDeg = 0.0;    // geometric, above the station's horizon plane, -90 to 90
    double rangeKm = 0.0;         // from the Moon's centre, where the light left it, to the station
    double rangeRateMps = 0.0;    // m/s, the change of rangeKm, positive while the Moon recedes
    double declinationDeg = 0.0;  // topocentric, from the true equator of date, -90 to 90
    double hourAngleDeg = 0.0;    // topocentric, from the station's meridian, west positive, above -180 to 180
};

// The Sun as a station sees it: its apparent place (aberration and parallax), no refraction.
struct SunAtSite {
    double azimuthDeg = 0.0;    // from north through east, 0 to below 360
    double elevationDeg = 0.0;  // geometric, -90 to 90
};

struct SkyAtSite {
    MoonAtSite moon;
    SunAtSite sun;
};

// What a station cannot change, at one moment. The Moon's velocity is its motion
// relative to the geocentre in the celestial frame, written in the terrestrial axes of
// the moment (not the motion seen in the rotating frame).
struct GeocentricSky {
    Moment utc = 0.0;                        // days since 1899-12-30 00:00 UTC
    Vector3 moonKm{};                        // the Moon at the moment, geometric, terrestrial axes, km
    Vector3 moonVelocityKmps{};              // km/s
    Vector3 sunKm{};                         // the Sun's apparent geocentric place, terrestrial axes, km
    Matrix3 celestialToTerrestrial{};        // turns celestial into terrestrial axes
    double moonDeclinationDeg = 0.0;         // the Moon's geocentric apparent place, true equator of date
    double moonGreenwichHourAngleDeg = 0.0;  // from the Greenwich meridian westward, 0 to below 360
};

// A station with what every moment needs of it worked out once.
struct PreparedSite {
    Site site;               // as given, the longitude brought into above -180 to 180
    Vector3 positionKm{};    // terrestrial, km
    Vector3 velocityKmps{};  // its velocity from the Earth's rotation, celestial frame, terrestrial axes, km/s
    Vector3 east{};          // unit vectors of the local horizon, terrestrial axes
    Vector3 north{};
    Vector3 up{};               // the ellipsoid's normal
    double longitudeRad = 0.0;  // of `site`
};

// Which input a model error is about.
enum class SkyInput { UtcMoment, Ut1MinusUtc, Latitude, Longitude, Height };

// An input the model cannot take, and a sentence saying what it holds and what was expected.
struct SkyError {
    SkyInput input;
    std::string message;
};

// The moments the model takes: from 1000-01-01 00:00 up to, not including, 3000-01-01
// 00:00 UTC (days since 1899-12-30).
inline constexpr Moment FirstSkyMoment = -328716.0;
inline constexpr Moment EndSkyMoment = 401769.0;

// The options checked: nothing, or the error naming the UT1-UTC setting when it is not a
// number of seconds within +-3600.
std::optional<SkyError> CheckSkyOptions(const SkyOptions& options);

// The observer-free sky at a UTC moment (days since 1899-12-30 00:00), evaluated in full
// (about 45 us, most of it the Sun's eraEpv00).
// Time: TAI - UTC from ERFA's leap-second table (eraDat) for the moment's UTC day, so a
// moment on a day that ends with a leap second is read as the clock shows it; before
// 1960, where there is no UTC, TAI - UTC is taken as 0, so TT = UTC + 32.184 s; after the
// table's last entry its last value holds. TT = TAI + 32.184 s; TDB is taken as TT (1.7 ms
// at most). UT1 = UTC + options.ut1MinusUtcSeconds.
// The Moon: eraMoon98 at TT. The Sun: eraEpv00, its place taken back by the light time
// and given the annual aberration of the Earth's barycentric velocity (eraAb). The
// Earth: celestial to terrestrial by IAU 2000B (eraXys00b, eraC2ixys) and the Earth
// rotation angle of UT1 (eraEra00), polar motion and the TIO locator 0. The Moon's
// geocentric apparent place is taken back by the light time from the geocentre, without
// aberration (the geocentre is at rest in the celestial frame).
// Refused: a moment that is not finite or lies outside FirstSkyMoment to EndSkyMoment,
// and options CheckSkyOptions refuses.
Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc, const SkyOptions& options);

// A station prepared for SeenFrom: its terrestrial place on WGS84 (eraGd2gc), its
// velocity from the Earth's rotation (the rate of the Earth rotation angle,
// 7.292115e-5 rad/s) and its horizon. Refused: a latitude beyond +-90 degrees or not a
// number, a longitude that is not finite, a height outside -12000 to 100000 m.
Expected<PreparedSite, SkyError> PrepareSite(const Site& site);

// The Sun and the Moon seen from a prepared station. The Moon: the station's place
// subtracted from the Moon's taken back by the light time over that path (range =
// c times the light time), then the aberration of the station's velocity; the range rate
// is the component along the path of the Moon's velocity, taken back by the light time,
// less the station's. The Sun: the station's place subtracted from the Sun's apparent
// geocentric place, then the station's aberration. An object at the zenith or nadir has
// azimuth 0. A station from PrepareSite and a sky from GeocentricAt or SkySpan give
// finite results.
SkyAtSite SeenFrom(const GeocentricSky& sky, const PreparedSite& site);

}  // namespace velnori
