/*
 * Computes what one or two stations see of the Moon and Sun, with their EME figures, signals and
 * sky noise, at one moment or a list of them. Prepare checks the inputs and does the work that
 * does not depend on the moment, then Assemble combines its result with the observer-free sky of
 * each moment. The three public functions differ in where that sky comes from: a full evaluation,
 * the caller, or an interpolated span. Errors come back as values that name the input at fault,
 * and the first one found ends the work.
 */
#include "ContactSky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "Degradation.h"
#include "HeardPaths.h"
#include "IsoTime.h"
#include "MoonDirection.h"
#include "MoonRotation.h"
#include "NumberPattern.h"
#include "PathLoss.h"

namespace velnori {
namespace {

constexpr double HzPerMHz = 1e6;

// A span is cut into segments of at most four days, and building one costs about as much
// as this many full evaluations of the observer-free sky.
constexpr double SpanSegmentDays = 4.0;
constexpr double FullEvaluationsPerSegment = 5.0;

// The index counts from 0 and the label from 1, so index 0 with the name X gives: Station 1 ("X").
std::string StationLabel(std::size_t index, const Station& station) {
    return "Station " + std::to_string(index + 1) + " (\"" + station.name + "\")";
}

// Any index but 0 maps to the second station, which holds because Prepare refuses more than two
// stations before it calls this.
ContactInput StationInput(std::size_t index) { return index == 0 ? ContactInput::Station1 : ContactInput::Station2; }

// The stations prepared for SeenFrom, with their inputs checked, the corners of the
// square each is known by (none for an exact one), and the sky noise model at the
// frequency.
struct PreparedContact {
    std::array<PreparedSite, 2> sites{};
    std::array<std::vector<PreparedSite>, 2> corners{};
    std::size_t count = 0;
    double frequencyHz = 0.0;
    std::optional<SkyNoiseBand> noise;
    std::string noiseMissing;  // why there is none
};

// The corners of a station's square, at its height; none when the square is unknown or a
// corner cannot be placed.
std::vector<PreparedSite> CornersOf(const Station& station, const Site& site) {
    const auto bounds = PositionBoundsOf(station);
    if (!bounds) return {};
    std::vector<PreparedSite> corners;
    for (const double latitude : {bounds->southDeg, bounds->northDeg}) {
        for (const double longitude : {bounds->westDeg, bounds->eastDeg}) {
            const auto corner = PrepareSite({latitude, longitude, site.heightM});
            // One refused corner drops them all, since extremes taken over part of a square would
            // understate the uncertainty. The station then counts as exact.
            if (!corner) return {};
            corners.push_back(*corner);
        }
    }
    return corners;
}

// Checks run in the order the header promises: number of stations, frequency, each station, then
// the sky's options. Callers that take a moment check it afterwards, so with several bad inputs
// the same one is always reported.
Expected<PreparedContact, ContactError> Prepare(std::span<const Station> stations, double frequencyMHz,
                                                const Sky& sky) {
    const SkyOptions& options = sky.Options();
    if (stations.empty() || stations.size() > 2) {
        return ContactError{ContactInput::Stations,
                            "A contact has one or two stations, not " + std::to_string(stations.size()) + "."};
    }
    // Written as a negated range so that NaN, which fails both comparisons, is refused as well.
    // The minimum elevation below is tested the same way.
    if (!(frequencyMHz > 0.0 && frequencyMHz <= MaxContactFrequencyMHz)) {
        return ContactError{ContactInput::Frequency, "The frequency " + ShortestText(frequencyMHz) +
                                                         " MHz cannot be worked: give one above 0 and at most "
                                                         "1000000 MHz (1 THz)."};
    }
    PreparedContact prepared;
    prepared.count = stations.size();
    prepared.frequencyHz = frequencyMHz * HzPerMHz;
    for (std::size_t i = 0; i < stations.size(); ++i) {
        auto site = PrepareSite(SiteOf(stations[i]));
        if (!site) {
            return ContactError{StationInput(i), StationLabel(i, stations[i]) + ": " + site.error().message};
        }
        const double minimum = stations[i].extras.minimumElevationDeg;
        if (!(minimum >= -90.0 && minimum <= 90.0)) {
            return ContactError{StationInput(i), StationLabel(i, stations[i]) + ": the minimum elevation " +
                                                     ShortestText(minimum) +
                                                     " degrees lies outside -90 to 90 degrees."};
        }
        prepared.sites[i] = *site;
        prepared.corners[i] = CornersOf(stations[i], site->site);
    }
    if (auto error = CheckSkyOptions(options)) return ContactError{ContactInput::Ut1MinusUtc, error->message};
    if (auto band = BandAt(sky.Background(), frequencyMHz)) {
        prepared.noise = *band;
    } else {
        // Lacking a noise model is no error: the reason is kept and later shown with each station,
        // while the rest of the contact is still computed.
        prepared.noiseMissing = band.error();
    }
    return prepared;
}

std::optional<ContactError> CheckMoment(Moment utc) {
    // The first moment is included and the end is not. NaN and the infinities fail this test too
    // and are caught next, so IsoUtcText is given finite moments only.
    if (utc >= FirstSkyMoment && utc < EndSkyMoment) return std::nullopt;
    if (!std::isfinite(utc)) {
        return ContactError{ContactInput::UtcMoment, "The moment " + ShortestText(utc) +
                                                         " is not a time: the precise model takes moments from "
                                                         "1000-01-01 up to 3000-01-01 UTC."};
    }
    return ContactError{ContactInput::UtcMoment, "The moment " + IsoUtcText(utc) +
                                                     " lies outside the years the precise model takes: from "
                                                     "1000-01-01 up to 3000-01-01 UTC."};
}

// The signal the hearer hears of the sender (the same station for its own echo), and how
// far its path rate can change while each station stands anywhere within its square. The
// rate changes with a station's place as a plane over so small a square, so its extremes
// lie at the corners, and the two stations' changes add.
HeardSignal SignalOf(const GeocentricSky& sky, const Vector3& spin, const PreparedContact& prepared, std::size_t hearer,
                     std::size_t sender) {
    const HeardPath path = PathHeard(sky, spin, prepared.sites[hearer], prepared.sites[sender]);
    HeardSignal signal{path.pathRateMps, path.spinAcrossRadPerS, 0.0};
    // For its own echo the uncertainty stays 0 and the corners are not tried.
    if (hearer == sender) return signal;
    double most = 0.0;
    double least = 0.0;
    // Moves one station at a time to its corners while the other keeps its nominal place, so two
    // full squares take eight further paths instead of the sixteen of all pairs.
    for (const std::size_t moved : {hearer, sender}) {
        // Both start at 0, the change at the nominal place, so up is never negative and down never
        // positive. A station without corners adds nothing.
        double up = 0.0;
        double down = 0.0;
        for (const PreparedSite& corner : prepared.corners[moved]) {
            const PreparedSite& h = moved == hearer ? corner : prepared.sites[hearer];
            const PreparedSite& s = moved == sender ? corner : prepared.sites[sender];
            const double change = PathHeard(sky, spin, h, s).pathRateMps - path.pathRateMps;
            up = std::max(up, change);
            down = std::min(down, change);
        }
        most += up;
        least += down;
    }
    // Takes the larger of the two directions. If one station changes the rate by -0.3 to +0.2 m/s
    // and the other by -0.1 to +0.1, most is 0.3 and least is -0.4, giving 0.4.
    signal.pathRateUncertaintyMps = std::max(most, -least);
    return signal;
}

// Leaves the echo unset, because it needs the Moon's spin and the prepared sites. Assemble fills
// it in before the figures are made.
EmeStation EmeStationOf(const Station& station, const SkyAtSite& seen) {
    EmeStation eme;
    eme.latitudeDeg = PrecisePosition(station).latitudeDeg;
    eme.minimumElevationDeg = station.extras.minimumElevationDeg;
    eme.beamwidthDeg = station.extras.beamwidthDeg;
    // These values are matched by position, so their order must follow the fields of eme.sky.
    eme.sky = {seen.moon.azimuthDeg,     seen.moon.elevationDeg, seen.moon.rangeKm,   seen.moon.rangeRateMps,
               seen.moon.declinationDeg, seen.moon.hourAngleDeg, seen.sun.azimuthDeg, seen.sun.elevationDeg};
    return eme;
}

// The sky behind the Moon at a station and what it costs the station's own echo.
StationNoise NoiseAt(const GeocentricSky& geocentric, const PreparedSite& site, const Station& station,
                     const SkyAtSite& seen, const PreparedContact& prepared) {
    StationNoise noise;
    // Set before the early returns, so the receiver temperature and the path loss are known even
    // when no sky noise is.
    noise.receiverTemperatureK = station.extras.receiverTemperatureK;
    noise.pathLossOverPerigeeDb = OwnEchoLossOverPerigeeDb(seen.moon.rangeKm);
    if (!prepared.noise) {
        noise.missing = prepared.noiseMissing;
        return noise;
    }
    const SkyNoiseBand& band = *prepared.noise;
    const double sky = band.BeamTemperatureK(MoonDirectionFrom(geocentric, site), station.extras.beamwidthDeg);
    noise.skyTemperatureK = sky;
    noise.coldestSkyK = band.ColdestK();
    const double rise = NoiseRiseDb(sky, band.ColdestK(), noise.receiverTemperatureK);
    // A NaN rise is put down to the receiver temperature. The sky temperatures set above remain,
    // but the noise rise and the degradation stay empty.
    if (std::isnan(rise)) {
        noise.missing = "the receiver temperature " + ShortestText(noise.receiverTemperatureK) + " K is not one";
        return noise;
    }
    noise.noiseRiseDb = rise;
    noise.degradationDb = noise.pathLossOverPerigeeDb + rise;
    return noise;
}

// The stations' skies and figures from the observer-free sky of the moment.
Expected<ContactSky, ContactError> Assemble(const GeocentricSky& geocentric, std::span<const Station> stations,
                                            const PreparedContact& prepared) {
    ContactSky contact;
    contact.utc = geocentric.utc;
    contact.moonDeclinationDeg = geocentric.moonDeclinationDeg;
    contact.moonGreenwichHourAngleDeg = geocentric.moonGreenwichHourAngleDeg;
    contact.ephemeris = geocentric.ephemeris;
    contact.ut1MinusUtcSeconds = geocentric.ut1MinusUtcSeconds;
    contact.ut1Source = geocentric.ut1Source;
    const GeocentricMoon moment{geocentric.moonDeclinationDeg, geocentric.moonGreenwichHourAngleDeg};

    // Depends only on the moment, so it is worked out once and shared by every signal below.
    const Vector3 spin = MoonSpinAt(geocentric);
    std::array<EmeStation, 2> eme{};
    contact.stations.resize(prepared.count);
    for (std::size_t i = 0; i < prepared.count; ++i) {
        contact.stations[i].sky = SeenFrom(geocentric, prepared.sites[i]);
        eme[i] = EmeStationOf(stations[i], contact.stations[i].sky);
        eme[i].echo = SignalOf(geocentric, spin, prepared, i, i);
        contact.stations[i].noise =
            NoiseAt(geocentric, prepared.sites[i], stations[i], contact.stations[i].sky, prepared);
    }
    const bool two = prepared.count == 2;
    // A station alone is paired with itself, with its own echo as both signals, so it passes
    // through the same checks as two stations. Only the first station's figures are kept then, and
    // pair stays empty.
    const EmeStation& second = two ? eme[1] : eme[0];
    const PairSignals signals =
        two ? PairSignals{SignalOf(geocentric, spin, prepared, 0, 1), SignalOf(geocentric, spin, prepared, 1, 0)}
            : PairSignals{eme[0].echo, eme[0].echo};
    auto figures = EmeFiguresOfPair(eme[0], second, moment, signals, prepared.frequencyHz);
    if (!figures) {
        return ContactError{ContactInput::UtcMoment, "The EME figures at " + IsoUtcText(geocentric.utc) +
                                                         " cannot be made: " + figures.error().message};
    }
    contact.stations[0].figures = figures->station1;
    if (prepared.count == 2) {
        contact.stations[1].figures = figures->station2;
        const auto& rise1 = contact.stations[0].noise.noiseRiseDb;
        const auto& rise2 = contact.stations[1].noise.noiseRiseDb;
        // The path loss counts once and each station's rise once: 1.5 dB of path with rises of 0.4
        // and 0.6 dB gives 2.5 dB. If either rise is unknown, the sum stays empty.
        if (rise1 && rise2) contact.degradationDb = figures->pathLossOverPerigeeDb + *rise1 + *rise2;
        // Must come last, because the lines above still read from the figures that are moved away
        // here.
        contact.pair = std::move(*figures);
    }
    return contact;
}

// Any failure not about UT1 minus UTC is reported against the moment.
ContactError SkyFailure(const SkyError& error) {
    return ContactError{error.input == SkyInput::Ut1MinusUtc ? ContactInput::Ut1MinusUtc : ContactInput::UtcMoment,
                        error.message};
}

}  // namespace

Expected<ContactSky, ContactError> ContactSkyAt(std::span<const Station> stations, double frequencyMHz, const Sky& sky,
                                                Moment utc) {
    const auto prepared = Prepare(stations, frequencyMHz, sky);
    if (!prepared) return prepared.error();
    if (auto error = CheckMoment(utc)) return std::move(*error);
    const auto geocentric = sky.GeocentricAt(utc);
    if (!geocentric) return SkyFailure(geocentric.error());
    return Assemble(*geocentric, stations, *prepared);
}

// The Moon and Sun come from the given geocentric sky alone. The sky argument supplies the options
// to check and the noise background.
Expected<ContactSky, ContactError> ContactSkyIn(const GeocentricSky& geocentric, std::span<const Station> stations,
                                                double frequencyMHz, const Sky& sky) {
    const auto prepared = Prepare(stations, frequencyMHz, sky);
    if (!prepared) return prepared.error();
    return Assemble(geocentric, stations, *prepared);
}

Expected<std::vector<ContactSky>, ContactError> ContactSkyOver(std::span<const Station> stations, double frequencyMHz,
                                                               const Sky& sky, std::span<const Moment> utcs) {
    // Prepared once for the whole list, as nothing in it depends on the moment.
    const auto prepared = Prepare(stations, frequencyMHz, sky);
    if (!prepared) return prepared.error();
    // Every moment is checked before any is computed, so the error names the first bad one in list
    // order and no work is spent ahead of it.
    for (const Moment utc : utcs) {
        if (auto error = CheckMoment(utc)) return std::move(*error);
    }
    std::vector<ContactSky> contacts;
    if (utcs.empty()) return contacts;
    contacts.reserve(utcs.size());

    // The list need not be sorted, so both ends are searched for. It must not be empty here, as
    // both results are dereferenced.
    const auto [first, last] = std::minmax_element(utcs.begin(), utcs.end());
    // The floor of one minute makes a single moment, or equal ones, count as one segment instead
    // of none. A list over 10 days gives 2.5, rounded up to 3 segments.
    const double segments = std::ceil(std::max(*last - *first, 1.0 / MinutesPerDay) / SpanSegmentDays);
    std::optional<SkySpan> span;
    // Three segments cost as much as 15 full evaluations, so a span is built from 16 moments on.
    // With 15 or fewer, each is evaluated in full.
    if (segments * FullEvaluationsPerSegment < static_cast<double>(utcs.size())) {
        auto over = sky.SpanOver(*first, *last);
        if (!over) return SkyFailure(over.error());
        span = std::move(*over);
    }
    for (const Moment utc : utcs) {
        const auto geocentric = span ? span->At(utc) : sky.GeocentricAt(utc);
        if (!geocentric) return SkyFailure(geocentric.error());
        auto contact = Assemble(*geocentric, stations, *prepared);
        // One failing moment ends the call with its error, and the contacts already made are
        // dropped.
        if (!contact) return contact.error();
        contacts.push_back(std::move(*contact));
    }
    return contacts;
}

}  // namespace velnori
