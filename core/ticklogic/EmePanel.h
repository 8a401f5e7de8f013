#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ContactSky.h"
#include "Expected.h"

namespace velnori {

// What the real-time window's EME panel shows for the present moment: the two figures an
// operator watches during a contact in large type (the Doppler of the other station's
// signal and the polarisation offset), then the rest as labelled lines.
struct EmePanelTexts {
    // "+241 Hz": where station 1 listens for station 2, with "±3 Hz" after it where a
    // station known only by its square makes it uncertain by more than 1 Hz
    std::string dxDoppler;
    std::string polarisationOffset;                          // "-12.0°"
    std::string frequency;                                   // "1296 MHz": what the Dopplers and spreads are for
    std::vector<std::pair<std::string, std::string>> lines;  // label, value
    std::vector<std::size_t> alertLines;                     // the lines to show in the warning colour
    std::string problem;  // why nothing was computed; empty when the figures are shown
};

// A pair's degradation above this (dB) is shown in the warning colour: the signal-to-noise
// is then less than half the best the Moon offers.
inline constexpr double DegradationAlertDb = 3.0;

// The panel's texts from the contact's sky (two stations) at the frequency (MHz) the
// figures were computed for. When the contact could not be computed: dashes for every
// figure, the same lines with dashes for values (so the panel keeps its layout), and the
// error's sentence as the problem. Signs: a Doppler is positive while the Moon approaches.
// The Dopplers are as heard at the moment; an uncertainty shows as "±N Hz" (whole hertz,
// rounded up) where it exceeds 1 Hz. The sky temperature behind the Moon at both stations
// (K, to a tenth below 100 K) and the pair's degradation with both own echoes' (dB to a
// tenth) follow the path loss, "---" and the reason where the sky noise model gives none;
// the degradation is an alert line above DegradationAlertDb. The Sun's line says "(Sun
// near)" within a station's SunNearLimitDeg, at either station. A frequency not above 0
// shows as "---".
EmePanelTexts EmePanelTextsOf(const Expected<ContactSky, ContactError>& sky, const std::string& station1,
                              const std::string& station2, double frequencyMHz);

// A frequency as the panel names it: the number as typed would give it, up to six
// decimals without trailing zeros, and the unit ("1296 MHz", "10368.1 MHz").
std::string FrequencyText(double frequencyMHz);

}  // namespace velnori
