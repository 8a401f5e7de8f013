#pragma once

#include <chrono>

#include "Clock.h"
#include "Moment.h"

namespace velnori {

// The program clock of a dry run: it reads `fromUtc` at the moment it is made and then runs
// `speed` times as fast as the computer's steady clock, so a whole pass can be tried on the
// rotator before the contact. Local time keeps the distance to UTC that `base` shows.
class ReplayClock final : public Clock {
public:
    ReplayClock(const Clock& base, Moment fromUtc, double speed);
    Moment LocalNow() const override;
    Moment UtcNow() const override;

    double speed() const { return speed_; }

private:
    Moment fromUtc_;
    double speed_;
    double localMinusUtc_;  // days
    std::chrono::steady_clock::time_point started_;
};

}  // namespace velnori
