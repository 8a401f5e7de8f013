#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ratio>
#include <string>

namespace velnori {

// Two runs in alternating rounds, one of each an iteration, the fastest of each counting,
// so a shared and noisy machine compares them in the same moments: counters `aName` and
// `bName` (the fastest, in Unit: std::micro for microseconds, std::milli for milliseconds)
// and "ratio" = a / b. Each run gives a number the benchmark keeps, so it is not optimised
// away.
template <class Unit = std::micro, class RunA, class RunB>
void AlternatingRounds(benchmark::State& state, const std::string& aName, const std::string& bName, RunA runA,
                       RunB runB) {
    using Clock = std::chrono::steady_clock;
    double bestA = 1e30;
    double bestB = 1e30;
    double sink = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        sink += static_cast<double>(runA());
        const auto t1 = Clock::now();
        sink += static_cast<double>(runB());
        const auto t2 = Clock::now();
        bestA = std::min(bestA, std::chrono::duration<double, Unit>(t1 - t0).count());
        bestB = std::min(bestB, std::chrono::duration<double, Unit>(t2 - t1).count());
    }
    benchmark::DoNotOptimize(sink);
    state.counters[aName] = bestA;
    state.counters[bName] = bestB;
    state.counters["ratio"] = bestA / bestB;
}

}  // namespace velnori
