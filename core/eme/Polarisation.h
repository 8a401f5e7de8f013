#pragma once

namespace velnori {

// How far the Moon turns the plane of a linearly polarised signal between two stations, as
// seen in each station's sky, and what the turn costs.

// The parallactic angle of the Moon at a station, degrees in (-180, 180]: the angle at the
// Moon from the direction to the celestial north pole to the direction to the station's
// zenith, negative east of the meridian and positive west of it. Takes the station's
// latitude (degrees, north positive, -90 to 90), the Moon's topocentric hour angle (degrees,
// positive west of the meridian, any finite value) and topocentric declination (degrees,
// -90 to 90).
// Meeus, Astronomical Algorithms, 2nd ed., eq. 14.1, tan q = sin H / (tan phi cos delta -
// sin delta cos H), multiplied through by cos phi so a pole needs no tangent, and taken with
// atan2 so the quadrant is right. At the zenith, where the angle has no meaning, the value
// is finite but arbitrary; a value outside its range or not finite gives NaN.
double ParallacticAngleDeg(double latitudeDeg, double hourAngleDeg, double declinationDeg);

// The same angle from the Moon's azimuth (degrees from north through east) and elevation
// (degrees, -90 to 90), for callers that have only those. From the same triangle of pole,
// zenith and Moon, with the angle at the zenith in place of the hour angle:
// tan q = -sin A cos phi / (sin phi cos h - cos phi sin h cos A) (Smart, Textbook on
// Spherical Astronomy, the four-parts formula). Range and bad input as ParallacticAngleDeg.
double ParallacticAngleFromHorizonDeg(double latitudeDeg, double azimuthDeg, double elevationDeg);

// The spatial polarisation offset of a pair, degrees in (-90, 90]: q1 - q2, the two
// stations' parallactic angles, folded by half turns, since a polarisation plane turned by
// 180 degrees is the same plane. So +90 stays +90 and -90 becomes +90. A value that is not
// finite gives NaN.
double PolarisationOffsetDeg(double parallacticAngle1Deg, double parallacticAngle2Deg);

// The loss between two linearly polarised antennas whose planes are turned by the offset
// (degrees) against each other, dB: -20 log10 |cos offset|, 0 for no offset and capped at
// PolarisationLossCapDb, also for crossed planes. A value that is not finite gives NaN.
double PolarisationLossDb(double offsetDeg);

}  // namespace velnori
