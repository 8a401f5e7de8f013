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
    // The data folder by the program's rule (--folder, read by the tool, overrides it).
    const velnori::StartedFolder data = velnori::StartDataFolder(std::nullopt, velnori::ExecutableFolder(argv[0]));
    for (const std::string& line : data.warnings) std::cerr << "velnori-track: warning: " << line << "\n";

    // SIGINT and SIGTERM are taken by one thread of their own, which asks the run to end;
    // every other thread, the session's included, is created with them blocked.
    static sigset_t endSignals;
    sigemptyset(&endSignals);
    sigaddset(&endSignals, SIGINT);
    sigaddset(&endSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &endSignals, nullptr);
    static velnori::StopSignal stop;
    std::thread([] {
        int signal = 0;
        sigwait(&endSignals, &signal);
        stop.Request();
    }).detach();

    velnori::SystemClock clock;
    return velnori::RunTrackTool(args, data.folder.path, clock, std::cout, std::cerr, stop);
}
