#include "TrackingDecisions.h"

#include <algorithm>
#include <cmath>

namespace velnori {

namespace {

double AzimuthInOneTurn(double azimuthDeg) {
    double a = std::fmod(azimuthDeg, 360.0);
    if (a < 0.0) a += 360.0;
    // A tiny negative azimuth comes back as 360 after the addition.
    return a >= 360.0 ? 0.0 : a;
}

// The angle between two azimuths the shorter way round, 0 to 180 degrees.
double AzimuthApart(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180.0 ? 360.0 - d : d;
}

std::int64_t NearestHertz(double hz) { return static_cast<std::int64_t>(std::llround(hz)); }

}  // namespace

PointingDecision DecidePointing(const MoonForTracking& moon, const RotatorSettings& settings,
                                const std::optional<Pointing>& lastSent) {
    PointingDecision d;
    d.position = {AzimuthInOneTurn(moon.azimuthDeg), moon.elevationDeg};
    if (moon.elevationDeg < settings.minimumElevationDeg) {
        d.action = PointingDecision::Action::MoonDown;
    } else if (lastSent) {
        const double moved = std::max(AzimuthApart(d.position.azimuthDeg, lastSent->azimuthDeg),
                                      std::fabs(d.position.elevationDeg - lastSent->elevationDeg));
        d.action = moved > settings.stepDeg ? PointingDecision::Action::Send : PointingDecision::Action::Hold;
    }
    return d;
}

std::optional<DopplerFrequencies> DopplerFrequenciesFor(DopplerMode mode, std::int64_t frequencyHz,
                                                        const TrackedPaths& paths) {
    const DopplerModeInfo& info = DopplerModeOf(mode);
    if (!info.tuning) return std::nullopt;
    const DopplerTuning t = info.tuning(static_cast<double>(frequencyHz), paths);
    return DopplerFrequencies{NearestHertz(t.rxHz), NearestHertz(t.txHz)};
}

RadioCommand DecideRadio(const DopplerFrequencies& wanted, const RadioMemory& memory, bool transmitting) {
    RadioCommand c;
    if (transmitting) {
        c.held = true;
        return c;
    }
    if (memory.rxHz != wanted.rxHz) c.rxHz = wanted.rxHz;
    if (!memory.noSplit) {
        c.switchSplitOn = !memory.splitOn;
        if (c.switchSplitOn || memory.txHz != wanted.txHz) c.txHz = wanted.txHz;
    }
    return c;
}

}  // namespace velnori
