#pragma once

#include "Moment.h"

namespace velnori {

// The present local date and time. The computation never reads the clock itself: windows
// and tools hand it a clock, and tests a clock they set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Moment LocalNow() const = 0;
};

// The system clock in the machine's local time zone, read anew at every call.
class SystemClock final : public Clock {
public:
    Moment LocalNow() const override;
};

// A clock that shows what it was set to.
class SetClock final : public Clock {
public:
    explicit SetClock(Moment now = 0.0) : now_(now) {}
    Moment LocalNow() const override { return now_; }
    void Set(Moment now) { now_ = now; }
    void Advance(double days) { now_ += days; }

private:
    Moment now_;
};

}  // namespace velnori
