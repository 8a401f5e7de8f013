/*
 * Gathers the figures of a contact from two stations' skies and the signals they hear. The pair
 * function first runs the inputs through tables that pair each value with its name, unit and
 * allowed range, and the first one refused becomes the error message. Only then does it work out
 * each station's figures, and from these and the signals the figures of the pair. The station
 * function can also be called alone, but it checks nothing itself, so bad values reach the single
 * formulas, which mostly answer with NaN.
 */
#include "EmeFigures.h"

#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "AngularDistance.h"
#include "Doppler.h"
#include "EchoDelay.h"
#include "EmeConstants.h"
#include "NumberPattern.h"
#include "PathLoss.h"
#include "Polarisation.h"

namespace velnori {

namespace {

// What an input must be.
enum class Allowed {
    // Each kind needs a case in both Accepts and Expectation; the first decides, the second words
    // the refusal, and the two must state the same range.
    Finite,
    PlusMinus90,
    AboveZero,
    AtLeastZero,
    BelowLightSpeed,
    BelowTwiceLightSpeed,
    RadioFrequency
};

// One row of a check table. The name is owned because CheckSignal builds it at run time; the unit
// is only a view, which suits the string literals used here.
struct Input {
    std::string name;  // as a message names it, "the Moon's range"
    double value;
    std::string_view unit;  // as a message writes it after the value
    Allowed allowed;
};

// NaN is refused by every kind, since it fails each comparison and isfinite. The kinds bounded on
// both sides need no isfinite, because an infinity already falls outside them.
bool Accepts(Allowed allowed, double value) {
    switch (allowed) {
        case Allowed::Finite: return std::isfinite(value);
        case Allowed::PlusMinus90: return value >= -90.0 && value <= 90.0;
        case Allowed::AboveZero: return value > 0.0 && std::isfinite(value);
        case Allowed::AtLeastZero: return value >= 0.0 && std::isfinite(value);
        case Allowed::BelowLightSpeed: return std::fabs(value) < SpeedOfLightMetresPerSecond;
        case Allowed::BelowTwiceLightSpeed: return std::fabs(value) < 2.0 * SpeedOfLightMetresPerSecond;
        case Allowed::RadioFrequency: return value > 0.0 && value <= MaxFrequencyHz;
    }
    // Reached only by a value that is none of the enumerators, which is then refused.
    return false;
}

std::string Expectation(Allowed allowed) {
    switch (allowed) {
        case Allowed::Finite: return "a finite number";
        case Allowed::PlusMinus90: return "a number from -90 to 90";
        case Allowed::AboveZero: return "a finite number above 0";
        case Allowed::AtLeastZero: return "a finite number of at least 0";
        case Allowed::BelowLightSpeed:
            // The limit is printed from the constant itself, so the text can't drift from the
            // bound that Accepts tests.
            return "a speed below that of light, " + ShortestText(SpeedOfLightMetresPerSecond) + " m/s";
        case Allowed::BelowTwiceLightSpeed:
            return "a speed below twice that of light, " + ShortestText(2.0 * SpeedOfLightMetresPerSecond) + " m/s";
        case Allowed::RadioFrequency: return "a frequency above 0 Hz and at most 1 THz (1e+12 Hz)";
    }
    return "";
}

// The error of the first input that is not allowed, its owner ("Station 1"), if any, named
// first.
template <std::size_t N>
std::optional<EmeInputError> FirstRefused(std::string_view owner, const Input (&inputs)[N]) {
    // Table order decides which problem is reported when several inputs are bad; later rows are
    // not looked at.
    for (const Input& in : inputs) {
        if (Accepts(in.allowed, in.value)) continue;
        std::string message(owner);
        // An empty owner drops the prefix, so a name used that way starts with its own capital, as
        // "The frequency" does.
        if (!owner.empty()) message += ": ";
        message += in.name;
        message += " is ";
        message += ShortestText(in.value);
        message += ' ';
        message += in.unit;
        message += "; expected ";
        message += Expectation(in.allowed);
        message += '.';
        // A whole message reads like "Station 1: the Moon's range is", the value, then "km;
        // expected a finite number above 0."
        return EmeInputError{std::move(message)};
    }
    return std::nullopt;
}

// The signal's wording becomes the start of each row's name: "its own echo" gives "its own echo's
// path rate".
std::optional<EmeInputError> CheckSignal(std::string_view owner, std::string_view signal, const HeardSignal& heard) {
    const std::string name(signal);
    const Input inputs[] = {
        {name + "'s path rate", heard.pathRateMps, "m/s", Allowed::BelowTwiceLightSpeed},
        {name + "'s spin across the line of sight", heard.spinAcrossRadPerS, "rad/s", Allowed::AtLeastZero},
        {name + "'s path rate uncertainty", heard.pathRateUncertaintyMps, "m/s", Allowed::AtLeastZero},
    };
    return FirstRefused(owner, inputs);
}

// The beamwidth has no row, because SunNearLimitDeg gives zero, negative and NaN values the
// default limit. The sky is checked before the echo.
std::optional<EmeInputError> CheckStation(std::string_view owner, const EmeStation& station) {
    const StationSky& sky = station.sky;
    const Input inputs[] = {
        {"the latitude", station.latitudeDeg, "degrees", Allowed::PlusMinus90},
        {"the minimum elevation", station.minimumElevationDeg, "degrees", Allowed::PlusMinus90},
        {"the Moon's azimuth", sky.moonAzimuthDeg, "degrees", Allowed::Finite},
        {"the Moon's elevation", sky.moonElevationDeg, "degrees", Allowed::PlusMinus90},
        {"the Moon's range", sky.moonRangeKm, "km", Allowed::AboveZero},
        {"the Moon's range rate", sky.moonRangeRateMps, "m/s", Allowed::BelowLightSpeed},
        {"the Moon's declination", sky.moonDeclinationDeg, "degrees", Allowed::PlusMinus90},
        {"the Moon's hour angle", sky.moonHourAngleDeg, "degrees", Allowed::Finite},
        {"the Sun's azimuth", sky.sunAzimuthDeg, "degrees", Allowed::Finite},
        {"the Sun's elevation", sky.sunElevationDeg, "degrees", Allowed::PlusMinus90},
    };
    if (auto error = FirstRefused(owner, inputs)) return error;
    return CheckSignal(owner, "its own echo", station.echo);
}

// Runs from the frequency through station 1, station 2 and the two signals to the moment, stopping
// at the first error. Each signal is reported under the station that hears it, so station 2's
// signal is listed under "Station 1".
std::optional<EmeInputError> CheckInputs(const EmeStation& station1, const EmeStation& station2,
                                         const GeocentricMoon& moment, const PairSignals& signals, double frequencyHz) {
    const Input frequency[] = {{"The frequency", frequencyHz, "Hz", Allowed::RadioFrequency}};
    if (auto error = FirstRefused("", frequency)) return error;
    if (auto error = CheckStation("Station 1", station1)) return error;
    if (auto error = CheckStation("Station 2", station2)) return error;
    if (auto error = CheckSignal("Station 1", "station 2's signal", signals.twoToOne)) return error;
    if (auto error = CheckSignal("Station 2", "station 1's signal", signals.oneToTwo)) return error;
    const Input geocentric[] = {
        {"the Moon's geocentric declination", moment.moonDeclinationDeg, "degrees", Allowed::PlusMinus90},
        {"the Moon's Greenwich hour angle", moment.moonGreenwichHourAngleDeg, "degrees", Allowed::Finite},
    };
    return FirstRefused("The moment", geocentric);
}

}  // namespace

bool MoonSeenByBoth(double moonElevation1Deg, double moonElevation2Deg) {
    return MoonSeenByBoth(moonElevation1Deg, moonElevation2Deg, 0.0, 0.0);
}

bool MoonSeenByBoth(double moonElevation1Deg, double moonElevation2Deg, double minimumElevation1Deg,
                    double minimumElevation2Deg) {
    // Strict on both sides: elevations of 12 and 5 with minimums of 10 and 5 give false, as 5 is
    // not above 5, though both are above the horizon.
    return moonElevation1Deg > minimumElevation1Deg && moonElevation2Deg > minimumElevation2Deg;
}

double SunNearLimitDeg(double beamwidthDeg) {
    // A beamwidth of 1.5 degrees gives 4.5. NaN fails the comparison and so takes the default of
    // 5, as 0 does.
    return beamwidthDeg > 0.0 ? SunNearBeamwidths * beamwidthDeg : SunNearMoonDeg;
}

// The Doppler and spread come from the echo as heard, while the delay comes from the sky's range
// and range rate.
StationFigures EmeFiguresOfStation(const EmeStation& station, double frequencyHz) {
    const StationSky& sky = station.sky;
    StationFigures figures;
    figures.echoDopplerHz = PathDopplerHz(frequencyHz, station.echo.pathRateMps);
    figures.echoSpreadHz = LibrationSpreadHz(frequencyHz, station.echo.spinAcrossRadPerS);
    figures.echoDelaySeconds = EchoDelaySeconds(sky.moonRangeKm, sky.moonRangeRateMps);
    figures.parallacticAngleDeg =
        ParallacticAngleDeg(station.latitudeDeg, sky.moonHourAngleDeg, sky.moonDeclinationDeg);
    figures.sunDistanceDeg =
        AngularDistanceDeg(sky.sunAzimuthDeg, sky.sunElevationDeg, sky.moonAzimuthDeg, sky.moonElevationDeg);
    // The limit itself counts as near. A NaN distance compares false, so bad angles leave the flag
    // unset rather than raise it.
    figures.sunNearMoon = figures.sunDistanceDeg <= SunNearLimitDeg(station.beamwidthDeg);
    return figures;
}

Expected<PairFigures, EmeInputError> EmeFiguresOfPair(const EmeStation& station1, const EmeStation& station2,
                                                      const GeocentricMoon& moment, const PairSignals& signals,
                                                      double frequencyHz) {
    // Must come before any figure is made, since EmeFiguresOfStation takes its values unchecked.
    if (auto error = CheckInputs(station1, station2, moment, signals, frequencyHz)) return std::move(*error);
    const StationSky& sky1 = station1.sky;
    const StationSky& sky2 = station2.sky;
    PairFigures pair;
    pair.station1 = EmeFiguresOfStation(station1, frequencyHz);
    pair.station2 = EmeFiguresOfStation(station2, frequencyHz);
    pair.doppler2To1Hz = PathDopplerHz(frequencyHz, signals.twoToOne.pathRateMps);
    pair.doppler1To2Hz = PathDopplerHz(frequencyHz, signals.oneToTwo.pathRateMps);
    // A positive rate gives a negative shift, so the sign is dropped to leave a width: 10 m/s at
    // 144 MHz becomes about 4.8 Hz.
    pair.doppler2To1UncertaintyHz = std::fabs(PathDopplerHz(frequencyHz, signals.twoToOne.pathRateUncertaintyMps));
    pair.doppler1To2UncertaintyHz = std::fabs(PathDopplerHz(frequencyHz, signals.oneToTwo.pathRateUncertaintyMps));
    pair.spread2To1Hz = LibrationSpreadHz(frequencyHz, signals.twoToOne.spinAcrossRadPerS);
    pair.spread1To2Hz = LibrationSpreadHz(frequencyHz, signals.oneToTwo.spinAcrossRadPerS);
    // Needs both stations' figures filled in above, and the loss that follows is taken from this
    // offset.
    pair.polarisationOffsetDeg =
        PolarisationOffsetDeg(pair.station1.parallacticAngleDeg, pair.station2.parallacticAngleDeg);
    pair.polarisationLossDb = PolarisationLossDb(pair.polarisationOffsetDeg);
    pair.pathLossDb = PathLossDb(frequencyHz, sky1.moonRangeKm, sky2.moonRangeKm);
    pair.pathLossOverPerigeeDb = PathLossOverPerigeeDb(sky1.moonRangeKm, sky2.moonRangeKm);
    pair.moonDeclinationDeg = moment.moonDeclinationDeg;
    pair.moonGreenwichHourAngleDeg = moment.moonGreenwichHourAngleDeg;
    // Tested against a horizon of 0 here and against each station's own minimum next, so the two
    // flags can differ either way: a negative minimum lets the second be true while this one is
    // false.
    pair.moonSeenByBoth = MoonSeenByBoth(sky1.moonElevationDeg, sky2.moonElevationDeg);
    pair.moonSeenByBothAboveMinimums = MoonSeenByBoth(sky1.moonElevationDeg, sky2.moonElevationDeg,
                                                      station1.minimumElevationDeg, station2.minimumElevationDeg);
    return pair;
}

}  // namespace velnori
