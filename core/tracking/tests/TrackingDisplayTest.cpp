#include <gtest/gtest.h>

#include "Calendar.h"
#include "TrackingDisplay.h"

using namespace velnori;

namespace {

const Moment Utc = *MomentOfDate(2027, 1, 5) + 0.25;

TrackingReport Connected(double minutes) {
    TrackingReport r;
    r.utc = Utc + minutes / 1440.0;
    r.moon = {123.456, 23.454, 100.0, -40.0};
    r.rotator.used = r.rotator.connected = true;
    r.radio.used = r.radio.connected = true;
    r.radio.doppler = DopplerFrequencies{10'368'093'083, 10'368'100'000};
    return r;
}

TEST(TrackingDisplay, BeforeTheFirstUpdate) {
    TrackingDisplay d;
    d.Start();
    TrackingTexts t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.session, "tracking: the first update is under way");
    EXPECT_EQ(t.rotator, "-");
    EXPECT_EQ(t.rotatorSent, "-");
    EXPECT_EQ(t.receive, "-");
    EXPECT_EQ(t.moon, "");
    EXPECT_EQ(d.Texts(TrackingPhase::Stopped).session, "stopped");
}

// What was sent and what went wrong stay shown after later updates that sent nothing or
// went well; the state is the latest update's.
TEST(TrackingDisplay, TheLastSentAndTheLastErrorOutliveTheirUpdate) {
    TrackingDisplay d;
    d.Start();
    TrackingReport first = Connected(0);
    first.rotator.sent = Pointing{123.456, 23.454};
    first.radio.sentRxHz = 10'368'093'083;
    first.radio.sentTxHz = 10'368'100'000;
    d.Take(first, "");
    TrackingTexts t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.session, "tracking: 1 update, the latest at 2027-01-05T06:00:00Z");
    EXPECT_EQ(t.moon, "az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.rotator, "connected");
    EXPECT_EQ(t.rotatorSent, "az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.radio, "connected");
    EXPECT_EQ(t.receive, "10368.093083 MHz");
    EXPECT_EQ(t.transmit, "10368.100000 MHz");
    EXPECT_EQ(t.rotatorError, "");

    TrackingReport lost = Connected(1);
    lost.rotator.connected = false;
    lost.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
    lost.radio.connected = false;
    lost.radio.error = "radio at 127.0.0.1:4532 not reachable: IO error";
    d.Take(lost, "");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotator, "not connected");
    EXPECT_EQ(t.radio, "not connected");
    EXPECT_EQ(t.rotatorError, "2027-01-05T06:01:00Z: rotator at 127.0.0.1:4533 not reachable: IO error");
    EXPECT_EQ(t.radioError, "2027-01-05T06:01:00Z: radio at 127.0.0.1:4532 not reachable: IO error");
    EXPECT_EQ(t.rotatorSent, "az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.receive, "10368.093083 MHz");

    d.Take(Connected(2), "the tracking log /x/velnori-track.log cannot be written: No space left on device");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotator, "connected");
    EXPECT_EQ(t.rotatorError, "2027-01-05T06:01:00Z: rotator at 127.0.0.1:4533 not reachable: IO error");
    EXPECT_EQ(t.log, "the tracking log /x/velnori-track.log cannot be written: No space left on device");
    EXPECT_EQ(d.Texts(TrackingPhase::Stopping).session, "stopping: waiting for the devices");
    EXPECT_EQ(d.Texts(TrackingPhase::Stopped).session, "stopped after 3 updates");

    d.Start();
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotatorSent, "-");
    EXPECT_EQ(t.rotatorError, "");
    EXPECT_EQ(d.updates(), 0u);
}

TEST(TrackingDisplay, MoonDownNoSplitTransmittingAndNotUsed) {
    TrackingDisplay d;
    d.Start();
    TrackingReport r = Connected(0);
    r.rotator.moonDown = true;
    r.radio.noSplit = true;
    r.radio.sentRxHz = 10'368'093'083;
    d.Take(r, "");
    TrackingTexts t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.moonDown, "Moon is down: the rotator waits");
    EXPECT_EQ(t.noSplit, "no split: set the transmit frequency by hand");
    EXPECT_EQ(t.transmit, "no split");
    EXPECT_EQ(t.receive, "10368.093083 MHz");

    r = Connected(1);
    r.radio.transmitting = true;
    r.rotator = RotatorStatus{};
    d.Take(r, "");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.moonDown, "") << "the Moon rose";
    EXPECT_EQ(t.rotator, "not used");
    EXPECT_EQ(t.radio, "connected, transmitting: not changed");
    r.radio = RadioStatus{};
    d.Take(r, "");
    EXPECT_EQ(d.Texts(TrackingPhase::Running).radio, "not used");
}

}  // namespace
