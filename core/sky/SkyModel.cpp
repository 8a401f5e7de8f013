#include "SkyModel.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

#include "CelestialState.h"
#include "EarthOrientation.h"
#include "JplEphemeris.h"
#include "ShownNumber.h"
#include "SkyTime.h"

namespace velnori {
namespace {

constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double LightKmps = ERFA_CMPS / 1000.0;
// The rate of the Earth rotation angle, rad/s (IAU 2000: 1.00273781191135448 turns per UT1 day).
constexpr double EarthRotationRadPerSecond = 2.0 * std::numbers::pi * 1.00273781191135448 / ERFA_DAYSEC;
constexpr double LowestHeightM = -12000.0;
constexpr double HighestHeightM = 100000.0;

double Dot(const Vector3& a, const Vector3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

double Length(const Vector3& a) { return std::sqrt(Dot(a, a)); }

Vector3 Cross(const Vector3& a, const Vector3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

Vector3 Turned(const Matrix3& r, const Vector3& v) { return {Dot(r[0], v), Dot(r[1], v), Dot(r[2], v)}; }

// A unit direction from the station, turned by the aberration of the station's velocity
// (in units of c), to first order: u + b - (u.b) u, made a unit vector again.
Vector3 Aberrated(const Vector3& u, const Vector3& b) {
    const double ub = Dot(u, b);
    Vector3 a{u[0] + b[0] - ub * u[0], u[1] + b[1] - ub * u[1], u[2] + b[2] - ub * u[2]};
    const double n = Length(a);
    return {a[0] / n, a[1] / n, a[2] / n};
}

// Azimuth (0 to below 360, north through east) and elevation of a unit direction, degrees.
void Horizontal(const Vector3& u, const PreparedSite& site, double& azimuthDeg, double& elevationDeg) {
    const double e = Dot(u, site.east);
    const double n = Dot(u, site.north);
    const double z = Dot(u, site.up);
    double az = std::atan2(e, n) * DegreesPerRadian;
    if (az < 0.0) az += 360.0;
    if (az >= 360.0) az -= 360.0;
    azimuthDeg = az;
    elevationDeg = std::atan2(z, std::hypot(e, n)) * DegreesPerRadian;
}

}  // namespace

std::string_view EphemerisName(EphemerisSource source) {
    return source == EphemerisSource::Jpl ? JplEphemeris::Name : "ERFA Moon98/Epv00";
}

std::string Ut1SourceName(Ut1Source source, const SkyOptions& options) {
    switch (source) {
        case Ut1Source::File:
            if (options.earthOrientation) return options.earthOrientation->Name();
            break;
        case Ut1Source::Option: return "--ut1-minus-utc";
        case Ut1Source::Setting: break;
    }
    return "ut1_minus_utc_s";
}

Expected<GeocentricSky, SkyError> GeocentricAt(Moment utc, const SkyOptions& options) {
    auto times = SkyTimesOf(utc, options);
    if (!times) return times.error();
    return ToGeocentricSky(utc, *times, CelestialAt(times->tt, options.ephemeris.get()));
}

Expected<PreparedSite, SkyError> PrepareSite(const Site& site) {
    if (!(std::fabs(site.latitudeDeg) <= 90.0)) {
        return SkyError{SkyInput::Latitude, "The latitude " + ShownNumber(site.latitudeDeg) +
                                                ". A latitude lies within -90 to 90 degrees."};
    }
    if (!std::isfinite(site.longitudeDeg)) {
        return SkyError{SkyInput::Longitude,
                        "The longitude " + ShownNumber(site.longitudeDeg) + ". A longitude is a number of degrees."};
    }
    if (!(site.heightM >= LowestHeightM && site.heightM <= HighestHeightM)) {
        return SkyError{SkyInput::Height, "The height " + ShownNumber(site.heightM) +
                                              ". A station stands within -12000 to 100000 m of the ellipsoid."};
    }
    PreparedSite prepared;
    prepared.site = site;
    // Longitude into -180 to 180 by whole turns; -180 itself becomes 180.
    double longitude = std::remainder(site.longitudeDeg, 360.0);
    if (longitude == -180.0) longitude = 180.0;
    prepared.site.longitudeDeg = longitude;
    const double lambda = longitude * RadiansPerDegree;
    const double phi = site.latitudeDeg * RadiansPerDegree;
    prepared.longitudeRad = lambda;

    double metres[3];
    if (eraGd2gc(ERFA_WGS84, lambda, phi, site.heightM, metres) != 0) {
        return SkyError{SkyInput::Height, "The station at latitude " + std::to_string(site.latitudeDeg) +
                                              " has no place on the ellipsoid at height " +
                                              std::to_string(site.heightM) + " m."};
    }
    for (int i = 0; i < 3; ++i) prepared.positionKm[i] = metres[i] / 1000.0;

    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double sinLambda = std::sin(lambda);
    const double cosLambda = std::cos(lambda);
    prepared.east = {-sinLambda, cosLambda, 0.0};
    prepared.north = {-sinPhi * cosLambda, -sinPhi * sinLambda, cosPhi};
    prepared.up = {cosPhi * cosLambda, cosPhi * sinLambda, sinPhi};
    return prepared;
}

Vector3 StationVelocityKmps(const GeocentricSky& sky, const PreparedSite& site) {
    // The Earth turns about the Celestial Intermediate Pole, the intermediate frame's z
    // axis, written in terrestrial axes; the pole itself turns slowly.
    const Vector3& pole = sky.terrestrialToIntermediate[2];
    const Vector3& q = sky.poleTurningRadps;
    const Vector3 spin{EarthRotationRadPerSecond * pole[0] + q[0], EarthRotationRadPerSecond * pole[1] + q[1],
                       EarthRotationRadPerSecond * pole[2] + q[2]};
    return Cross(spin, site.positionKm);
}

SkyAtSite SeenFrom(const GeocentricSky& sky, const PreparedSite& site, SeenParts parts) {
    SkyAtSite seen;
    const Vector3& p = site.positionKm;
    const Matrix3& toIntermediate = sky.terrestrialToIntermediate;
    const Vector3 w = StationVelocityKmps(sky, site);
    const Vector3 b{w[0] / LightKmps, w[1] / LightKmps, w[2] / LightKmps};

    // The Moon from the station, both at the moment, and its rate of change.
    const Vector3& m = sky.moonKm;
    const Vector3& v = sky.moonVelocityKmps;
    const Vector3 rho{m[0] - p[0], m[1] - p[1], m[2] - p[2]};
    const Vector3 rate{v[0] - w[0], v[1] - w[1], v[2] - w[2]};
    const double range = Length(rho);
    MoonAtSite& moon = seen.moon;
    moon.rangeKm = range;
    moon.rangeRateMps = Dot(rho, rate) / range * 1000.0;
    // Its apparent direction: where it stood when the light left it, with the aberration
    // of the station's velocity, to first order rho - tau drho/dt.
    const double lightTime = range / LightKmps;  // s
    const Vector3 apparent{rho[0] - lightTime * rate[0], rho[1] - lightTime * rate[1], rho[2] - lightTime * rate[2]};
    const double apparentLength = Length(apparent);
    const Vector3 a{apparent[0] / apparentLength, apparent[1] / apparentLength, apparent[2] / apparentLength};
    Horizontal(a, site, moon.azimuthDeg, moon.elevationDeg);
    if (parts == SeenParts::All) {
        // Declination and hour angle from the Celestial Intermediate Pole and the station's
        // meridian.
        const Vector3 ai = Turned(toIntermediate, a);
        const Vector3 up = Turned(toIntermediate, site.up);
        moon.declinationDeg = std::atan2(ai[2], std::hypot(ai[0], ai[1])) * DegreesPerRadian;
        double hourAngle = std::remainder(std::atan2(up[1], up[0]) - std::atan2(ai[1], ai[0]), 2.0 * std::numbers::pi);
        hourAngle *= DegreesPerRadian;
        if (hourAngle <= -180.0) hourAngle += 360.0;
        moon.hourAngleDeg = hourAngle;
    }
    if (parts == SeenParts::Moon) return seen;

    // The Sun: its apparent geocentric place less the station's, then the station's aberration.
    const Vector3& s = sky.sunKm;
    const Vector3 toSun{s[0] - p[0], s[1] - p[1], s[2] - p[2]};
    const double sunDistance = Length(toSun);
    const Vector3 su = Aberrated({toSun[0] / sunDistance, toSun[1] / sunDistance, toSun[2] / sunDistance}, b);
    Horizontal(su, site, seen.sun.azimuthDeg, seen.sun.elevationDeg);
    return seen;
}

}  // namespace velnori
