#pragma once

namespace velnori {

// The shift and the delay of a signal sent to the Moon and heard back.

// The Doppler shift of a station's own echo, Hz: -2 f rdot / c, for a frequency f in Hz and
// the Moon's topocentric range rate rdot in m/s (positive while the range grows), so the
// shift is positive while the Moon approaches. A range rate of 0 gives +0. Takes f above 0
// up to MaxFrequencyHz and |rdot| below the speed of light; outside that, or for a value
// that is not finite, it gives NaN. (First-order Doppler shift of a reflection, v << c.)
double EchoDopplerHz(double frequencyHz, double rangeRateMetresPerSecond);

// The Doppler shift, Hz, of the signal one station sends on f and the other hears by way of
// the Moon: -f (rdot1 + rdot2) / c, rdot1 and rdot2 the two stations' range rates in m/s.
// It is the same both ways at one moment, and the own echo's shift when both rates are
// equal. Domain and bad input as EchoDopplerHz.
double DxDopplerHz(double frequencyHz, double rangeRate1MetresPerSecond, double rangeRate2MetresPerSecond);

// The time from sending to hearing one's own echo, seconds: 2 R / c for the Moon's
// topocentric range R in km. Takes R of 0 or more; a negative or non-finite range gives NaN.
double EchoDelaySeconds(double rangeKm);

}  // namespace velnori
