#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "TrackingDecisions.h"
#include "TrackingSettings.h"

using namespace velnori;

namespace {

using Action = PointingDecision::Action;

struct PointingCase {
    std::string name;
    double azimuthDeg, elevationDeg;  // the Moon
    std::optional<Pointing> lastSent;
    double minimumElevationDeg, stepDeg;
    Action action;
    double sentAzimuthDeg;  // the azimuth of the decision, brought into one turn
};

TEST(DecidePointing, StepMinimumElevationAndTheTurnAtNorth) {
    const PointingCase cases[] = {
        {"nothing sent yet: sent", 100.0, 30.0, std::nullopt, 0.0, 0.1, Action::Send, 100.0},
        {"both axes within the step: held", 100.05, 30.05, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Hold, 100.05},
        {"azimuth beyond the step: sent", 100.15, 30.0, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Send, 100.15},
        {"elevation beyond the step: sent", 100.0, 29.85, Pointing{100.0, 30.0}, 0.0, 0.1, Action::Send, 100.0},
        {"across north within the step: held", 0.02, 10.0, Pointing{359.95, 10.0}, 0.0, 0.1, Action::Hold, 0.02},
        {"across north beyond the step: sent", 0.1, 10.0, Pointing{359.95, 10.0}, 0.0, 0.1, Action::Send, 0.1},
        {"azimuth past one turn comes back", 360.5, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 0.5},
        {"negative azimuth comes back", -0.5, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 359.5},
        {"tiny negative azimuth is north", -1e-14, 10.0, std::nullopt, 0.0, 0.1, Action::Send, 0.0},
        {"a larger step holds longer", 101.9, 31.9, Pointing{100.0, 30.0}, 0.0, 2.0, Action::Hold, 101.9},
        {"step 0 sends any move", 100.001, 30.0, Pointing{100.0, 30.0}, 0.0, 0.0, Action::Send, 100.001},
        {"step 0 holds the same place", 100.0, 30.0, Pointing{100.0, 30.0}, 0.0, 0.0, Action::Hold, 100.0},
        {"just below the horizon: down", 100.0, -0.01, std::nullopt, 0.0, 0.1, Action::MoonDown, 100.0},
        {"at the minimum elevation: sent", 100.0, 0.0, std::nullopt, 0.0, 0.1, Action::Send, 100.0},
        {"below a raised minimum: down", 100.0, 4.9, Pointing{90.0, 3.0}, 5.0, 0.1, Action::MoonDown, 100.0},
        {"down also within the step", 100.0, -0.02, Pointing{100.0, 0.05}, 0.0, 0.1, Action::MoonDown, 100.0},
        {"above a negative minimum: sent", 100.0, -1.5, std::nullopt, -2.0, 0.1, Action::Send, 100.0},
    };
    for (const PointingCase& c : cases) {
        RotatorSettings settings;
        settings.minimumElevationDeg = c.minimumElevationDeg;
        settings.stepDeg = c.stepDeg;
        MoonForTracking moon;
        moon.azimuthDeg = c.azimuthDeg;
        moon.elevationDeg = c.elevationDeg;
        const PointingDecision d = DecidePointing(moon, settings, c.lastSent);
        EXPECT_EQ(d.action, c.action) << c.name;
        EXPECT_NEAR(d.position.azimuthDeg, c.sentAzimuthDeg, 1e-9) << c.name;
        EXPECT_LT(d.position.azimuthDeg, 360.0) << c.name;
        EXPECT_EQ(d.position.elevationDeg, c.elevationDeg) << c.name;
    }
}

struct DopplerCase {
    std::string name;
    DopplerMode mode;
    std::int64_t frequencyHz;
    double rangeRate1, rangeRate2;  // m/s
    std::int64_t rxHz, txHz;
};

// The expected hertz are the exact rational values of the formulas, worked out apart from
// this code with Python's fractions.Fraction and rounded to the nearest hertz.
TEST(DopplerFrequenciesFor, EachModeAtWorkedNumbers) {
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
    EXPECT_FALSE(DopplerFrequenciesFor(DopplerMode::None, 10'368'100'000, PathsAtOneMoment(100.0, -40.0)));
}

struct RadioCase {
    std::string name;
    RadioMemory memory;
    bool transmitting;
    RadioCommand expected;
};

TEST(DecideRadio, SetsOnlyWhatChangedAndNothingWhileTransmitting) {
    const DopplerFrequencies wanted{10'368'093'083, 10'368'100'000};
    const RadioMemory fresh;
    const RadioMemory same{10'368'093'083, 10'368'100'000, true, false};
    const RadioMemory rxMoved{10'368'093'084, 10'368'100'000, true, false};
    const RadioMemory txMoved{10'368'093'083, 10'368'099'999, true, false};
    const RadioMemory noSplit{std::nullopt, std::nullopt, false, true};
    const RadioMemory noSplitSame{10'368'093'083, std::nullopt, false, true};
    const RadioCase cases[] = {
        {"fresh: everything, split first", fresh, false, {false, 10'368'093'083, true, 10'368'100'000}},
        {"nothing changed", same, false, {false, std::nullopt, false, std::nullopt}},
        {"receive moved", rxMoved, false, {false, 10'368'093'083, false, std::nullopt}},
        {"transmit moved", txMoved, false, {false, std::nullopt, false, 10'368'100'000}},
        {"transmitting, fresh", fresh, true, {true, std::nullopt, false, std::nullopt}},
        {"transmitting, moved", rxMoved, true, {true, std::nullopt, false, std::nullopt}},
        {"no split: receive only", noSplit, false, {false, 10'368'093'083, false, std::nullopt}},
        {"no split, nothing changed", noSplitSame, false, {false, std::nullopt, false, std::nullopt}},
    };
    for (const RadioCase& c : cases) {
        const RadioCommand got = DecideRadio(wanted, c.memory, c.transmitting);
        EXPECT_EQ(got.held, c.expected.held) << c.name;
        EXPECT_EQ(got.rxHz, c.expected.rxHz) << c.name;
        EXPECT_EQ(got.switchSplitOn, c.expected.switchSplitOn) << c.name;
        EXPECT_EQ(got.txHz, c.expected.txHz) << c.name;
    }
}

TEST(TrackingSettingsProblem, NamesTheSettingAndWhatItTakes) {
    EXPECT_EQ(TrackingSettingsProblem(TrackingSettings{}), std::nullopt);
    struct Case {
        std::string name;
        void (*change)(TrackingSettings&);
        std::string problem;
    };
    const Case cases[] = {
        {"interval 0", [](TrackingSettings& s) { s.intervalSeconds = 0.0; },
         "the tracking interval must be a number of seconds above 0, at most 86400"},
        {"interval over a day", [](TrackingSettings& s) { s.intervalSeconds = 86400.5; },
         "the tracking interval must be a number of seconds above 0, at most 86400"},
        {"step negative", [](TrackingSettings& s) { s.rotator.stepDeg = -0.1; },
         "the rotator step must be a number of degrees, 0 or more"},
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
        EXPECT_EQ(DopplerModeAt(place++), m.mode) << m.name;
        EXPECT_EQ(ReadDopplerMode(DopplerModeName(m.mode)), m.mode) << m.name;
        EXPECT_EQ(&DopplerModeOf(m.mode), &m) << m.name;
        // Only a mode that tunes the radio gives it frequencies.
        EXPECT_EQ(DopplerFrequenciesFor(m.mode, 144'100'000, PathsAtOneMoment(100.0, -40.0)).has_value(),
                  TunesRadio(m.mode))
            << m.name;
    }
    EXPECT_EQ(DopplerModeAt(place), DopplerMode::None) << "past the list";
    EXPECT_EQ(DopplerModeAt(-1), DopplerMode::None) << "nothing chosen";
    EXPECT_EQ(ReadDopplerMode("Echo"), std::nullopt);
    EXPECT_EQ(ReadDopplerMode(""), std::nullopt);
    EXPECT_FALSE(TunesRadio(DopplerMode::None));
    EXPECT_TRUE(TunesRadio(DopplerMode::Moon));

    // As the messages and the usage text name them.
    EXPECT_EQ(DopplerModeNames(", ", " or "), "none, echo, dx or moon");
    EXPECT_EQ(DopplerModeNames(", ", " or ", true), "dx");
    EXPECT_EQ(DopplerModeSentence(DopplerModeOf(DopplerMode::None)), "The radio is left alone.");
}

}  // namespace
