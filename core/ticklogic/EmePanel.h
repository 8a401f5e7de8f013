#pragma once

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
    std::string dxDoppler;                                   // "+241 Hz": where to listen for the other station
    std::string polarisationOffset;                          // "-12.0°"
    std::vector<std::pair<std::string, std::string>> lines;  // label, value
};

// The panel's texts from the contact's sky (two stations), or dashes
// and the error's sentence when it could not be computed. Signs: a Doppler is positive
// while the Moon approaches.
EmePanelTexts EmePanelTextsOf(const Expected<ContactSky, ContactError>& sky, const std::string& station1,
                              const std::string& station2);

}  // namespace velnori
