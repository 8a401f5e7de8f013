#include <gtest/gtest.h>

#include "Calendar.h"
#include "ExampleStations.h"
#include "ProgramClock.h"
#include "RealTimeTick.h"

using namespace velnori;

namespace {

Moment Local(int h, int mi, double s) { return *MomentOfDate(2024, 6, 2) + (h * 3600 + mi * 60 + s) / 86400.0; }

// The window around the ticker: the tick's decisions and the recompute that follows.
struct Window {
    RealTimeTicker ticker;
    DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    std::string name1 = "Home", name2 = "Remote";
    EphemerisState state;
    CalcInputs inputs;
    StationMoon moon1{"123.1", "88.1"}, moon2{"123.1", "88.1"};
    int recomputes = 0;
    SetClock system;
    ProgramClock clock{system, data};  // local time and UTC by the file's -9 hours

    Window() { InitConstants(state); }

    RealTimeTickResult TickAt(Moment now) {
        system.Set(now);
        const RealTimeTickResult r = ticker.Tick(clock, [this] { return StationNames{name1, name2}; });
        if (r.recompute) {
            moon1 = RecomputeStation(boxes, InputBox::Station1, data, state, inputs, clock);
            moon2 = RecomputeStation(boxes, InputBox::Station2, data, state, inputs, clock);
            ++recomputes;
        }
        return r;
    }
};

TEST(RealTimeTick, TheFirstTickFillsEverythingAtTheExample) {
    Window w;
    const RealTimeTickResult r = w.TickAt(Local(7, 0, 0));
    EXPECT_TRUE(r.newSecond);
    EXPECT_TRUE(r.recompute);
    EXPECT_EQ(w.ticker.labels().local, "Local  24/06/02 Sun 07:00:00");
    EXPECT_EQ(w.ticker.labels().utc, "UTC    24/06/01 Sat 22:00:00");
    EXPECT_EQ(w.ticker.labels().station1, "Home");
    EXPECT_EQ(w.ticker.labels().station2, "Remote");
    EXPECT_EQ(w.moon1.azimuth, " 162.2");
    EXPECT_EQ(w.moon1.elevation, "   56.7");
    EXPECT_EQ(w.moon2.azimuth, " 356.8");
    EXPECT_EQ(w.moon2.elevation, "   51.3");
}

TEST(RealTimeTick, RecomputesEveryTenSecondsAndChangesOncePerMinute) {
    Window w;
    // Ticks every 100 ms up to 07:00:59.4; from 59.5 on the clock rounds to 07:01:00.
    for (int k = 0; k < 595; ++k) w.TickAt(Local(7, 0, k * 0.1));
    EXPECT_EQ(w.recomputes, 6);  // at 00, 10, 20, 30, 40 and 50
    EXPECT_EQ(w.moon1.azimuth, " 162.2");
    EXPECT_EQ(w.moon2.elevation, "   51.3");
    w.TickAt(Local(7, 1, 0));
    EXPECT_EQ(w.recomputes, 7);
    EXPECT_EQ(w.moon1.azimuth, " 162.6");
    EXPECT_EQ(w.moon1.elevation, "   56.8");
    EXPECT_EQ(w.moon2.azimuth, " 356.4");
    EXPECT_EQ(w.moon2.elevation, "   51.2");
}

TEST(RealTimeTick, ASecondNoTickSawStillMovesTheTensDigit) {
    Window w;
    w.TickAt(Local(12, 0, 8));
    const int before = w.recomputes;
    const RealTimeTickResult r = w.TickAt(Local(12, 0, 10));
    EXPECT_TRUE(r.newSecond);
    EXPECT_TRUE(r.recompute);
    EXPECT_EQ(w.recomputes, before + 1);
    EXPECT_EQ(w.ticker.labels().local, "Local  24/06/02 Sun 12:00:10");
}

TEST(RealTimeTick, TheSameSecondTwiceChangesNothing) {
    Window w;
    w.TickAt(Local(12, 0, 9));
    const RealTimeTickResult r = w.TickAt(Local(12, 0, 9.05));
    EXPECT_FALSE(r.newSecond);
    EXPECT_FALSE(r.recompute);
}

TEST(RealTimeTick, EqualSecondsAMinuteApartShowNothingNew) {
    Window w;
    w.TickAt(Local(12, 0, 15));
    RealTimeTickResult r = w.TickAt(Local(12, 3, 15));  // the machine slept
    EXPECT_FALSE(r.newSecond);
    EXPECT_EQ(w.ticker.labels().local, "Local  24/06/02 Sun 12:00:15");
    r = w.TickAt(Local(12, 3, 16));
    EXPECT_TRUE(r.newSecond);
    EXPECT_EQ(w.ticker.labels().local, "Local  24/06/02 Sun 12:03:16");
}

TEST(RealTimeTick, ANewStationIsComputedAtTheNextSecond) {
    Window w;
    w.TickAt(Local(12, 0, 0));
    w.TickAt(Local(12, 0, 3));
    const int before = w.recomputes;
    w.name2 = "West";
    w.boxes.station2 = 2;
    RealTimeTickResult r = w.TickAt(Local(12, 0, 3.5));  // the same second: not yet
    EXPECT_FALSE(r.recompute);
    r = w.TickAt(Local(12, 0, 4));
    EXPECT_TRUE(r.recompute);
    EXPECT_EQ(w.ticker.labels().station2, "West");
    EXPECT_EQ(w.recomputes, before + 1);
    r = w.TickAt(Local(12, 0, 5));  // and only once
    EXPECT_FALSE(r.recompute);
}

TEST(RealTimeTick, AStationThatCannotBeComputedShowsDashes) {
    Window w;
    w.boxes.station2 = -1;  // typed, not picked
    w.name2 = "Somewhere";
    w.TickAt(Local(12, 0, 0));
    EXPECT_NE(w.moon1.azimuth, "---") << "station 1 is still computed";
    EXPECT_EQ(w.moon2.azimuth, "---");
    EXPECT_EQ(w.moon2.elevation, "---");
    EXPECT_EQ(w.ticker.labels().station2, "Somewhere");
    w.boxes.frequency = "0";
    w.TickAt(Local(12, 0, 10));
    EXPECT_EQ(w.moon1.azimuth, "---");
}

TEST(RealTimeTick, RecomputeLeavesTheStepOfTheStepBox) {
    Window w;
    w.boxes.step = "30";
    w.TickAt(Local(12, 0, 0));
    EXPECT_EQ(w.state.StepMinutes, 30);
    EXPECT_DOUBLE_EQ(w.state.LatitudeDeg, -(33.0 + 52.0 / 60.0)) << "station 2 is the observer after a recompute";
}

}  // namespace
