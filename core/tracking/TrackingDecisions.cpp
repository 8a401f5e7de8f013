/*
 * Turns the target's place, the settings and what was last sent into decisions: what to send to
 * the rotator and the radio, or why to send nothing. No device is called and no state is kept, so
 * the caller supplies the limits, the plan and the memory. LimitsInUse settles the azimuth range,
 * PlanPass looks for a turn that holds a whole pass, and DecidePointing follows that plan through
 * FrameAzimuth. DopplerFrequenciesFor gives the frequencies that DecideRadio compares with the
 * remembered ones.
 */
#include "TrackingDecisions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace velnori {

namespace {

constexpr double Tolerance = 1e-9;  // degrees: a limit met to rounding counts as met

std::int64_t NearestHertz(double hz) { return static_cast<std::int64_t>(std::llround(hz)); }

std::string OneDecimal(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

bool Finite(const Pointing& p) { return std::isfinite(p.azimuthDeg) && std::isfinite(p.elevationDeg); }

// A position that is not finite counts as down, so a moment answered with NaN neither starts a
// pass nor keeps one going. The lowest elevation is looked up at the target's own azimuth, without
// the rotator's offsets.
bool Up(const Pointing& p, const RotatorSettings& s) {
    return Finite(p) && p.elevationDeg >= LowestElevationAt(s, p.azimuthDeg);
}

// The moment between `down` and `up` moments (either order) where the target crosses its
// lowest elevation, to the second.
Moment Crossing(const TargetSource& target, const RotatorSettings& s, Moment before, Moment after, bool upBefore) {
    // Bisection: `before` keeps the state upBefore and `after` the opposite one. An interval of 60
    // s takes seven halvings to reach about 0.47 s; eight are enough for up to 128 s.
    for (int i = 0; i < 8 && (after - before) * SecondsPerDay > 0.5; ++i) {
        const Moment middle = before + (after - before) / 2.0;
        if (Up(target(middle), s) == upBefore) {
            before = middle;
        } else {
            after = middle;
        }
    }
    // The later end is returned, where the state has already changed: the target is up at a rise
    // found this way and down at a set.
    return after;
}

// The turns of an azimuth (360 degrees apart) that lie within the range.
std::vector<double> TurnsWithin(double azimuthDeg, const AzimuthRange& range) {
    std::vector<double> turns;
    // The lowest turn at or above the minimum. Azimuth 350 in the range -180 to 180 gives
    // ceil(-530 / 360) = -1 turn, so -10; azimuth 10 in 0 to 450 starts at 10, and the loop adds
    // 370.
    const double first = azimuthDeg + 360.0 * std::ceil((range.minDeg - Tolerance - azimuthDeg) / 360.0);
    for (double a = first; a <= range.maxDeg + Tolerance; a += 360.0) turns.push_back(a);
    return turns;
}

}  // namespace

double AzimuthInOneTurn(double azimuthDeg) {
    // fmod keeps the sign of the azimuth, so 370 becomes 10 but -10 stays -10 and needs the added
    // turn to become 350.
    double a = std::fmod(azimuthDeg, 360.0);
    if (a < 0.0) a += 360.0;
    // A tiny negative azimuth comes back as 360 after the addition.
    return a >= 360.0 ? 0.0 : a;
}

Pointing PointedAt(const Pointing& target, const RotatorSettings& s) {
    return {AzimuthInOneTurn(target.azimuthDeg + s.azimuthOffsetDeg), target.elevationDeg + s.elevationOffsetDeg};
}

// A configured range can narrow the one the rotator reports but not widen it: -180 to 180 wanted
// against 0 to 450 reported leaves 0 to 180. With nothing reported the configured range is taken
// as it stands, and the elevation is left open from -90 to 90.
Expected<RotatorLimits, std::string> LimitsInUse(const RotatorSettings& s,
                                                 const std::optional<RotatorLimits>& reported) {
    RotatorLimits limits;
    limits.minElevationDeg = -90.0;
    limits.maxElevationDeg = 90.0;
    if (reported) limits = *reported;
    if (!s.azimuthRange) return limits;
    const AzimuthRange& wanted = *s.azimuthRange;
    if (!reported) {
        limits.azimuth = wanted;
        return limits;
    }
    const AzimuthRange within{std::max(wanted.minDeg, reported->azimuth.minDeg),
                              std::min(wanted.maxDeg, reported->azimuth.maxDeg)};
    // Also catches ranges that do not meet, where the difference is negative: 0 to 90 against 180
    // to 360 gives 90 - 180 = -90.
    if (within.maxDeg - within.minDeg < 1.0) {
        return "the azimuth range " + OneDecimal(wanted.minDeg) + " to " + OneDecimal(wanted.maxDeg) +
               " degrees lies outside the rotator's own, " + OneDecimal(reported->azimuth.minDeg) + " to " +
               OneDecimal(reported->azimuth.maxDeg) + "; nothing was sent";
    }
    limits.azimuth = within;
    return limits;
}

// Samples the target from its rise, or from fromUtc if it is already up, until it sets or the
// search time ends, then looks for whole turns that bring all the sampled azimuths into the range.
// When no shift does, the plan still carries its times but is not marked as fitting.
PassPlan PlanPass(const TargetSource& target, Moment fromUtc, const RotatorSettings& s, const AzimuthRange& range,
                  const std::optional<double>& rotatorAzimuthDeg) {
    constexpr double step = PassSampleSeconds / SecondsPerDay;
    const Moment searchEnd = fromUtc + PassSearchDays;
    PassPlan plan;
    plan.fromUtc = fromUtc;
    plan.untilUtc = searchEnd;

    Moment t = fromUtc;
    Pointing at = target(t);
    if (!Up(at, s)) {
        // Down now: the pass is the next one.
        Moment before = t;
        while (true) {
            if (t >= searchEnd) {
                plan.rises = false;
                return plan;
            }
            before = t;
            t = std::min(t + step, searchEnd);
            at = target(t);
            if (Up(at, s)) break;
        }
        t = Crossing(target, s, before, t, false);
        at = target(t);
        plan.riseUtc = t;
        plan.fromUtc = t;
        // The time to follow the pass counts from the rise, not from the moment the search began.
        plan.untilUtc = t + PassSearchDays;
    }

    // Follow the pass's azimuths continuously from its start to its set.
    std::vector<double> path;
    double unwrapped = PointedAt(at, s).azimuthDeg;
    path.push_back(unwrapped);
    Moment before = t;
    while (t < plan.untilUtc) {
        before = t;
        t = std::min(t + step, plan.untilUtc);
        const Pointing next = target(t);
        if (!Up(next, s)) {
            plan.setUtc = Crossing(target, s, before, t, true);
            plan.untilUtc = *plan.setUtc;
            break;
        }
        const double a = PointedAt(next, s).azimuthDeg;
        // Takes the shorter way round between samples, so a pass through north stays continuous:
        // from 359 to 1 the difference -358 becomes 2, and the path goes on to 361. This holds
        // while the azimuth changes by less than 180 degrees per sample.
        double d = std::fmod(a - AzimuthInOneTurn(unwrapped), 360.0);
        if (d > 180.0) d -= 360.0;
        if (d < -180.0) d += 360.0;
        unwrapped += d;
        path.push_back(unwrapped);
    }
    const auto [low, high] = std::minmax_element(path.begin(), path.end());
    const double near = rotatorAzimuthDeg.value_or((range.minDeg + range.maxDeg) / 2.0);
    std::optional<double> bestTurns;
    // Among the shifts that fit, the one whose start is nearest the rotator wins. A pass from 10
    // to 80 in the range 0 to 450 also fits as 370 to 440; with the rotator at 400 the starts are
    // 390 and 30 degrees away, so the second is taken.
    for (int k = -3; k <= 3; ++k) {
        const double shift = 360.0 * k;
        if (*low + shift < range.minDeg - Tolerance || *high + shift > range.maxDeg + Tolerance) continue;
        if (!bestTurns || std::fabs(path.front() + shift - near) < std::fabs(path.front() + *bestTurns - near)) {
            bestTurns = shift;
        }
    }
    if (bestTurns) {
        plan.fits = true;
        plan.lowDeg = *low + *bestTurns;
        plan.highDeg = *high + *bestTurns;
    }
    return plan;
}

std::optional<double> FrameAzimuth(double azimuthDeg, const AzimuthRange& range, const PassPlan* plan,
                                   const std::optional<double>& nearDeg) {
    const std::vector<double> turns = TurnsWithin(AzimuthInOneTurn(azimuthDeg), range);
    if (turns.empty()) return std::nullopt;
    // The turns are in ascending order and min_element keeps the first of equals, so the lower
    // azimuth wins a tie.
    const auto nearest = [&](const auto& distance) {
        return *std::min_element(turns.begin(), turns.end(),
                                 [&](double a, double b) { return distance(a) < distance(b); });
    };
    if (plan && plan->fits) {
        // The turn within the plan's span, or nearest to it (the target a little outside the
        // samples of the plan).
        const auto outside = [&](double a) { return std::max({plan->lowDeg - a, a - plan->highDeg, 0.0}); };
        // With a plan from 350 to 370, azimuth 5 in the range 0 to 450 can be 5 or 365; 365 lies
        // inside the plan and is taken, wherever nearDeg is. If even the best turn is 90 degrees
        // or more outside, the plan is ignored and nearness decides.
        const double inPlan = nearest(outside);
        if (outside(inPlan) < 90.0) return inPlan;
    }
    const double near = nearDeg.value_or((range.minDeg + range.maxDeg) / 2.0);
    return nearest([&](double a) { return std::fabs(a - near); });
}

// Gives the reason when the minimum setting lies above what the rotator reaches, and nothing
// otherwise. A rotator fixed at 0 degrees with a minimum of 5 is refused, since max(0, 5) is above
// 0.
std::optional<std::string> NoElevationAtTheMinimum(const RotatorSettings& s, const RotatorLimits& limits) {
    if (std::max(limits.minElevationDeg, s.minimumElevationDeg) <= limits.maxElevationDeg + Tolerance) {
        return std::nullopt;
    }
    return (limits.minElevationDeg == limits.maxElevationDeg
                ? "it has no elevation but " + OneDecimal(limits.minElevationDeg) + " degrees"
                : "it reaches elevations of " + OneDecimal(limits.minElevationDeg) + " to " +
                      OneDecimal(limits.maxElevationDeg) + " degrees only") +
           ", below the minimum elevation " + OneDecimal(s.minimumElevationDeg) + " degrees; nothing was sent";
}

// The order of the checks decides which reason is given: target too low, minimum out of the
// rotator's reach, azimuth out of range, then a move too small or too soon. The memory is only
// read, so the caller has to record what it sends for the later checks to work.
PointingDecision DecidePointing(const Pointing& target, TargetKind kind, Moment utc, const RotatorSettings& s,
                                const RotatorLimits& limits, const PassPlan* plan, const PointingMemory& memory,
                                const std::optional<Pointing>& readBack) {
    using Action = PointingDecision::Action;
    PointingDecision d;
    const Pointing pointed = PointedAt(target, s);
    d.position = pointed;

    // Judged by the target's own direction without the offsets, as Up does, so the decision and
    // the plan agree on when the target is up.
    const double lowest = LowestElevationAt(s, target.azimuthDeg);
    if (target.elevationDeg < lowest) {
        d.action = Action::Wait;
        const bool horizon = lowest > s.minimumElevationDeg;
        d.message = TargetPhrase(kind) + " is below " +
                    (horizon ? "the horizon profile, " + OneDecimal(lowest) + " degrees at azimuth " +
                                   OneDecimal(AzimuthInOneTurn(target.azimuthDeg))
                             : "the minimum elevation " + OneDecimal(lowest) + " degrees");
        return d;
    }

    // Within the tolerance the minimum may stand a hair above the rotator's highest.
    const double lowElevation =
        std::min(std::max(limits.minElevationDeg, s.minimumElevationDeg), limits.maxElevationDeg);
    if (auto below = NoElevationAtTheMinimum(s, limits)) {
        d.action = Action::Refuse;
        d.message = std::move(*below);
        return d;
    }
    // An elevation out of reach is brought to the nearest limit instead of stopping the tracking:
    // a rotator that ends at 80 degrees is sent to 80 for a target at 85.
    d.position.elevationDeg = std::clamp(pointed.elevationDeg, lowElevation, limits.maxElevationDeg);

    std::optional<double> near;
    // The position last sent goes before the one read back, because the rotator may still be
    // turning toward it.
    if (memory.sent) {
        near = memory.sent->azimuthDeg;
    } else if (readBack && std::isfinite(readBack->azimuthDeg)) {
        near = readBack->azimuthDeg;
    }
    const auto azimuth = FrameAzimuth(pointed.azimuthDeg, limits.azimuth, plan, near);
    if (!azimuth) {
        d.action = Action::Wait;
        d.message = "azimuth " + OneDecimal(pointed.azimuthDeg) + " lies outside the rotator's range, " +
                    OneDecimal(limits.azimuth.minDeg) + " to " + OneDecimal(limits.azimuth.maxDeg) + " degrees";
        return d;
    }
    d.position.azimuthDeg = *azimuth;

    if (memory.sent) {
        const double moved = std::max(std::fabs(d.position.azimuthDeg - memory.sent->azimuthDeg),
                                      std::fabs(d.position.elevationDeg - memory.sent->elevationDeg));
        // The axis that moved more decides, and a move of exactly the deadband is still held. The
        // decision's position is then the new one, not the one last sent.
        if (!(moved > RotatorDeadband(s))) {
            d.action = Action::Hold;
            return d;
        }
        if (memory.sentUtc) {
            const double since = (utc - *memory.sentUtc) * SecondsPerDay;
            if (since < s.minimumMoveIntervalS) {
                d.action = Action::Hold;
                d.message = "held: " + OneDecimal(since) + " s since the last move, the least interval is " +
                            OneDecimal(s.minimumMoveIntervalS) + " s";
                return d;
            }
        }
    }
    d.action = Action::Send;
    return d;
}

// The park position is taken in the rotator's own frame, without offsets. An azimuth within the
// range is kept, one outside is turned into it (-90 becomes 270 in 0 to 360), and one with no turn
// there goes to the nearer end (270 becomes 180 in 0 to 180). The elevation is raised to the
// minimum if needed.
Expected<Pointing, std::string> ParkPosition(const Pointing& park, const RotatorSettings& s,
                                             const RotatorLimits& limits) {
    if (auto below = NoElevationAtTheMinimum(s, limits)) return std::move(*below);
    Pointing p = park;
    const AzimuthRange& range = limits.azimuth;
    if (park.azimuthDeg < range.minDeg - Tolerance || park.azimuthDeg > range.maxDeg + Tolerance) {
        const auto turn = FrameAzimuth(park.azimuthDeg, range, nullptr, park.azimuthDeg);
        p.azimuthDeg = turn ? *turn : std::clamp(park.azimuthDeg, range.minDeg, range.maxDeg);
    }
    const double low = std::min(std::max(limits.minElevationDeg, s.minimumElevationDeg), limits.maxElevationDeg);
    p.elevationDeg = std::clamp(park.elevationDeg, low, limits.maxElevationDeg);
    return p;
}

// A mode without a tuning function gives nothing; otherwise both frequencies are rounded to whole
// hertz.
std::optional<DopplerFrequencies> DopplerFrequenciesFor(DopplerMode mode, std::int64_t frequencyHz,
                                                        const TrackedPaths& paths) {
    const DopplerModeInfo& info = DopplerModeOf(mode);
    if (!info.tuning) return std::nullopt;
    const DopplerTuning t = info.tuning(static_cast<double>(frequencyHz), paths);
    return DopplerFrequencies{NearestHertz(t.rxHz), NearestHertz(t.txHz)};
}

// Positive when the radio now reads higher than before. With nothing seen yet there is nothing to
// compare, so it counts as no change.
std::int64_t OutsideChangeHz(std::int64_t readHz, const std::optional<std::int64_t>& seenHz) {
    return seenHz ? readHz - *seenHz : 0;
}

RadioCommand DecideRadio(const DopplerFrequencies& wanted, const RadioMemory& memory, bool transmitting,
                         const RadioSettings& settings) {
    RadioCommand c;
    // Returns before the rest, so while held neither a frequency nor a mode switch goes out.
    if (transmitting && !settings.changeWhileTransmitting) {
        c.held = true;
        return c;
    }
    // A frequency not yet remembered is due at once. Later ones are measured from the remembered
    // value, so small drifts add up: with a step of 10 Hz, a difference of 9 waits and 10 is sent.
    const auto due = [&](const std::optional<std::int64_t>& last, std::int64_t want) {
        return !last || std::llabs(want - *last) >= settings.minimumStepHz;
    };
    if (due(memory.rxHz, wanted.rxHz)) c.rxHz = wanted.rxHz;
    switch (settings.profile) {
        case RadioProfile::ReceiveOnly: break;
        case RadioProfile::Split:
            if (!memory.noSplit) {
                c.switchSplitOn = !memory.splitOn;
                // Switching split on sends the transmit frequency with it, even if it has changed
                // by less than the step.
                if (c.switchSplitOn || due(memory.txHz, wanted.txHz)) c.txHz = wanted.txHz;
            }
            break;
        case RadioProfile::SatMode:
            // Once the radio is known to lack satellite mode the switch is no longer asked for,
            // but due frequencies still go out. Switching it on sends both frequencies regardless
            // of the step.
            c.switchSatModeOn = !memory.satModeOn && !memory.noSatMode;
            if (c.switchSatModeOn) c.rxHz = wanted.rxHz;
            if (c.switchSatModeOn || due(memory.txHz, wanted.txHz)) c.txHz = wanted.txHz;
            break;
    }
    return c;
}

}  // namespace velnori
