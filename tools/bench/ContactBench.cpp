// Benchmarks of the sky of a contact and of the EME table.
#include <benchmark/benchmark.h>

#include <vector>

#include "AlternatingRounds.h"
#include "BenchSky.h"
#include "Calendar.h"
#include "ContactSky.h"
#include "DataFolderSetup.h"
#include "EmeTable.h"
#include "ExampleStations.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "TableRequest.h"

using namespace velnori;

namespace {

const Station Home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0});
const Station Remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0});
const Moment TableStart = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;
// The precise sky with the installed sky noise model, as the program and the tools have it.
const PreciseSky Precise = [] {
    PreciseSky sky{ProgramSkyOptions()};
    sky.SetBackground(InstalledSkyBackground());
    return sky;
}();

// The whole 144-row EME table of the example boxes, built and written as text.
void BM_EmeTable(benchmark::State& state) {
    const DataFiles data = ExampleStations();
    const InputBoxes boxes = ExampleBoxes();
    for (auto _ : state) {
        const auto table = BuildEmeTable(*ReadTableRequest(boxes, data), Precise);
        const std::string text = EmeTableText(*table);
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_EmeTable)->Name("EmeTable")->Unit(benchmark::kMicrosecond);

// What the sky noise costs the EME table: the table with the sky noise model and without
// (no sky temperature, noise rise or degradation) in alternating rounds, the fastest of
// each counting; counter ratio = with / without (at most 1.10).
void BM_EmeTableSkyNoiseRatio(benchmark::State& state) {
    const DataFiles data = ExampleStations();
    const TableRequest request = *ReadTableRequest(ExampleBoxes(), data);
    const PreciseSky without{ProgramSkyOptions()};
    AlternatingRounds(
        state, "with_us", "without_us", [&] { return EmeTableText(*BuildEmeTable(request, Precise)).size(); },
        [&] { return EmeTableText(*BuildEmeTable(request, without)).size(); });
}
BENCHMARK(BM_EmeTableSkyNoiseRatio)->Name("EmeTableSkyNoiseRatio")->Iterations(400);

// What a beam costs the EME table: both stations with a beamwidth of 10 degrees (the sky
// averaged over each beam) against none, in alternating rounds, the fastest of each
// counting; counter ratio = with beams / without.
void BM_EmeTableBeamRatio(benchmark::State& state) {
    const DataFiles data = ExampleStations();
    const TableRequest plain = *ReadTableRequest(ExampleBoxes(), data);
    TableRequest beamed = plain;
    beamed.station1.extras.beamwidthDeg = 10.0;
    beamed.station2.extras.beamwidthDeg = 10.0;
    AlternatingRounds(
        state, "beams_us", "none_us", [&] { return EmeTableText(*BuildEmeTable(beamed, Precise)).size(); },
        [&] { return EmeTableText(*BuildEmeTable(plain, Precise)).size(); });
}
BENCHMARK(BM_EmeTableBeamRatio)->Name("EmeTableBeamRatio")->Iterations(200);

// Both stations and the pair's figures at one moment, evaluated in full: what velnori-sky
// and a live window pay for each moment.
void BM_ContactSkyAt(benchmark::State& state) {
    const Station pair[] = {Home, Remote};
    Moment utc = TableStart;
    for (auto _ : state) {
        const auto sky = ContactSkyAt(pair, 1296.0, Precise, utc);
        benchmark::DoNotOptimize(sky->pair->doppler2To1Hz);
        utc += 1.0 / MinutesPerDay;
    }
}
BENCHMARK(BM_ContactSkyAt)->Name("ContactSkyAt")->Unit(benchmark::kMicrosecond);

// 144 moments spread over 20 years, where each is evaluated in full rather than through a
// span of 1800 segments.
void BM_ContactSkyOverDecades(benchmark::State& state) {
    const Station pair[] = {Home, Remote};
    std::vector<Moment> moments;
    for (int i = 0; i < 144; ++i) moments.push_back(TableStart + i * 50.0);
    for (auto _ : state) {
        const auto skies = ContactSkyOver(pair, 1296.0, Precise, moments);
        benchmark::DoNotOptimize(skies->back().utc);
    }
}
BENCHMARK(BM_ContactSkyOverDecades)->Name("ContactSkyOverDecades")->Unit(benchmark::kMicrosecond);

}  // namespace
