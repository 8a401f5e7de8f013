/*
 * Builds the marks and titles that tell which ephemeris stands behind a sky's figures, and creates
 * the sky for a chosen model. The texts without moments go by whether an ephemeris was given at
 * all; those with moments ask whether it covers the first and the last one.
 */
#include "Sky.h"

#include "ClassicSky.h"
#include "JplEphemeris.h"
#include "PreciseSky.h"
#include "SkyTime.h"

namespace velnori {

namespace {

// A mark with the ephemeris's name before its closing bracket: "[precise sky]" becomes
// "[precise sky, JPL DE405]".
std::string Named(std::string_view mark, bool ownFigures, std::string_view name) {
    // The empty test must come before the split: with size 0, size() - 1 wraps round and the
    // second substr would throw.
    if (!ownFigures || mark.empty()) return std::string(mark);
    return std::string(mark.substr(0, mark.size() - 1)) + ", " + std::string(name) +
           std::string(mark.substr(mark.size() - 1));
}

// Whether DE405 gives the Moon and the Sun at a moment; a moment the sky refuses has none.
bool JplAt(const SkyOptions& options, Moment utc) {
    if (!options.ephemeris) return false;
    const auto times = SkyTimesOf(utc, options);
    // The times are tested before they are read, and coverage is asked in TDB, not in the UTC
    // passed in.
    return times && options.ephemeris->Covers(times->tdb);
}

}  // namespace

EphemerisSource Sky::GivenEphemeris() const {
    return options_.ephemeris ? EphemerisSource::Jpl : EphemerisSource::Series;
}

std::string Sky::CaptionMark() const {
    return Named(Entry().captionMark, Entry().ownFigures, EphemerisName(GivenEphemeris()));
}

std::string Sky::LiveTitle() const {
    return Named(Entry().liveTitle, Entry().ownFigures, EphemerisName(GivenEphemeris()));
}

std::string Sky::HeaderMark() const {
    return Named(Entry().headerMark, Entry().ownFigures, EphemerisName(GivenEphemeris()));
}

// Only the two ends decide the name. An end that the sky refuses counts as not covered, so it is
// named as the series.
std::string Sky::EphemerisOver(Moment firstUtc, Moment lastUtc) const {
    const bool first = JplAt(options_, firstUtc);
    const bool last = JplAt(options_, lastUtc);
    if (first && last) return std::string(EphemerisName(EphemerisSource::Jpl));
    if (!first && !last) return std::string(EphemerisName(EphemerisSource::Series));
    // The JPL name comes first whichever end it covers.
    return std::string(EphemerisName(EphemerisSource::Jpl)) + " and " +
           std::string(EphemerisName(EphemerisSource::Series));
}

std::string Sky::CaptionMark(Moment firstUtc, Moment lastUtc) const {
    return Named(Entry().captionMark, Entry().ownFigures, EphemerisOver(firstUtc, lastUtc));
}

std::string Sky::HeaderMark(Moment firstUtc, Moment lastUtc) const {
    return Named(Entry().headerMark, Entry().ownFigures, EphemerisOver(firstUtc, lastUtc));
}

std::shared_ptr<Sky> MakeSky(SkyModelChoice model, EphemerisState& state, const SkyOptions& options) {
    switch (model) {
        case SkyModelChoice::Classic: return std::make_shared<ClassicSky>(state, options);
        // The precise sky gets the same state as the classic one would, by pointer, to record its
        // observer; the state must outlive either sky.
        case SkyModelChoice::Precise: return std::make_shared<PreciseSky>(options, &state);
    }
    // Reached only by a value outside the cases above, which gets the classic sky, so the result
    // is never null.
    return std::make_shared<ClassicSky>(state, options);
}

}  // namespace velnori
