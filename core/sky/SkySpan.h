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
// apparent geocentric place, the pole's X, Y and s and the Moon's spin series through 6.
// A segment takes its Moon and Sun from DE405 where the options give it and it covers the
// whole segment, else from ERFA's series throughout (so a segment across DE405's first or
// last day is the series' even where a full evaluation has DE405's). The Earth rotation
// angle, UT1 and polar motion are not interpolated: At computes them, with TT, for every
// moment. Against the model evaluated in full, the interpolated places differ by less
// than 0.0001 arcsec, 2 mm and 1 um/s (the tests check it at every row of spans from
// minutes to a year).
class SkySpan {
public:
    // The span from one UTC moment to another, in either order (days since 1899-12-30);
    // a span shorter than a minute is taken as a minute from the earlier moment. Refused as
    // GeocentricAt refuses, naming the first moment or setting it cannot take. A one-day
    // span costs about 30 us with DE405 (0.2 ms with the series), and every further four
    // days as much again (30 days: 0.2 ms with DE405).
    static Expected<SkySpan, SkyError> Over(Moment firstUtc, Moment lastUtc, const SkyOptions& options);

    // The geocentric sky at a UTC moment: interpolated within the span, evaluated in full
    // (GeocentricAt) outside it, with its errors.
    Expected<GeocentricSky, SkyError> At(Moment utc) const;

    std::size_t SegmentCount() const { return segments_.size(); }

private:
    static constexpr std::size_t MoonTerms = 12;
    static constexpr std::size_t SlowTerms = 6;
    struct Segment {
        std::array<ChebyshevSeries<MoonTerms>, 3> moon;
        std::array<ChebyshevSeries<MoonTerms>, 3> moonVelocity;
        std::array<ChebyshevSeries<SlowTerms>, 3> sun;
        std::array<ChebyshevSeries<SlowTerms>, 3> pole;  // X, Y, s
        std::array<ChebyshevSeries<SlowTerms>, 3> moonSpin;
        bool fromJpl = false;        // the Moon and the Sun of DE405
        bool moonSpinKnown = false;  // DE405's spin at every node
    };

    SkySpan() = default;

    SkyOptions options_;
    double startTt_ = 0.0;      // the first segment's start, TT days since 1899-12-30
    double segmentDays_ = 0.0;  // TT days
    std::vector<Segment> segments_;
};

}  // namespace velnori
