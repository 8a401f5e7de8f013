/*
 * Carries signals to the event loop through a socket pair kept in variables of the file, since a
 * handler is given nothing but the signal number. The constructor makes the pair and its notifier
 * before it installs Handle, and the destructor restores the former handling before it closes the
 * pair, so that Handle has an open end to write to.
 */
#include "EndSignals.h"

#include <sys/socket.h>
#include <unistd.h>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <map>

namespace velnori {
namespace {

int ends[2] = {-1, -1};  // [0] read by the event loop, [1] written by the handler
std::map<int, struct sigaction> formerHandling;

void Handle(int signal) {
    // write may change errno, which the interrupted code may be about to read.
    const int saved = errno;
    const unsigned char number = static_cast<unsigned char>(signal);
    // The socket does not block: a signal that finds it full is one already on its way.
    static_cast<void>(::write(ends[1], &number, 1));
    errno = saved;
}

}  // namespace

EndSignals::EndSignals(std::initializer_list<int> signals, std::function<void(int)> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)), signals_(signals) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, ends) != 0) return;
    notifier_ = new QSocketNotifier(ends[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Take);
    struct sigaction handling {};
    handling.sa_handler = Handle;
    sigemptyset(&handling.sa_mask);
    handling.sa_flags = SA_RESTART;
    for (const int s : signals_) {
        struct sigaction former {};
        // Only a handling that was really replaced is kept, so the destructor leaves other signals
        // alone.
        if (::sigaction(s, &handling, &former) == 0) formerHandling[s] = former;
    }
}

EndSignals::~EndSignals() {
    for (const int s : signals_) {
        if (const auto found = formerHandling.find(s); found != formerHandling.end()) {
            ::sigaction(s, &found->second, nullptr);
            formerHandling.erase(found);
        }
    }
    if (ends[0] >= 0) {
        delete notifier_;
        ::close(ends[0]);
        ::close(ends[1]);
        ends[0] = ends[1] = -1;
    }
}

void EndSignals::Take() {
    unsigned char number = 0;
    // Empties the socket, as several signals may have arrived before one activation.
    while (::read(ends[0], &number, 1) == 1) {
        if (onSignal_) onSignal_(number);
    }
}

}  // namespace velnori
