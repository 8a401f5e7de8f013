#include "CelestialState.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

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

}  // namespace

CelestialState CelestialAt(double tt) {
    CelestialState state;
    SetMoonAt(tt, state);
    SetSunAt(tt, state);
    SetPoleAt(tt, state);
    return state;
}

void SetMoonAt(double tt, CelestialState& state) {
    double moon[2][3];
    eraMoon98(MomentEpochJd, tt, moon);
    for (int i = 0; i < 3; ++i) {
        state.moonKm[i] = moon[0][i] * KmPerAu;
        state.moonVelocityKmps[i] = moon[1][i] * KmpsPerAuPerDay;
    }
}

void SetSunAt(double tt, CelestialState& state) {
    // The Earth about the Sun and about the barycentre, au and au/day; the status only
    // says whether the moment lies within 1900 to 2100.
    double heliocentric[2][3];
    double barycentric[2][3];
    (void)eraEpv00(MomentEpochJd, tt, heliocentric, barycentric);
    const double distanceAu = Length(heliocentric[0]);
    const double lightTimeDays = distanceAu / ERFA_DC;
    // The Sun where it stood when the light left it (it moves about 13 m/s about the
    // barycentre), seen from the Earth now.
    double sun[3];
    for (int i = 0; i < 3; ++i) {
        const double sunVelocity = barycentric[1][i] - heliocentric[1][i];
        sun[i] = -heliocentric[0][i] - sunVelocity * lightTimeDays;
    }
    const double sunDistanceAu = Length(sun);
    double direction[3];
    double earthVelocityC[3];  // the Earth's barycentric velocity in units of c
    for (int i = 0; i < 3; ++i) {
        direction[i] = sun[i] / sunDistanceAu;
        earthVelocityC[i] = barycentric[1][i] / ERFA_DC;
    }
    const double v2 = earthVelocityC[0] * earthVelocityC[0] + earthVelocityC[1] * earthVelocityC[1] +
                      earthVelocityC[2] * earthVelocityC[2];
    double apparent[3];
    eraAb(direction, earthVelocityC, distanceAu, std::sqrt(1.0 - v2), apparent);
    for (int i = 0; i < 3; ++i) state.sunKm[i] = apparent[i] * sunDistanceAu * KmPerAu;
}

void SetPoleAt(double tt, CelestialState& state) {
    eraXys00b(MomentEpochJd, tt, &state.cipX, &state.cipY, &state.cioLocator);
}

GeocentricSky ToGeocentricSky(Moment utc, const SkyTimes& times, const CelestialState& state) {
    GeocentricSky sky;
    sky.utc = utc;
    // Celestial to intermediate, then the Earth's rotation about the pole; with polar
    // motion 0 the terrestrial frame is the intermediate frame turned by the angle.
    double rotation[3][3];
    eraC2ixys(state.cipX, state.cipY, state.cioLocator, rotation);
    eraRz(eraEra00(MomentEpochJd, times.ut1), rotation);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) sky.celestialToTerrestrial[i][j] = rotation[i][j];
    }
    sky.moonKm = Turned(rotation, state.moonKm);
    sky.moonVelocityKmps = Turned(rotation, state.moonVelocityKmps);
    sky.sunKm = Turned(rotation, state.sunKm);

    // The Moon as the geocentre sees it: where it stood when the light left it.
    const Vector3& m = sky.moonKm;
    const Vector3& v = sky.moonVelocityKmps;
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
