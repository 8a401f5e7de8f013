#pragma once

#include "SkyModel.h"

namespace velnori {

// The Moon's rotation by the IAU Working Group on Cartographic Coordinates and Rotational
// Elements (Archinal et al., "Report of the IAU WGCCRE: 2009", Celest. Mech. Dyn. Astr. 109,
// 101-135, 2011, table 2): the pole's right ascension a0 and declination d0 and the prime
// meridian's angle W, each a polynomial in time with the periodic terms of the arguments
// E1 to E13, in the ICRF. The body's axes are Rz(W) Rx(90 deg - d0) Rz(90 deg + a0) of the
// ICRF's.

// The Moon's angular velocity in rad/s, ICRF axes, at a moment of TDB given as days since
// J2000.0 (JD 2451545.0 TDB): W's rate about the pole, d0's about the node of the equator
// and a0's about the ICRF's pole, each rate the derivative of its series, periodic terms
// included. Its size is close to 2.6617e-6 rad/s (one turn in 27.32 days).
Vector3 MoonSpinIcrf(double tdbDaysSinceJ2000);

// The Moon's angular velocity in the terrestrial axes of an observer-free sky's moment: DE405's
// (from its libration angles) where the sky has it, else the above in the sky's axes (its
// rotation from celestial to terrestrial axes), at the sky's UTC moment taken to TT (TAI -
// UTC from the leap-second table, TDB taken as TT).
Vector3 MoonSpinAt(const GeocentricSky& sky);

}  // namespace velnori
