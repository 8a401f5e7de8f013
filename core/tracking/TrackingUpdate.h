#pragma once

#include <optional>

#include "MoonForTracking.h"
#include "Radio.h"
#include "Rotator.h"
#include "TrackingDecisions.h"
#include "TrackingReport.h"
#include "TrackingSettings.h"

namespace velnori {

// What was sent to the devices since each was last opened, and what tracking keeps beyond
// that: the operator's offsets (until reset) and the pass planned.
struct TrackingMemory {
    PointingMemory rotator;
    std::optional<Pointing> sentPosition;  // the same as rotator.sent, for the windows
    RadioMemory radio;
    RadioOffsets offsets;
    std::optional<PassPlan> plan;
    std::optional<RotatorLimits> limits;  // in use, once the rotator was opened
    bool targetWasUp = false;             // the target was up at the update before
    bool parkedAtSet = false;             // parked since the target set
};

// One update of tracking with the devices, on the caller's thread. The session runs it
// every interval; it can be run on its own as well.
class TrackingUpdater {
public:
    // Either device may be null, and then it is not tracked; the radio is also not tracked
    // in Doppler mode none, nor for a target other than the Moon. The devices outlive the
    // updater, which does not close them. `target` gives the target's place at any moment,
    // to plan its passes (PlanPass); without it each update takes the turn of the azimuth
    // nearest the one before, and no rise or set is known.
    TrackingUpdater(const TrackingSettings& settings, Rotator* rotator, Radio* radio, TargetSource target = {});

    // Drives the devices at the moment utc (days since 1899-12-30, UTC) for the target at
    // `target` (nothing: the Moon's place in `moon`) and the Moon `moon`, whose range rates
    // give the Doppler, and reports what was done. A device that is not open is opened
    // first. The rotator is asked where it points, then sent what DecidePointing gives,
    // within the limits it reports (LimitsInUse); when the target sets it is parked, if
    // the settings ask for it, and the report is a park. The radio is asked whether it
    // transmits (one that cannot tell counts as receiving); unless it is held, its
    // frequencies are read back, a change made outside the program taken into the
    // operator's offsets, and it is sent what DecideRadio gives, each frequency read back
    // after it was set. A device that does not answer is closed, reported "not reachable"
    // with Hamlib's reason and opened again at the next update; one that refuses a value is
    // reported with its message and skipped until the next update. A target or Moon with a
    // non-finite value sends nothing to the device that needs it and says so.
    TrackingReport Update(Moment utc, const MoonForTracking& moon, const std::optional<Pointing>& target = {});

    // Sends the rotator to the park position of the settings (ParkPosition), opening it
    // when it is closed; a report whose event is Park. Without a park position or a
    // rotator, a report that says nothing was sent.
    TrackingReport Park(Moment utc);

    // Forgets the operator's offsets: the radio goes back onto the Doppler alone.
    void ResetOffsets() { memory_.offsets = {}; }

    const TrackingMemory& memory() const { return memory_; }

private:
    RotatorStatus UpdateRotator(Moment utc, const Pointing& target, std::optional<NextEvent>& next, bool& parked);
    RadioStatus UpdateRadio(Moment utc, const MoonForTracking& moon);
    bool OpenRotator(RotatorStatus& st);
    void LoseRotator(RotatorStatus& st, const DeviceError& e);
    bool SendPosition(RotatorStatus& st, const Pointing& position, Moment utc);

    TrackingSettings settings_;
    Rotator* rotator_;
    Radio* radio_;
    TargetSource target_;
    TrackingMemory memory_;
};

}  // namespace velnori
