/*
 * Latches a stop request: the flag is set under the mutex before the waiters are woken and is
 * never cleared, so a wait begun after the request returns at once.
 */
#include "StopSignal.h"

namespace velnori {

void StopSignal::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    changed_.notify_all();
}

bool StopSignal::Requested() const {
    std::lock_guard lock(mutex_);
    return requested_;
}

bool StopSignal::WaitUntil(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(mutex_);
    return changed_.wait_until(lock, deadline, [this] { return requested_; });
}

void StopSignal::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return requested_; });
}

}  // namespace velnori
