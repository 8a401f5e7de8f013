// velnori-track: Moon tracking of a rotator and a radio through Hamlib on the command line.
#include <pthread.h>
#include <signal.h>

#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "Clock.h"
#include "DataFolderSetup.h"
#include "StopSignal.h"
#include "TrackTool.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The data folder by the program's rule; --folder, read by the tool, overrides it, and the
    // user's folder is made ready only when the tool uses it.
    const velnori::DefaultFolder folder = velnori::DefaultFolder::OfExecutable(velnori::ExecutableFolder(argv[0]));

    // SIGINT and SIGTERM are taken by one thread of their own, which asks the run to end;
    // every other thread, the session's included, is created with them blocked. The thread
    // is joined before the stop signal goes, so it is never inside Request() then.
    sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    velnori::StopSignal stop;
    std::thread signals([&] {
        int signal = 0;
        sigwait(&endSignals, &signal);
        stop.Request();
    });

    velnori::SystemClock clock;
    const int status = velnori::RunTrackTool(args, folder, clock, std::cout, std::cerr, stop);
    // The run ended by itself (--once, --for): the thread still waits for a signal, which
    // this one, sent to it alone, ends.
    pthread_kill(signals.native_handle(), SIGTERM);
    signals.join();
    return status;
}
