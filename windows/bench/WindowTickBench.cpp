// Benchmarks of the two windows' 100 ms ticks on the offscreen platform: the main window's
// clock and highlight over a full table, and a real-time tick within a second that was
// already shown (the common case: nine of every ten ticks).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <memory>

#include "Calendar.h"
#include "Form1.h"
#include "Form3.h"
#include "Notifier.h"

using namespace velnori;

namespace {

class QuietNotifier final : public Notifier {
public:
    void Warn(QWidget*, const QString&, const QString&) override {}
};

QApplication& App() {
    static int argc = 1;
    static char name[] = "velnori-bench";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A program folder of its own with the example stations.
struct Program {
    std::string folder;
    ProgramState state;
    SetClock clock{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0};
    QuietNotifier notifier;
    std::unique_ptr<Form1> form;

    Program() {
        App();
        std::string pattern = (std::filesystem::temp_directory_path() / "velnori-bench-XXXXXX").string();
        folder = ::mkdtemp(pattern.data());
        std::ofstream(folder + "/myqth.txt") << "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\n";
        std::ofstream(folder + "/time-zone.txt") << "-9\r\n";
        std::ofstream(folder + "/freq.txt") << "1296\r\n";
        std::ofstream(folder + "/env.txt") << "[FORM1POSX]\r\n0\r\n[FORM1POSY]\r\n0\r\n[FREQ]\r\n0\r\n[STN1]\r\n0\r\n"
                                              "[STN2]\r\n1\r\n[STEP]\r\n10\r\n";
        state.folder = folder;
        form = std::make_unique<Form1>(state, clock, notifier);
        form->SetEndProgram([] {});
        form->RunLoadSequence();
        form->show();
        QApplication::processEvents();
    }
    ~Program() {
        form.reset();
        std::filesystem::remove_all(folder);
    }
};

// The present minute at the table's first row: the scan runs over all 144 rows.
void BM_MainClockTick(benchmark::State& st) {
    Program p;
    p.form->MainClockTick();
    for (auto _ : st) {
        p.form->MainClockTick();
        p.clock.Advance(0.1 / 86400.0 / 100.0);  // the clock moves, the second mostly not
    }
}
BENCHMARK(BM_MainClockTick)->Name("MainClockTick");

void BM_RealTimeTickIdle(benchmark::State& st) {
    Program p;
    p.form->OpenRealTimeWindow();
    Form3* rt = p.form->RealTimeWindow();
    rt->RealTimeTick();
    for (auto _ : st) rt->RealTimeTick();
}
BENCHMARK(BM_RealTimeTickIdle)->Name("RealTimeTickIdle");

}  // namespace
