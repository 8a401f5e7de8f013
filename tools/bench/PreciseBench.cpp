// Benchmarks of the precise sky model and of the table in it.
#include <benchmark/benchmark.h>

#include "AlternatingRounds.h"
#include "BenchSky.h"
#include "Calendar.h"
#include "ClassicSky.h"
#include "ExampleStations.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "SkyModel.h"
#include "SkySpan.h"
#include "TableRequest.h"

using namespace velnori;

namespace {

const Moment TableStart = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;

// The whole 144-row table of the example boxes in the precise model, as CAL. computes it:
// the boxes read, then the table in the sky.
void BM_PrecisePassTable(benchmark::State& state) {
    const DataFiles data = ExampleStations();
    const InputBoxes boxes = ExampleBoxes();
    PreciseSky sky(ProgramSkyOptions());
    for (auto _ : state) {
        const auto table = BuildPassTable(*ReadTableRequest(boxes, data), sky);
        benchmark::DoNotOptimize(table->rows.back().text.data());
    }
}
BENCHMARK(BM_PrecisePassTable)->Name("PrecisePassTable")->Unit(benchmark::kMicrosecond);

// The precise and the classic table in alternating rounds, the fastest of each counting;
// counter ratio = precise / classic.
void BM_PreciseToClassicRatio(benchmark::State& state) {
    const DataFiles data = ExampleStations();
    const InputBoxes boxes = ExampleBoxes();
    EphemerisState ephemeris;
    InitConstants(ephemeris);
    PreciseSky preciseSky(ProgramSkyOptions());
    ClassicSky classicSky(ephemeris, {});
    AlternatingRounds(
        state, "precise_us", "classic_us",
        [&] { return BuildPassTable(*ReadTableRequest(boxes, data), preciseSky)->rows.back().text.size(); },
        [&] { return BuildPassTable(*ReadTableRequest(boxes, data), classicSky)->rows.back().text.size(); });
}
BENCHMARK(BM_PreciseToClassicRatio)->Name("PreciseToClassicRatio")->Iterations(300);

// The full model at successive minutes, with DE405 as the program has it, and on ERFA's
// series where DE405 is missing or does not reach.
void RunGeocentricAt(benchmark::State& state, const SkyOptions& options) {
    Moment utc = TableStart;
    for (auto _ : state) {
        const auto sky = GeocentricAt(utc, options);
        benchmark::DoNotOptimize(sky->moonKm[0]);
        utc += 1.0 / MinutesPerDay;
    }
}
void BM_GeocentricAt(benchmark::State& state) { RunGeocentricAt(state, ProgramSkyOptions()); }
BENCHMARK(BM_GeocentricAt)->Name("GeocentricAt")->Unit(benchmark::kMicrosecond);
void BM_GeocentricAtSeries(benchmark::State& state) { RunGeocentricAt(state, {}); }
BENCHMARK(BM_GeocentricAtSeries)->Name("GeocentricAtSeries")->Unit(benchmark::kMicrosecond);

// DE405's Chebyshev series for what the model takes of it at one moment: the Moon (with
// its velocity), the Earth (the Earth-Moon barycentre less the Moon's share), the Sun and
// the librations, at successive minutes (the rows read once, before the timing).
void BM_JplMoonSun(benchmark::State& state) {
    const JplEphemeris* de405 = ProgramSkyOptions().ephemeris.get();
    if (!de405) {
        state.SkipWithError("JPL DE405 is not installed (casacore-data-jpl-de405)");
        return;
    }
    double tdb = TableStart + 69.184 / SecondsPerDay;
    for (int k = 0; k < 2880; ++k) (void)de405->MoonAt(tdb + k / MinutesPerDay);
    for (auto _ : state) {
        const auto moon = de405->MoonAt(tdb);
        const auto earth = de405->EarthAt(tdb);
        const auto sun = de405->SunAt(tdb);
        const auto libration = de405->LibrationAt(tdb);
        benchmark::DoNotOptimize(moon->positionKm[0] + earth->positionKm[0] + sun->positionKm[0] +
                                 libration->anglesRad[0]);
        tdb += 1.0 / MinutesPerDay;
        if (tdb > TableStart + 2.0) tdb = TableStart;
    }
}
BENCHMARK(BM_JplMoonSun)->Name("JplMoonSun");

// One station's Sun and Moon from a geocentric sky.
void BM_SeenFrom(benchmark::State& state) {
    const auto sky = GeocentricAt(TableStart, ProgramSkyOptions());
    const auto site = PrepareSite({35.0 + 40.0 / 60.0, 139.75, 30.0});
    for (auto _ : state) {
        const SkyAtSite seen = SeenFrom(*sky, *site);
        benchmark::DoNotOptimize(seen.moon.rangeRateMps);
    }
}
BENCHMARK(BM_SeenFrom)->Name("SeenFrom");

// Building a span: one day (one segment), thirty days (eight).
void BM_SkySpanOver(benchmark::State& state) {
    const double days = static_cast<double>(state.range(0));
    for (auto _ : state) {
        const auto span = SkySpan::Over(TableStart, TableStart + days, ProgramSkyOptions());
        benchmark::DoNotOptimize(span->SegmentCount());
    }
}
BENCHMARK(BM_SkySpanOver)->Name("SkySpanOver")->Arg(1)->Arg(30)->Unit(benchmark::kMicrosecond);

// The geocentric sky interpolated within a span, successive minutes.
void BM_SkySpanAt(benchmark::State& state) {
    const auto span = SkySpan::Over(TableStart, TableStart + 1.0, ProgramSkyOptions());
    Moment utc = TableStart;
    for (auto _ : state) {
        const auto sky = span->At(utc);
        benchmark::DoNotOptimize(sky->moonKm[0]);
        utc += 1.0 / MinutesPerDay;
        if (utc > TableStart + 1.0) utc = TableStart;
    }
}
BENCHMARK(BM_SkySpanAt)->Name("SkySpanAt");

}  // namespace
