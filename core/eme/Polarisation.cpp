/*
 * Computes how a station's view of the Moon is rotated and what a rotation between two stations
 * costs. Either parallactic angle function serves one station, according to whether its hour angle
 * or its azimuth is known; two such angles go to PolarisationOffsetDeg, and its result to
 * PolarisationLossDb. NaN from an early step runs through the later ones, so a caller can test the
 * last figure alone.
 */
#include "Polarisation.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "EmeConstants.h"

namespace velnori {

namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DegreesPerRadian = 180.0 / std::numbers::pi;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsLatitudeLike(double deg) { return deg >= -90.0 && deg <= 90.0; }

// Degrees brought into (-180, 180]; the conversion from radians can step just past 180.
double HalfTurnRange(double deg) {
    if (deg > 180.0) return deg - 360.0;
    if (deg <= -180.0) return deg + 360.0;
    return deg;
}

}  // namespace

// The hour angle needs no check of its own: the sine of an infinity or a NaN is NaN, and atan2
// passes it on.
double ParallacticAngleDeg(double latitudeDeg, double hourAngleDeg, double declinationDeg) {
    if (!IsLatitudeLike(latitudeDeg) || !IsLatitudeLike(declinationDeg)) return NaN;
    const double phi = latitudeDeg * RadiansPerDegree;
    const double h = hourAngleDeg * RadiansPerDegree;
    const double delta = declinationDeg * RadiansPerDegree;
    const double y = std::cos(phi) * std::sin(h);
    const double x = std::sin(phi) * std::cos(delta) - std::cos(phi) * std::sin(delta) * std::cos(h);
    return HalfTurnRange(std::atan2(y, x) * DegreesPerRadian);
}

double ParallacticAngleFromHorizonDeg(double latitudeDeg, double azimuthDeg, double elevationDeg) {
    if (!IsLatitudeLike(latitudeDeg) || !IsLatitudeLike(elevationDeg)) return NaN;
    const double phi = latitudeDeg * RadiansPerDegree;
    const double a = azimuthDeg * RadiansPerDegree;
    const double e = elevationDeg * RadiansPerDegree;
    const double y = -std::sin(a) * std::cos(phi);
    const double x = std::sin(phi) * std::cos(e) - std::cos(phi) * std::sin(e) * std::cos(a);
    return HalfTurnRange(std::atan2(y, x) * DegreesPerRadian);
}

double PolarisationOffsetDeg(double parallacticAngle1Deg, double parallacticAngle2Deg) {
    // fmod is exact, so a difference of exactly +-90 (or +-270) stays exactly on the fold.
    double offset = std::fmod(parallacticAngle1Deg - parallacticAngle2Deg, 180.0);
    // For angles 170 and -170 the difference 340 leaves 160 after fmod, and this step folds it to
    // -20.
    if (offset > 90.0) offset -= 180.0;
    if (offset <= -90.0) offset += 180.0;
    return offset;
}

double PolarisationLossDb(double offsetDeg) {
    const double magnitude = std::fabs(std::cos(offsetDeg * RadiansPerDegree));
    if (std::isnan(magnitude)) return NaN;
    // Returned directly because -20 times log10(1) would be -0.0.
    if (magnitude >= 1.0) return 0.0;
    // Crossed planes reach the cap without the logarithm of 0.
    if (magnitude == 0.0) return PolarisationLossCapDb;
    return std::min(-20.0 * std::log10(magnitude), PolarisationLossCapDb);
}

}  // namespace velnori
