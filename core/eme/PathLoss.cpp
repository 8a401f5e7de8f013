/*
 * Works out signal loss in decibels as sums and differences of logarithms, after checking the
 * arguments so that a bad one comes back as NaN instead of a plausible figure. The functions share
 * no state. PathLossDb gives the absolute loss, the other two the part that depends on range
 * alone, so they need no frequency.
 */
#include "PathLoss.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "EmeConstants.h"

namespace velnori {

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

bool IsRange(double rangeKm) { return rangeKm > 0.0 && std::isfinite(rangeKm); }

// 20 log10 of a range in km taken in metres.
double RangeDb(double rangeKm) { return 20.0 * (std::log10(rangeKm) + std::log10(MetresPerKm)); }

}  // namespace

double PathLossDb(double frequencyHz, double range1Km, double range2Km) {
    // Stated as a negated range, so a NaN frequency, which fails every comparison, is refused too.
    if (!(frequencyHz > 0.0 && frequencyHz <= MaxFrequencyHz) || !IsRange(range1Km) || !IsRange(range2Km)) {
        return NaN;
    }
    const double pi = std::numbers::pi;
    const double moonRadiusMetres = MoonRadiusKm * MetresPerKm;
    const double crossSection = MoonReflectivity * pi * moonRadiusMetres * moonRadiusMetres;  // m^2
    // c / f is a difference of logarithms, since the quotient itself would overflow for a denormal
    // frequency.
    const double wavelengthDb = 20.0 * (std::log10(SpeedOfLightMetresPerSecond) - std::log10(frequencyHz));
    return 10.0 * std::log10(4.0 * pi * 4.0 * pi * 4.0 * pi / crossSection) - wavelengthDb + RangeDb(range1Km) +
           RangeDb(range2Km);
}

double PathLossOverPerigeeDb(double range1Km, double range2Km) {
    if (!IsRange(range1Km) || !IsRange(range2Km)) return NaN;
    // Differences of logarithms, since a quotient of a tiny range by the perigee's could be 0.
    const double perigee = std::log10(PerigeeRangeKm);
    return 20.0 * (std::log10(range1Km) - perigee) + 20.0 * (std::log10(range2Km) - perigee);
}

double OwnEchoLossOverPerigeeDb(double rangeKm) {
    if (!IsRange(rangeKm)) return NaN;
    return 40.0 * (std::log10(rangeKm) - std::log10(PerigeeRangeKm));
}

}  // namespace velnori
