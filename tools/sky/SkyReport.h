#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "ContactSky.h"
#include "Expected.h"
#include "Moment.h"
#include "Preferences.h"
#include "Sky.h"
#include "SkyModel.h"

namespace velnori {

// What velnori-sky shows of the Moon at a station.
struct ReportedMoon {
    double azimuthDeg = 0.0;               // degrees from north through east
    double elevationDeg = 0.0;             // degrees, geometric
    double rangeKm = 0.0;                  // km from the station
    std::optional<double> rangeRateMps;    // m/s, positive while the Moon recedes; not in the classic model
    std::optional<double> declinationDeg;  // degrees, topocentric; not in the classic model
    std::optional<double> hourAngleDeg;    // degrees, topocentric, west positive; not in the classic model
    double echoDopplerHz = 0.0;            // Hz, the own echo as heard, positive while the Moon approaches
    double echoSpreadHz = 0.0;             // Hz, the own echo's spread over the Moon's disc, limb to limb
    double echoDelaySeconds = 0.0;         // s
    double parallacticAngleDeg = 0.0;      // degrees in (-180, 180]
    double sunSeparationDeg = 0.0;         // degrees in [0, 180], the Sun from the Moon
};

struct ReportedStation {
    Station station;
    Site site;  // where the figures are seen from (SiteOf the station)
    ReportedMoon moon;
    StationNoise noise;            // the sky behind the Moon and the own echo's degradation
    double sunAzimuthDeg = 0.0;    // degrees
    double sunElevationDeg = 0.0;  // degrees
};

// The figures of one moment as velnori-sky prints them.
struct SkyReport {
    Moment utc = 0.0;                            // days since 1899-12-30 00:00 UTC
    SkyModelChoice model = DefaultFiguresModel;  // the sky the places are of
    double frequencyMHz = 0.0;                   // MHz
    std::string ephemeris;                       // the figures' Moon and Sun: "JPL DE405", "ERFA Moon98/Epv00"
    double ut1MinusUtcSeconds = 0.0;             // s, what the Earth's rotation was taken with
    std::string ut1Source;                  // where from: the IERS file's name, "--ut1-minus-utc" or "ut1_minus_utc_s"
    std::vector<ReportedStation> stations;  // one or two, as given
    std::optional<PairFigures> pair;        // with two stations
    std::optional<double> degradationDb;    // dB, the pair's, when both noise rises are known
};

// The figures of one or two stations at a UTC moment (days since 1899-12-30 00:00) and a
// frequency (MHz) in a sky, from ContactSkyAt, refused as it refuses. The Moon's azimuth,
// elevation, range, range rate, declination and hour angle and the Sun's azimuth and
// elevation are the sky's own places (Sky::PlacesAt): in the classic model the classic
// formulas' (ClassicSkyAt: truncated to a tenth of a degree, the moment taken to the
// minute, the list's position, no height) without the range rate, declination and hour
// angle, which the formulas have none of; the EME figures, the pair's included, and the
// sky noise behind the Moon stay those of the sky's observer-free sky (the precise model's),
// whose ephemeris and UT1 - UTC the report names.
Expected<SkyReport, ContactError> ReportAt(std::span<const Station> stations, double frequencyMHz, const Sky& sky,
                                           Moment utc);

}  // namespace velnori
