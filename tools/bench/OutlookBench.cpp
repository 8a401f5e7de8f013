// Benchmarks of the outlook: the mutual windows of a pair over weeks and a year.
#include <benchmark/benchmark.h>

#include "AlternatingRounds.h"
#include "BenchSky.h"
#include "Calendar.h"
#include "DataFolderSetup.h"
#include "Outlook.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "ZoneRule.h"

using namespace velnori;

namespace {

// Home and Remote of the example stations, each with a limit of its own, the degradation
// at 144 MHz.
OutlookRequest ExampleRequest(int days) {
    OutlookRequest r;
    r.station1 = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 10.0);
    r.station2 = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 5.0);
    r.startUtc = *MomentOfDate(2024, 6, 1);
    r.days = days;
    r.frequencyMHz = 144.0;
    return r;
}

// The whole outlook as the tool and the window make it: the span, the windows, their
// figures (the degradation among them, with the installed sky noise model) and scores. Counters: the windows found and
// the moments at which the sky was interpolated, against the span's minutes.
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

// What the sky noise costs the 30-day outlook: with the sky noise model and without (no
// degradation) in alternating rounds, the fastest of each counting; counter ratio = with /
// without (at most 1.10).
void BM_Outlook30DaysSkyNoiseRatio(benchmark::State& state) {
    const OutlookRequest request = ExampleRequest(30);
    const FixedZone zone(-0.375);
    PreciseSky with(ProgramSkyOptions());
    with.SetBackground(InstalledSkyBackground());
    const PreciseSky without(ProgramSkyOptions());
    AlternatingRounds<std::milli>(
        state, "with_ms", "without_ms", [&] { return FindOutlook(request, with, zone)->windows.size(); },
        [&] { return FindOutlook(request, without, zone)->windows.size(); });
}
BENCHMARK(BM_Outlook30DaysSkyNoiseRatio)->Name("Outlook30DaysSkyNoiseRatio")->Iterations(60);

}  // namespace
