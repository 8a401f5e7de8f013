#pragma once

namespace velnori {

// The angle between two directions in one station's sky, degrees in [0, 180], each given by
// its azimuth (degrees from north through east, any finite value) and elevation (degrees,
// -90 to 90); used for the Sun's distance from the Moon. Worked as atan2 of the sine and the
// cosine of the angle (Vincenty, Survey Review 23, 1975, the special case of the sphere), so
// it stays accurate for small angles and near 180 degrees, where the arccosine of a scalar
// product loses half its digits. An elevation outside its range or a value that is not
// finite gives NaN.
double AngularDistanceDeg(double azimuth1Deg, double elevation1Deg, double azimuth2Deg, double elevation2Deg);

}  // namespace velnori
