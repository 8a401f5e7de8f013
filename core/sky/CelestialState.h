#pragma once

#include <optional>

#include "SkyModel.h"
#include "SkyTime.h"

namespace velnori {

// What the sky holds at a moment apart from the Earth's rotation, in the celestial frame:
// the quantities SkySpan interpolates, all smooth in TT.
struct CelestialState {
    Vector3 moonKm{};            // geometric geocentric Moon, km
    Vector3 moonVelocityKmps{};  // km/s
    Vector3 sunKm{};             // the Sun's apparent geocentric place, km
    double cipX = 0.0;           // the Celestial Intermediate Pole's X and Y, radians
    double cipY = 0.0;
    double cioLocator = 0.0;  // s, radians
    double cipXRate = 0.0;    // the rates of X and Y, radians per second
    double cipYRate = 0.0;
    std::optional<Vector3> moonSpinRadps;  // the Moon's rotation, rad/s: DE405's; none from the series
    bool moonFromJpl = false;              // the Moon came from DE405, else from eraMoon98
    bool sunFromJpl = false;               // the Sun came from DE405, else from eraEpv00
};

// The celestial state at a TT moment (days since 1899-12-30 00:00 TT), as GeocentricAt
// describes it: the Moon and the Sun from the ephemeris where it is given and covers the
// moment, else eraMoon98 and eraEpv00 (with light time and eraAb); the pole by eraXys00b.
CelestialState CelestialAt(double tt, const JplEphemeris* ephemeris);

// Its parts one by one, for SkySpan, which samples them at different moments: the Moon's
// position and velocity (and its spin from DE405; 0.2 us with DE405, 4 us with the
// series), the Sun (0.3 us or 30 us), the pole's X, Y and s (3 us; with their rates, from
// a second evaluation an hour on, 7 us).
void SetMoonAt(double tt, const JplEphemeris* ephemeris, CelestialState& state);
void SetSunAt(double tt, const JplEphemeris* ephemeris, CelestialState& state);
void SetPoleAt(double tt, CelestialState& state);
void SetPoleAndRatesAt(double tt, CelestialState& state);

// The geocentric sky of a UTC moment from its times and celestial state: the celestial
// to terrestrial rotation from the pole's X, Y and s (eraC2ixys), the Earth rotation
// angle of UT1 and polar motion (eraPom00), the vectors turned into terrestrial axes, the
// turning of the pole (precession and nutation) from the rates of X and Y, and the Moon's
// geocentric apparent declination and Greenwich hour angle (from the Celestial
// Intermediate Pole).
GeocentricSky ToGeocentricSky(Moment utc, const SkyTimes& times, const CelestialState& state);

}  // namespace velnori
