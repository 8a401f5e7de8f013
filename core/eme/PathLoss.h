#pragma once

namespace velnori {

// What the way to the Moon and back costs a signal.

// The EME path loss of a pair, dB: 10 log10((4 pi)^3 R1^2 R2^2 / (sigma lambda^2)), the
// radar equation with the Moon as target, sigma = MoonReflectivity pi MoonRadiusKm^2 its
// radar cross-section, lambda = c / f, all in metres. Takes the frequency f in Hz, above 0
// up to MaxFrequencyHz, and the Moon's topocentric ranges R1 and R2 from the two stations in
// km, above 0 and finite (R1 = R2 for one's own echo). Worked in logarithms, so no product
// of ranges can overflow. Outside its domain it gives NaN. (The radar equation, Skolnik,
// Introduction to Radar Systems, ch. 1, with one range for each way.)
double PathLossDb(double frequencyHz, double range1Km, double range2Km);

// How much more the path loses at ranges R1 and R2 (km) than with both at PerigeeRangeKm,
// dB: 20 log10(R1 / Rp) + 20 log10(R2 / Rp), the difference of two PathLossDb at any one
// frequency. Negative when the Moon is nearer than that perigee. Ranges not above 0 or not
// finite give NaN.
double PathLossOverPerigeeDb(double range1Km, double range2Km);

// The same for one's own echo, both ways at the range R (km): 40 log10(R / Rp), with one
// logarithm where PathLossOverPerigeeDb(R, R) takes two.
double OwnEchoLossOverPerigeeDb(double rangeKm);

}  // namespace velnori
