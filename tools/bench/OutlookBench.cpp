// Benchmarks of the outlook: the mutual windows of a pair over weeks and a year.
#include <benchmark/benchmark.h>

#include "BenchSky.h"
#include "Calendar.h"
#include "DataFolderSetup.h"
#include "Outlook.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "ZoneRule.h"

using namespace velnori;

namespace {

// Home and Remote of the example stations, each with a limit of its own.
OutlookRequest ExampleRequest(int days) {
    OutlookRequest r;
    r.station1 = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 10.0);
    r.station2 = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 5.0);
    r.startUtc = *MomentOfDate(2024, 6, 1);
    r.days = days;
    return r;
}

// The whole outlook as the tool and the window make it: the span, the windows, their
// figures and scores. Counters: the windows found and the moments at which the sky was
// interpolated, against the span's minutes.
void RunOutlook(benchmark::State& state, int days) {
    const OutlookRequest request = ExampleRequest(days);
    const FixedZone zone(-0.375);
    PreciseSky sky(ProgramSkyOptions());
    sky.SetBackground(InstalledSkyBackground());
    std::size_t windows = 0;
    std::size_t evaluations = 0;
    for (auto _ : state) {
        const auto outlook = FindOutlook(request, sky, zone);
        windows = outlook->windows.size();
        evaluations = outlook->skyEvaluations;
        benchmark::DoNotOptimize(outlook->windows.data());
    }
    state.counters["windows"] = static_cast<double>(windows);
    state.counters["evaluations"] = static_cast<double>(evaluations);
    state.counters["minutes"] = request.days * MinutesPerDay;
}

void BM_Outlook30Days(benchmark::State& state) { RunOutlook(state, 30); }
BENCHMARK(BM_Outlook30Days)->Name("Outlook30Days")->Unit(benchmark::kMillisecond);

void BM_Outlook366Days(benchmark::State& state) { RunOutlook(state, 366); }
BENCHMARK(BM_Outlook366Days)->Name("Outlook366Days")->Unit(benchmark::kMillisecond);

}  // namespace
