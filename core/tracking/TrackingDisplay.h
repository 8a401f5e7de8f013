#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "TrackingReport.h"

namespace velnori {

// Where a session of the Tracking window stands.
enum class TrackingPhase {
    Stopped,
    Running,
    Stopping,  // asked to stop, waiting for the device call under way
};

// What the Tracking window shows, one text per label.
struct TrackingTexts {
    std::string session;        // "tracking: 3 updates, the latest at 2027-01-05T06:00:00Z", "stopped"
    std::string moon;           // the target at station 1 at the latest update, "Moon az 123.46°, el 23.46°";
                                // the coldest sky with its point after it (ColdSkyPointText)
    std::string nextEvent;      // "set at 2027-01-05T12:03:10Z, in 6 h 03 min", or empty
    std::string rotator;        // "connected", "not connected", "not used"; "-" before the first update
    bool rotatorFault = false;  // the latest update had a fault of the rotator: shown in colour
    std::string rotatorAt;      // where the rotator said it pointed at the latest update, "az 123.40°, el 23.40°"
    std::string rotatorSent;    // the position last sent in this session, "az 123.46°, el 23.46°", or "-"
    std::string moonDown;       // "waiting: the Moon is below the minimum elevation 0.0 degrees" while it waits
    std::string rotatorError;   // the last error of this session with its moment, also after it passed
    std::string radio;          // "connected", "connected, transmitting: not changed", "not connected", "not used"
    bool radioFault = false;
    std::string receive;     // the receive frequency last set in this session, "10368.093083 MHz", or "-"
    std::string transmit;    // the split transmit frequency last set, "no split", or "-"
    std::string offset;      // the operator's offsets, "rx +500 Hz, tx 0 Hz", empty while there are none
    std::string noSplit;     // "no split: set the transmit frequency by hand" when the radio has none
    std::string radioError;  // as rotatorError
    std::string log;         // why the log cannot be kept, else empty
};

// A span of time as a countdown: "45 s", "12 min 05 s", "6 h 03 min"; "now" at or below 0.
std::string CountdownText(double seconds);

// The texts of a session built from its reports as they come: the latest report, and what
// was sent and went wrong since the session started, which the latest alone does not tell.
class TrackingDisplay {
public:
    // A new session: nothing is kept of the one before.
    void Start();
    // One update's report, and the session's log error at that update (empty: none).
    void Take(const TrackingReport& report, const std::string& logError);
    // The texts; the countdown to the next event counts from `nowUtc` (the session's
    // clock), or from the latest update when not given.
    TrackingTexts Texts(TrackingPhase phase, std::optional<Moment> nowUtc = std::nullopt) const;

    std::uint64_t updates() const { return updates_; }

private:
    std::optional<TrackingReport> latest_;
    std::uint64_t updates_ = 0;
    std::optional<Pointing> sentPosition_;
    std::optional<std::int64_t> sentRxHz_;
    std::optional<std::int64_t> sentTxHz_;
    std::optional<NextEvent> next_;
    std::string rotatorError_;  // with its moment
    std::string radioError_;
    std::string logError_;
};

}  // namespace velnori
