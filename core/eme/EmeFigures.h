#pragma once

#include <string>

#include "Expected.h"

namespace velnori {

// What the sky gives for one station at one moment.
struct StationSky {
    double moonAzimuthDeg = 0.0;      // degrees from north through east
    double moonElevationDeg = 0.0;    // degrees, geometric (no refraction), -90 to 90
    double moonRangeKm = 0.0;         // km, topocentric
    double moonRangeRateMps = 0.0;    // m/s, positive while the range grows
    double moonDeclinationDeg = 0.0;  // degrees, topocentric
    double moonHourAngleDeg = 0.0;    // degrees, topocentric, positive west of the meridian
    double sunAzimuthDeg = 0.0;       // degrees from north through east
    double sunElevationDeg = 0.0;     // degrees, geometric, -90 to 90
};

// What the sky gives for a moment, the same for every station: the Moon seen from the
// Earth's centre.
struct GeocentricMoon {
    double moonDeclinationDeg = 0.0;         // degrees, geocentric
    double moonGreenwichHourAngleDeg = 0.0;  // degrees, geocentric, positive west of Greenwich
};

// A signal heard at the moment by way of the Moon, as the sky's geometry gives it
// (HeardPaths.h).
struct HeardSignal {
    double pathRateMps = 0.0;        // m/s, how fast its path from the sender to the hearer lengthens
    double spinAcrossRadPerS = 0.0;  // rad/s, at least 0: the Moon's turning seen by both, across the hearer's line
    // m/s, at least 0: how far the path rate can change while a station known only by its
    // square (a locator's, or the list's minute) stands anywhere within it
    double pathRateUncertaintyMps = 0.0;
};

// One station of a contact: where it is, the lowest Moon it works, its antenna's
// beamwidth, its sky and its own echo.
struct EmeStation {
    double latitudeDeg = 0.0;          // degrees, geodetic, north positive
    double minimumElevationDeg = 0.0;  // degrees; the station works the Moon only above it
    double beamwidthDeg = 0.0;         // degrees, the full width at half power; 0 when not set
    StationSky sky;
    HeardSignal echo;  // its own echo as heard at the moment
};

// The signals the two stations hear of each other at the moment.
struct PairSignals {
    HeardSignal twoToOne;  // station 2's signal as station 1 hears it
    HeardSignal oneToTwo;  // station 1's signal as station 2 hears it
};

// How near the Moon the Sun must come to be in a station's beam, degrees: SunNearBeamwidths
// times its beamwidth (degrees), or SunNearMoonDeg when the beamwidth is not set (0, below
// it, or not a number).
double SunNearLimitDeg(double beamwidthDeg);

// The figures of one station.
struct StationFigures {
    double echoDopplerHz = 0.0;        // Hz, the own echo's shift as heard, positive while the Moon approaches
    double echoSpreadHz = 0.0;         // Hz, the own echo's spread over the Moon's disc, limb to limb
    double echoDelaySeconds = 0.0;     // seconds, from sending to hearing the own echo
    double parallacticAngleDeg = 0.0;  // degrees in (-180, 180], of the Moon
    double sunDistanceDeg = 0.0;       // degrees in [0, 180], the Sun from the Moon
    bool sunNearMoon = false;          // the Sun within SunNearLimitDeg of the Moon
};

// The figures of a contact between two stations at one moment.
struct PairFigures {
    StationFigures station1;
    StationFigures station2;
    // Hz, the other station's signal sent on f as heard at the moment, positive while the
    // Moon approaches: 2 to 1 by station 1, 1 to 2 by station 2
    double doppler2To1Hz = 0.0;
    double doppler1To2Hz = 0.0;
    // Hz, at least 0: how far each can change while a station known only by its square
    // stands anywhere within it
    double doppler2To1UncertaintyHz = 0.0;
    double doppler1To2UncertaintyHz = 0.0;
    double spread2To1Hz = 0.0;  // Hz, the other station's signal's spread over the disc, limb to limb
    double spread1To2Hz = 0.0;
    double polarisationOffsetDeg = 0.0;        // degrees in (-90, 90], q1 - q2 folded
    double polarisationLossDb = 0.0;           // dB, 0 to PolarisationLossCapDb, between linear antennas
    double pathLossDb = 0.0;                   // dB, the way from station 1 by the Moon to station 2
    double pathLossOverPerigeeDb = 0.0;        // dB, the path loss less its value with both ranges at perigee
    double moonDeclinationDeg = 0.0;           // degrees, geocentric, as given
    double moonGreenwichHourAngleDeg = 0.0;    // degrees, geocentric, as given
    bool moonSeenByBoth = false;               // both Moon elevations above 0 degrees
    bool moonSeenByBothAboveMinimums = false;  // both above their stations' minimum elevations
};

// An input the figures cannot be made from, with a sentence naming it and what it must be.
struct EmeInputError {
    std::string message;
};

// Whether both stations see the Moon: both elevations (degrees) above 0.
bool MoonSeenByBoth(double moonElevation1Deg, double moonElevation2Deg);

// Whether both stations see the Moon above their own minimum elevations (degrees): each
// elevation strictly above its minimum. A NaN anywhere gives false.
bool MoonSeenByBoth(double moonElevation1Deg, double moonElevation2Deg, double minimumElevation1Deg,
                    double minimumElevation2Deg);

// The figures of one station at the frequency f (Hz): the own echo's Doppler as heard, its
// spread and delay, the Moon's parallactic angle from the topocentric hour angle and declination, the Sun's
// distance from the Moon and whether it is near (SunNearLimitDeg of the beamwidth). The station's values are not
// checked: an input out of its range gives NaN in the figures made from it (see the single figures' operations).
// EmeFiguresOfPair checks first.
StationFigures EmeFiguresOfStation(const EmeStation& station, double frequencyHz);

// All EME figures of a contact between two stations at one moment, at the frequency f (Hz)
// on which both send: each station's figures (EmeFiguresOfStation), the Doppler of the other
// station's signal as each hears it with its uncertainty and spread, the polarisation offset and its loss, the path
// loss and its excess over perigee, the Moon's geocentric declination and Greenwich hour angle passed through, and
// whether both see the Moon. Every input is checked first: the frequency must be above 0 Hz
// and at most MaxFrequencyHz; latitudes, elevations, minimum elevations and declinations
// within -90 to 90 degrees; ranges finite and above 0 km; range rates below the speed of
// light; azimuths and hour angles finite; the signals' path rates below twice the speed of
// light, their spins and uncertainties finite and at least 0. The first input that is not
// gives an error naming it, its station or signal and what was expected; otherwise every
// figure is finite.
Expected<PairFigures, EmeInputError> EmeFiguresOfPair(const EmeStation& station1, const EmeStation& station2,
                                                      const GeocentricMoon& moment, const PairSignals& signals,
                                                      double frequencyHz);

}  // namespace velnori
