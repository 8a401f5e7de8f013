#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QTimer>
#include <vector>

#include "EndSignals.h"

using namespace velnori;

namespace {

// A real signal, raised while the event loop runs, comes back as a call on that loop; the
// handling before the watcher is back once it goes.
TEST(EndSignals, ASignalBecomesACallOnTheEventLoop) {
    int argc = 1;
    char name[] = "endsignals_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    for (const int raised : {SIGTERM, SIGHUP, SIGINT}) {
        std::vector<int> taken;
        {
            EndSignals ends({SIGTERM, SIGHUP, SIGINT}, [&](int signal) {
                taken.push_back(signal);
                QCoreApplication::quit();
            });
            QTimer::singleShot(0, [raised] { ::raise(raised); });
            QTimer::singleShot(5000, [] { QCoreApplication::exit(1); });
            EXPECT_EQ(QCoreApplication::exec(), 0) << "the call came on the loop";
        }
        EXPECT_EQ(taken, std::vector<int>{raised});
        struct sigaction now {};
        ::sigaction(raised, nullptr, &now);
        EXPECT_EQ(now.sa_handler, SIG_DFL) << raised;
    }
}

}  // namespace
