#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ColdSky.h"
#include "Moment.h"
#include "MoonForTracking.h"
#include "Rotator.h"
#include "TrackingDecisions.h"

namespace velnori {

// The rotator at one update.
struct RotatorStatus {
    bool used = false;                 // a rotator is tracked
    bool connected = false;            // it answered at this update
    bool waiting = false;              // the target is down (or out of reach): not moved, `message` says why
    std::optional<Pointing> position;  // where the rotator said it pointed, before anything was sent (its frame)
    std::optional<Pointing> sent;      // the position sent at this update (its frame)
    std::optional<Pointing> wanted;    // where it is to point for the target (its frame), also when not sent
    std::string message;               // why it waits or holds; empty when it simply follows
    std::string error;                 // what went wrong, naming the rotator; empty when nothing did
};

// The radio at one update.
struct RadioStatus {
    bool used = false;                          // a radio is tracked: a Doppler mode other than none
    bool connected = false;                     // it answered at this update
    bool transmitting = false;                  // PTT was on: nothing was set (unless allowed)
    bool noSplit = false;                       // the radio has no split: it gets the receive frequency only
    bool noSatMode = false;                     // the radio has no satellite mode: the VFOs are set without it
    std::optional<DopplerFrequencies> doppler;  // where the radio should be at this update, the offsets on it
    std::optional<std::int64_t> sentRxHz;       // the receive frequency set at this update
    std::optional<std::int64_t> sentTxHz;       // the transmit frequency set at this update
    RadioOffsets offsets;                       // the operator's, as kept after this update
    std::string message;                        // a retune taken over, a profile the radio lacks; else empty
    std::string error;                          // what went wrong, naming the radio; empty when nothing did
};

// What an update line is.
enum class TrackingEvent {
    Update,  // an update of the interval
    Park,    // the rotator sent to its park position
};

// The target's next rise or set, as the pass planned it.
struct NextEvent {
    enum class Kind { Rise, Set, Park };
    Kind kind = Kind::Rise;
    Moment utc = 0.0;
};

// One update of tracking: the moment, the target, the Moon, and what was sent to each device.
struct TrackingReport {
    Moment utc = 0.0;  // days since 1899-12-30 00:00 UTC
    TrackingEvent event = TrackingEvent::Update;
    TargetKind target = TargetKind::Moon;
    Pointing targetAt;                    // the target at station 1 (NaN where not known)
    std::optional<ColdSkyChoice> chosen;  // the coldest sky's point, chosen as the session started
    MoonForTracking moon;
    std::optional<NextEvent> next;  // the target's next rise or set (a park with it), when planned
    RotatorStatus rotator;
    RadioStatus radio;
};

// How a device stands at an update, as the JSON line and the Tracking window say it:
// "not used", "fault" (an error), "waiting" (the rotator's target is down, the radio
// transmits and is left alone) or "ok".
std::string RotatorState(const RotatorStatus& rotator);
std::string RadioState(const RadioStatus& radio);

// The report as one JSON line, without the line end:
//   {"utc": "2027-01-05T06:00:00Z", "event": "update", "target": "moon",
//    "azimuth_deg": 123.456, "elevation_deg": 23.456, "rx_hz": 10368093083,
//    "tx_hz": 10368100000, "rx_offset_hz": 0, "tx_offset_hz": 0,
//    "rotator_azimuth_deg": 123.456, "rotator_elevation_deg": 23.456,
//    "rotator_state": "ok", "rotator_message": null, "rig_state": "ok", "rig_message": null,
//    "rotator": "ok", "rig": "ok"}
// utc rounded to the second; event "update" or "park"; azimuth_deg and elevation_deg the
// target's; degrees to three decimals (null when not finite); rx_hz and tx_hz where the
// radio should be, the operator's offsets on the Doppler (null when the radio is not
// driven), and the offsets (null then too); rotator_azimuth_deg and rotator_elevation_deg
// what was sent to the rotator at this update in its own frame (null when nothing);
// the states as RotatorState and RadioState give them, with their message (the error, or
// why it waits; null when there is none); "rotator" and "rig" are "ok", the error, or "not
// used". With the coldest sky as target, after "target": the point chosen, "target_ra_h"
// (five decimals) and "target_dec_deg", its "sky_temperature_k" (one decimal) and its
// "moon_distance_deg" (two). Strings are escaped as JSON asks, numbers written the same in
// every locale.
std::string ReportJsonLine(const TrackingReport& report);

// The report as one line of the tracking log, without the line end: the moment, the
// target, and for each device what was sent, that nothing had to be, or what went wrong:
//   2027-01-05T06:00:00Z Moon az 123.456 el 23.456 | rotator: sent az 123.456 el 23.456 |
//   radio: rx 10368093083 Hz, split tx 10368100000 Hz
// A park line starts "park" after the moment. The coldest sky's point follows its title
// in brackets (ColdSkyChoiceText): "Coldest sky (RA 1.234 h, Dec -5.67 deg, 35.2 K at
// 144.000 MHz, 12.3 deg from the Moon) az ...".
std::string ReportLogLine(const TrackingReport& report);

// A moment in UTC as "2027-01-05T06:00:00Z", rounded to the second.
std::string UtcText(Moment utc);

}  // namespace velnori
