#include "TrackingSettings.h"

#include <cmath>

#include "Moment.h"

namespace velnori {

std::optional<std::string> TrackingSettingsProblem(const TrackingSettings& s) {
    if (!std::isfinite(s.intervalSeconds) || s.intervalSeconds <= 0.0 || s.intervalSeconds > SecondsPerDay) {
        return "the tracking interval must be a number of seconds above 0, at most 86400";
    }
    if (!std::isfinite(s.rotator.stepDeg) || s.rotator.stepDeg < 0.0) {
        return "the rotator step must be a number of degrees, 0 or more";
    }
    if (!std::isfinite(s.rotator.minimumElevationDeg) || std::fabs(s.rotator.minimumElevationDeg) > 90.0) {
        return "the rotator's minimum elevation must be a number of degrees from -90 to 90";
    }
    if (TunesRadio(s.radio.doppler) && (s.radio.frequencyHz < 1 || s.radio.frequencyHz > HighestTrackingFrequencyHz)) {
        return "the radio frequency must be a number of hertz from 1 to 1000000000000 when the Doppler mode is " +
               std::string(DopplerModeName(s.radio.doppler));
    }
    if (s.timeoutMs < 1) return "the device timeout must be a number of milliseconds, 1 or more";
    if (s.retries < 0) return "the device retries must be a count, 0 or more";
    return std::nullopt;
}

int DeviceCallDeadlineMs(int timeoutMs, int retries) { return timeoutMs * (retries + 2); }

}  // namespace velnori
