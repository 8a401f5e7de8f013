#pragma once

#include <optional>

#include "MoonForTracking.h"
#include "Radio.h"
#include "Rotator.h"
#include "TrackingDecisions.h"
#include "TrackingReport.h"
#include "TrackingSettings.h"

namespace velnori {

// What was sent to the devices since each was last opened. A device that was lost is
// opened afresh and so sent everything again.
struct TrackingMemory {
    std::optional<Pointing> sentPosition;
    RadioMemory radio;
};

// One update of tracking with the devices, on the caller's thread. The session runs it
// every interval; it can be run on its own as well.
class TrackingUpdater {
public:
    // Either device may be null, and then it is not tracked; the radio is also not tracked
    // in Doppler mode none. The devices outlive the updater, which does not close them.
    TrackingUpdater(const TrackingSettings& settings, Rotator* rotator, Radio* radio);

    // Drives the devices for the Moon at the moment utc (days since 1899-12-30, UTC) and
    // reports what was done. A device that is not open is opened first. The rotator is
    // asked where it points, then sent the position DecidePointing gives. The radio is asked
    // whether it transmits (one that cannot tell counts as receiving), then sent what
    // DecideRadio gives. A device that does not answer is closed, reported "not reachable"
    // with Hamlib's reason and opened again at the next update; one that refuses a value is
    // reported with its message and skipped until the next update. A Moon with a
    // non-finite value sends nothing to the device that needs it and says so.
    TrackingReport Update(Moment utc, const MoonForTracking& moon);

    const TrackingMemory& memory() const { return memory_; }

private:
    RotatorStatus UpdateRotator(Moment utc, const MoonForTracking& moon);
    RadioStatus UpdateRadio(Moment utc, const MoonForTracking& moon);

    TrackingSettings settings_;
    Rotator* rotator_;
    Radio* radio_;
    TrackingMemory memory_;
};

}  // namespace velnori
