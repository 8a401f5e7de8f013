/*
 * Checks the texts an operator reads while tracking runs, built from reports made by hand, with no
 * device or session behind them. Start empties the display, Take folds in one report together with
 * the log's error text, and Texts renders what has been gathered for a given phase. The display is
 * stateful, so the order of the Take calls within a test matters: later expectations rest on
 * reports taken earlier.
 */
#include <gtest/gtest.h>

#include "Calendar.h"
#include "TrackingDisplay.h"

using namespace velnori;

namespace {

// Moments count days, so 0.25 is 06:00:00 and the minutes below are divided by 1440.
const Moment Utc = *MomentOfDate(2027, 1, 5) + 0.25;

// Both devices are up but nothing was sent and nothing failed; a test adds those fields itself,
// which lets it tell remembered values from new ones.
TrackingReport Connected(double minutes) {
    TrackingReport r;
    r.utc = Utc + minutes / 1440.0;
    // The angles round in different directions at two decimals: 123.456 shows as 123.46, 23.454 as
    // 23.45.
    r.moon = {123.456, 23.454, 100.0, -40.0};
    r.targetAt = {123.456, 23.454};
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
    // The phase is an argument and not stored, so one display can be asked about several. With no
    // update taken, the count is left out of "stopped".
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
    EXPECT_EQ(t.moon, "Moon az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.rotator, "connected");
    EXPECT_EQ(t.rotatorSent, "az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.radio, "connected");
    EXPECT_EQ(t.receive, "10368.093083 MHz");
    EXPECT_EQ(t.transmit, "10368.100000 MHz");
    EXPECT_EQ(t.rotatorError, "");

    // This report carries no sent values, so the rotatorSent and receive texts expected below can
    // come only from the first one.
    TrackingReport lost = Connected(1);
    lost.rotator.connected = false;
    lost.rotator.error = "rotator at 127.0.0.1:4533 not reachable: IO error";
    lost.radio.connected = false;
    lost.radio.error = "radio at 127.0.0.1:4532 not reachable: IO error";
    d.Take(lost, "");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotator, "not connected");
    EXPECT_EQ(t.radio, "not connected");
    // The stamp is the moment of the update that failed, here one minute after 06:00.
    EXPECT_EQ(t.rotatorError, "2027-01-05T06:01:00Z: rotator at 127.0.0.1:4533 not reachable: IO error");
    EXPECT_EQ(t.radioError, "2027-01-05T06:01:00Z: radio at 127.0.0.1:4532 not reachable: IO error");
    EXPECT_EQ(t.rotatorSent, "az 123.46\u00b0, el 23.45\u00b0");
    EXPECT_EQ(t.receive, "10368.093083 MHz");

    // The log's error comes in beside the report, as Take's second argument. The report itself is
    // free of errors, so the rotator error keeps its 06:01 stamp instead of moving to 06:02.
    d.Take(Connected(2), "the tracking log /x/velnori-track.log cannot be written: No space left on device");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotator, "connected");
    EXPECT_EQ(t.rotatorError, "2027-01-05T06:01:00Z: rotator at 127.0.0.1:4533 not reachable: IO error");
    EXPECT_EQ(t.log, "the tracking log /x/velnori-track.log cannot be written: No space left on device");
    EXPECT_EQ(d.Texts(TrackingPhase::Stopping).session, "stopping: waiting for the devices");
    EXPECT_EQ(d.Texts(TrackingPhase::Stopped).session, "stopped after 3 updates");

    // A display is reused from one session to the next, so starting again has to drop the
    // remembered values, the errors and the count.
    d.Start();
    t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotatorSent, "-");
    EXPECT_EQ(t.rotatorError, "");
    EXPECT_EQ(d.updates(), 0u);
}

// The read-back position beside the target, the next event's countdown, faults in colour
// and the operator's offset.
TEST(TrackingDisplay, ReadBackNextEventFaultsAndOffset) {
    TrackingDisplay d;
    d.Start();
    TrackingReport r = Connected(0);
    r.rotator.position = Pointing{120.0, 20.0};
    // 7390 s after 06:00:00 is 08:03:10. From an hour upwards the countdown leaves out the
    // seconds.
    r.next = NextEvent{NextEvent::Kind::Set, Utc + (2.0 * 3600 + 3 * 60 + 10) / SecondsPerDay};
    r.radio.offsets = {500, -20};
    d.Take(r, "");
    TrackingTexts t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.rotatorAt, "az 120.00\u00b0, el 20.00\u00b0");
    EXPECT_EQ(t.nextEvent, "set at 2027-01-05T08:03:10Z, in 2 h 03 min");
    // With a moment given, the countdown runs from there: 7390 - 6670 = 720 s, or 12 min 00 s.
    EXPECT_EQ(d.Texts(TrackingPhase::Running, Utc + 6670.0 / SecondsPerDay).nextEvent,
              "set at 2027-01-05T08:03:10Z, in 12 min 00 s");
    EXPECT_EQ(t.offset, "rx +500 Hz, tx -20 Hz");
    EXPECT_FALSE(t.rotatorFault || t.radioFault);

    // Either sign is enough for a fault: the rotator is still connected but has an error, the
    // radio has no error text but is not connected.
    r.rotator.error = "rotator at 127.0.0.1:4533 refused: it has no elevation";
    r.radio.connected = false;
    d.Take(r, "");
    t = d.Texts(TrackingPhase::Running);
    EXPECT_TRUE(t.rotatorFault && t.radioFault);
    // The report still holds its next event, so it is the phase that empties this text.
    EXPECT_EQ(d.Texts(TrackingPhase::Stopped).nextEvent, "") << "no countdown once stopped";

    EXPECT_EQ(CountdownText(-1.0), "now");
    // 59.4 rounds to 59 s; exactly 60 already takes the form with minutes.
    EXPECT_EQ(CountdownText(59.4), "59 s");
    EXPECT_EQ(CountdownText(60.0), "1 min 00 s");
}

TEST(TrackingDisplay, MoonDownNoSplitTransmittingAndNotUsed) {
    TrackingDisplay d;
    d.Start();
    TrackingReport r = Connected(0);
    r.rotator.waiting = true;
    r.rotator.message = "the Moon is below the minimum elevation 0.0 degrees";
    r.radio.noSplit = true;
    // No transmit frequency was sent, and the noSplit flag puts "no split" where a dash would
    // otherwise stand.
    r.radio.sentRxHz = 10'368'093'083;
    d.Take(r, "");
    TrackingTexts t = d.Texts(TrackingPhase::Running);
    EXPECT_EQ(t.moonDown, "waiting: the Moon is below the minimum elevation 0.0 degrees");
    EXPECT_EQ(t.noSplit, "no split: set the transmit frequency by hand");
    EXPECT_EQ(t.transmit, "no split");
    EXPECT_EQ(t.receive, "10368.093083 MHz");

    r = Connected(1);
    r.radio.transmitting = true;
    // A default status has used unset, and it clears the waiting flag too, so moonDown empties
    // with it.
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
