/*
 * Checks what tracking decides, with no device at hand: when a rotator is sent, held, kept waiting
 * or refused, which turn of its range a pass takes, and what a radio is told. Settings, limits,
 * the moment and the memory of what was sent go in as plain values, so a case is set up by writing
 * them down, without a clock or a worker thread. The results build on one another: PlanPass picks
 * a span of azimuths, and FrameAzimuth then follows it update by update. The later tests hold the
 * settings' messages and the tables of names to their exact words.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "TrackingDecisions.h"
#include "TrackingSettings.h"

using namespace velnori;

namespace {

using Action = PointingDecision::Action;

// A Moment counts days, so the tests move it by 29.0 / SecondsPerDay for seconds, by hours / 24
// and by minutes / 1440.
const Moment Utc = 46392.25;  // 2027-01-05 06:00 UTC

// A rotator of the whole circle and the elevations 0 to 90.
const RotatorLimits OneTurn{{0.0, 360.0}, 0.0, 90.0};

// One call of DecidePointing: the target, what was sent before and the two settings that matter
// here, then the decision expected.
struct PointingCase {
    std::string name;
    double azimuthDeg, elevationDeg;  // the target
    // Empty means that nothing has been sent, and then there is no deadband to stay within.
    std::optional<Pointing> lastSent;
    double minimumElevationDeg, deadbandDeg;
    Action action;
    // In the rows that wait it is only a filler, as the loop does not compare a position there.
    double sentAzimuthDeg;  // the azimuth of the decision, in the rotator's frame
};

TEST(DecidePointing, DeadbandMinimumElevationAndTheTurnAtNorth) {
    // A move has to exceed the deadband to be sent, which is why deadband 0 still holds the very
    // same place. In the row of -1e-14, adding 360 gives exactly 360.0 in a double, so the result
    // has to be brought down to 0.0 once more.
    const PointingCase cases[] = {
        {"nothing sent yet: sent", 100.0, 30.0, std::nullopt, 0.0, 0.1, Action::Send, 100.0},
        {"both axes within the deadband: held", 100.05, 30.05, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Hold, 100.05},
        {"azimuth beyond the deadband: sent", 100.15, 30.0, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Send, 100.15},
        {"elevation beyond the deadband: sent", 100.0, 29.85, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Send, 100.0},
        // A rotator of one turn has to unwind at north.
        {"across north on one turn: unwinds", 0.02, 10.0, Pointing{359.95, 10.0}, 0.0, 0.1, Action::Send, 0.02},
        {"azimuth past one turn comes back", 360.5, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 0.5},
        {"negative azimuth comes back", -0.5, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 359.5},
        {"tiny negative azimuth is north", -1e-14, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 0.0},
        {"a larger deadband holds longer", 101.9, 31.9, Pointing{100.0, 30.0}, 0.0, 2.0, Action::Hold, 101.9},
        {"deadband 0 sends any move", 100.001, 30.0, Pointing{100.0, 30.0}, 0.0, 0.0, Action::Send, 100.001},
        {"deadband 0 holds the same place", 100.0, 30.0, Pointing{100.0, 30.0}, 0.0, 0.0, Action::Hold, 100.0},
        {"just below the horizon: waits", 100.0, -0.01, std::nullopt, 0.0, 0.1, Action::Wait, 100.0},
        {"at the minimum elevation: sent", 100.0, 0.0, std::nullopt, 0.0, 0.1, Action::Send, 100.0},
        {"below a raised minimum: waits", 100.0, 4.9, Pointing{90.0, 3.0}, 5.0, 0.1, Action::Wait, 100.0},
        {"waits also within the deadband", 100.0, -0.02, Pointing{100.0, 0.05}, 0.0, 0.1, Action::Wait, 100.0},
    };
    for (const PointingCase& c : cases) {
        RotatorSettings settings;
        settings.minimumElevationDeg = c.minimumElevationDeg;
        settings.deadbandDeg = c.deadbandDeg;
        // Only the position is remembered here; the least interval between moves has its own cases
        // in the next test.
        PointingMemory memory;
        memory.sent = c.lastSent;
        // The null pointer stands for no pass plan, so the turn is chosen from the limits and the
        // last position alone.
        const PointingDecision d = DecidePointing({c.azimuthDeg, c.elevationDeg}, TargetKind::Moon, Utc, settings,
                                                  OneTurn, nullptr, memory, std::nullopt);
        EXPECT_EQ(d.action, c.action) << c.name;
        // A decision to wait sends nothing, so its position is not part of what is promised.
        if (d.action == Action::Wait) continue;
        // Bringing an azimuth into the range adds or takes off 360, which can leave a rounding
        // error in the last digits; the elevation passes through untouched without an offset and
        // is compared exactly.
        EXPECT_NEAR(d.position.azimuthDeg, c.sentAzimuthDeg, 1e-9) << c.name;
        EXPECT_EQ(d.position.elevationDeg, c.elevationDeg) << c.name;
    }

    // With an overlap the turn past 360 is the nearer: within the deadband it holds.
    RotatorSettings settings;
    settings.deadbandDeg = 0.1;
    // The 90 degrees above 360 give azimuths from 0 to 90 two places on this rotator.
    const RotatorLimits overlap{{0.0, 450.0}, 0.0, 90.0};
    PointingMemory memory;
    memory.sent = Pointing{359.95, 10.0};
    // The target at 0.02 is taken as 360.02, only 0.07 from 359.95 and so within the deadband of
    // 0.1.
    PointingDecision d = DecidePointing({0.02, 10.0}, TargetKind::Moon, Utc, settings, overlap, nullptr, memory, {});
    EXPECT_EQ(d.action, Action::Hold);
    EXPECT_NEAR(d.position.azimuthDeg, 360.02, 1e-9);
    // The memory still holds 359.95, as deciding does not change it: 360.1 is 0.15 away, beyond
    // the deadband, and is sent without turning back through the whole circle.
    d = DecidePointing({0.1, 10.0}, TargetKind::Moon, Utc, settings, overlap, nullptr, memory, {});
    EXPECT_EQ(d.action, Action::Send);
    EXPECT_NEAR(d.position.azimuthDeg, 360.1, 1e-9);
}

// The rotator's limits, the horizon, the offsets and the least interval between moves.
TEST(DecidePointing, LimitsHorizonOffsetsAndTheInterval) {
    // The lambda below captures these settings by reference, so each change lasts until it is
    // undone. The blocks depend on their order: one that leaves a horizon or an offset behind
    // alters those after it.
    RotatorSettings s;
    s.deadbandDeg = 0.1;
    // Stays empty throughout, so neither the deadband nor the interval can hold a move in the
    // cases that use it.
    PointingMemory none;
    const auto decide = [&](Pointing target, const RotatorLimits& limits, const PointingMemory& memory,
                            Moment utc = Utc) {
        return DecidePointing(target, TargetKind::Moon, utc, s, limits, nullptr, memory, std::nullopt);
    };

    // Above the rotator's highest elevation: its highest; below its lowest (the Moon up,
    // the minimum elevation lower): its lowest.
    const RotatorLimits narrow{{0.0, 360.0}, 5.0, 80.0};
    // A target beyond the reach is still followed as far as the rotator goes: 85.0 becomes 80.0.
    EXPECT_EQ(decide({120.0, 85.0}, narrow, none).position.elevationDeg, 80.0);
    s.minimumElevationDeg = -5.0;
    // The target at 2.0 passes the minimum of -5.0 and is then raised to the lowest elevation the
    // rotator has, 5.0.
    EXPECT_EQ(decide({120.0, 2.0}, narrow, none).position.elevationDeg, 5.0);

    // A rotator without elevation: its one elevation, unless that lies below the minimum,
    // and then nothing at all (some report -90 to -90).
    s.minimumElevationDeg = 0.0;
    // The one elevation, 0.0, equals the minimum, which is enough; the target's 30.0 plays no part
    // in what is sent.
    EXPECT_EQ(decide({120.0, 30.0}, RotatorLimits{{0.0, 360.0}, 0.0, 0.0}, none).position.elevationDeg, 0.0);
    PointingDecision d = decide({120.0, 30.0}, RotatorLimits{{0.0, 360.0}, -90.0, -90.0}, none);
    // Refusing differs from waiting: a target that moves on can end a wait, but not a limit of the
    // rotator.
    EXPECT_EQ(d.action, Action::Refuse);
    EXPECT_EQ(d.message,
              "it has no elevation but -90.0 degrees, below the minimum elevation 0.0 degrees; nothing was sent");

    // An azimuth the range does not hold: waits, saying so.
    d = decide({270.0, 30.0}, RotatorLimits{{0.0, 180.0}, 0.0, 90.0}, none);
    // Neither 270 nor 270 - 360 = -90 lies in 0 to 180, so no turn of the azimuth can be sent.
    EXPECT_EQ(d.action, Action::Wait);
    EXPECT_EQ(d.message, "azimuth 270.0 lies outside the rotator's range, 0.0 to 180.0 degrees");

    // Behind the trees to the east: waits, naming the profile's elevation there.
    s.horizon = {{45.0, 5.0}, {135.0, 15.0}};
    d = decide({90.0, 9.9}, OneTurn, none);
    EXPECT_EQ(d.action, Action::Wait);
    EXPECT_EQ(d.message, "the Moon is below the horizon profile, 10.0 degrees at azimuth 90.0");
    // Azimuth 90 is halfway from 45 to 135, so the profile stands at 5 + 10 / 2 = 10.0 there. A
    // target exactly on it counts as clear, while 9.9 above waited.
    EXPECT_EQ(decide({90.0, 10.0}, OneTurn, none).action, Action::Send);
    // Left in place, the profile would run from 135 round through north to 45, stand at about 12.6
    // degrees at azimuth 200 and hold back the target at 0.3 below.
    s.horizon.clear();

    // The offsets are added to what is sent, round through north.
    s.azimuthOffsetDeg = 1.5;
    s.elevationOffsetDeg = -0.5;
    d = decide({359.0, 20.0}, OneTurn, none);
    // 359.0 + 1.5 = 360.5, which a rotator of one turn takes as 0.5.
    EXPECT_NEAR(d.position.azimuthDeg, 0.5, 1e-9);
    EXPECT_NEAR(d.position.elevationDeg, 19.5, 1e-9);
    // An offset never takes the antenna below the minimum or past the rotator's reach.
    d = decide({200.0, 0.3}, OneTurn, none);
    // The minimum is checked against the target's own elevation, 0.3, before the offset. The sum
    // 0.3 - 0.5 = -0.2 is then raised to 0.0 and does not turn the move into a wait.
    EXPECT_EQ(d.action, Action::Send);
    EXPECT_EQ(d.position.elevationDeg, 0.0);
    s.elevationOffsetDeg = 12.0;
    // 75.0 + 12.0 = 87.0 is cut to the 80.0 that the rotator reaches.
    EXPECT_EQ(decide({200.0, 75.0}, narrow, none).position.elevationDeg, 80.0);
    // With the offsets gone, the cases below differ from the last position by exactly the 1.0
    // degree they name.
    s.azimuthOffsetDeg = s.elevationOffsetDeg = 0.0;

    // The least interval holds a move that is due, until it has passed.
    s.minimumMoveIntervalS = 30.0;
    // The last position together with the moment it was sent, from which the interval is counted.
    const PointingMemory sent{Pointing{100.0, 30.0}, Utc};
    d = decide({101.0, 30.0}, OneTurn, sent, Utc + 29.0 / SecondsPerDay);
    // The move of 1.0 degree is well beyond the deadband of 0.1, so only the interval can be what
    // holds it.
    EXPECT_EQ(d.action, Action::Hold);
    EXPECT_EQ(d.message, "held: 29.0 s since the last move, the least interval is 30.0 s");
    // The interval is over once its full length has gone by: 30.0 s sends where 29.0 s held.
    EXPECT_EQ(decide({101.0, 30.0}, OneTurn, sent, Utc + 30.0 / SecondsPerDay).action, Action::Send);
}

// The order of choice is a deadband that is set, then a quarter of the beamwidth (2.4 / 4 = 0.6),
// then 1.0 degree.
TEST(RotatorDeadband, SetOrFromTheBeamwidth) {
    RotatorSettings s;
    EXPECT_EQ(RotatorDeadband(s), 1.0);
    s.beamwidthDeg = 2.4;
    EXPECT_DOUBLE_EQ(RotatorDeadband(s), 0.6);
    s.deadbandDeg = 0.0;
    // Zero is a setting of its own and not a sign of none: it wins over the beamwidth still set
    // above.
    EXPECT_EQ(RotatorDeadband(s), 0.0);
}

TEST(Horizon, InterpolatedRoundThroughNorthAndRead) {
    // The points come out of order and with a blank after one comma; reading accepts both.
    const auto profile = ReadHorizon("350:10, 10:2,180:20");
    ASSERT_TRUE(profile);
    // Writing the profile back shows it sorted by azimuth, the order in which neighbouring points
    // can be interpolated.
    EXPECT_EQ(HorizonText(*profile), "10:2,180:20,350:10");
    struct Case {
        double azimuthDeg, elevationDeg;
    };
    // 350 to 10 is 20 degrees through north; 10 to 180 and 180 to 350 are the others.
    const Case cases[] = {{0.0, 6.0},   {355.0, 8.0},  {5.0, 4.0},  {10.0, 2.0},
                          {95.0, 11.0}, {265.0, 15.0}, {-5.0, 8.0}, {720.0, 6.0}};
    // At 0 the way from 350 to 10 is half done, so 10 falls halfway to 2 and gives 6.0; at 95 it
    // is 2 + 18 * 85 / 170 = 11.0. The azimuths -5 and 720 are the same directions as 355 and 0.
    for (const Case& c : cases) EXPECT_NEAR(*HorizonAt(*profile, c.azimuthDeg), c.elevationDeg, 1e-9) << c.azimuthDeg;
    // An empty profile has no elevation to give, which is not the same as one of 0 degrees.
    EXPECT_EQ(HorizonAt({}, 10.0), std::nullopt);
    // A single point has no neighbour to interpolate with, so its elevation holds all round.
    EXPECT_EQ(HorizonAt({{100.0, 7.0}}, 300.0), 7.0);

    RotatorSettings s;
    s.minimumElevationDeg = 5.0;
    s.horizon = *profile;
    EXPECT_EQ(LowestElevationAt(s, 10.0), 5.0) << "the minimum where the profile is lower";
    // The higher of the two counts: at azimuth 180 the profile's 20.0 beats the minimum of 5.0, at
    // azimuth 10 its 2.0 does not.
    EXPECT_EQ(LowestElevationAt(s, 180.0), 20.0);

    // A missing elevation, text for a number, values out of range, a comma at the end and a wrong
    // separator: one bad point fails the whole text instead of being left out.
    for (const char* bad : {"10", "10:", "a:5", "400:5", "10:95", "10:5,", "10:5;20:3"}) {
        const auto read = ReadHorizon(bad);
        EXPECT_FALSE(read) << bad;
    }
    // The word for no profile is read successfully, as a list without points, and is not an error.
    EXPECT_EQ(ReadHorizon("none")->size(), 0u);
}

// A pass as a test gives it: from `start` for `hours`, its azimuth turning evenly from
// `fromAz` by `turnDeg` (negative: westward), its elevation a half sine up to 40 degrees.
TargetSource Pass(Moment start, double hours, double fromAz, double turnDeg) {
    // The values are captured by copy, because the returned source is called after this function's
    // parameters are gone.
    return [=](Moment utc) {
        // The part of the pass that has gone by, 0 at the start and 1 at the end; times 24 turns
        // days into hours.
        const double f = (utc - start) * 24.0 / hours;
        // Outside the pass the target sits at -10, so it rises and sets by a clear step at the two
        // ends.
        const double el = f < 0.0 || f > 1.0 ? -10.0 : 40.0 * std::sin(f * 3.141592653589793);
        // Clamping keeps the azimuth at its first or last value outside the pass, and the sum is
        // brought into one turn, so 330 + 60 is given as 30 and the planner has to find the
        // crossing of north itself.
        return Pointing{AzimuthInOneTurn(fromAz + turnDeg * std::clamp(f, 0.0, 1.0)), el};
    };
}

TEST(PlanPass, UsesTheOverlapSoThePassRunsWithoutUnwinding) {
    struct Case {
        std::string name;
        double fromAz, turnDeg;
        AzimuthRange range;
        // Where the rotator stands when the pass is planned; it matters when more than one
        // placement fits.
        std::optional<double> rotatorAz;
        bool fits;
        // The span of the pass in the rotator's own frame, which may run below 0 or above 360.
        double lowDeg, highDeg;
    };
    // A pass is moved by whole turns until all of it lies in the range. From 20 westward by 40 it
    // covers -20 to 20, which fits 0 to 450 only as 340 to 380. From 330 to 390 neither that span
    // nor -30 to 30 lies in 0 to 360, so it cannot fit.
    const Case cases[] = {
        {"across north eastward on 0..450", 330.0, 60.0, {0.0, 450.0}, std::nullopt, true, 330.0, 390.0},
        {"across north westward on 0..450 starts above 360",
         20.0,
         -40.0,
         {0.0, 450.0},
         std::nullopt,
         true,
         340.0,
         380.0},
        {"across north on -180..180", 330.0, 60.0, {-180.0, 180.0}, std::nullopt, true, -30.0, 30.0},
        {"across north on 0..360 cannot", 330.0, 60.0, {0.0, 360.0}, std::nullopt, false, 0.0, 0.0},
        {"across south on -180..180 cannot", 150.0, 60.0, {-180.0, 180.0}, std::nullopt, false, 0.0, 0.0},
        // Two placements fit: the one nearer the rotator is taken.
        {"in the east, rotator near 0", 20.0, 60.0, {0.0, 450.0}, 5.0, true, 20.0, 80.0},
        {"in the east, rotator near 400", 20.0, 60.0, {0.0, 450.0}, 400.0, true, 380.0, 440.0},
    };
    for (const Case& c : cases) {
        const TargetSource target = Pass(Utc, 8.0, c.fromAz, c.turnDeg);
        // Planning starts an hour before the rise, so the plan has to search ahead for it.
        const PassPlan plan = PlanPass(target, Utc - 1.0 / 24.0, RotatorSettings{}, c.range, c.rotatorAz);
        EXPECT_TRUE(plan.rises) << c.name;
        ASSERT_TRUE(plan.riseUtc && plan.setUtc) << c.name;
        EXPECT_NEAR(*plan.riseUtc, Utc, 1.0 / SecondsPerDay) << c.name;
        EXPECT_NEAR(*plan.setUtc, Utc + 8.0 / 24.0, 1.0 / SecondsPerDay) << c.name;
        EXPECT_EQ(plan.fits, c.fits) << c.name;
        // Without a placement there is no span to compare, and a rotator following the pass would
        // have to unwind on the way.
        if (!c.fits) continue;
        EXPECT_NEAR(plan.lowDeg, c.lowDeg, 0.5) << c.name;
        EXPECT_NEAR(plan.highDeg, c.highDeg, 0.5) << c.name;

        // Following it update by update: every azimuth in the range, small steps, no unwinding.
        std::optional<double> last;
        for (double minutes = 0.0; minutes <= 480.0; minutes += 5.0) {
            const Pointing at = target(Utc + minutes / 1440.0);
            // The plan says which turn to take; the azimuth given last goes back in, as it would
            // from one update to the next.
            const auto frame = FrameAzimuth(at.azimuthDeg, c.range, &plan, last);
            ASSERT_TRUE(frame) << c.name;
            EXPECT_GE(*frame, c.range.minDeg) << c.name;
            EXPECT_LE(*frame, c.range.maxDeg) << c.name;
            if (last) {
                // The pass moves at most 60 degrees in 480 minutes, 0.625 in a step of 5, so a
                // step of 5 degrees or more would mean a jump to another turn.
                EXPECT_LT(std::fabs(*frame - *last), 5.0) << c.name << " at " << minutes;
            }
            last = frame;
        }
    }

    // Up at the moment planned: no rise, from the present; never up: no pass.
    const PassPlan up = PlanPass(Pass(Utc, 8.0, 90.0, 90.0), Utc + 0.1, RotatorSettings{}, {0.0, 360.0}, {});
    // 0.1 day is 2.4 hours into the 8, where the target already stands at about 32 degrees.
    EXPECT_FALSE(up.riseUtc);
    EXPECT_EQ(up.fromUtc, Utc + 0.1);
    const PassPlan never = PlanPass(
        [](Moment) {
            return Pointing{10.0, -20.0};
        },
        Utc, RotatorSettings{}, {0.0, 360.0}, {});
    // A target that stays at -20 must end the search with an answer, not keep it looking for a
    // rise.
    EXPECT_FALSE(never.rises);
}

// Without a plan, the turn nearest to the given azimuth is taken from those that lie in the range.
TEST(FrameAzimuth, TheTurnWithinTheRange) {
    struct Case {
        double azimuthDeg;
        AzimuthRange range;
        std::optional<double> near;
        std::optional<double> frame;
    };
    // With the rotator at 400, azimuth 10 is 30 degrees away as 370 but 390 away as 10. At 180
    // both ends of -180 to 180 are the same direction, and the nearer end wins.
    const Case cases[] = {
        {270.0, {-180.0, 180.0}, std::nullopt, -90.0},
        {10.0, {0.0, 450.0}, 400.0, 370.0},
        {10.0, {0.0, 450.0}, 100.0, 10.0},
        {100.0, {0.0, 450.0}, 400.0, 100.0},  // 460 lies beyond the range
        {180.0, {-180.0, 180.0}, 170.0, 180.0},
        {180.0, {-180.0, 180.0}, -170.0, -180.0},
        {270.0, {0.0, 180.0}, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        // Comparing the optionals checks both that an azimuth was found and its value, so the last
        // row passes only if none was.
        EXPECT_EQ(FrameAzimuth(c.azimuthDeg, c.range, nullptr, c.near), c.frame) << c.azimuthDeg;
    }
}

// Parking keeps the azimuth as given if the range holds it, else takes another turn of it, and
// brings the elevation between the minimum and the rotator's highest.
TEST(ParkPosition, WithinTheRotatorsReach) {
    RotatorSettings s;
    s.minimumElevationDeg = 2.0;
    const RotatorLimits overlap{{0.0, 450.0}, 0.0, 90.0};
    // 400 lies in the range and is kept, though 40 would be the same direction.
    EXPECT_EQ(*ParkPosition({400.0, 10.0}, s, overlap), (Pointing{400.0, 10.0})) << "as given";
    EXPECT_EQ(*ParkPosition({-90.0, 0.0}, s, overlap), (Pointing{270.0, 2.0})) << "its turn; not below the minimum";
    EXPECT_EQ(*ParkPosition({180.0, 95.0}, s, RotatorLimits{{-180.0, 180.0}, 0.0, 90.0}), (Pointing{180.0, 90.0}));
    // A rotator whose one elevation lies below the minimum is not parked at all, as it is
    // not driven; one whose one elevation is the minimum or above parks there.
    const auto below = ParkPosition({180.0, 0.0}, s, RotatorLimits{{0.0, 360.0}, -90.0, -90.0});
    ASSERT_FALSE(below);
    EXPECT_EQ(below.error(),
              "it has no elevation but -90.0 degrees, below the minimum elevation 2.0 degrees; "
              "nothing was sent");
    // The elevation asked for, 0.0, gives way to the only one there is, 5.0, which is above the
    // minimum of 2.0.
    EXPECT_EQ(*ParkPosition({180.0, 0.0}, s, RotatorLimits{{0.0, 360.0}, 5.0, 5.0}), (Pointing{180.0, 5.0}));
}

struct DopplerCase {
    std::string name;
    DopplerMode mode;
    std::int64_t frequencyHz;
    // Positive when the distance grows, which lowers the frequency heard.
    double rangeRate1, rangeRate2;  // m/s
    std::int64_t rxHz, txHz;
};

// The expected hertz are the exact rational values of the formulas, worked out apart from
// this code with Python's fractions.Fraction and rounded to the nearest hertz.
TEST(DopplerFrequenciesFor, EachModeAtWorkedNumbers) {
    // Echo counts station 1's rate twice, dx adds the two stations' rates, and both leave the
    // transmit frequency alone: for dx, 100 - 40 = 60 m/s takes off about 2075 Hz. Moon counts
    // station 1's rate once each way and moves transmit opposite to receive, here by about 3458
    // Hz.
    const DopplerCase cases[] = {
        // The worked number of the echo mode: 10368100000 - 6916.85... Hz.
        {"echo, 3 cm, receding", DopplerMode::Echo, 10'368'100'000, 100.0, -40.0, 10'368'093'083, 10'368'100'000},
        {"dx, 3 cm", DopplerMode::Dx, 10'368'100'000, 100.0, -40.0, 10'368'097'925, 10'368'100'000},
        {"dx, 3 cm, both receding", DopplerMode::Dx, 10'368'100'000, 100.0, 250.0, 10'368'087'896, 10'368'100'000},
        {"moon, 3 cm", DopplerMode::Moon, 10'368'100'000, 100.0, -40.0, 10'368'096'542, 10'368'103'458},
        {"echo, 23 cm, approaching", DopplerMode::Echo, 1'296'100'000, -523.7, 611.2, 1'296'104'528, 1'296'100'000},
        {"dx, 23 cm", DopplerMode::Dx, 1'296'100'000, -523.7, 611.2, 1'296'099'622, 1'296'100'000},
        {"moon, 23 cm, approaching", DopplerMode::Moon, 1'296'100'000, -523.7, 611.2, 1'296'102'264, 1'296'097'736},
        // 144099999.519... rounds up to the whole frequency, 144100000.240... down to it.
        {"echo, 2 m, rounded up", DopplerMode::Echo, 144'100'000, 0.5, 0.0, 144'100'000, 144'100'000},
        {"moon, 2 m, rounded down", DopplerMode::Moon, 144'100'000, 0.5, 0.0, 144'100'000, 144'100'000},
        // At f = c hertz a range rate of 0.25 m/s shifts by exactly half a hertz.
        {"a half hertz below goes up", DopplerMode::Echo, 299'792'458, 0.25, 0.0, 299'792'458, 299'792'458},
        {"a half hertz above goes up", DopplerMode::Echo, 299'792'458, -0.25, 0.0, 299'792'459, 299'792'458},
        {"dx, a half hertz below", DopplerMode::Dx, 299'792'458, 0.25, 0.25, 299'792'458, 299'792'458},
    };
    for (const DopplerCase& c : cases) {
        const auto f = DopplerFrequenciesFor(c.mode, c.frequencyHz, PathsAtOneMoment(c.rangeRate1, c.rangeRate2));
        ASSERT_TRUE(f) << c.name;
        EXPECT_EQ(f->rxHz, c.rxHz) << c.name;
        EXPECT_EQ(f->txHz, c.txHz) << c.name;
    }
    // Mode none yields no frequencies at all, and not the unshifted one, so nothing can be sent to
    // the radio by mistake.
    EXPECT_FALSE(DopplerFrequenciesFor(DopplerMode::None, 10'368'100'000, PathsAtOneMoment(100.0, -40.0)));
}

struct RadioCase {
    std::string name;
    RadioMemory memory;
    bool transmitting;
    // Written in the order held, receive frequency, split on, satellite mode on, transmit
    // frequency; empty braces are a command that does nothing.
    RadioCommand expected;
};

TEST(DecideRadio, SetsOnlyWhatChangedAndNothingWhileTransmitting) {
    const DopplerFrequencies wanted{10'368'093'083, 10'368'100'000};
    // Nothing is known of the radio yet, so everything has to be set.
    const RadioMemory fresh;
    RadioMemory same;
    same.rxHz = 10'368'093'083;
    same.txHz = 10'368'100'000;
    same.splitOn = true;
    // One hertz off is enough to be set again with the default settings.
    RadioMemory rxMoved = same;
    rxMoved.rxHz = 10'368'093'084;
    RadioMemory txMoved = same;
    txMoved.txHz = 10'368'099'999;
    // Remembers that the radio has no split. Its transmit frequency then cannot be set either, so
    // only receive is left.
    RadioMemory noSplit;
    noSplit.noSplit = true;
    RadioMemory noSplitSame = noSplit;
    noSplitSame.rxHz = 10'368'093'083;
    const RadioCase cases[] = {
        {"fresh: everything, split first", fresh, false, {false, 10'368'093'083, true, false, 10'368'100'000}},
        {"nothing changed", same, false, {}},
        {"receive moved", rxMoved, false, {false, 10'368'093'083, false, false, std::nullopt}},
        {"transmit moved", txMoved, false, {false, std::nullopt, false, false, 10'368'100'000}},
        {"transmitting, fresh", fresh, true, {true, std::nullopt, false, false, std::nullopt}},
        {"transmitting, moved", rxMoved, true, {true, std::nullopt, false, false, std::nullopt}},
        {"no split: receive only", noSplit, false, {false, 10'368'093'083, false, false, std::nullopt}},
        {"no split, nothing changed", noSplitSame, false, {}},
    };
    for (const RadioCase& c : cases) {
        // While transmitting, the command is marked as held and carries nothing, even if the
        // memory is out of date.
        const RadioCommand got = DecideRadio(wanted, c.memory, c.transmitting, RadioSettings{});
        EXPECT_EQ(got.held, c.expected.held) << c.name;
        EXPECT_EQ(got.rxHz, c.expected.rxHz) << c.name;
        EXPECT_EQ(got.switchSplitOn, c.expected.switchSplitOn) << c.name;
        EXPECT_EQ(got.switchSatModeOn, c.expected.switchSatModeOn) << c.name;
        EXPECT_EQ(got.txHz, c.expected.txHz) << c.name;
    }
}

TEST(DecideRadio, ProfilesTheLeastStepAndChangesWhileTransmitting) {
    const DopplerFrequencies wanted{10'368'093'083, 10'368'100'000};
    RadioSettings settings;
    settings.profile = RadioProfile::SatMode;
    RadioCommand c = DecideRadio(wanted, {}, false, settings);
    // This profile asks for satellite mode in place of split, never for both.
    EXPECT_TRUE(c.switchSatModeOn);
    EXPECT_FALSE(c.switchSplitOn);
    EXPECT_EQ(c.rxHz, 10'368'093'083);
    EXPECT_EQ(c.txHz, 10'368'100'000);
    RadioMemory noSatMode;
    // Unlike a radio without split, one that lacks the satellite mode command still gets both
    // frequencies.
    noSatMode.noSatMode = true;
    c = DecideRadio(wanted, noSatMode, false, settings);
    EXPECT_FALSE(c.switchSatModeOn) << "not asked again";
    EXPECT_EQ(c.txHz, 10'368'100'000) << "the VFOs are set all the same";

    settings.profile = RadioProfile::ReceiveOnly;
    c = DecideRadio(wanted, {}, false, settings);
    EXPECT_EQ(c.rxHz, 10'368'093'083);
    // The transmit side is left wholly alone: no switch and no frequency.
    EXPECT_FALSE(c.switchSplitOn || c.switchSatModeOn || c.txHz);

    // A step of 10 Hz: 9 Hz off is kept, 10 Hz off is set.
    settings.minimumStepHz = 10;
    RadioMemory near;
    near.rxHz = 10'368'093'074;
    // The distance is taken from the frequency last set, so small drifts add up until they reach
    // the step.
    EXPECT_FALSE(DecideRadio(wanted, near, false, settings).rxHz);
    near.rxHz = 10'368'093'073;
    EXPECT_EQ(DecideRadio(wanted, near, false, settings).rxHz, 10'368'093'083);

    settings.changeWhileTransmitting = true;
    c = DecideRadio(wanted, near, true, settings);
    // The memory is still 10 Hz off, so there is a change due; without the setting it would be
    // held back.
    EXPECT_FALSE(c.held);
    EXPECT_EQ(c.rxHz, 10'368'093'083);
}

// The result is what is read now less what was read back after setting, with its sign. Comparing
// with the frequency asked for would mistake the radio's own rounding for a change from outside:
// in steps of 10 Hz, 10368093083 is kept as 10368093080.
TEST(OutsideChangeHz, AgainstWhatTheRadioReadBack) {
    EXPECT_EQ(OutsideChangeHz(10'368'093'583, 10'368'093'083), 500);
    EXPECT_EQ(OutsideChangeHz(10'368'092'583, 10'368'093'083), -500);
    EXPECT_EQ(OutsideChangeHz(10'368'093'083, std::nullopt), 0) << "nothing set yet: nothing to compare";
}

TEST(TrackingSettingsProblem, NamesTheSettingAndWhatItTakes) {
    EXPECT_EQ(TrackingSettingsProblem(TrackingSettings{}), std::nullopt);
    struct Case {
        std::string name;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*change)(TrackingSettings&);
        std::string problem;
    };
    // The values lie just past a bound where there is one, and the whole message is compared, so
    // changing a limit or a wording means changing its row. The row with not-a-number matters
    // because such a value compares false with both bounds, and a test for too low or too high
    // alone would let it pass.
    const Case cases[] = {
        {"interval 0", [](TrackingSettings& s) { s.intervalSeconds = 0.0; },
         "the tracking interval must be a number of seconds above 0, at most 86400"},
        {"interval over a day", [](TrackingSettings& s) { s.intervalSeconds = 86400.5; },
         "the tracking interval must be a number of seconds above 0, at most 86400"},
        {"deadband negative", [](TrackingSettings& s) { s.rotator.deadbandDeg = -0.1; },
         "the rotator's deadband must be a number of degrees, 0 or more"},
        {"azimuth range too narrow",
         [](TrackingSettings& s) {
             // The range is only 0.5 wide, though both of its ends are allowed azimuths.
             s.rotator.azimuthRange = AzimuthRange{10.0, 10.5};
         },
         "the rotator's azimuth range must be MIN,MAX in degrees within -360 to 720, MAX at least 1 above MIN"},
        {"park elevation",
         [](TrackingSettings& s) {
             s.rotator.park = Pointing{0.0, 91.0};
         },
         "the park position must be AZ,EL in degrees, the elevation from -90 to 90"},
        {"offset", [](TrackingSettings& s) { s.rotator.elevationOffsetDeg = 31.0; },
         "the pointing offsets must be numbers of degrees from -30 to 30"},
        {"radio step", [](TrackingSettings& s) { s.radio.minimumStepHz = 0; },
         "the radio's least step must be a number of hertz from 1 to 1000000"},
        {"cold sky at 24 h",
         [](TrackingSettings& s) {
             // The upper end is left out, since 24 hours is the same right ascension as 0.
             s.target = TrackingTarget{TargetKind::ColdSky, 24.0, 0.0};
         },
         "the cold-sky point must be a right ascension of 0 to below 24 hours and a declination of -90 to 90 degrees"},
        {"the coldest sky above the sky noise model's frequencies",
         [](TrackingSettings& s) {
             s.target.kind = TargetKind::ColdestSky;
             // 10368.1 MHz is a frequency the radio may have; it is the coldest-sky target that
             // makes it a problem.
             s.radio.frequencyHz = 10'368'100'000;
         },
         "the coldest sky near the Moon is sought at the radio frequency, which must be from 10 to 10000 MHz for the "
         "sky noise model"},
        {"minimum elevation not a number", [](TrackingSettings& s) { s.rotator.minimumElevationDeg = std::nan(""); },
         "the rotator's minimum elevation must be a number of degrees from -90 to 90"},
        {"no frequency for echo",
         [](TrackingSettings& s) {
             s.radio.doppler = DopplerMode::Echo;
             s.radio.frequencyHz = 0;
         },
         "the radio frequency must be a number of hertz from 1 to 1000000000000 when the Doppler mode is echo"},
        {"timeout 0", [](TrackingSettings& s) { s.timeoutMs = 0; },
         "the device timeout must be a number of milliseconds, 1 or more"},
        {"retries negative", [](TrackingSettings& s) { s.retries = -1; },
         "the device retries must be a count, 0 or more"},
    };
    for (const Case& c : cases) {
        // Each row starts from fresh settings, so the one change is the only thing that can be at
        // fault.
        TrackingSettings s;
        c.change(s);
        EXPECT_EQ(TrackingSettingsProblem(s), c.problem) << c.name;
    }
    TrackingSettings none;
    none.radio.frequencyHz = 0;  // mode none needs no frequency
    EXPECT_EQ(TrackingSettingsProblem(none), std::nullopt);
}

TEST(DopplerModes, EveryModeReadsBackAndSaysWhatItNeeds) {
    int place = 0;
    for (const DopplerModeInfo& m : DopplerModes()) {
        // The place in the list and the mode must lead to each other, so reordering the list
        // changes what a stored or chosen place means.
        EXPECT_EQ(DopplerModeAt(place++), m.mode) << m.name;
        EXPECT_EQ(ReadDopplerMode(DopplerModeName(m.mode)), m.mode) << m.name;
        // The addresses are compared: the lookup has to return the list's own entry and not a copy
        // of it.
        EXPECT_EQ(&DopplerModeOf(m.mode), &m) << m.name;
        // Only a mode that tunes the radio gives it frequencies.
        EXPECT_EQ(DopplerFrequenciesFor(m.mode, 144'100'000, PathsAtOneMoment(100.0, -40.0)).has_value(),
                  TunesRadio(m.mode))
            << m.name;
    }
    // After the loop the place equals the length of the list, the first one that is not valid.
    EXPECT_EQ(DopplerModeAt(place), DopplerMode::None) << "past the list";
    EXPECT_EQ(DopplerModeAt(-1), DopplerMode::None) << "nothing chosen";
    // Names are matched exactly, so a capital letter is not accepted.
    EXPECT_EQ(ReadDopplerMode("Echo"), std::nullopt);
    EXPECT_EQ(ReadDopplerMode(""), std::nullopt);
    EXPECT_FALSE(TunesRadio(DopplerMode::None));
    EXPECT_TRUE(TunesRadio(DopplerMode::Moon));

    // As the messages and the usage text name them.
    EXPECT_EQ(DopplerModeNames(", ", " or "), "none, echo, dx or moon");
    // With the last argument true only dx is named, the mode whose receive frequency needs the
    // second station's rate.
    EXPECT_EQ(DopplerModeNames(", ", " or ", true), "dx");
    EXPECT_EQ(DopplerModeSentence(DopplerModeOf(DopplerMode::None)), "The radio is left alone.");
}

// The targets and the radio profiles read back from their names and places as the modes
// do; the radio is driven for a target it follows only, and a fixed point of the sky is
// one that needs one.
TEST(TargetsAndProfiles, EachReadsBackAndSaysWhatItNeeds) {
    int place = 0;
    for (const TargetInfo& t : TargetKinds()) {
        EXPECT_EQ(TargetKindAt(place++), t.kind) << t.name;
        EXPECT_EQ(ReadTargetKind(TargetName(t.kind)), t.kind) << t.name;
        EXPECT_EQ(&TargetOf(t.kind), &t) << t.name;
        TrackingSettings s;
        // Echo tunes the radio, so whether it is tracked depends on the target alone.
        s.radio.doppler = DopplerMode::Echo;
        s.target.kind = t.kind;
        EXPECT_EQ(TracksRadio(s), t.radioFollows) << t.name;
        // This ties the two together: a new kind that needs something but moves across the sky
        // would fail here.
        EXPECT_EQ(FixedInTheSky(t.kind), t.needs != TargetNeeds::Nothing) << t.name;
    }
    // A place that is not in the list falls back to the Moon, where the Doppler modes fall back to
    // none.
    EXPECT_EQ(TargetKindAt(place), TargetKind::Moon) << "past the list";
    EXPECT_EQ(TargetKindAt(-1), TargetKind::Moon) << "nothing chosen";
    EXPECT_EQ(ReadTargetKind("Moon"), std::nullopt);
    EXPECT_EQ(TargetNames(", ", " or "), "moon, sun, cold-sky or coldest-sky");
    EXPECT_EQ(TargetsTheRadioFollows(), "the Moon");
    EXPECT_EQ(TargetPhrase(TargetKind::ColdSky), "the cold sky");
    EXPECT_EQ(TargetTitle(TargetKind::ColdSky), "Cold sky");
    EXPECT_EQ(TargetSentence(TargetOf(TargetKind::Sun)), "The Sun's noise.");

    // The count starts again, as the profiles have their own places from 0.
    place = 0;
    for (const RadioProfileInfo& p : RadioProfiles()) {
        EXPECT_EQ(RadioProfileAt(place++), p.profile) << p.name;
        EXPECT_EQ(ReadRadioProfile(RadioProfileName(p.profile)), p.profile) << p.name;
    }
    // The fallback is split, the profile that the default settings use as well.
    EXPECT_EQ(RadioProfileAt(place), RadioProfile::Split) << "past the list";
    EXPECT_EQ(RadioProfileNames(", ", " or "), "split, satmode or rx-only");
}

}  // namespace
