// Benchmarks of the pass table and of loading a full station list.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "AlternatingRounds.h"
#include "Calendar.h"
#include "ClassicSky.h"
#include "DataFiles.h"
#include "ExampleStations.h"
#include "PassTable.h"
#include "TableRequest.h"

namespace velnori {
double TranscendentalsOfOneStep(Moment moment);     // EphemerisBench.cpp
double FloorOfOneTable(std::string& text, long t);  // FloorBench.cpp
}  // namespace velnori

using namespace velnori;

namespace {

// One table computed again and again, as CAL. computes it: the boxes read, then the table
// in the classic sky.
struct TableRun {
    const DataFiles data = ExampleStations();
    const InputBoxes boxes = ExampleBoxes();
    EphemerisState state;
    ClassicSky sky{state, {}};

    TableRun() { InitConstants(state); }
    void Build() {
        const auto table = BuildPassTable(*ReadTableRequest(boxes, data), sky);
        benchmark::DoNotOptimize(table->rows.back().text.data());
    }
};

void BM_PassTable(benchmark::State& state) {
    TableRun run;
    for (auto _ : state) run.Build();
}
BENCHMARK(BM_PassTable)->Name("PassTable")->Unit(benchmark::kMicrosecond);

// What a table cannot do without: 290 steps' transcendental calls, and 144 rows of eleven
// values written with std::to_chars.
double BareTable(std::string& rows) {
    double sink = 0.0;
    Moment m = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;
    for (int i = 0; i < 290; ++i) {
        sink += TranscendentalsOfOneStep(m);
        m += 10.0 / 1440.0;
    }
    rows.clear();
    char buf[32];
    for (int i = 0; i < 144; ++i) {
        for (int k = 0; k < 4; ++k) rows.append(buf, std::to_chars(buf, buf + 32, (i * 7 + k) % 60).ptr);
        for (int k = 0; k < 7; ++k) {
            rows.append(buf, std::to_chars(buf, buf + 32, sink * (k + 1) * 1e-3 + i, std::chars_format::fixed, 2).ptr);
        }
        rows.push_back('\n');
    }
    return sink;
}

void BM_BareTable(benchmark::State& state) {
    std::string rows;
    for (auto _ : state) {
        benchmark::DoNotOptimize(BareTable(rows));
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_BareTable)->Name("BareTable")->Unit(benchmark::kMicrosecond);

// Both in alternating rounds, the fastest of each counting; counter ratio = table / bare.
void BM_PassTableToBareRatio(benchmark::State& state) {
    TableRun run;
    std::string rows;
    AlternatingRounds(
        state, "table_us", "bare_us",
        [&] {
            run.Build();
            return 0;
        },
        [&] { return BareTable(rows); });
}
BENCHMARK(BM_PassTableToBareRatio)->Name("PassTableToBareRatio")->Iterations(200);

// The table against the floor of FloorBench.cpp (290 synthetic 40-call steps and a 144-row
// text written with std::to_chars) in alternating rounds, the fastest of each counting;
// counter ratio = table / floor. Below 1 the table costs less than that floor.
void BM_PassTableToFloorRatio(benchmark::State& state) {
    TableRun run;
    std::string text;
    long t = 0;
    AlternatingRounds(
        state, "table_us", "floor_us",
        [&] {
            run.Build();
            return 0;
        },
        [&] { return FloorOfOneTable(text, t++); });
}
BENCHMARK(BM_PassTableToFloorRatio)->Name("PassTableToFloorRatio")->Iterations(400);

// A station file of 2000 records in a folder of its own.
class FullStationList {
public:
    FullStationList() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velnori-bench-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        std::ofstream out(folder_ + "/myqth.txt", std::ios::binary);
        out << "NAME,LAT,LON\r\n";
        for (int i = 0; i < 2000; ++i) out << "Station " << i << "," << (i % 90) << ".30," << (i % 180) << ".15\r\n";
        std::ofstream(folder_ + "/time-zone.txt", std::ios::binary) << "-9\r\n";
        std::ofstream(folder_ + "/freq.txt", std::ios::binary) << "144.1\r\n1296\r\n";
    }
    ~FullStationList() { std::filesystem::remove_all(folder_); }
    const std::string& folder() const { return folder_; }

private:
    std::string folder_;
};

void BM_LoadDataFiles2000(benchmark::State& state) {
    const FullStationList list;
    for (auto _ : state) {
        DataFiles data;
        const DataFilesLoad load = LoadDataFiles(list.folder(), data);
        benchmark::DoNotOptimize(data.StationCount);
        benchmark::DoNotOptimize(load.frequencies.size());
    }
}
BENCHMARK(BM_LoadDataFiles2000)->Name("LoadDataFiles2000")->Unit(benchmark::kMicrosecond);

}  // namespace
