#pragma once

#include <optional>
#include <string>
#include <vector>

#include "TrackOptions.h"
#include "TrackingReport.h"

namespace velnori {

// The first line velnori-track prints for people: the target (the coldest sky with the
// point chosen), the station, the devices with their settings, the interval and where the
// log goes.
std::string TrackHeadingLine(const TrackRun& run, const std::string& logPath,
                             const std::optional<ColdSkyChoice>& chosen = std::nullopt);

// One update as a line for people, without the line end:
//   2027-01-05T06:00:00Z  Moon az 123.46 el 23.46 | rotator sent az 123.46 el 23.46 |
//   radio rx 10368.093083 MHz, tx 10368.100000 MHz
// The rotator part says "sent", "holds" (within the deadband of what it was sent), "waits:"
// and why, "not connected" or "refused"; the radio part the
// frequencies it should be on, marked "(unchanged)" when nothing had to be set, "no split"
// when it gets the receive frequency only, or "transmitting, not changed", "not
// connected", "refused", and the operator's offset when there is one. A park made as the
// run ends is "2027-01-05T06:00:00Z  park | rotator sent az 180.00 el 0.00 (parked)". What
// went wrong is told by FaultLines, not here.
std::string UpdateLine(const TrackingReport& report);

// The lines for stderr that updates call for, so that a fault is told once when it comes
// and not at every interval: a device's error when it differs from the one it had at the
// update before, and "<device> answers again" when one that was not reachable answers.
// Each line starts with the update's moment in UTC.
class FaultLines {
public:
    // The devices as messages name them ("rotator at 127.0.0.1:4533").
    FaultLines(std::string rotatorName, std::string radioName);

    std::vector<std::string> Changes(const TrackingReport& report);

private:
    struct Device {
        std::string name;
        std::string error;  // at the update before
        bool lost = false;  // it did not answer at the update before
    };
    static void Compare(Device& device, bool used, bool connected, const std::string& error, const std::string& when,
                        std::vector<std::string>& lines);

    Device rotator_;
    Device radio_;
};

}  // namespace velnori
