#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "EmeFigures.h"
#include "Expected.h"
#include "Moment.h"
#include "Sky.h"
#include "SkyModel.h"
#include "Station.h"
#include "StationSite.h"

namespace velnori {

// The sky behind the Moon at a station, and what it and the path cost the station's own
// echo (core/eme/Degradation.h).
struct StationNoise {
    // K, Rayleigh-Jeans: the sky noise model toward the Moon (MoonDirectionFrom), through
    // the station's beam when it has a beamwidth; none without a model or outside 10 MHz
    // to 10 GHz, and then `missing` says why.
    std::optional<double> skyTemperatureK;
    std::optional<double> coldestSkyK;    // K, the coldest sky of the model at the frequency
    double receiverTemperatureK = 0.0;    // K, the station's
    std::optional<double> noiseRiseDb;    // dB, NoiseRiseDb of the three
    double pathLossOverPerigeeDb = 0.0;   // dB, the own echo's: the station's range both ways
    std::optional<double> degradationDb;  // dB, the own echo's path loss above perigee plus the noise rise
    std::string missing;                  // why there is no sky temperature or noise rise; empty when there is
};

// What one station sees at a moment, and its own EME figures at the contact's frequency.
struct StationAtMoment {
    SkyAtSite sky;
    StationFigures figures;
    StationNoise noise;
};

// The sky of a contact at one moment, in the sky's observer-free sky of the figures.
struct ContactSky {
    Moment utc = 0.0;                                     // days since 1899-12-30 00:00 UTC
    double moonDeclinationDeg = 0.0;                      // degrees, geocentric, true equator of date
    double moonGreenwichHourAngleDeg = 0.0;               // degrees, geocentric, west of Greenwich, 0 to below 360
    EphemerisSource ephemeris = EphemerisSource::Series;  // where the moment's Moon and Sun came from
    double ut1MinusUtcSeconds = 0.0;                      // s, what the Earth's rotation was taken with
    Ut1Source ut1Source = Ut1Source::Setting;             // and where it came from
    std::vector<StationAtMoment> stations;                // one per station, in the order given
    std::optional<PairFigures> pair;                      // with two stations only
    // dB, with two stations whose noise rises are known: the pair's path loss above perigee
    // once and both stations' noise rises, each hearing the other against its own sky.
    std::optional<double> degradationDb;
};

// Which input a contact cannot be computed from.
enum class ContactInput { Stations, Station1, Station2, Frequency, UtcMoment, Ut1MinusUtc };

// The input, and a sentence naming it (the station by number and name, the moment in ISO
// form) and saying what was expected.
struct ContactError {
    ContactInput input;
    std::string message;
};

// The frequencies the EME figures take, MHz: above 0 and at most 1 THz.
inline constexpr double MaxContactFrequencyMHz = 1e6;

// The sky of one or two stations at a UTC moment (days since 1899-12-30 00:00) in the sky
// of the figures, at the frequency (MHz) on which they send: the observer-free sky
// evaluated in full (sky.GeocentricAt; about 10 us in all in the precise model with DE405), each
// station's Moon and Sun (SeenFrom), EME figures (EmeFiguresOfStation) and the sky noise
// behind its Moon (the sky's Background at the frequency, through the station's beam:
// StationNoise), and with two stations the figures of the pair (EmeFiguresOfPair, station 1
// first) and its degradation. A station alone is
// checked as a contact with itself would be, so one station and two refuse the same inputs.
// Refused, in this order, with the error naming the input: no station or more than two; a
// frequency that is not above 0 and at most MaxContactFrequencyMHz; a station whose place
// PrepareSite refuses or whose minimum elevation lies outside -90 to 90 degrees; the sky's
// options CheckSkyOptions refuses; a moment the model does not take (FirstSkyMoment to
// before EndSkyMoment, 1000 to 2999).
Expected<ContactSky, ContactError> ContactSkyAt(std::span<const Station> stations, double frequencyMHz, const Sky& sky,
                                                Moment utc);

// The same in an observer-free sky already evaluated for its moment (sky.GeocentricAt or
// sky.SpanOver), which other users of that moment share. Refused as ContactSkyAt, but for
// the moment.
Expected<ContactSky, ContactError> ContactSkyIn(const GeocentricSky& geocentric, std::span<const Station> stations,
                                                double frequencyMHz, const Sky& sky);

// The same at each of a list of UTC moments, in the list's order, for a table or a chart.
// The observer-free sky is interpolated over the moments' span (sky.SpanOver, within 0.0001
// degree and 10 m of the full model), unless the span is so long for so few moments that
// evaluating each in full costs less: a span's segment of four days costs as much as
// about five full evaluations. An empty list gives no moments. Refused as ContactSkyAt,
// naming the first moment of the list the model does not take.
Expected<std::vector<ContactSky>, ContactError> ContactSkyOver(std::span<const Station> stations, double frequencyMHz,
                                                               const Sky& sky, std::span<const Moment> utcs);

}  // namespace velnori
