#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// The angle between two directions given as longitude-like and latitude-like angles
// (azimuth and elevation, or hour angle and declination), degrees: the haversine form,
// which the tests use as a measure apart from the model's own vector arithmetic.
inline double Separation(double lon1, double lat1, double lon2, double lat2) {
    constexpr double rad = std::numbers::pi / 180.0;
    const double dLat = (lat2 - lat1) * rad;
    const double dLon = (lon2 - lon1) * rad;
    const double h = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(lat1 * rad) * std::cos(lat2 * rad) * std::sin(dLon / 2) * std::sin(dLon / 2);
    return 2.0 * std::asin(std::sqrt(std::min(1.0, h))) / rad;
}
