/*
 * Waits for a given time that SIGINT or SIGTERM can cut short, without a signal handler. Begin
 * must run before the first Wait: a signal not blocked would end the process by its default
 * action.
 */
#include "FollowWait.h"

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>

namespace velnori {
namespace {

sigset_t EndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

}  // namespace

void SignalWait::Begin() {
    const sigset_t set = EndingSignals();
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
}

bool SignalWait::Wait(double seconds) {
    using Clock = std::chrono::steady_clock;
    const sigset_t set = EndingSignals();
    // A fixed end, so going round again after EINTR does not lengthen the wait.
    const auto until = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(std::fmax(seconds, 0.0)));
    while (true) {
        const double left = std::chrono::duration<double>(until - Clock::now()).count();
        timespec timeout{};
        // 2.25 seconds left gives tv_sec 2 and tv_nsec 250000000. With nothing left the timeout
        // stays zero, and sigtimedwait still takes a signal already pending.
        if (left > 0.0) {
            timeout.tv_sec = static_cast<std::time_t>(left);
            timeout.tv_nsec = static_cast<long>((left - static_cast<double>(timeout.tv_sec)) * 1e9);
        }
        if (sigtimedwait(&set, nullptr, &timeout) >= 0) return false;  // SIGINT or SIGTERM came
        if (errno == EAGAIN) return true;                              // the time is up
        // EINTR: another signal's handler ran; wait on for what is left.
    }
}

}  // namespace velnori
