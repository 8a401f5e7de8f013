/*
 * Checks the two steps that turn the main window's boxes into a tracking session.
 * TrackingSettingsShownFirst fills the radio frequency from its box, and TrackingMoonOfBoxes gives
 * either a function from a UTC moment to the Moon's pointing and path values, or an error
 * sentence. The tests start from the example boxes and stations, change what a case needs and
 * compare the result.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "Calendar.h"
#include "ExampleStations.h"
#include "PreciseSky.h"
#include "TrackingStart.h"

using namespace velnori;

namespace {

std::shared_ptr<const Sky> Precise() { return std::make_shared<PreciseSky>(SkyOptions{}); }

// The window starts from the main window's MHz only while the settings keep no frequency.
TEST(TrackingSettingsShownFirst, TakesTheBoxFrequencyOnlyWhenNoneIsKept) {
    struct Case {
        // 0 means that no frequency is kept; another value must win over the box, as in the last
        // case.
        std::int64_t savedHz;
        const char* box;
        std::int64_t shownHz;
    };
    const Case cases[] = {
        {0, "10368.1", 10'368'100'000},
        {0, " 1296", 1'296'000'000},
        {0, "144.0000005", 144'000'001},  // to the hertz, a half away from zero
        {0, "1000000", 1'000'000'000'000},
        {0, "1000000.1", 0},  // above the highest frequency a radio is asked for
        {0, "0", 0},
        {0, "-432", 0},
        {0, "not a frequency", 0},
        {0, "", 0},
        {1'296'050'000, "10368.1", 1'296'050'000},
    };
    for (const Case& c : cases) {
        TrackingSettings saved;
        saved.radio.frequencyHz = c.savedHz;
        saved.rotator.deadbandDeg = 0.5;
        InputBoxes boxes = ExampleBoxes();
        boxes.frequency = c.box;
        const TrackingSettings shown = TrackingSettingsShownFirst(saved, boxes);
        EXPECT_EQ(shown.radio.frequencyHz, c.shownHz) << c.box;
        // With the saved frequency put back in the copy, one comparison of the whole settings
        // covers the other fields, such as the deadband of 0.5 set above.
        TrackingSettings rest = shown;
        rest.radio.frequencyHz = c.savedHz;
        EXPECT_EQ(rest, saved) << c.box << ": nothing else changes";
    }
}

// Only the station boxes count: the frequency, date, time and step boxes may hold anything.
TEST(TrackingMoonOfBoxes, ReadsTheStationsAlone) {
    const DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    boxes.frequency = "not a frequency";
    boxes.date = "";
    boxes.time = "25:99";
    boxes.step = "0";
    // The moment is passed to the returned function at each call, so the empty date and the
    // impossible time in the boxes have no part in it.
    const Moment utc = *MomentOfDate(2024, 6, 2);

    const auto both = TrackingMoonOfBoxes(boxes, data, DopplerMode::Dx, Precise());
    ASSERT_TRUE(both) << both.error();
    const MoonForTracking pair = (*both)(utc);
    EXPECT_TRUE(std::isfinite(pair.paths.echo) && std::isfinite(pair.paths.dx));
    EXPECT_GT(std::fabs(pair.paths.echo - pair.paths.dx), 1.0) << "Remote's own path";

    // Without station 2 a mode that does not need it tracks from station 1 alone.
    boxes.station2 = -1;
    const auto alone = TrackingMoonOfBoxes(boxes, data, DopplerMode::Echo, Precise());
    ASSERT_TRUE(alone) << alone.error();
    const MoonForTracking one = (*alone)(utc);
    // Compared exactly, without a tolerance: the same station 1 at the same moment must give the
    // same numbers whether or not station 2 is picked.
    EXPECT_EQ(one.paths.echo, pair.paths.echo);
    EXPECT_EQ(one.azimuthDeg, pair.azimuthDeg);
    EXPECT_EQ(one.paths.dx, one.paths.echo);
}

TEST(TrackingMoonOfBoxes, WhatKeepsASessionFromStartingIsNamed) {
    struct Case {
        const char* name;
        // Indexes into StationTable, counted from 0; -1 means none is picked.
        int station1, station2;
        DopplerMode mode;
        const char* says;
    };
    const Case cases[] = {
        {"no station 1", -1, 1, DopplerMode::None, "Tracking could not start. No station 1 is picked."},
        {"dx without station 2", 0, -1, DopplerMode::Dx,
         "Tracking could not start: the Doppler mode dx needs station 2. No station 2 is picked."},
        {"station 1 beyond the pole", 3, 1, DopplerMode::Echo, "Tracking could not start: station 1"},
    };
    DataFiles data = ExampleStations();
    // Latitude is degrees and minutes, so "95.00" reads as 95 degrees 0 minutes, past the pole at
    // 90. The count of 4 below takes in this record at index 3.
    data.StationTable[3] = {"Beyond", "95.00", "10.00"};
    data.StationCount = 4;
    for (const Case& c : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.station1 = c.station1;
        boxes.station2 = c.station2;
        const auto moon = TrackingMoonOfBoxes(boxes, data, c.mode, Precise());
        ASSERT_FALSE(moon) << c.name;
        // rfind from position 0 can match only at the start, so this tests a prefix; the last case
        // gives just the opening of its sentence.
        EXPECT_EQ(moon.error().rfind(c.says, 0), 0u) << c.name << ": " << moon.error();
        EXPECT_EQ(moon.error().back(), '.') << c.name << ": " << moon.error();
    }
}

}  // namespace
