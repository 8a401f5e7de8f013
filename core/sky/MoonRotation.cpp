/*
 * Finds the Moon's angular velocity by differentiating the series of its three orientation angles
 * and adding each rate as a turn about its own axis. MoonSpinAt starts from a sky: it hands back
 * the spin the sky carries, or else turns the moment into days since J2000, calls MoonSpinIcrf and
 * rotates the result into terrestrial axes. The tables are constant, so no call depends on an
 * earlier one.
 */
#include "MoonRotation.h"

#include <array>
#include <cmath>
#include <numbers>

#include "SkyTime.h"

namespace velnori {
namespace {

constexpr double RadiansPerDegree = std::numbers::pi / 180.0;
constexpr double DaySeconds = 86400.0;
constexpr double DaysPerCentury = 36525.0;
constexpr double J2000Jd = 2451545.0;
constexpr double TtMinusTaiSeconds = 32.184;

// The arguments E1 to E13, degrees: at J2000 and their rate per day.
struct Argument {
    double atEpoch;
    double perDay;
};
// Entry i here is paired with entry i of the three coefficient tables below, so all four must keep
// the same order; a 0.0 there holds the place of a term the angle lacks.
constexpr std::array<Argument, 13> Arguments{{{125.045, -0.0529921},
                                              {250.089, -0.1059842},
                                              {260.008, 13.0120009},
                                              {176.625, 13.3407154},
                                              {357.529, 0.9856003},
                                              {311.589, 26.4057084},
                                              {134.963, 13.0649930},
                                              {276.617, 0.3287146},
                                              {34.226, 1.7484877},
                                              {15.134, -0.1589763},
                                              {119.743, 0.0036096},
                                              {239.961, 0.1643573},
                                              {25.053, 12.9590088}}};

// Degrees of each periodic term, E1 first: a0 and W take the sines, d0 the cosines.
constexpr std::array<double, 13> PoleRightAscension{-3.8787, -0.1204, 0.0700,  -0.0172, 0.0, 0.0072, 0.0,
                                                    0.0,     0.0,     -0.0052, 0.0,     0.0, 0.0043};
constexpr std::array<double, 13> PoleDeclination{1.5419, 0.0239, -0.0278, 0.0068, 0.0, -0.0029, 0.0009,
                                                 0.0,    0.0,    0.0008,  0.0,    0.0, -0.0009};
constexpr std::array<double, 13> PrimeMeridian{3.5610,  0.1208, -0.0642, 0.0158, 0.0252, -0.0066, -0.0047,
                                               -0.0046, 0.0028, 0.0052,  0.0040, 0.0019, -0.0044};

}  // namespace

Vector3 MoonSpinIcrf(double d) {
    const double T = d / DaysPerCentury;
    // The angles (degrees) and their rates (degrees per day).
    double a0 = 269.9949 + 0.0031 * T;
    double d0 = 66.5392 + 0.0130 * T;
    double a0Rate = 0.0031 / DaysPerCentury;
    double d0Rate = 0.0130 / DaysPerCentury;
    // W itself is not needed, only its rate: the derivative of 13.17635815 d - 1.4e-12 d squared.
    double wRate = 13.17635815 - 2.0 * 1.4e-12 * d;
    for (std::size_t i = 0; i < Arguments.size(); ++i) {
        const double e = (Arguments[i].atEpoch + Arguments[i].perDay * d) * RadiansPerDegree;
        // In radians, so that a coefficient in degrees times this rate gives degrees per day: for
        // E1 it is about -0.000925, and its term in wRate reaches at most 3.5610 x 0.000925 =
        // 0.0033 degrees per day in size.
        const double eRate = Arguments[i].perDay * RadiansPerDegree;  // radians per day
        a0 += PoleRightAscension[i] * std::sin(e);
        d0 += PoleDeclination[i] * std::cos(e);
        a0Rate += PoleRightAscension[i] * std::cos(e) * eRate;
        d0Rate -= PoleDeclination[i] * std::sin(e) * eRate;
        wRate += PrimeMeridian[i] * std::cos(e) * eRate;
    }
    const double alpha = a0 * RadiansPerDegree;
    const double delta = d0 * RadiansPerDegree;
    const Vector3 pole{std::cos(delta) * std::cos(alpha), std::cos(delta) * std::sin(alpha), std::sin(delta)};
    // The node of the Moon's equator on the ICRF's, the axis of the 90 deg - d0 turn.
    const Vector3 node{-std::sin(alpha), std::cos(alpha), 0.0};
    const double perDay = RadiansPerDegree / DaySeconds;  // degrees per day to rad/s
    Vector3 spin{};
    for (std::size_t k = 0; k < 3; ++k) {
        // The turn about the node is by 90 degrees - d0, so a growing d0 turns the body backwards
        // about it, hence the minus.
        spin[k] = (wRate * pole[k] - d0Rate * node[k]) * perDay;
    }
    spin[2] += a0Rate * perDay;
    return spin;
}

Vector3 MoonSpinAt(const GeocentricSky& sky) {
    if (sky.moonSpinRadps) return *sky.moonSpinRadps;
    // The offset is summed in seconds, then scaled to days: with TAI - UTC at 37 s it is 69.184 s,
    // about 0.000801 day.
    const double ttDays = sky.utc + (TaiMinusUtcSeconds(sky.utc) + TtMinusTaiSeconds) / DaySeconds;
    const Vector3 icrf = MoonSpinIcrf(ttDays + MomentEpochJd - J2000Jd);
    Vector3 terrestrial{};
    for (std::size_t i = 0; i < 3; ++i) {
        // This only expresses the same spin in other axes; the Earth's own turning is not taken
        // off.
        for (std::size_t k = 0; k < 3; ++k) terrestrial[i] += sky.celestialToTerrestrial[i][k] * icrf[k];
    }
    return terrestrial;
}

}  // namespace velnori
