#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace velnori {

// A request to end a run, made from any thread (the signal-watching thread of a tool's
// main, a test, or the run itself once it is done) and waited for by the run. Not for a
// signal handler: it locks a mutex.
class StopSignal {
public:
    void Request();
    bool Requested() const;
    // Waits until the request comes or the deadline passes; true when it was requested.
    bool WaitUntil(std::chrono::steady_clock::time_point deadline);
    void Wait();

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool requested_ = false;
};

}  // namespace velnori
