#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "Expected.h"
#include "Moment.h"
#include "MoonForTracking.h"
#include "Rotator.h"
#include "TrackingSettings.h"

namespace velnori {

// The target's azimuth and elevation at station 1 at a moment in UTC, from north through
// east and above the horizon plane; NaN where it is not known. Called on the session's
// worker thread.
using TargetSource = std::function<Pointing(Moment utc)>;

// An azimuth brought into 0 to below 360 degrees.
double AzimuthInOneTurn(double azimuthDeg);

// Where the antenna is to point for the target: the offsets added, the azimuth brought
// into one turn.
Pointing PointedAt(const Pointing& target, const RotatorSettings& settings);

// The limits tracking keeps the rotator within: the ones it reports (0 to 360 degrees of
// azimuth and -90 to 90 of elevation when it reports none), with the settings' azimuth
// range in place of its azimuths, taken within the reported ones. Refused, saying so, when
// the settings' range lies outside the rotator's.
Expected<RotatorLimits, std::string> LimitsInUse(const RotatorSettings& settings,
                                                 const std::optional<RotatorLimits>& reported);

// One pass of the target as the rotator is to follow it, planned once from the present or
// its rise to its set, so that the rotator's overlap is used where its range allows: a pass
// across north on a rotator of 0 to 450 degrees runs past 360 rather than unwinding in the
// middle of it.
struct PassPlan {
    Moment fromUtc = 0.0;           // the plan starts: the present when the target is up, else its rise
    std::optional<Moment> riseUtc;  // when the target rises, if it was down at the moment planned
    std::optional<Moment> setUtc;   // when it sets; none when it stays up to the end of the search
    Moment untilUtc = 0.0;          // the plan holds until then: the set, or the end of the search
    bool rises = true;              // the target is up, or rises within the search
    bool fits = false;              // the whole pass lies in the azimuth range without unwinding
    double lowDeg = 0.0;            // when it fits: its lowest and highest azimuth in the rotator's frame
    double highDeg = 0.0;
};

inline constexpr double PassSearchDays = 1.0;      // how far ahead a rise or set is looked for
inline constexpr double PassSampleSeconds = 60.0;  // the steps of the search; crossings then to the second

// Plans the pass of the target at or after `fromUtc`. The target is up where its elevation
// reaches LowestElevationAt its azimuth (the minimum elevation and the horizon profile);
// the rise and set are found to the second. The pass's azimuths, offsets added, are
// followed continuously from its start and placed a whole number of turns over so that
// all lie in the range; of several such placements the one whose start is nearest the
// rotator's azimuth (of its frame; the middle of the range when not known) is taken. A
// pass that fits in no placement is followed by the nearest turn within the range at each
// update, unwinding where it must. A target whose place is not known is planned as down.
PassPlan PlanPass(const TargetSource& target, Moment fromUtc, const RotatorSettings& settings,
                  const AzimuthRange& range, const std::optional<double>& rotatorAzimuthDeg);

// The rotator-frame azimuth for a compass azimuth: the one of its turns (a whole number of
// 360 degrees apart) within the range that lies in the plan's span when it fits, else the
// one nearest `nearDeg` (the azimuth last sent or read back), else the one nearest the
// middle of the range. Nothing when no turn of it lies within the range.
std::optional<double> FrameAzimuth(double azimuthDeg, const AzimuthRange& range, const PassPlan* plan,
                                   const std::optional<double>& nearDeg);

// What was sent to the rotator since it was opened.
struct PointingMemory {
    std::optional<Pointing> sent;  // in the rotator's frame
    std::optional<Moment> sentUtc;
};

// What the rotator is to do at one update.
struct PointingDecision {
    enum class Action {
        Send,    // send the position
        Hold,    // within the deadband of what was last sent, or too soon after it: nothing to send
        Wait,    // the target is below the minimum elevation or the horizon, or out of the rotator's reach
        Refuse,  // no elevation the rotator reaches may be sent
    };
    Action action = Action::Send;
    Pointing position;    // in the rotator's frame, within its limits
    std::string message;  // why it waits, holds for the interval or refuses; empty otherwise
};

// Takes the target at station 1 (finite) at the moment utc, which the message names, the
// settings, the limits in use, the pass planned (or null) and what was sent. Below
// LowestElevationAt the target's azimuth the rotator waits. Otherwise the position is the
// target with the offsets, its elevation held within the rotator's limits and never below
// the minimum elevation (a rotator that reaches none of them is refused), its azimuth by
// FrameAzimuth near what was last sent or `readBack`. It is sent when nothing was sent yet,
// or when it differs from what was sent by more than the deadband on either axis and the
// least interval between moves has passed.
PointingDecision DecidePointing(const Pointing& target, TargetKind kind, Moment utc, const RotatorSettings& settings,
                                const RotatorLimits& limits, const PassPlan* plan, const PointingMemory& memory,
                                const std::optional<Pointing>& readBack);

// Why no elevation the rotator reaches lies at the minimum elevation or above (a rotator
// whose only elevation, min_el = max_el, is below it), or none when one does.
std::optional<std::string> NoElevationAtTheMinimum(const RotatorSettings& settings, const RotatorLimits& limits);

// The park position in the rotator's frame: the azimuth as given when the range holds it,
// else its turn within the range nearest the given, else the nearest end of the range; the
// elevation held within the limits and not below the minimum elevation. When no elevation
// of the rotator reaches the minimum, nothing is parked and the reason is given.
Expected<Pointing, std::string> ParkPosition(const Pointing& park, const RotatorSettings& settings,
                                             const RotatorLimits& limits);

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

// The operator's own offsets from the Doppler-shifted frequencies: a retune made on the
// radio (or by another program) while tracking, kept with the Doppler on top until reset.
struct RadioOffsets {
    std::int64_t rxHz = 0;
    std::int64_t txHz = 0;

    bool operator==(const RadioOffsets&) const = default;
};

// What was set on the radio since it was opened.
struct RadioMemory {
    std::optional<std::int64_t> rxHz;      // the receive frequency last set (or found after a retune)
    std::optional<std::int64_t> rxSeenHz;  // the receive frequency the radio read back after that
    std::optional<std::int64_t> txHz;      // the transmit frequency last set (or found after a retune)
    std::optional<std::int64_t> txSeenHz;
    bool splitOn = false;    // split was switched on
    bool noSplit = false;    // the radio said it has no split
    bool satModeOn = false;  // satellite mode was switched on
    bool noSatMode = false;  // the radio said it has no satellite mode
};

// The change made outside the program: what the radio reads now less what it read back
// after tracking last set it; 0 when tracking has not set it since it was opened.
std::int64_t OutsideChangeHz(std::int64_t readHz, const std::optional<std::int64_t>& seenHz);

// What the radio is to be sent at one update.
struct RadioCommand {
    bool held = false;                 // the radio transmits: nothing is set
    std::optional<std::int64_t> rxHz;  // set the receive frequency
    bool switchSplitOn = false;        // switch split on, before the transmit frequency
    bool switchSatModeOn = false;      // switch satellite mode on, before both frequencies
    std::optional<std::int64_t> txHz;  // set the transmit frequency
};

// Takes the wanted frequencies (the Doppler with the operator's offsets), what was set so
// far, whether the radio transmits, and the radio's settings. While it transmits nothing is
// set (many radios refuse a frequency change then, and a change would move the signal the
// other station hears), unless the settings allow it. Otherwise a frequency is set when
// none was yet, or when it is off from the last set by at least the least step. The
// transmit frequency goes by the profile: to the split VFO, split switched on first (a
// radio without split gets the receive frequency only); in satellite mode to the Main VFO,
// the mode switched on first (where the radio has it); never with receive only.
RadioCommand DecideRadio(const DopplerFrequencies& wanted, const RadioMemory& memory, bool transmitting,
                         const RadioSettings& settings);

}  // namespace velnori
