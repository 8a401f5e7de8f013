#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Expected.h"
#include "Moment.h"

namespace velnori {

// The precise model of the Sun and the Moon. The Moon, the Earth and the Sun come from
// JPL's DE405 (JplEphemeris) where the options give it and it covers the moment
// (1959-12-10 to 2060-01-30), else from ERFA's series: the Moon from Meeus's series as
// ERFA gives it (eraMoon98), the Sun from the Earth's VSOP87-based orbit (eraEpv00). The
// Earth's orientation: IAU 2000B precession-nutation through ERFA, UT1 and polar motion
// from an IERS file where the options give one that covers the moment, else UT1 - UTC of
// the options and polar motion 0. The station on WGS84.
// What does not depend on the station is computed once per moment (GeocentricAt, or
// interpolated over a span by SkySpan); SeenFrom then turns it into what one prepared
// station sees.
//
// Frames: "celestial" is the GCRS (the geocentric frame whose axes are those of the
// ICRS); "terrestrial" is the ITRS, the Earth-fixed frame of the stations (x toward
// latitude 0, longitude 0, z toward the pole), which polar motion turns from the frame
// of the Celestial Intermediate Pole (the "intermediate" one, of the true equator of date).

using Vector3 = std::array<double, 3>;
using Matrix3 = std::array<Vector3, 3>;  // rows

inline constexpr Matrix3 IdentityMatrix{{{1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}, {0.0, 0.0, 1.0}}};

class JplEphemeris;
class EarthOrientation;

// Where a moment's Moon and Sun came from.
enum class EphemerisSource { Jpl, Series };

// How the program names a source: "JPL DE405", "ERFA Moon98/Epv00".
std::string_view EphemerisName(EphemerisSource source);

// Where a moment's UT1 - UTC came from: velnori.ini's setting, the command line's
// --ut1-minus-utc, or the options' Earth orientation file.
enum class Ut1Source { Setting, Option, File };

// Where a station stands.
struct Site {
    double latitudeDeg = 0.0;   // geodetic, WGS84, north positive, -90 to 90
    double longitudeDeg = 0.0;  // east positive, any finite value (taken modulo 360)
    double heightM = 0.0;       // above the WGS84 ellipsoid, -12000 to 100000
};

// Choices of the model that the user sets, and what the program found to compute with.
struct SkyOptions {
    SkyOptions() = default;
    SkyOptions(double ut1MinusUtc) : ut1MinusUtcSeconds(ut1MinusUtc) {}  // NOLINT: SkyOptions{0.4} reads well

    double ut1MinusUtcSeconds = 0.0;  // s, UT1 - UTC, within +-3600; 0 takes UT1 as UTC
    // The value above was given on the command line (--ut1-minus-utc): it holds over an
    // Earth orientation file. Else it is velnori.ini's setting, which holds only where no
    // file covers the moment.
    bool ut1FromOption = false;
    std::shared_ptr<const JplEphemeris> ephemeris;             // none: ERFA's series
    std::shared_ptr<const EarthOrientation> earthOrientation;  // an IERS file, or none
};

// How a moment's UT1 - UTC source is named where the program says it: the file's name
// ("finals2000A.all"), "--ut1-minus-utc", or the setting's "ut1_minus_utc_s".
std::string Ut1SourceName(Ut1Source source, const SkyOptions& options);

// The Moon as a station sees it at a moment t, no refraction.
// - The direction is the apparent one: the Moon where it stood when the light that
//   reaches the station at t left it, with the aberration of the station's velocity; to
//   first order rho - tau drho/dt, rho the geometric vector from the station to the
//   Moon's centre at t (celestial frame), tau = |rho| / c the light time.
// - The range is the geometric distance |rho|, station and Moon both at t (not the
//   light's path), and the range rate its rate of change d|rho|/dt.
// (An echo heard at t was reflected about 1.3 s before and sent 2.6 s before; its delay
// follows the light paths, EchoDelaySeconds of the range and its rate.)
struct MoonAtSite {
    double azimuthDeg = 0.0;      // from north through east, 0 to below 360
    double elevationDeg = 0.0;    // geometric, above the station's horizon plane, -90 to 90
    double rangeKm = 0.0;         // from the station to the Moon's centre, both at the moment
    double rangeRateMps = 0.0;    // m/s, the rate of change of rangeKm, positive while the Moon recedes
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
// the moment (not the motion seen in the rotating frame); so is the Moon's spin.
struct GeocentricSky {
    Moment utc = 0.0;                                    // days since 1899-12-30 00:00 UTC
    Vector3 moonKm{};                                    // the Moon at the moment, geometric, terrestrial axes, km
    Vector3 moonVelocityKmps{};                          // km/s
    Vector3 sunKm{};                                     // the Sun's apparent geocentric place, terrestrial axes, km
    Matrix3 celestialToTerrestrial{};                    // turns celestial into terrestrial axes
    Matrix3 terrestrialToIntermediate = IdentityMatrix;  // polar motion undone: into the CIP's axes
    // The celestial pole's turning (precession and nutation, about 1e-11 rad/s),
    // terrestrial axes: with the Earth rotation angle's rate about the pole, the
    // terrestrial frame's angular velocity.
    Vector3 poleTurningRadps{};
    double moonDeclinationDeg = 0.0;         // the Moon's geocentric apparent place, true equator of date
    double moonGreenwichHourAngleDeg = 0.0;  // from the Greenwich meridian westward, 0 to below 360
    // The Moon's rotation (its mantle's angular velocity), rad/s, terrestrial axes: from
    // DE405's libration angles; none where the Moon came from the series.
    std::optional<Vector3> moonSpinRadps;
    EphemerisSource ephemeris = EphemerisSource::Series;  // where the Moon and the Sun came from
    double ut1MinusUtcSeconds = 0.0;                      // s, what the Earth's rotation was taken with
    Ut1Source ut1Source = Ut1Source::Setting;             // and where it came from
};

// A station with what every moment needs of it worked out once.
struct PreparedSite {
    Site site;             // as given, the longitude brought into above -180 to 180
    Vector3 positionKm{};  // terrestrial, km
    Vector3 east{};        // unit vectors of the local horizon, terrestrial axes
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
// (about 5 us with DE405, 40 us with the series, most of it the Sun's eraEpv00).
// Time: TAI - UTC from ERFA's leap-second table (eraDat) for the moment's UTC day, so a
// moment on a day that ends with a leap second is read as the clock shows it; before
// 1960, where there is no UTC, TAI - UTC is taken as 0, so TT = UTC + 32.184 s; after the
// table's last entry its last value holds. TT = TAI + 32.184 s; TDB - TT from its two
// leading periodic terms (within 30 us). UT1 - UTC: the command line's option; else the
// Earth orientation file's where it covers the moment; else the setting.
// The Moon: DE405's at TDB, or eraMoon98 at TT. The Sun: DE405's Sun less its Earth (the
// Earth-Moon barycentre less the Moon's share), or eraEpv00; its place taken back by the
// light time and given the annual aberration of the Earth's barycentric velocity (eraAb).
// The Earth: celestial to intermediate by IAU 2000B (eraXys00b, eraC2ixys; within 2 mas
// of IAU 2006/2000A over 1960 to 2060), the Earth rotation angle of UT1 (eraEra00), and
// polar motion (eraPom00 with the TIO locator of eraSp00) from the file, else 0. The
// Moon's geocentric apparent place is taken back by the light time from the geocentre,
// without aberration (the geocentre is at rest in the celestial frame).
// Refused: a moment that is not finite or lies outside FirstSkyMoment to EndSkyMoment,
// and options CheckSkyOptions refuses.
Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc, const SkyOptions& options);

// A station prepared for SeenFrom: its terrestrial place on WGS84 (eraGd2gc) and its
// horizon. Refused: a latitude beyond +-90 degrees or not a number, a longitude that is
// not finite, a height outside -12000 to 100000 m.
Expected<PreparedSite, SkyError> PrepareSite(const Site& site);

// A prepared station's velocity at the sky's moment, km/s, in the celestial frame written in
// terrestrial axes: the Earth's rotation about the Celestial Intermediate Pole at the rate
// of the Earth rotation angle (7.292115e-5 rad/s) and the pole's own turning.
Vector3 StationVelocityKmps(const GeocentricSky& sky, const PreparedSite& site);

// The Sun and the Moon seen from a prepared station, as MoonAtSite defines them. The
// station moves with the Earth's rotation about the Celestial Intermediate Pole at the
// rate of the Earth rotation angle (7.292115e-5 rad/s) and with the pole's own turning. The Moon: rho from the Moon's
// geometric place at the moment less the station's, drho/dt from the Moon's velocity
// less the station's; the direction rho - tau drho/dt. The Sun: the station's place
// subtracted from the Sun's apparent geocentric place, then the aberration of the
// station's velocity. The declination and hour angle are taken from the Celestial
// Intermediate Pole and the station's meridian. An object at the zenith or nadir has
// azimuth 0. A station from PrepareSite and a sky from GeocentricAt or SkySpan give
// finite results.
//
// A table row needs less, and asks only for it (each figure worked out as in full, to the
// bit): the Moon's azimuth, elevation, range and range rate, with the Sun's place or not;
// the declination and hour angle (and the Sun) are then left at 0.
enum class SeenParts { All, MoonAndSun, Moon };
SkyAtSite SeenFrom(const GeocentricSky& sky, const PreparedSite& site, SeenParts parts = SeenParts::All);

}  // namespace velnori
