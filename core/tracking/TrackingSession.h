#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "Clock.h"
#include "MoonForTracking.h"
#include "Radio.h"
#include "Rotator.h"
#include "TrackingDecisions.h"
#include "TrackingReport.h"
#include "TrackingSettings.h"

namespace velnori {

class TrackingUpdater;

// What a window shows of a session, as one copy.
struct TrackingState {
    bool running = false;
    std::uint64_t updates = 0;             // since the session was started
    std::optional<TrackingReport> latest;  // the latest update: connected, errors, Moon down, no split
    std::optional<Pointing> sentPosition;  // last sent to the rotator since it was opened
    std::optional<std::int64_t> sentRxHz;  // last receive frequency set since the radio was opened
    std::optional<std::int64_t> sentTxHz;  // last split transmit frequency set since then
    std::string logError;                  // the log could not be opened or written; empty when it could
    std::string letGo;                     // when Stop had to let a device go that was still in a call, what it says
};

// Tracking the Moon (or another target) on a worker thread of its own: an update
// (TrackingUpdater) at the start and then every settings.intervalSeconds, each also
// written to the log; when the settings name a park position, the rotator is parked as
// the session stops, and that report too goes to the log and the listener. The devices
// are called only from the worker thread, so nothing they do blocks the caller. Stop waits
// for the device call under way no longer than DeviceCallDeadlineMs and a second: a device
// still in its call then is let go with the worker, which ends on its own once the call
// returns, and State().letGo names it.
class TrackingSession {
public:
    // rotator or radio may be null: that device is not tracked. moon gives the Moon at a
    // moment in UTC and must not throw. "Now" is clock.UtcNow(), read at every update (the
    // program's clock, so a named zone's change of offset is followed). logPath names the log file, appended to and
    // flushed at every update; an empty path keeps no log. The clock must outlive the
    // session and be safe to read from the worker thread.
    TrackingSession(TrackingSettings settings, std::unique_ptr<Rotator> rotator, std::unique_ptr<Radio> radio,
                    MoonSource moon, const Clock& clock, std::string logPath);
    ~TrackingSession();
    TrackingSession(const TrackingSession&) = delete;
    TrackingSession& operator=(const TrackingSession&) = delete;

    // Called on the worker thread with each update's report, after State() shows it (a
    // command-line tool prints ReportJsonLine from here). Set it while the session is stopped.
    void SetReportListener(std::function<void(const TrackingReport&)> listener);

    // What the antenna follows, when not the Moon of the Moon source: the target's place at
    // a moment (TrackingTarget.h), and the coldest sky's point when it was chosen, which
    // every update's report then carries; set it while the session is stopped. Called on
    // the worker thread, also for the moments ahead that plan a pass, and never once Stop
    // has returned.
    void SetTarget(TargetSource target, std::optional<ColdSkyChoice> chosen = std::nullopt);

    // How fast the clock runs: program seconds per second (1 for real time; a dry run of a
    // pass from a moment of its own runs faster). The interval counts the program clock's
    // seconds, so it is waited for intervalSeconds / speed. Set it while the session is
    // stopped; Start refuses a speed not above 0 or above HighestReplaySpeed.
    void SetSpeed(double programSecondsPerSecond);

    // The operator's offsets are forgotten at the next update.
    void ResetOffsets();

    // Starts the worker, whose first update runs at once. Gives nothing when the session
    // runs (also when it already ran), or the problem with the settings, and then does not
    // start. A log that cannot be opened does not keep tracking from starting: State()
    // says so in logError.
    std::optional<std::string> Start();

    // Ends the worker, also in the middle of an interval's wait, and closes the devices.
    // The session can be started again, with nothing remembered of what was sent, unless
    // a device was let go (Start then says so). Once Stop has returned, neither the clock,
    // the Moon source nor the listener is called again.
    void Stop();

    TrackingState State() const;

private:
    struct Worker;  // what the worker thread uses, kept by it until it ends
    static void Run(const std::shared_ptr<Worker>& worker);

    std::shared_ptr<Worker> worker_;
    std::thread thread_;
    bool letGo_ = false;  // a device was let go: the session cannot start again
};

}  // namespace velnori
