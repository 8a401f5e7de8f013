#include "TrackingSettings.h"

#include <array>
#include <cmath>
#include <utility>

#include "Moment.h"

namespace velnori {

namespace {

constexpr std::array<std::pair<DopplerMode, std::string_view>, 4> ModeNames = {{
    {DopplerMode::None, "none"},
    {DopplerMode::Echo, "echo"},
    {DopplerMode::Dx, "dx"},
    {DopplerMode::Moon, "moon"},
}};

// The largest frequency a radio is asked for: far above any amateur band, and exact in a
// double to the hertz.
constexpr std::int64_t HighestFrequencyHz = 1'000'000'000'000;

}  // namespace

std::string_view DopplerModeName(DopplerMode mode) {
    for (const auto& [m, name] : ModeNames) {
        if (m == mode) return name;
    }
    return "none";
}

std::optional<DopplerMode> ReadDopplerMode(std::string_view name) {
    for (const auto& [m, modeName] : ModeNames) {
        if (modeName == name) return m;
    }
    return std::nullopt;
}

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
    if (s.radio.doppler != DopplerMode::None && (s.radio.frequencyHz < 1 || s.radio.frequencyHz > HighestFrequencyHz)) {
        return "the radio frequency must be a number of hertz from 1 to 1000000000000 when the Doppler mode is " +
               std::string(DopplerModeName(s.radio.doppler));
    }
    if (s.timeoutMs < 1) return "the device timeout must be a number of milliseconds, 1 or more";
    if (s.retries < 0) return "the device retries must be a count, 0 or more";
    return std::nullopt;
}

int DeviceCallDeadlineMs(int timeoutMs, int retries) { return timeoutMs * (retries + 2); }

}  // namespace velnori
