#pragma once

#include <cstddef>
#include <vector>

#include "Chebyshev.h"
#include "Expected.h"
#include "Moment.h"
#include "SkyModel.h"

namespace velnori {

// The geocentric sky over a span of moments, from a few full evaluations: for a table,
// a chart or an outlook that must not pay the full model at every row.
//
// The span is cut into equal segments of TT of at most four days. In each, the Moon's
// geocentric position and velocity are Chebyshev series through 12 evaluations, the Sun's
// apparent geocentric place and the pole's X, Y and s series through 4. The Earth
// rotation angle is not interpolated: At computes it, with TT and UT1, for every moment.
// Against the model evaluated in full, the interpolated places differ by far less than
// 0.0001 degree and 10 m (the tests check it at every row of spans from minutes to a year).
class SkySpan {
public:
    // The span from one UTC moment to another, in either order (days since 1899-12-30);
    // a span shorter than a minute is taken as a minute from the earlier moment. Refused as
    // GeocentricAt refuses, naming the first moment or setting it cannot take. A one-day
    // span costs about 0.25 ms, and every further four days as much again (30 days: 2.2 ms).
    static Expected<SkySpan, SkyError> Over(Moment firstUtc, Moment lastUtc, const SkyOptions& options);

    // The geocentric sky at a UTC moment: interpolated within the span, evaluated in full
    // (GeocentricAt) outside it, with its errors.
    Expected<GeocentricSky, SkyError> At(Moment utc) const;

    std::size_t SegmentCount() const { return segments_.size(); }

private:
    static constexpr std::size_t MoonTerms = 12;
    static constexpr std::size_t SlowTerms = 4;
    struct Segment {
        std::array<ChebyshevSeries<MoonTerms>, 3> moon;
        std::array<ChebyshevSeries<MoonTerms>, 3> moonVelocity;
        std::array<ChebyshevSeries<SlowTerms>, 3> sun;
        std::array<ChebyshevSeries<SlowTerms>, 3> pole;  // X, Y, s
    };

    SkySpan() = default;

    SkyOptions options_;
    double startTt_ = 0.0;      // the first segment's start, TT days since 1899-12-30
    double segmentDays_ = 0.0;  // TT days
    std::vector<Segment> segments_;
};

}  // namespace velnori
