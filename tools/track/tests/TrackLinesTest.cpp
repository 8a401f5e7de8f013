/*
 * Checks the text that the tracker prints for people and the fault lines it sends to stderr,
 * without a device or a session. Each test starts from the same report, in which both devices are
 * connected and nothing was sent, and changes the fields its case is about. UpdateLine is judged
 * from one report alone, whereas FaultLines remembers what it told before, so its reports must be
 * given in order to one object.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Calendar.h"
#include "TrackLines.h"

using namespace velnori;

namespace {

// The common starting point of the cases: a quarter of a day after midnight is the 06:00:00Z that
// the expected lines begin with. The Doppler frequencies are whole hertz, so 10'368'093'083 is
// printed as 10368.093083 MHz.
TrackingReport Report() {
    TrackingReport r;
    r.utc = *MomentOfDate(2027, 1, 5) + 0.25;
    r.moon = {123.456, 23.456, 100.0, -40.0};
    r.targetAt = {123.456, 23.456};
    r.rotator.used = true;
    r.rotator.connected = true;
    r.radio.used = true;
    r.radio.connected = true;
    r.radio.doppler = DopplerFrequencies{10'368'093'083, 10'368'100'000};
    return r;
}

TEST(UpdateLine, WhatEachDeviceDid) {
    // The change is a plain function pointer, which a lambda without captures turns into; a case
    // therefore works on nothing but the report it is given.
    struct Case {
        const char* name;
        void (*change)(TrackingReport&);
        const char* rotator;  // the line's middle part
        const char* radio;    // its last part
    };
    const Case cases[] = {
        {"both sent",
         [](TrackingReport& r) {
             r.rotator.sent = Pointing{123.456, 23.456};
             r.radio.sentRxHz = 10'368'093'083;
         },
         "rotator sent az 123.46 el 23.46", "radio rx 10368.093083 MHz, tx 10368.100000 MHz"},
        {"nothing to send", [](TrackingReport&) {}, "rotator holds",
         "radio rx 10368.093083 MHz, tx 10368.100000 MHz (unchanged)"},
        {"Moon down and transmitting",
         [](TrackingReport& r) {
             // Transmitting takes the place of the frequencies in the radio's part, and a waiting
             // rotator gives its message as the reason.
             r.rotator.waiting = true;
             r.rotator.message = "the Moon is below the minimum elevation 0.0 degrees";
             r.radio.transmitting = true;
             r.radio.doppler.reset();
         },
         "rotator waits: the Moon is below the minimum elevation 0.0 degrees", "radio transmitting, not changed"},
        {"held for the interval, the operator's offset",
         [](TrackingReport& r) {
             r.rotator.message = "held: 5.0 s since the last move, the least interval is 30.0 s";
             r.radio.offsets = {500, 0};
         },
         "rotator held: 5.0 s since the last move, the least interval is 30.0 s",
         "radio rx 10368.093083 MHz, tx 10368.100000 MHz (unchanged), operator's offset rx 500 Hz, tx 0 Hz"},
        {"lost",
         [](TrackingReport& r) {
             // The error's text is not expected in the line for people: there a lost device is
             // just "not connected", and FaultLines tells the cause.
             r.rotator.connected = false;
             r.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
             r.radio.connected = false;
             r.radio.doppler.reset();
         },
         "rotator not connected", "radio not connected"},
        {"refused, no split",
         [](TrackingReport& r) {
             // Still connected, so the line says "refused" rather than "not connected".
             r.rotator.error = "rotator at 127.0.0.1:4533 refused azimuth ...";
             r.radio.noSplit = true;
             r.radio.sentRxHz = 10'368'093'083;
         },
         "rotator refused", "radio rx 10368.093083 MHz, no split: tx 10368.100000 MHz by hand"},
        {"not used",
         [](TrackingReport& r) {
             r.rotator = RotatorStatus{};
             r.radio = RadioStatus{};
         },
         "no rotator", "no radio"},
    };
    for (const Case& c : cases) {
        TrackingReport r = Report();
        c.change(r);
        // The Moon's place is rounded to two decimals, 123.456 to 123.46, and the whole line is
        // compared, separators included.
        EXPECT_EQ(UpdateLine(r),
                  std::string("2027-01-05T06:00:00Z  Moon az 123.46 el 23.46 | ") + c.rotator + " | " + c.radio)
            << c.name;
    }
}

TEST(FaultLines, AFaultIsToldWhenItComesAndWhenItEnds) {
    const std::string lost = "rotator at 127.0.0.1:4533 not reachable: IO error";
    const std::string timedOut = "rotator at 127.0.0.1:4533 not reachable: Communication timed out";
    const std::string refused = "rotator at 127.0.0.1:4533 refused azimuth 3.000, elevation -5.000 degrees: x";
    struct Step {
        bool connected;
        std::string error;
        std::vector<std::string> told;  // after the moment
    };
    // One device's history, step by step. A repeated error is silent, a changed one is told, and
    // "answers again" follows a lost connection but not a refusal: after the refused command the
    // way back to no error says nothing. In the last step the device is back but refuses, so both
    // lines come, the refusal first.
    const std::vector<Step> steps = {
        {true, "", {}},
        {false, lost, {lost}},
        {false, lost, {}},
        {false, lost, {}},
        {false, timedOut, {timedOut}},
        {true, "", {"rotator at 127.0.0.1:4533 answers again"}},
        {true, "", {}},
        {true, refused, {refused}},
        {true, refused, {}},
        {true, "", {}},
        {false, lost, {lost}},
        {true, refused, {refused, "rotator at 127.0.0.1:4533 answers again"}},
    };
    // One object for the whole loop, since it holds what was told in the steps before.
    FaultLines faults("rotator at 127.0.0.1:4533", "radio at 127.0.0.1:4532");
    for (std::size_t i = 0; i < steps.size(); ++i) {
        TrackingReport r = Report();
        r.rotator.connected = steps[i].connected;
        r.rotator.error = steps[i].error;
        std::vector<std::string> expected;
        for (const std::string& line : steps[i].told) expected.push_back("2027-01-05T06:00:00Z " + line);
        EXPECT_EQ(faults.Changes(r), expected) << "step " << i;
    }
}

TEST(FaultLines, EachDeviceOnItsOwnAndAnUnusedOneNever) {
    FaultLines faults("rotator at a:1", "radio at b:2");
    TrackingReport r = Report();
    r.radio.connected = false;
    r.radio.error = "radio at b:2 not reachable: IO error";
    EXPECT_EQ(faults.Changes(r), std::vector<std::string>{"2027-01-05T06:00:00Z radio at b:2 not reachable: IO error"});
    // The radio's error is unchanged from the report before, so it adds no line either.
    r.rotator = RotatorStatus{};  // not used: never told, whatever it holds
    r.rotator.error = "x";
    EXPECT_TRUE(faults.Changes(r).empty());
}

}  // namespace
