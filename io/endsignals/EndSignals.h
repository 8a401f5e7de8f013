#pragma once

#include <QObject>
#include <functional>
#include <initializer_list>

class QSocketNotifier;

namespace velnori {

// Signals that end the program from outside (SIGTERM at logout or shutdown, SIGHUP when
// its terminal goes, SIGINT from Ctrl+C) turned into a call on the event loop, so that the
// program can end as its Quit does, saving what it keeps. The handler itself only writes
// the signal's number into a socket pair, which is all a signal handler may safely do; a
// QSocketNotifier on the other end makes the call. One watcher at a time; the signals get
// their former handling back when it goes.
class EndSignals final : public QObject {
public:
    EndSignals(std::initializer_list<int> signals, std::function<void(int)> onSignal, QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void Take();

    std::function<void(int)> onSignal_;
    QSocketNotifier* notifier_ = nullptr;
    std::vector<int> signals_;
};

}  // namespace velnori
