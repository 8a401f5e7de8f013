#pragma once

namespace velnori {

// What velnori-sky --follow waits with between two moments: the tool asks it to wait, and
// it says whether the run goes on. Tests give one that counts and moves a set clock.
class FollowWait {
public:
    virtual ~FollowWait() = default;
    // Called once before the first moment is printed.
    virtual void Begin() {}
    // Waits `seconds` (0 or more; less is taken as 0). Gives false, at once, when the run
    // is to end instead.
    virtual bool Wait(double seconds) = 0;
};

// The wait of the command line: SIGINT and SIGTERM end the run. Begin blocks both signals
// in the calling thread, so one that comes while a moment is printed waits for the next
// Wait, which takes it (sigtimedwait) and gives false; the tool then ends normally. Made
// on the main thread before any other thread starts.
class SignalWait final : public FollowWait {
public:
    void Begin() override;
    bool Wait(double seconds) override;
};

}  // namespace velnori
