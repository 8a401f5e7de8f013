/*
 * Tracks with a rotator and a radio on a worker thread that a stop can leave behind when a device
 * hangs. Start checks the settings and launches Run, which loops: read the clock and the target,
 * let the TrackingUpdater drive the devices, publish the report, wait for the next due time. Stop
 * raises a flag, waits a bounded time for the devices to be closed, then joins the thread or
 * detaches it. Both threads share a Worker with three mutexes: one for waking and ending, one for
 * calls out of the session, one for the state shown.
 */
#include "TrackingSession.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>

#include "TrackingUpdate.h"

namespace velnori {

namespace {

// Marks the device in a call for as long as it lives.
class InCall {
public:
    // Only the pointer is stored, so device must outlive the call; the callers pass string
    // literals. Marks do not nest, as the destructor sets null and not the earlier value.
    InCall(std::atomic<const char*>& busy, const char* device) : busy_(busy) { busy_ = device; }
    ~InCall() { busy_ = nullptr; }
    InCall(const InCall&) = delete;
    InCall& operator=(const InCall&) = delete;

private:
    std::atomic<const char*>& busy_;
};

// The devices of the worker, telling which call is under way, so that a device that holds
// up a stop can be named.
class NamedRotator final : public Rotator {
public:
    // Keeps references only: the wrapped device and the busy mark must outlive this object. Run
    // makes it as a local while holding the Worker that owns both.
    NamedRotator(Rotator& inner, std::atomic<const char*>& busy) : inner_(inner), busy_(busy) {}
    std::string Name() const override { return inner_.Name(); }
    DeviceStatus Open() override {
        InCall in(busy_, "rotator");
        return inner_.Open();
    }
    void Close() override {
        InCall in(busy_, "rotator");
        inner_.Close();
    }
    // Passed on without a mark, as are Name and Limits, so a hold-up in one of these would not be
    // put down to the rotator.
    bool IsOpen() const override { return inner_.IsOpen(); }
    std::optional<RotatorLimits> Limits() const override { return inner_.Limits(); }
    DeviceStatus SetPosition(Pointing p) override {
        InCall in(busy_, "rotator");
        return inner_.SetPosition(p);
    }
    DeviceResult<Pointing> GetPosition() override {
        InCall in(busy_, "rotator");
        return inner_.GetPosition();
    }

private:
    Rotator& inner_;
    std::atomic<const char*>& busy_;
};

// The same wrapper for the radio. A call added to Radio that talks to the device needs its InCall
// here too, or Stop can only speak of "a device" when it hangs.
class NamedRadio final : public Radio {
public:
    NamedRadio(Radio& inner, std::atomic<const char*>& busy) : inner_(inner), busy_(busy) {}
    std::string Name() const override { return inner_.Name(); }
    DeviceStatus Open() override {
        InCall in(busy_, "radio");
        return inner_.Open();
    }
    void Close() override {
        InCall in(busy_, "radio");
        inner_.Close();
    }
    bool IsOpen() const override { return inner_.IsOpen(); }
    DeviceStatus SetFrequency(RadioVfo vfo, std::int64_t hz) override {
        InCall in(busy_, "radio");
        return inner_.SetFrequency(vfo, hz);
    }
    DeviceResult<std::int64_t> GetFrequency(RadioVfo vfo) override {
        InCall in(busy_, "radio");
        return inner_.GetFrequency(vfo);
    }
    DeviceStatus SetSatelliteMode(bool on) override {
        InCall in(busy_, "radio");
        return inner_.SetSatelliteMode(on);
    }
    DeviceStatus SetSplit(bool on) override {
        InCall in(busy_, "radio");
        return inner_.SetSplit(on);
    }
    DeviceStatus SetSplitFrequency(std::int64_t hz) override {
        InCall in(busy_, "radio");
        return inner_.SetSplitFrequency(hz);
    }
    DeviceResult<std::int64_t> GetSplitFrequency() override {
        InCall in(busy_, "radio");
        return inner_.GetSplitFrequency();
    }
    DeviceResult<bool> GetPtt() override {
        InCall in(busy_, "radio");
        return inner_.GetPtt();
    }

private:
    Radio& inner_;
    std::atomic<const char*>& busy_;
};

}  // namespace

// Owned jointly by the session and the running thread, so it survives the session when the thread
// is detached. The fields from settings to listener have no lock: they are written only while no
// worker runs, and starting the thread makes them visible to it.
struct TrackingSession::Worker {
    TrackingSettings settings;
    std::unique_ptr<Rotator> rotator;
    std::unique_ptr<Radio> radio;
    MoonSource moon;
    TargetSource target;  // null: the Moon
    std::optional<ColdSkyChoice> chosen;
    double speed = 1.0;  // program seconds per second
    const Clock* clock = nullptr;
    std::string logPath;
    std::function<void(const TrackingReport&)> listener;
    std::ofstream log;                       // written by the worker only
    std::atomic<const char*> busy{nullptr};  // "rotator" or "radio" while one is called

    std::mutex wakeMutex;
    std::condition_variable wake;
    // Both flags are guarded by wakeMutex and reported through wake: stopping goes from Stop to
    // the worker, ended goes back.
    bool stopping = false;
    bool ended = false;  // the worker has closed the devices and is done
    // Atomic because ResetOffsets may be called from another thread during an update. Start does
    // not clear it, so a reset asked for while stopped takes effect at the first update.
    std::atomic<bool> resetOffsets{false};

    // Held while the worker calls out of the session (the clock, the Moon, the listener),
    // which it does only while the session has not let it go.
    std::mutex outsideMutex;
    // Guarded by outsideMutex and never set back to false; the session's own letGo_ is what
    // refuses a new Start.
    bool letGo = false;

    mutable std::mutex stateMutex;
    TrackingState state;

    void RunUpdate(TrackingUpdater& updater);
    void RunPark(TrackingUpdater& updater);
    void Publish(const TrackingReport& report, const TrackingUpdater& updater);
    // The target at a moment, called out of the session only while it has not let the
    // worker go: NaN once it has.
    Pointing TargetAt(Moment utc);
};

TrackingSession::TrackingSession(TrackingSettings settings, std::unique_ptr<Rotator> rotator,
                                 std::unique_ptr<Radio> radio, MoonSource moon, const Clock& clock, std::string logPath)
    : worker_(std::make_shared<Worker>()) {
    worker_->settings = std::move(settings);
    worker_->rotator = std::move(rotator);
    worker_->radio = std::move(radio);
    worker_->moon = std::move(moon);
    worker_->clock = &clock;
    worker_->logPath = std::move(logPath);
}

// A std::thread destroyed while joinable ends the program, so the stop has to come first. This can
// block for as long as Stop does.
TrackingSession::~TrackingSession() { Stop(); }

void TrackingSession::SetTarget(TargetSource target, std::optional<ColdSkyChoice> chosen) {
    worker_->target = std::move(target);
    worker_->chosen = std::move(chosen);
}

void TrackingSession::SetSpeed(double programSecondsPerSecond) { worker_->speed = programSecondsPerSecond; }

void TrackingSession::ResetOffsets() { worker_->resetOffsets = true; }

void TrackingSession::SetReportListener(std::function<void(const TrackingReport&)> listener) {
    worker_->listener = std::move(listener);
}

std::optional<std::string> TrackingSession::Start() {
    // The thread stays joinable until Stop joins or detaches it, so this is the test for a session
    // that is already started.
    if (thread_.joinable()) return std::nullopt;
    Worker& w = *worker_;
    // The detached worker may still be using this same Worker and its devices; a second thread
    // would share them with it.
    if (letGo_) return "the devices of the last run were let go while still in a call; start a new session";
    if (auto problem = TrackingSettingsProblem(w.settings)) return problem;
    // The finite test is needed besides the comparisons, since a NaN would pass both of them.
    if (!std::isfinite(w.speed) || w.speed <= 0.0 || w.speed > HighestReplaySpeed) {
        return "the speed of the program clock must be a number above 0, at most 100000";
    }

    std::string logError;
    if (!w.logPath.empty()) {
        w.log.open(w.logPath, std::ios::out | std::ios::app);
        if (!w.log.is_open()) {
            logError = "the tracking log " + w.logPath + " cannot be opened: " + std::strerror(errno);
        }
    }
    {
        // Done before the thread exists, so State() says running as soon as Start returns and the
        // first report cannot be overwritten by this reset.
        std::lock_guard lock(w.stateMutex);
        w.state = TrackingState{};
        w.state.running = true;
        w.state.logError = logError;
    }
    {
        // Left over from an earlier run, stopping would end the new loop before its first update,
        // and ended would make the next Stop believe the devices were already closed.
        std::lock_guard lock(w.wakeMutex);
        w.stopping = false;
        w.ended = false;
    }
    // The lambda holds its own shared_ptr, which keeps the Worker alive after a detach even when
    // the session is gone.
    thread_ = std::thread([worker = worker_] { Run(worker); });
    return std::nullopt;
}

void TrackingSession::Stop() {
    if (!thread_.joinable()) return;
    Worker& w = *worker_;
    // The park at the end is a call more, and an open when the rotator was lost.
    const int calls = w.settings.rotator.park && w.rotator ? 3 : 1;
    // With a timeout of 1000 ms and 1 retry one call may take 3000 ms, so the wait is 4 s, or 10 s
    // when a rotator is to be parked.
    const auto bound =
        std::chrono::milliseconds(calls * DeviceCallDeadlineMs(w.settings.timeoutMs, w.settings.retries)) +
        std::chrono::seconds(1);
    bool ended = false;
    {
        std::unique_lock lock(w.wakeMutex);
        w.stopping = true;
        w.wake.notify_all();
        // Waiting releases wakeMutex, which the worker needs to see stopping and to set ended.
        ended = w.wake.wait_for(lock, bound, [&] { return w.ended; });
    }
    if (ended) {
        thread_.join();
        // Closed only after the join, since the worker writes to it without a lock. A later Start
        // opens the same stream again, which fails on one still open.
        if (w.log.is_open()) w.log.close();
    } else {
        // A device still in its call: the worker goes on alone with what it holds and ends
        // once the call returns; it calls out of the session no more.
        {
            // Taking the mutex waits for a clock, Moon, target or listener call under way to
            // finish. Later ones see letGo and are skipped, which is what allows those objects to
            // be destroyed after Stop.
            std::lock_guard lock(w.outsideMutex);
            w.letGo = true;
        }
        // Null when the call returned just after the wait ran out; the message then names no
        // particular device.
        const char* busy = w.busy.load();
        const std::string device = busy == nullptr                     ? std::string("a device")
                                   : std::strcmp(busy, "rotator") == 0 ? w.rotator->Name()
                                                                       : w.radio->Name();
        thread_.detach();
        letGo_ = true;
        std::lock_guard lock(w.stateMutex);
        char seconds[32];
        std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(bound.count()) / 1000.0);
        w.state.letGo = device + " was still in a call " + seconds + " s after the stop and was let go";
    }
    std::lock_guard lock(w.stateMutex);
    w.state.running = false;
}

TrackingState TrackingSession::State() const {
    std::lock_guard lock(worker_->stateMutex);
    return worker_->state;
}

void TrackingSession::Run(const std::shared_ptr<Worker>& worker) {
    using Steady = std::chrono::steady_clock;
    Worker& w = *worker;
    // Program seconds become real ones: an interval of 10 s at speed 100 is waited for 0.1 s.
    const auto interval = std::chrono::duration_cast<Steady::duration>(
        std::chrono::duration<double>(w.settings.intervalSeconds / w.speed));
    std::optional<NamedRotator> rotator;
    std::optional<NamedRadio> radio;
    if (w.rotator) rotator.emplace(*w.rotator, w.busy);
    if (w.radio) radio.emplace(*w.radio, w.busy);
    // Made anew for each run, so nothing sent in an earlier run is remembered. A missing device is
    // passed as null.
    TrackingUpdater updater(w.settings, rotator ? &*rotator : nullptr, radio ? &*radio : nullptr,
                            [&w](Moment utc) { return w.TargetAt(utc); });
    auto due = Steady::now();
    std::unique_lock lock(w.wakeMutex);
    // The flag is read under wakeMutex, but the update runs without it; otherwise Stop could not
    // raise the flag or time its wait while a device hangs.
    while (!w.stopping) {
        lock.unlock();
        w.RunUpdate(updater);
        lock.lock();
        // An update that overran its interval is followed by the next a whole interval later.
        const auto now = Steady::now();
        // Counted from the last due time and not from now, so the time an update takes does not
        // add up: with a 10 s interval, an update of 3 s is followed by a wait of 7 s.
        due += interval;
        if (due < now) due = now + interval;
        // The predicate also catches a stop raised during the update, whose notification nobody
        // was waiting for.
        w.wake.wait_until(lock, due, [&] { return w.stopping; });
    }
    lock.unlock();
    // Parking comes before the closes because it still has to send a position to the rotator.
    if (w.settings.rotator.park && rotator) w.RunPark(updater);
    if (rotator) rotator->Close();
    if (radio) radio->Close();
    lock.lock();
    // Set last, after both closes, because Stop takes it to mean that the devices are done with.
    w.ended = true;
    w.wake.notify_all();
}

Pointing TrackingSession::Worker::TargetAt(Moment utc) {
    // The mutex is not recursive, so this must not be called by code that already holds it.
    std::lock_guard outside(outsideMutex);
    if (letGo) return {std::nan(""), std::nan("")};
    if (target) return target(utc);
    const MoonForTracking m = moon(utc);
    return {m.azimuthDeg, m.elevationDeg};
}

void TrackingSession::Worker::RunUpdate(TrackingUpdater& updater) {
    Moment utc{};
    MoonForTracking at{};
    std::optional<Pointing> place;
    {
        // Held for these readings only. The updater may call TargetAt, which locks the same mutex,
        // and a device hanging in Update must not keep Stop from taking it.
        std::lock_guard outside(outsideMutex);
        if (letGo) return;
        utc = clock->UtcNow();
        at = moon(utc);
        if (target) place = target(utc);
    }
    // Reads and clears in one step, so a request that arrives during the update is kept for the
    // next one.
    if (resetOffsets.exchange(false)) updater.ResetOffsets();
    TrackingReport report = updater.Update(utc, at, place);
    report.chosen = chosen;
    Publish(report, updater);
}

void TrackingSession::Worker::RunPark(TrackingUpdater& updater) {
    Moment utc{};
    {
        std::lock_guard outside(outsideMutex);
        // A worker that was let go skips the park and goes straight on to closing the devices.
        if (letGo) return;
        utc = clock->UtcNow();
    }
    Publish(updater.Park(utc), updater);
}

void TrackingSession::Worker::Publish(const TrackingReport& report, const TrackingUpdater& updater) {
    std::string logError;
    if (log.is_open()) {
        log << ReportLogLine(report) << '\n';
        log.flush();
        if (!log) {
            logError = "the tracking log " + logPath + " cannot be written: " + std::strerror(errno);
            // Without clearing the error, every later write to the stream would fail at once; this
            // way the next report is tried again.
            log.clear();
        }
    }
    {
        std::lock_guard lock(stateMutex);
        // The report of the park at the end is counted as an update too.
        ++state.updates;
        state.latest = report;
        state.sentPosition = updater.memory().sentPosition;
        state.sentRxHz = updater.memory().radio.rxHz;
        state.sentTxHz = updater.memory().radio.txHz;
        // Replaced only by a newer error, so an earlier one stays visible until the next Start,
        // even when later lines are written.
        if (!logError.empty()) state.logError = logError;
    }
    // stateMutex is free again by now, so the listener may call State(). It must not call Stop,
    // which would wait for the very thread the listener runs on.
    std::lock_guard outside(outsideMutex);
    if (!letGo && listener) listener(report);
}

}  // namespace velnori
