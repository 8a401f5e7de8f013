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
    std::string session;       // "tracking: 3 updates, the latest at 2027-01-05T06:00:00Z", "stopped"
    std::string moon;          // the Moon at station 1 at the latest update, "az 123.46°, el 23.46°"
    std::string rotator;       // "connected", "not connected", "not used"; "-" before the first update
    std::string rotatorSent;   // the position last sent in this session, "az 123.46°, el 23.46°", or "-"
    std::string moonDown;      // "Moon is down: the rotator waits" while it is, else empty
    std::string rotatorError;  // the last error of this session with its moment, also after it passed
    std::string radio;         // "connected", "connected, transmitting: not changed", "not connected", "not used"
    std::string receive;       // the receive frequency last set in this session, "10368.093083 MHz", or "-"
    std::string transmit;      // the split transmit frequency last set, "no split", or "-"
    std::string noSplit;       // "no split: set the transmit frequency by hand" when the radio has none
    std::string radioError;    // as rotatorError
    std::string log;           // why the log cannot be kept, else empty
};

// The texts of a session built from its reports as they come: the latest report, and what
// was sent and went wrong since the session started, which the latest alone does not tell.
class TrackingDisplay {
public:
    // A new session: nothing is kept of the one before.
    void Start();
    // One update's report, and the session's log error at that update (empty: none).
    void Take(const TrackingReport& report, const std::string& logError);
    TrackingTexts Texts(TrackingPhase phase) const;

    std::uint64_t updates() const { return updates_; }

private:
    std::optional<TrackingReport> latest_;
    std::uint64_t updates_ = 0;
    std::optional<Pointing> sentPosition_;
    std::optional<std::int64_t> sentRxHz_;
    std::optional<std::int64_t> sentTxHz_;
    std::string rotatorError_;  // with its moment
    std::string radioError_;
    std::string logError_;
};

}  // namespace velnori
