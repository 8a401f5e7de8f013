#pragma once

#include <cstdint>
#include <optional>

#include "MoonForTracking.h"
#include "Rotator.h"
#include "TrackingSettings.h"

namespace velnori {

// What the rotator is to do at one update.
struct PointingDecision {
    enum class Action {
        Send,      // send the position
        Hold,      // within the step of what was last sent: nothing to send
        MoonDown,  // the Moon is below the minimum elevation: the rotator stays where it is
    };
    Action action = Action::Send;
    Pointing position;  // the Moon, azimuth brought into 0 to 360 degrees
};

// Takes the Moon's azimuth and elevation at station 1 in degrees (finite), the rotator
// settings and the position last sent (nothing when none was sent since the rotator was
// opened). The Moon below settings.minimumElevationDeg gives MoonDown; at or above it the
// position is sent when nothing was sent yet, or when the azimuth (the shorter way round,
// so 359.95 and 0.02 are 0.07 apart) or the elevation differs from the last sent by more
// than settings.stepDeg.
PointingDecision DecidePointing(const MoonForTracking& moon, const RotatorSettings& settings,
                                const std::optional<Pointing>& lastSent);

// The radio's frequencies for one update, rounded to the hertz.
struct DopplerFrequencies {
    std::int64_t rxHz = 0;
    std::int64_t txHz = 0;
};

// Takes the mode, the agreed frequency f in Hz and station 1's paths at the moment in m/s
// (TrackedPaths, finite, positive while lengthening), and gives the mode's tuning
// (DopplerModes.h), with c the speed of light:
//   Echo: receive f - f echo / c, transmit f;
//   Dx:   receive f - f dx / c, transmit f;
//   Moon: transmit f + f up / c, receive f - f down / c;
// each rounded to the nearest hertz, a half away from zero. Gives nothing for None, which
// leaves the radio alone. These are the first-order Doppler shifts of the EME layer
// (Doppler.h) on the echo's path, the path from station 2 to station 1 and the one-way
// paths between station 1 and the Moon.
std::optional<DopplerFrequencies> DopplerFrequenciesFor(DopplerMode mode, std::int64_t frequencyHz,
                                                        const TrackedPaths& paths);

// What was set on the radio since it was opened.
struct RadioMemory {
    std::optional<std::int64_t> rxHz;  // the receive frequency last set
    std::optional<std::int64_t> txHz;  // the split transmit frequency last set
    bool splitOn = false;              // split was switched on
    bool noSplit = false;              // the radio said it has no split
};

// What the radio is to be sent at one update.
struct RadioCommand {
    bool held = false;                 // the radio transmits: nothing is set
    std::optional<std::int64_t> rxHz;  // set the receive frequency
    bool switchSplitOn = false;        // switch split on, before the transmit frequency
    std::optional<std::int64_t> txHz;  // set the split transmit frequency
};

// Takes the wanted frequencies, what was set so far and whether the radio transmits. While
// it transmits nothing is set (many radios refuse a frequency change then). Otherwise each
// frequency is set only when it differs from the last set; the transmit frequency goes to
// the split VFO, with split switched on first, unless the radio has no split, which then
// gets the receive frequency only.
RadioCommand DecideRadio(const DopplerFrequencies& wanted, const RadioMemory& memory, bool transmitting);

}  // namespace velnori
