// Benchmarks of the ephemeris. Run build/bin/velnori-bench; the ratio counters compare a
// step with the bare transcendental calls it makes, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "Calendar.h"
#include "EphemerisState.h"

using namespace velnori;

namespace {

CalcInputs Home() {
    CalcInputs in;
    in.latitude = 35.6667;
    in.longitude = 139.75;
    in.frequency = 1296.0;
    in.step = 1;
    return in;
}

const Moment Start = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;

void BM_EphemerisStep(benchmark::State& state) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, Home());
    Moment m = Start;
    for (auto _ : state) {
        EphemerisStep(st, m, -0.375);
        benchmark::DoNotOptimize(st.Texts.DopplerText.data());
        m += 1.0 / MinutesPerDay;
    }
}
BENCHMARK(BM_EphemerisStep)->Name("EphemerisStep");

void BM_EphemerisStep290(benchmark::State& state) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, Home());
    for (auto _ : state) {
        Moment m = Start;
        for (int i = 0; i < 290; ++i) {
            EphemerisStep(st, m, -0.375);
            benchmark::DoNotOptimize(st.Texts.DopplerText.data());
            m += 10.0 / MinutesPerDay;
        }
    }
}
BENCHMARK(BM_EphemerisStep290)->Name("EphemerisStep290");

}  // namespace

namespace velnori {

// The transcendental calls of one step on the arguments the step gives them, with only the
// arithmetic that forms those arguments: what is left of a step without its bookkeeping and
// its texts. Pairs of sine and cosine of one angle are written as the step writes them, so
// the compiler joins them into one call here as it does there. Also the reference of the
// table benchmark.
double TranscendentalsOfOneStep(Moment moment) {
    constexpr double PI = 3.1415926;
    constexpr double DEG = PI / 180.0;
    const double day = std::floor(moment);
    const double tau = (moment - day) * 2.0 * PI;
    const double T0 = (day - 36526.5) / 36525.0;
    const double n = day - 36526.5 + tau * 0.5 / PI;
    const double g = DEG * (357.528 + 0.9856 * n);
    const double ls = DEG * (280.46 + 0.985647 * n + 1.915 * std::sin(g) + 0.02 * std::sin(2.0 * g));
    const double eps = DEG * (23.439 - 0.0000004 * n);
    const double alphaSun = std::atan(std::cos(eps) * std::tan(ls));
    const double ss = std::sin(eps) * std::sin(ls);
    const double deltaSun = std::atan(ss / std::sqrt(1.0 - ss * ss));
    const double T = T0 + tau / (PI * 73050.0);
    const double A1 = DEG * (134.9 + 477198.85 * T), A2 = DEG * (259.2 - 413335.38 * T);
    const double A3 = DEG * (235.7 + 890534.23 * T), A4 = DEG * (269.9 + 954398.0 * T);
    const double A5 = DEG * (357.5 + 35999.1 * T), A6 = DEG * (186.6 + 966404.05 * T);
    const double lm = DEG * (218.32 + 481267.883 * T + 6.29 * std::sin(A1) - 1.27 * std::sin(A2) + 0.66 * std::sin(A3) +
                             0.21 * std::sin(A4) - 0.19 * std::sin(A5) - 0.11 * std::sin(A6));
    const double bm =
        DEG * (5.13 * std::sin(DEG * (93.3 + 483202.03 * T)) + 0.28 * std::sin(DEG * (228.2 + 960400.87 * T)) -
               0.28 * std::sin(DEG * (318.3 + 6003.18 * T)) - 0.17 * std::sin(DEG * (217.6 - 407332.0 * T)));
    const double par =
        DEG * (0.9508 + 0.0518 * std::cos(A1) + 0.0095 * std::cos(A2) + 0.0078 * std::cos(A3) + 0.0028 * std::cos(A4));
    const double r = 1.0 / std::sin(par);
    const double l = std::cos(bm) * std::cos(lm);
    const double m = 0.9175 * std::cos(bm) * std::sin(lm) - 0.3978 * std::sin(bm);
    const double nm = 0.3978 * std::cos(bm) * std::sin(lm) + 0.9175 * std::sin(bm);
    const double am = std::atan(m / l) + (l < 0 ? PI : 0.0);
    const double dm = std::atan(nm / std::sqrt(1.0 - nm * nm));
    const double theta = 2.0 * PI * (0.279057 + 100.002139 * T0) + tau * 1.00274;
    const double X = r * std::cos(dm) * std::cos(am), Y = r * std::cos(dm) * std::sin(am);
    const double Z = r * std::sin(dm);
    const double dx = X * std::cos(theta) + Y * std::sin(theta) + 0.62;
    const double dy = -X * std::sin(theta) + Y * std::cos(theta) - 0.52;
    const double dz = Z - 0.58;
    const double range = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double dTopo = std::atan(dz / std::sqrt(dx * dx + dy * dy));
    const double hMoon = 2.439 - std::atan(dy / dx);
    const double phi = 0.6225;
    double sum = range;
    for (const auto& [H, dec] : {std::pair{theta + 2.439 - alphaSun, deltaSun}, std::pair{hMoon, dTopo}}) {
        const double Hr = std::remainder(H, 2.0 * PI);
        const double s = std::sin(dec) * std::sin(phi) + std::cos(dec) * std::cos(phi) * std::cos(Hr);
        const double e = std::atan(s / std::sqrt(1.0 - s * s));
        const double c = (std::sin(dec) - std::sin(phi) * std::sin(e)) / (std::cos(phi) * std::cos(e));
        sum += e + std::atan(std::sqrt(1.0 - c * c) / c);
    }
    return sum;
}

}  // namespace velnori

namespace {

void BM_TranscendentalsOfOneStep(benchmark::State& state) {
    Moment m = Start;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TranscendentalsOfOneStep(m));
        m += 1.0 / MinutesPerDay;
    }
}
BENCHMARK(BM_TranscendentalsOfOneStep)->Name("TranscendentalsOfOneStep");

// The step against the calls it makes, timed in alternating batches so that both see the
// same machine; the fastest batch of each counts, which leaves out what the machine's other
// work adds. The ratio counter is step / transcendentals.
void BM_StepToTranscendentalsRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    constexpr int Batch = 2000;
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, Home());
    double bestStep = 1e30;
    double bestCalls = 1e30;
    double sink = 0.0;
    for (auto _ : state) {
        Moment m = Start;
        auto t0 = Clock::now();
        for (int i = 0; i < Batch; ++i) {
            EphemerisStep(st, m, -0.375);
            benchmark::DoNotOptimize(st.Texts.DopplerText.data());
            m += 1.0 / MinutesPerDay;
        }
        auto t1 = Clock::now();
        m = Start;
        for (int i = 0; i < Batch; ++i) {
            sink += TranscendentalsOfOneStep(m);
            m += 1.0 / MinutesPerDay;
        }
        auto t2 = Clock::now();
        bestStep = std::min(bestStep, std::chrono::duration<double, std::nano>(t1 - t0).count() / Batch);
        bestCalls = std::min(bestCalls, std::chrono::duration<double, std::nano>(t2 - t1).count() / Batch);
    }
    benchmark::DoNotOptimize(sink);
    state.counters["step_ns"] = bestStep;
    state.counters["calls_ns"] = bestCalls;
    state.counters["ratio"] = bestStep / bestCalls;
}
BENCHMARK(BM_StepToTranscendentalsRatio)->Name("StepToTranscendentalsRatio")->Iterations(300);

}  // namespace
