#pragma once

#include "EmeConstants.h"

namespace velnori {

// The Doppler shift of a signal by way of the Moon, for every part of the program: the EME
// figures, the precise table's column and the radio's frequencies while tracking. (The
// classic table keeps its own range-difference Doppler, exact to its texts.)
//
// A signal on f whose path from sender to hearer lengthens at v m/s is heard shifted by
// -f v / c: down while the path grows, up while it shrinks. First order in v / c: for the Moon's
// paths (|v| below 2 km/s) that is off by less than a hundred-thousandth of the shift.

// The shift, in the unit of f, of a signal on f (any unit) whose path lengthens at
// pathRate m/s; finite inputs give a finite shift, a path rate of 0 gives +0. No check:
// the callers' own domains hold it.
constexpr double DopplerShift(double frequency, double pathRateMetresPerSecond) {
    // Taken from 0 rather than negated, so a rate of 0 gives +0, not -0.
    return (0.0 - frequency * pathRateMetresPerSecond) / SpeedOfLightMetresPerSecond;
}

// The paths, from the Moon's topocentric range rates (m/s, positive while the range grows):
// one's own echo goes there and back,
constexpr double EchoPathRate(double rangeRate) { return 2.0 * rangeRate; }
// the other station's signal goes up from it and down to oneself,
constexpr double DxPathRate(double rangeRate1, double rangeRate2) { return rangeRate1 + rangeRate2; }
// and a signal between a station and the Moon itself goes one way.
constexpr double OneWayPathRate(double rangeRate) { return rangeRate; }

// The Doppler shift of a station's own echo, Hz: -2 f rdot / c, for a frequency f in Hz and
// the Moon's topocentric range rate rdot in m/s (positive while the range grows), so the
// shift is positive while the Moon approaches. A range rate of 0 gives +0. Takes f above 0
// up to MaxFrequencyHz and |rdot| below the speed of light; outside that, or for a value
// that is not finite, it gives NaN.
double EchoDopplerHz(double frequencyHz, double rangeRateMetresPerSecond);

// The Doppler shift, Hz, of a signal sent on f (Hz) and heard by way of the Moon, whose
// path from the sender to the hearer lengthens at pathRate m/s: -f pathRate / c. With the
// path as heard (HeardPaths.h: each leg at its own ends) it is the Doppler as heard. Domain
// and bad input as EchoDopplerHz, the path rate below twice the speed of light.
double PathDopplerHz(double frequencyHz, double pathRateMetresPerSecond);

// The spread of a signal on f (Hz) over the Moon's disc, Hz: limb to limb, 2 R f w / c, R
// the Moon's radius and w the Moon's turning as the hearer and the sender see it, summed,
// across the hearer's line of sight (rad/s; HeardPath::spinAcrossRadPerS). For one's own
// echo w is twice one station's, 4 R f w1 / c. Takes f as EchoDopplerHz and w finite and at
// least 0; otherwise NaN.
double LibrationSpreadHz(double frequencyHz, double spinAcrossRadPerSecond);

}  // namespace velnori
