/*
 * Replaces repeated full evaluations of the sky by series fitted once, then read cheaply for each
 * moment. Over puts both ends on the TT scale, cuts the stretch between them into segments and
 * samples the model at each segment's Chebyshev nodes. At finds the segment a moment falls in,
 * rebuilds a CelestialState from its series and passes it to ToGeocentricSky with times worked out
 * afresh. Both work from the same stored options, and a built span is no longer changed.
 */
#include "SkySpan.h"

#include <algorithm>
#include <cmath>

#include "CelestialState.h"
#include "JplEphemeris.h"
#include "SkyTime.h"

namespace velnori {
namespace {

// Tied to MoonTerms and SlowTerms: longer segments with the same number of terms would follow the
// motions less closely.
constexpr double LongestSegmentDays = 4.0;
constexpr double ShortestSpanDays = 1.0 / MinutesPerDay;
// How far past the span's ends, in the series' own variable, a moment still counts as
// within: rounding of the TT of the end moments.
constexpr double EdgeAllowance = 1e-9;

}  // namespace

Expected<SkySpan, SkyError> SkySpan::Over(Moment firstUtc, Moment lastUtc, const SkyOptions& options) {
    auto first = SkyTimesOf(firstUtc, options);
    if (!first) return first.error();
    auto last = SkyTimesOf(lastUtc, options);
    if (!last) return last.error();

    SkySpan span;
    span.options_ = options;
    const double from = std::min(first->tt, last->tt);
    // The one-minute floor keeps count at 1 or more and segmentDays_, by which At divides, above
    // zero even for two equal moments. A span of 30 days gives ceil(7.5) = 8 segments of 3.75
    // days.
    const double days = std::max(std::fabs(last->tt - first->tt), ShortestSpanDays);
    const auto count = static_cast<std::size_t>(std::ceil(days / LongestSegmentDays));
    span.startTt_ = from;
    span.segmentDays_ = days / static_cast<double>(count);
    span.segments_.resize(count);

    for (std::size_t n = 0; n < count; ++n) {
        Segment& segment = span.segments_[n];
        const double start = from + span.segmentDays_ * static_cast<double>(n);
        // Node -1 is the segment's start, 0 its middle and 1 its end. At inverts this mapping to
        // get x, so the two must change together.
        const auto ttAt = [&](double node) { return start + 0.5 * (node + 1.0) * span.segmentDays_; };
        // DE405 for the whole segment, or the series throughout.
        const JplEphemeris* ephemeris = options.ephemeris.get();
        // Samples from two sources in one segment would put a step between nodes that a smooth
        // series cannot follow.
        if (ephemeris && !(ephemeris->Covers(TdbOf(ttAt(-1.0))) && ephemeris->Covers(TdbOf(ttAt(1.0))))) {
            ephemeris = nullptr;
        }
        bool fromJpl = true;
        bool spinKnown = true;

        // Rows 0 to 2 take the position and 3 to 5 the velocity, with one column per node.
        std::array<std::array<double, MoonTerms>, 6> moonValues{};
        for (std::size_t k = 0; k < MoonTerms; ++k) {
            CelestialState state;
            SetMoonAt(ttAt(ChebyshevSeries<MoonTerms>::Node(k)), ephemeris, state);
            fromJpl = fromJpl && state.moonFromJpl;
            for (std::size_t i = 0; i < 3; ++i) {
                moonValues[i][k] = state.moonKm[i];
                moonValues[3 + i][k] = state.moonVelocityKmps[i];
            }
        }
        for (std::size_t i = 0; i < 3; ++i) {
            segment.moon[i] = ChebyshevSeries<MoonTerms>::Through(moonValues[i]);
            segment.moonVelocity[i] = ChebyshevSeries<MoonTerms>::Through(moonValues[3 + i]);
        }

        std::array<std::array<double, SlowTerms>, 9> slowValues{};
        for (std::size_t k = 0; k < SlowTerms; ++k) {
            const double tt = ttAt(ChebyshevSeries<SlowTerms>::Node(k));
            CelestialState state;
            SetSunAt(tt, ephemeris, state);
            SetPoleAt(tt, state);
            fromJpl = fromJpl && state.sunFromJpl;
            for (std::size_t i = 0; i < 3; ++i) slowValues[i][k] = state.sunKm[i];
            slowValues[3][k] = state.cipX;
            slowValues[4][k] = state.cipY;
            slowValues[5][k] = state.cioLocator;
            // These nodes are not the Moon's 12, so the Moon is evaluated again, for its spin
            // alone. Samples without a spin stay zero, and moonSpinKnown then keeps At from using
            // that series.
            if (ephemeris) {
                SetMoonAt(tt, ephemeris, state);
                spinKnown = spinKnown && state.moonSpinRadps.has_value();
                if (state.moonSpinRadps) {
                    for (std::size_t i = 0; i < 3; ++i) slowValues[6 + i][k] = (*state.moonSpinRadps)[i];
                }
            }
        }
        for (std::size_t i = 0; i < 3; ++i) {
            segment.sun[i] = ChebyshevSeries<SlowTerms>::Through(slowValues[i]);
            segment.pole[i] = ChebyshevSeries<SlowTerms>::Through(slowValues[3 + i]);
            segment.moonSpin[i] = ChebyshevSeries<SlowTerms>::Through(slowValues[6 + i]);
        }
        // A single sample taken from elsewhere clears the flag for the whole segment.
        segment.fromJpl = ephemeris && fromJpl;
        segment.moonSpinKnown = ephemeris && spinKnown;
    }
    return span;
}

Expected<GeocentricSky, SkyError> SkySpan::At(Moment utc) const {
    auto times = SkyTimesOf(utc, options_);
    if (!times) return times.error();

    const double into = (times->tt - startTt_) / segmentDays_;  // segments from the start
    const double count = static_cast<double>(segments_.size());
    if (!(into >= -EdgeAllowance && into <= count + EdgeAllowance)) {
        return ToGeocentricSky(utc, *times, CelestialAt(times->tt, options_.ephemeris.get()));
    }
    // At the span's very end floor gives count, one past the last segment; the clamp brings it
    // back and x becomes 1. With segments of 3.75 days, a moment 10 days in has into = 2.667,
    // index 2 and x = 0.333.
    const double index = std::clamp(std::floor(into), 0.0, count - 1.0);
    const Segment& segment = segments_[static_cast<std::size_t>(index)];
    const double x = 2.0 * (into - index) - 1.0;

    CelestialState state;
    for (std::size_t i = 0; i < 3; ++i) {
        state.moonKm[i] = segment.moon[i].At(x);
        state.moonVelocityKmps[i] = segment.moonVelocity[i].At(x);
        state.sunKm[i] = segment.sun[i].At(x);
    }
    if (segment.moonSpinKnown) {
        state.moonSpinRadps = Vector3{segment.moonSpin[0].At(x), segment.moonSpin[1].At(x), segment.moonSpin[2].At(x)};
    }
    state.moonFromJpl = segment.fromJpl;
    state.sunFromJpl = segment.fromJpl;
    // x covers 2 units per segment, so for 3.75 days this is 2 / 324000, about 6.2e-6 per second.
    const double perSecond = 2.0 / (segmentDays_ * SecondsPerDay);  // d x / d t
    state.cipXRate = segment.pole[0].DerivativeAt(x) * perSecond;
    state.cipYRate = segment.pole[1].DerivativeAt(x) * perSecond;
    state.cipX = segment.pole[0].At(x);
    state.cipY = segment.pole[1].At(x);
    state.cioLocator = segment.pole[2].At(x);
    return ToGeocentricSky(utc, *times, state);
}

}  // namespace velnori
