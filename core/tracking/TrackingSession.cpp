#include "TrackingSession.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include "TrackingUpdate.h"

namespace velnori {

TrackingSession::TrackingSession(TrackingSettings settings, std::unique_ptr<Rotator> rotator,
                                 std::unique_ptr<Radio> radio, MoonSource moon, const Clock& clock, std::string logPath)
    : settings_(std::move(settings)),
      rotator_(std::move(rotator)),
      radio_(std::move(radio)),
      moon_(std::move(moon)),
      clock_(clock),
      logPath_(std::move(logPath)) {}

TrackingSession::~TrackingSession() { Stop(); }

void TrackingSession::SetReportListener(std::function<void(const TrackingReport&)> listener) {
    listener_ = std::move(listener);
}

std::optional<std::string> TrackingSession::Start() {
    if (worker_.joinable()) return std::nullopt;
    if (auto problem = TrackingSettingsProblem(settings_)) return problem;

    std::string logError;
    if (!logPath_.empty()) {
        log_.open(logPath_, std::ios::out | std::ios::app);
        if (!log_.is_open()) {
            logError = "the tracking log " + logPath_ + " cannot be opened: " + std::strerror(errno);
        }
    }
    {
        std::lock_guard lock(stateMutex_);
        state_ = TrackingState{};
        state_.running = true;
        state_.logError = logError;
    }
    stopping_ = false;
    worker_ = std::thread([this] { Run(); });
    return std::nullopt;
}

void TrackingSession::Stop() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard lock(wakeMutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    if (log_.is_open()) log_.close();
    std::lock_guard lock(stateMutex_);
    state_.running = false;
}

TrackingState TrackingSession::State() const {
    std::lock_guard lock(stateMutex_);
    return state_;
}

void TrackingSession::Run() {
    using Steady = std::chrono::steady_clock;
    const auto interval =
        std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(settings_.intervalSeconds));
    TrackingUpdater updater(settings_, rotator_.get(), radio_.get());
    auto due = Steady::now();
    std::unique_lock lock(wakeMutex_);
    while (!stopping_) {
        lock.unlock();
        RunUpdate(updater);
        lock.lock();
        // An update that overran its interval is followed by the next a whole interval later.
        const auto now = Steady::now();
        due += interval;
        if (due < now) due = now + interval;
        wake_.wait_until(lock, due, [this] { return stopping_; });
    }
    lock.unlock();
    if (rotator_) rotator_->Close();
    if (radio_) radio_->Close();
}

void TrackingSession::RunUpdate(TrackingUpdater& updater) {
    const Moment utc = clock_.UtcNow();
    const TrackingReport report = updater.Update(utc, moon_(utc));

    std::string logError;
    if (log_.is_open()) {
        log_ << ReportLogLine(report) << '\n';
        log_.flush();
        if (!log_) {
            logError = "the tracking log " + logPath_ + " cannot be written: " + std::strerror(errno);
            log_.clear();
        }
    }
    {
        std::lock_guard lock(stateMutex_);
        ++state_.updates;
        state_.latest = report;
        state_.sentPosition = updater.memory().sentPosition;
        state_.sentRxHz = updater.memory().radio.rxHz;
        state_.sentTxHz = updater.memory().radio.txHz;
        if (!logError.empty()) state_.logError = logError;
    }
    if (listener_) listener_(report);
}

}  // namespace velnori
