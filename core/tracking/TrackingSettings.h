#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "DopplerModes.h"

namespace velnori {

// The ranges velnori.ini, the Tracking window and velnori-track take for the settings.
inline constexpr int HighestHamlibModel = 999999;         // Hamlib model numbers; 0 is no device
inline constexpr double ShortestTrackingIntervalS = 0.1;  // s
inline constexpr double LongestTrackingIntervalS = 86400.0;
inline constexpr double LargestRotatorStepDeg = 90.0;
// Far above any amateur band, and exact in a double to the hertz; 0 is none chosen.
inline constexpr std::int64_t HighestTrackingFrequencyHz = 1'000'000'000'000;  // Hz
inline constexpr int LongestDeviceTimeoutMs = 60000;
inline constexpr int MostDeviceRetries = 10;

struct RotatorSettings {
    int model = 2;                          // Hamlib rotator model: 2 is NET rotctl, 0 no rotator
    std::string device = "127.0.0.1:4533";  // a serial device path, or host:port of a rotctld
    double minimumElevationDeg = 0.0;       // below it the rotator is left where it is
    double stepDeg = 0.1;                   // sent again only once the Moon moved further than this

    bool operator==(const RotatorSettings&) const = default;
};

struct RadioSettings {
    int model = 2;                          // Hamlib rig model: 2 is NET rigctl, 0 no radio
    std::string device = "127.0.0.1:4532";  // a serial device path, or host:port of a rigctld
    DopplerMode doppler = DopplerMode::None;
    std::int64_t frequencyHz = 0;  // the agreed frequency, before any Doppler correction

    bool operator==(const RadioSettings&) const = default;
};

struct TrackingSettings {
    RotatorSettings rotator;
    RadioSettings radio;
    double intervalSeconds = 10.0;  // between two updates
    int timeoutMs = 1000;           // Hamlib's wait for one answer of a device
    int retries = 1;                // Hamlib's further tries of a command that got no answer

    // Every setting the same (numbers as they are: a NaN is never the same).
    bool operator==(const TrackingSettings&) const = default;
};

// The longest one call of a device may take, in ms: the device's own wait for each try
// (timeoutMs, then retries further tries) and one wait more for an answer of several lines.
// A call that takes longer is cut off by the device, and a session that is stopped waits
// for its devices no longer than this and a second.
int DeviceCallDeadlineMs(int timeoutMs, int retries);

// Checks the settings a session is started with. Gives nothing when they can be used, or
// the first problem, naming the setting and what it takes: the interval above 0 s and at
// most a day, the step at least 0 degrees, the minimum elevation within -90 to 90 degrees,
// the frequency from 1 Hz to 10^12 Hz when the Doppler mode tunes the radio, the timeout
// at least 1 ms and the retries at least 0. Non-finite numbers are problems.
std::optional<std::string> TrackingSettingsProblem(const TrackingSettings& settings);

}  // namespace velnori
