#include "Sky.h"

#include "ClassicSky.h"
#include "PreciseSky.h"

namespace velnori {

namespace {

// A mark with the ephemeris's name before its closing bracket: "[precise sky]" becomes
// "[precise sky, JPL DE405]".
std::string Named(std::string_view mark, bool ownFigures, EphemerisSource source) {
    if (!ownFigures || mark.empty()) return std::string(mark);
    return std::string(mark.substr(0, mark.size() - 1)) + ", " + std::string(EphemerisName(source)) +
           std::string(mark.substr(mark.size() - 1));
}

}  // namespace

EphemerisSource Sky::GivenEphemeris() const {
    return options_.ephemeris ? EphemerisSource::Jpl : EphemerisSource::Series;
}

std::string Sky::CaptionMark() const { return Named(Entry().captionMark, Entry().ownFigures, GivenEphemeris()); }

std::string Sky::LiveTitle() const { return Named(Entry().liveTitle, Entry().ownFigures, GivenEphemeris()); }

std::string Sky::HeaderMark() const { return Named(Entry().headerMark, Entry().ownFigures, GivenEphemeris()); }

std::shared_ptr<Sky> MakeSky(SkyModelChoice model, EphemerisState& state, const SkyOptions& options) {
    switch (model) {
        case SkyModelChoice::Classic: return std::make_shared<ClassicSky>(state, options);
        case SkyModelChoice::Precise: return std::make_shared<PreciseSky>(options, &state);
    }
    return std::make_shared<ClassicSky>(state, options);
}

}  // namespace velnori
