/*
 * Computes the replayed time from the steady clock's time since construction, so setting the
 * computer's clock does not shift it. At speed 60, ten real seconds advance UTC by ten minutes.
 */
#include "ReplayClock.h"

namespace velnori {

ReplayClock::ReplayClock(const Clock& base, Moment fromUtc, double speed)
    : fromUtc_(fromUtc),
      speed_(speed),
      localMinusUtc_(base.LocalNow() - base.UtcNow()),
      started_(std::chrono::steady_clock::now()) {}

Moment ReplayClock::UtcNow() const {
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - started_;
    return fromUtc_ + elapsed.count() * speed_ / SecondsPerDay;
}

Moment ReplayClock::LocalNow() const { return UtcNow() + localMinusUtc_; }

}  // namespace velnori
