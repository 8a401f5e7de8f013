#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "DopplerModes.h"
#include "Expected.h"
#include "RadioProfiles.h"
#include "Rotator.h"
#include "TargetKinds.h"

namespace velnori {

// The ranges velnori.ini, the Tracking window and velnori-track take for the settings.
inline constexpr int HighestHamlibModel = 999999;         // Hamlib model numbers; 0 is no device
inline constexpr double ShortestTrackingIntervalS = 0.1;  // s
inline constexpr double LongestTrackingIntervalS = 86400.0;
inline constexpr double LargestRotatorStepDeg = 90.0;  // the largest deadband
inline constexpr double LargestBeamwidthDeg = 180.0;
inline constexpr double LargestPointingOffsetDeg = 30.0;
inline constexpr double LongestMoveIntervalS = 3600.0;
inline constexpr std::int64_t LargestRadioStepHz = 1'000'000;
// Far above any amateur band, and exact in a double to the hertz; 0 is none chosen.
inline constexpr std::int64_t HighestTrackingFrequencyHz = 1'000'000'000'000;  // Hz
inline constexpr int LongestDeviceTimeoutMs = 60000;
inline constexpr int MostDeviceRetries = 10;
inline constexpr double HighestReplaySpeed = 100000.0;  // program seconds per second of a dry run

// One point of a horizon profile: the lowest elevation the antenna sees past at an azimuth.
struct HorizonPoint {
    double azimuthDeg = 0.0;  // 0 to 360
    double elevationDeg = 0.0;

    bool operator==(const HorizonPoint&) const = default;
};

// Trees and roofs around the antenna, as points in order of azimuth; between two points
// the elevation is interpolated in azimuth, round through north. Empty: a flat horizon.
using HorizonProfile = std::vector<HorizonPoint>;

struct RotatorSettings {
    int model = 2;                          // Hamlib rotator model: 2 is NET rotctl, 0 no rotator
    std::string device = "127.0.0.1:4533";  // a serial device path, or host:port of a rotctld
    double minimumElevationDeg = 0.0;       // below it the rotator is left where it is
    // Sent again only once the target moved further than this from what was sent; nothing
    // set: a quarter of the beamwidth, or 1 degree when that is not known (RotatorDeadband).
    std::optional<double> deadbandDeg;
    double beamwidthDeg = 0.0;                 // the antenna's half-power beamwidth; 0 not known
    double minimumMoveIntervalS = 0.0;         // program seconds from one position sent to the next
    std::optional<AzimuthRange> azimuthRange;  // over the rotator's own (Hamlib's min_az, max_az)
    HorizonProfile horizon;
    std::optional<Pointing> park;   // sent when tracking ends
    bool parkWhenSet = false;       // and when the target sets
    double azimuthOffsetDeg = 0.0;  // added to what is sent: a dish's calibration
    double elevationOffsetDeg = 0.0;

    bool operator==(const RotatorSettings&) const = default;
};

struct RadioSettings {
    int model = 2;                          // Hamlib rig model: 2 is NET rigctl, 0 no radio
    std::string device = "127.0.0.1:4532";  // a serial device path, or host:port of a rigctld
    DopplerMode doppler = DopplerMode::None;
    std::int64_t frequencyHz = 0;  // the agreed frequency, before any Doppler correction
    RadioProfile profile = RadioProfile::Split;
    std::int64_t minimumStepHz = 1;        // a frequency is set again once it is off by this much
    bool changeWhileTransmitting = false;  // by default nothing is set while PTT is on

    bool operator==(const RadioSettings&) const = default;
};

// What the antenna follows (TargetKinds), and the point it follows as the cold sky.
struct TrackingTarget {
    TargetKind kind = TargetKind::Moon;
    double rightAscensionHours = 0.0;  // the cold-sky point, J2000 (ICRS), 0 to 24 hours
    double declinationDeg = 0.0;       // -90 to 90

    bool operator==(const TrackingTarget&) const = default;
};

struct TrackingSettings {
    RotatorSettings rotator;
    RadioSettings radio;
    TrackingTarget target;
    double intervalSeconds = 10.0;  // between two updates, in the program clock's seconds
    int timeoutMs = 1000;           // Hamlib's wait for one answer of a device
    int retries = 1;                // Hamlib's further tries of a command that got no answer

    // Every setting the same (numbers as they are: a NaN is never the same).
    bool operator==(const TrackingSettings&) const = default;
};

// The deadband in use: the one set, else a quarter of the beamwidth, else 1 degree.
double RotatorDeadband(const RotatorSettings& settings);

// The lowest elevation the target is followed at, at an azimuth (any, taken modulo 360):
// the minimum elevation, or the horizon profile there where it is higher.
double LowestElevationAt(const RotatorSettings& settings, double azimuthDeg);

// The horizon profile's elevation at an azimuth: linear in azimuth between the points on
// either side, round through north; one point holds all round. Nothing for an empty one.
std::optional<double> HorizonAt(const HorizonProfile& horizon, double azimuthDeg);

// Reads "AZ:EL,AZ:EL,..." (degrees, azimuth 0 to 360, elevation -90 to 90) into a profile
// sorted by azimuth; "" and "none" give an empty one. Gives the problem naming the point.
Expected<HorizonProfile, std::string> ReadHorizon(std::string_view text);
// The profile as ReadHorizon takes it, "" when empty.
std::string HorizonText(const HorizonProfile& horizon);

// Whether the radio is driven at all: a Doppler mode that tunes it, and a target the radio
// follows (TargetKinds: the Moon; the Sun's noise and the cold sky are listened to where the
// radio stands).
bool TracksRadio(const TrackingSettings& settings);

// The longest one call of a device may take, in ms: the device's own wait for each try
// (timeoutMs, then retries further tries) and one wait more for an answer of several lines.
// A call that takes longer is cut off by the device, and a session that is stopped waits
// for its devices no longer than this and a second (three times this when it parks the rotator:
// the park is a call more, and an open again of a rotator that was lost).
int DeviceCallDeadlineMs(int timeoutMs, int retries);

// Checks the settings a session is started with. Gives nothing when they can be used, or
// the first problem, naming the setting and what it takes: the interval above 0 s and at
// most a day, the deadband at least 0 degrees, the minimum elevation within -90 to 90
// degrees, the azimuth range at least 1 degree wide and within -360 to 720, the park
// position's elevation within -90 to 90, the offsets within 30 degrees, the frequency
// from 1 Hz to 10^12 Hz when the Doppler mode tunes the radio, the radio's step from 1 Hz,
// the cold-sky point within its ranges, the frequency within the sky noise model's 10 MHz
// to 10 GHz for the coldest sky, the timeout at least 1 ms and the retries at least 0. Non-finite numbers are problems.
std::optional<std::string> TrackingSettingsProblem(const TrackingSettings& settings);

}  // namespace velnori
