#pragma once

namespace velnori {

// What the sky behind the Moon costs a station, beside the path.
//
// The degradation operators compare nights by: the path loss above perigee plus the rise
// of the noise above the coldest sky, so 0 dB is the best the Moon can offer. For one
// station's own echo it is the path loss above perigee of that echo plus its own noise
// rise; for a pair, the path loss above perigee of the way from one to the other once and
// both stations' noise rises, since each hears the other against its own sky.

// The rise of a station's noise over the coldest sky, dB:
// 10 log10((T_sky + T_rx) / (T_coldest + T_rx)), with the sky temperature behind the Moon,
// the coldest sky at the frequency and the receiver's noise temperature, all K. Positive
// when the sky is warmer than the coldest. NaN when a temperature is negative or not
// finite, or the coldest sky and the receiver together are not above 0 K.
double NoiseRiseDb(double skyK, double coldestK, double receiverK);

}  // namespace velnori
