#pragma once

#include "Moment.h"

namespace velnori {

// The present date and time, local and UTC. The computation never reads the clock itself:
// windows and tools hand it a clock, and tests a clock they set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment LocalNow() const = 0;
    virtual Moment UtcNow() const = 0;
};

// The system clock, read anew at every call: local time in the machine's time zone, and UTC.
class SystemClock final : public Clock {
public:
    Moment LocalNow() const override;
    Moment UtcNow() const override;
};

// A clock that shows what it was set to: a local moment, and UTC that far from it.
class SetClock final : public Clock {
public:
    explicit SetClock(Moment localNow = 0.0, double utcMinusLocal = 0.0)
        : now_(localNow), utcMinusLocal_(utcMinusLocal) {}
    Moment LocalNow() const override { return now_; }
    Moment UtcNow() const override { return now_ + utcMinusLocal_; }
    void Set(Moment localNow) { now_ = localNow; }
    // Sets the clock by its UTC reading, keeping the distance to local time.
    void SetUtc(Moment utcNow) { now_ = utcNow - utcMinusLocal_; }
    void Advance(double days) { now_ += days; }

private:
    Moment now_;
    double utcMinusLocal_;  // days
};

}  // namespace velnori
