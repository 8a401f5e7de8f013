#include <gtest/gtest.h>

#include <optional>

#include "Calendar.h"
#include "ContactSky.h"
#include "ExampleStations.h"
#include "NumberPattern.h"
#include "PreciseSky.h"
#include "ProgramClock.h"
#include "RealTimeSky.h"
#include "RealTimeTick.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

Moment Local(int h, int mi, double s) { return *MomentOfDate(2024, 6, 2) + (h * 3600 + mi * 60 + s) / 86400.0; }

// The window around the ticker: the tick's decisions and, when it asks, the recompute in
// the program's sky.
struct Window {
    RealTimeTicker ticker;
    ProgramState program;
    InputBoxes boxes = ExampleBoxes();
    std::string name1 = "Home", name2 = "Remote";
    CalcInputs inputs;
    MoonTexts moon1{"123.1", "88.1"}, moon2{"123.1", "88.1"};
    std::optional<EmePanelTexts> panel;
    bool panelShown = false;
    int recomputes = 0;
    SetClock system;
    ProgramClock clock{system, program.data};  // local time and UTC by the file's -9 hours

    explicit Window(SkyModelChoice model = SkyModelChoice::Classic) {
        program.data = ExampleStations();
        program.background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
        InitConstants(program.ephemeris);
        UseSkyModel(program, model);
    }

    RealTimeTickResult TickAt(Moment now) {
        system.Set(now);
        const RealTimeTickResult r = ticker.Tick(clock, [this] { return StationNames{name1, name2}; });
        if (r.recompute) {
            const StationNames shown{ticker.labels().station1, ticker.labels().station2};
            RealTimeSkyTexts texts = RecomputeRealTimeSky(program, boxes, shown, inputs, clock.UtcNow(), panelShown);
            moon1 = texts.station1;
            moon2 = texts.station2;
            panel = std::move(texts.panel);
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
}

// A station box's typed text is looked up by name (its index is stale until the list is
// picked from), and the Moon's places need no frequency: a frequency box being typed into
// leaves the figures shown.
TEST(RealTimeTick, ATypedNameIsLookedUpAndNoFrequencyIsNeeded) {
    const struct {
        const char* typed;
        const char* frequency;
        const char* azimuth2;  // "---" when the station cannot be had
    } cases[] = {
        {"Remote", "1296", " 356.8"}, {"rem", "1296", " 356.8"}, {"rem", "0", " 356.8"},
        {"rem", "", " 356.8"},        {"e", "1296", "---"},      {"Mars", "1296", "---"},
    };
    for (const auto& c : cases) {
        Window w;
        w.boxes.station2 = -1;
        w.boxes.station2Text = c.typed;
        w.name2 = c.typed;
        w.boxes.frequency = c.frequency;
        w.TickAt(Local(7, 0, 0));
        EXPECT_EQ(w.moon1.azimuth, " 162.2") << c.typed << " at " << c.frequency;
        EXPECT_EQ(w.moon2.azimuth, c.azimuth2) << c.typed << " at " << c.frequency;
    }
}

TEST(RealTimeTick, RecomputeLeavesTheStepOfTheStepBox) {
    Window w;
    w.boxes.step = "30";
    w.TickAt(Local(12, 0, 0));
    EXPECT_EQ(w.program.ephemeris.StepMinutes, 30);
    EXPECT_DOUBLE_EQ(w.program.ephemeris.LatitudeDeg, -(33.0 + 52.0 / 60.0))
        << "station 2 is the observer after a recompute";
}

// The precise sky's Moon, to hundredths, from the present's sky of the recompute; the
// observer is set as in the classic sky, so the step buttons find the step box's step.
TEST(RealTimeSky, ThePreciseSkysMoonAtThePresent) {
    Window w(SkyModelChoice::Precise);
    w.boxes.step = "30";
    w.TickAt(Local(7, 0, 0));
    const Moment utc = Local(7, 0, 0) - 0.375;
    const auto present = GeocentricAt(utc, {});
    const auto home = PrepareSite({35.0 + 40.0 / 60.0, 139.75, 0.0});
    const auto remote = PrepareSite({-(33.0 + 52.0 / 60.0), 151.2, 0.0});
    ASSERT_TRUE(present && home && remote);
    EXPECT_EQ(w.moon1.azimuth, RightAligned(FormatFixed(SeenFrom(*present, *home).moon.azimuthDeg, 2), 7));
    EXPECT_EQ(w.moon2.elevation, RightAligned(FormatFixed(SeenFrom(*present, *remote).moon.elevationDeg, 2), 7));
    EXPECT_EQ(w.program.ephemeris.StepMinutes, 30);
    EXPECT_FALSE(w.panel) << "no panel asked for";
}

// The EME panel is the contact of the boxes' stations at the same present, in the
// program's sky noise model, each station's minimum elevation, receiver temperature and
// beamwidth kept under the name the window shows.
TEST(RealTimeSky, ThePanelIsTheContactOfThePresent) {
    for (const SkyModelChoice model : {SkyModelChoice::Classic, SkyModelChoice::Precise}) {
        Window w(model);
        w.panelShown = true;
        StationExtras& kept = w.program.preferences.stations["Remote"];
        kept.minimumElevationDeg = 60.0;
        kept.receiverTemperatureK = 1.0;
        kept.beamwidthDeg = 8.0;
        w.TickAt(Local(7, 0, 0));
        ASSERT_TRUE(w.panel);
        Station stations[] = {StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}),
                              StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 60.0)};
        PreciseSky precise({});
        precise.SetBackground(w.program.background);
        const Moment utc = Local(7, 0, 0) - 0.375;
        const EmePanelTexts defaults =
            EmePanelTextsOf(ContactSkyAt(stations, 1296.0, precise, utc), "Home", "Remote", 1296.0);
        stations[1].extras.receiverTemperatureK = 1.0;
        stations[1].extras.beamwidthDeg = 8.0;
        const EmePanelTexts expected =
            EmePanelTextsOf(ContactSkyAt(stations, 1296.0, precise, utc), "Home", "Remote", 1296.0);
        EXPECT_NE(w.panel->lines, defaults.lines) << "the receiver temperature and the beamwidth count";
        EXPECT_EQ(w.panel->dxDoppler, expected.dxDoppler);
        EXPECT_EQ(w.panel->frequency, "1296 MHz") << "the frequency box's";
        EXPECT_EQ(w.panel->lines, expected.lines);
        EXPECT_EQ(w.panel->lines.back().second, "yes (below a station's own limit)") << "Remote's 51.3 is below 60";
    }
}

// What the panel cannot be computed from it says in place of the figures: the present the
// model does not take first, then the first box that cannot be read. The labels are
// computed where they can be.
TEST(RealTimeSky, ThePanelSaysWhatItCouldNotHave) {
    const struct {
        const char* name;
        SkyModelChoice model;
        void (*spoil)(Window&);
        Moment local;
        const char* says;
        bool station1Shown;
    } cases[] = {
        {"no frequency", SkyModelChoice::Classic, [](Window& w) { w.boxes.frequency = "0"; }, Local(7, 0, 0),
         "The frequency", true},
        {"no station 2", SkyModelChoice::Classic, [](Window& w) { w.boxes.station2 = -1; }, Local(7, 0, 0), "station 2",
         true},
        {"a present past 2999", SkyModelChoice::Classic, [](Window& w) { w.boxes.station2 = -1; },
         *MomentOfDate(3000, 1, 2), "3000", true},
        {"a present past 2999, precise", SkyModelChoice::Precise, [](Window&) {}, *MomentOfDate(3000, 1, 2), "3000",
         false},
    };
    for (const auto& c : cases) {
        Window w(c.model);
        w.panelShown = true;
        c.spoil(w);
        w.TickAt(c.local);
        ASSERT_TRUE(w.panel) << c.name;
        EXPECT_EQ(w.panel->dxDoppler, "---") << c.name;
        EXPECT_NE(w.panel->problem.find(c.says), std::string::npos) << c.name << ": " << w.panel->problem;
        EXPECT_EQ(w.moon1.azimuth != "---", c.station1Shown) << c.name;
    }
}

}  // namespace
