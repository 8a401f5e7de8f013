#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Moment.h"
#include "MoonForTracking.h"
#include "Rotator.h"
#include "TrackingDecisions.h"

namespace velnori {

// The rotator at one update.
struct RotatorStatus {
    bool used = false;                 // a rotator is tracked
    bool connected = false;            // it answered at this update
    bool moonDown = false;             // the Moon was below the minimum elevation: not moved
    std::optional<Pointing> position;  // where the rotator said it pointed, before anything was sent
    std::optional<Pointing> sent;      // the position sent at this update
    std::string error;                 // what went wrong, naming the rotator; empty when nothing did
};

// The radio at one update.
struct RadioStatus {
    bool used = false;                          // a radio is tracked: a Doppler mode other than none
    bool connected = false;                     // it answered at this update
    bool transmitting = false;                  // PTT was on: nothing was set
    bool noSplit = false;                       // the radio has no split: it gets the receive frequency only
    std::optional<DopplerFrequencies> doppler;  // where the radio should be at this update
    std::optional<std::int64_t> sentRxHz;       // the receive frequency set at this update
    std::optional<std::int64_t> sentTxHz;       // the split transmit frequency set at this update
    std::string error;                          // what went wrong, naming the radio; empty when nothing did
};

// One update of tracking: the moment, the Moon, and what was sent to each device.
struct TrackingReport {
    Moment utc = 0.0;  // days since 1899-12-30 00:00 UTC
    MoonForTracking moon;
    RotatorStatus rotator;
    RadioStatus radio;
};

// The report as one JSON line, without the line end:
//   {"utc": "2027-01-05T06:00:00Z", "azimuth_deg": 123.456, "elevation_deg": 23.456,
//    "rx_hz": 10368093083, "tx_hz": 10368100000, "rotator": "ok", "rig": "ok"}
// utc rounded to the second, degrees to three decimals (null when not finite), rx_hz and
// tx_hz where the radio should be (null in Doppler mode none); "rotator" and "rig" are "ok",
// the error, or "not used". Strings are escaped as JSON asks, numbers written the same in
// every locale.
std::string ReportJsonLine(const TrackingReport& report);

// The report as one line of the tracking log, without the line end: the moment, the Moon,
// and for each device what was sent, that nothing had to be, or what went wrong:
//   2027-01-05T06:00:00Z Moon az 123.456 el 23.456 | rotator: sent az 123.456 el 23.456 |
//   radio: rx 10368093083 Hz, split tx 10368100000 Hz
std::string ReportLogLine(const TrackingReport& report);

// A moment in UTC as "2027-01-05T06:00:00Z", rounded to the second.
std::string UtcText(Moment utc);

}  // namespace velnori
