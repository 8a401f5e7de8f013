/*
 * Scores a window as a product of three shares, then picks which windows to mark. BestWindows
 * reads the stored score and startLocal, so both must be filled in beforehand.
 */
#include "OutlookScore.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

namespace velnori {
namespace {

constexpr double FullLengthMinutes = 360.0;
constexpr double SunClearDeg = 20.0;

}  // namespace

double WindowScore(double minutes, double degradationDb, double sunSeparationDeg) {
    // std::min and std::clamp would let a NaN through, so it is caught first.
    if (std::isnan(minutes) || std::isnan(degradationDb) || std::isnan(sunSeparationDeg)) return 0.0;
    const double signal = std::min(std::pow(10.0, -degradationDb / 10.0), 1.0);
    const double length = std::clamp(minutes / FullLengthMinutes, 0.0, 1.0);
    const double sun = std::clamp(sunSeparationDeg / SunClearDeg, 0.0, 1.0);
    // 180 minutes at 0 dB with the Sun 10 degrees away: 100 * 1 * 1.5 / 2 * 0.5 = 37.5.
    return 100.0 * signal * (1.0 + length) / 2.0 * sun;
}

std::vector<bool> BestWindows(const std::vector<MutualWindow>& windows) {
    std::vector<bool> best(windows.size(), false);
    // Each local day's highest-scoring window (the first of equals).
    std::map<std::int64_t, std::size_t> dayBest;
    for (std::size_t i = 0; i < windows.size(); ++i) {
        // floor, not the cast alone, keeps moments before 1899-12-30 on their own day.
        const auto day = static_cast<std::int64_t>(std::floor(windows[i].startLocal));
        const auto [at, added] = dayBest.try_emplace(day, i);
        if (!added && windows[i].score > windows[at->second].score) at->second = i;
    }
    std::vector<std::size_t> days;
    for (const auto& [day, index] : dayBest) days.push_back(index);
    if (days.empty()) return best;
    std::sort(days.begin(), days.end(),
              [&](std::size_t a, std::size_t b) { return windows[a].score > windows[b].score; });
    // 5 days mark 1, 6 days mark 2; marked - 1 is a valid index since days is not empty here.
    const std::size_t marked = (days.size() + 4) / 5;  // a fifth, rounded up
    const double last = windows[days[marked - 1]].score;
    for (std::size_t index : days) {
        if (windows[index].score >= last) best[index] = true;
    }
    return best;
}

}  // namespace velnori
