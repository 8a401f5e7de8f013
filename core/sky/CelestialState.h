#pragma once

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
};

// The celestial state at a TT moment (days since 1899-12-30 00:00 TT), as GeocentricAt
// describes it: eraMoon98, eraEpv00 with light time and eraAb, eraXys00b.
CelestialState CelestialAt(double tt);

// Its parts one by one, for SkySpan, which samples them at different moments: the Moon's
// position and velocity (about 4 us), the Sun (about 48 us), the pole's X, Y and s (5 us).
void SetMoonAt(double tt, CelestialState& state);
void SetSunAt(double tt, CelestialState& state);
void SetPoleAt(double tt, CelestialState& state);

// The geocentric sky of a UTC moment from its times and celestial state: the celestial
// to terrestrial rotation from the pole's X, Y and s (eraC2ixys) and the Earth rotation
// angle of UT1, the vectors turned into terrestrial axes, and the Moon's geocentric
// apparent declination and Greenwich hour angle.
GeocentricSky ToGeocentricSky(Moment utc, const SkyTimes& times, const CelestialState& state);

}  // namespace velnori
