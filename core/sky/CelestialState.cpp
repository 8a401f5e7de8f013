#include "CelestialState.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

#include "JplEphemeris.h"

namespace velnori {
namespace {

constexpr double KmPerAu = ERFA_DAU / 1000.0;
constexpr double KmpsPerAuPerDay = KmPerAu / ERFA_DAYSEC;
constexpr double LightKmps = ERFA_CMPS / 1000.0;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

double Length(const double v[3]) { return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]); }

Vector3 Turned(const double r[3][3], const Vector3& v) {
    return {r[0][0] * v[0] + r[0][1] * v[1] + r[0][2] * v[2], r[1][0] * v[0] + r[1][1] * v[1] + r[1][2] * v[2],
            r[2][0] * v[0] + r[2][1] * v[1] + r[2][2] * v[2]};
}

// The Moon's angular velocity from its Euler angles (z, x, z) and their rates: about the
// ICRF's z axis, about the line of nodes, and about the Moon's own z axis.
Vector3 SpinOf(const LunarLibration& libration) {
    const double phi = libration.anglesRad[0];
    const double theta = libration.anglesRad[1];
    const double phiRate = libration.ratesRadPerSecond[0];
    const double thetaRate = libration.ratesRadPerSecond[1];
    const double psiRate = libration.ratesRadPerSecond[2];
    return {thetaRate * std::cos(phi) + psiRate * std::sin(theta) * std::sin(phi),
            thetaRate * std::sin(phi) - psiRate * std::sin(theta) * std::cos(phi), phiRate + psiRate * std::cos(theta)};
}

// The Sun's apparent geocentric place, km, from the Earth's barycentric velocity, the
// Sun's place relative to the Earth at the moment and its velocity about the barycentre,
// au, au/day: taken back by the light time, then the annual aberration.
void SetApparentSun(const double earthVelocityAuPerDay[3], const double sunFromEarthAu[3],
                    const double sunVelocityAuPerDay[3], Vector3& sunKm) {
    const double lightTimeDays = Length(sunFromEarthAu) / ERFA_DC;
    // The Sun where it stood when the light left it (it moves about 13 m/s about the
    // barycentre), seen from the Earth now.
    double sun[3];
    for (int i = 0; i < 3; ++i) sun[i] = sunFromEarthAu[i] - sunVelocityAuPerDay[i] * lightTimeDays;
    const double sunDistanceAu = Length(sun);
    double direction[3];
    double earthVelocityC[3];  // the Earth's barycentric velocity in units of c
    for (int i = 0; i < 3; ++i) {
        direction[i] = sun[i] / sunDistanceAu;
        earthVelocityC[i] = earthVelocityAuPerDay[i] / ERFA_DC;
    }
    const double v2 = earthVelocityC[0] * earthVelocityC[0] + earthVelocityC[1] * earthVelocityC[1] +
                      earthVelocityC[2] * earthVelocityC[2];
    double apparent[3];
    eraAb(direction, earthVelocityC, Length(sunFromEarthAu), std::sqrt(1.0 - v2), apparent);
    for (int i = 0; i < 3; ++i) sunKm[i] = apparent[i] * sunDistanceAu * KmPerAu;
}

}  // namespace

CelestialState CelestialAt(double tt, const JplEphemeris* ephemeris) {
    CelestialState state;
    SetMoonAt(tt, ephemeris, state);
    SetSunAt(tt, ephemeris, state);
    SetPoleAndRatesAt(tt, state);
    return state;
}

void SetMoonAt(double tt, const JplEphemeris* ephemeris, CelestialState& state) {
    if (ephemeris) {
        const double tdb = TdbOf(tt);
        const auto moon = ephemeris->MoonAt(tdb);
        const auto libration = ephemeris->LibrationAt(tdb);
        if (moon && libration) {
            state.moonKm = moon->positionKm;
            state.moonVelocityKmps = moon->velocityKmps;
            state.moonSpinRadps = SpinOf(*libration);
            state.moonFromJpl = true;
            return;
        }
    }
    double moon[2][3];
    eraMoon98(MomentEpochJd, tt, moon);
    for (int i = 0; i < 3; ++i) {
        state.moonKm[i] = moon[0][i] * KmPerAu;
        state.moonVelocityKmps[i] = moon[1][i] * KmpsPerAuPerDay;
    }
    state.moonSpinRadps.reset();
    state.moonFromJpl = false;
}

void SetSunAt(double tt, const JplEphemeris* ephemeris, CelestialState& state) {
    double earthVelocity[3];
    double sunFromEarth[3];
    double sunVelocity[3];
    std::optional<BodyState> jplEarth;
    std::optional<BodyState> jplSun;
    if (ephemeris) {
        const double tdb = TdbOf(tt);
        jplEarth = ephemeris->EarthAt(tdb);
        jplSun = ephemeris->SunAt(tdb);
    }
    state.sunFromJpl = jplEarth && jplSun;
    if (state.sunFromJpl) {
        const double au = ephemeris->AuKm();
        const double auPerDayPerKmps = ERFA_DAYSEC / au;
        for (int i = 0; i < 3; ++i) {
            earthVelocity[i] = jplEarth->velocityKmps[i] * auPerDayPerKmps;
            sunFromEarth[i] = (jplSun->positionKm[i] - jplEarth->positionKm[i]) / au;
            sunVelocity[i] = jplSun->velocityKmps[i] * auPerDayPerKmps;
        }
    } else {
        // The Earth about the Sun and about the barycentre, au and au/day; the status only
        // says whether the moment lies within 1900 to 2100.
        double heliocentric[2][3];
        double barycentric[2][3];
        (void)eraEpv00(MomentEpochJd, tt, heliocentric, barycentric);
        for (int i = 0; i < 3; ++i) {
            earthVelocity[i] = barycentric[1][i];
            sunFromEarth[i] = -heliocentric[0][i];
            sunVelocity[i] = barycentric[1][i] - heliocentric[1][i];
        }
    }
    SetApparentSun(earthVelocity, sunFromEarth, sunVelocity, state.sunKm);
}

void SetPoleAt(double tt, CelestialState& state) {
    eraXys00b(MomentEpochJd, tt, &state.cipX, &state.cipY, &state.cioLocator);
}

void SetPoleAndRatesAt(double tt, CelestialState& state) {
    SetPoleAt(tt, state);
    // The rates over the next hour: within 1e-13 of the derivative's, rad/s.
    constexpr double Hour = 3600.0;
    double x = 0.0;
    double y = 0.0;
    double s = 0.0;
    eraXys00b(MomentEpochJd, tt + Hour / ERFA_DAYSEC, &x, &y, &s);
    state.cipXRate = (x - state.cipX) / Hour;
    state.cipYRate = (y - state.cipY) / Hour;
}

GeocentricSky ToGeocentricSky(Moment utc, const SkyTimes& times, const CelestialState& state) {
    GeocentricSky sky;
    sky.utc = utc;
    sky.ephemeris = state.moonFromJpl && state.sunFromJpl ? EphemerisSource::Jpl : EphemerisSource::Series;
    sky.ut1MinusUtcSeconds = times.ut1MinusUtcSeconds;
    sky.ut1Source = times.ut1Source;
    // Celestial to intermediate, then the Earth's rotation about the pole, then polar
    // motion into the terrestrial frame.
    double intermediate[3][3];
    eraC2ixys(state.cipX, state.cipY, state.cioLocator, intermediate);
    eraRz(eraEra00(MomentEpochJd, times.ut1), intermediate);
    double rotation[3][3];
    const bool poleMoves = times.poleXRad != 0.0 || times.poleYRad != 0.0;
    if (poleMoves) {
        double polarMotion[3][3];
        eraPom00(times.poleXRad, times.poleYRad, eraSp00(MomentEpochJd, times.tt), polarMotion);
        eraRxr(polarMotion, intermediate, rotation);
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) sky.terrestrialToIntermediate[i][j] = polarMotion[j][i];
        }
    } else {
        eraCr(intermediate, rotation);
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) sky.celestialToTerrestrial[i][j] = rotation[i][j];
    }
    // The pole's turning in the celestial frame, n x dn/dt, in terrestrial axes: the
    // frame's motion beyond the Earth rotation angle.
    const double poleZ = std::sqrt(1.0 - state.cipX * state.cipX - state.cipY * state.cipY);
    const Vector3 poleRate{state.cipXRate, state.cipYRate,
                           -(state.cipX * state.cipXRate + state.cipY * state.cipYRate) / poleZ};
    const Vector3 k = sky.terrestrialToIntermediate[2];
    const Vector3 r = Turned(rotation, poleRate);
    sky.poleTurningRadps = {k[1] * r[2] - k[2] * r[1], k[2] * r[0] - k[0] * r[2], k[0] * r[1] - k[1] * r[0]};
    sky.moonKm = Turned(rotation, state.moonKm);
    sky.moonVelocityKmps = Turned(rotation, state.moonVelocityKmps);
    sky.sunKm = Turned(rotation, state.sunKm);
    if (state.moonSpinRadps) sky.moonSpinRadps = Turned(rotation, *state.moonSpinRadps);

    // The Moon as the geocentre sees it: where it stood when the light left it, from the
    // Celestial Intermediate Pole and the Greenwich meridian of the intermediate frame.
    const Vector3 m = Turned(intermediate, state.moonKm);
    const Vector3 v = Turned(intermediate, state.moonVelocityKmps);
    const double lightTime = std::sqrt(m[0] * m[0] + m[1] * m[1] + m[2] * m[2]) / LightKmps;
    const double x = m[0] - v[0] * lightTime;
    const double y = m[1] - v[1] * lightTime;
    const double z = m[2] - v[2] * lightTime;
    sky.moonDeclinationDeg = std::atan2(z, std::hypot(x, y)) * DegreesPerRadian;
    double gha = -std::atan2(y, x) * DegreesPerRadian;
    if (gha < 0.0) gha += 360.0;
    if (gha >= 360.0) gha -= 360.0;
    sky.moonGreenwichHourAngleDeg = gha;
    return sky;
}

}  // namespace velnori
