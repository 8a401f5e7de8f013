#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "FakeDevices.h"
#include "TrackingUpdate.h"

using namespace velnori;

namespace {

using Calls = std::vector<std::string>;

// A station with a fake rotator and radio, tracking in echo mode on 3 cm.
struct Station {
    FakeRotator rotator;
    FakeRadio radio;
    TrackingSettings settings;
    std::optional<TrackingUpdater> updater;
    Moment utc = 46392.25;  // 2027-01-05 06:00 UTC

    explicit Station(DopplerMode mode = DopplerMode::Echo) {
        settings.radio.doppler = mode;
        settings.radio.frequencyHz = 10'368'100'000;
        settings.rotator.deadbandDeg = 0.1;
        updater.emplace(settings, &rotator, &radio);
    }
    TrackingReport Update(double az, double el, double rangeRate1 = 100.0, double rangeRate2 = -40.0) {
        utc += 10.0 / SecondsPerDay;
        return updater->Update(utc, MoonForTracking{az, el, PathsAtOneMoment(rangeRate1, rangeRate2)});
    }
};

void ExpectPointing(const Pointing& p, double az, double el) {
    EXPECT_DOUBLE_EQ(p.azimuthDeg, az);
    EXPECT_DOUBLE_EQ(p.elevationDeg, el);
}

TEST(TrackingUpdater, FirstUpdateOpensAndSendsEverything) {
    Station s;
    const TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_EQ(s.rotator.opens, 1);
    ASSERT_EQ(s.rotator.sent.size(), 1u);
    ExpectPointing(s.rotator.sent[0], 123.4, 23.4);
    EXPECT_EQ(s.radio.opens, 1);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093083", "split on", "tx 10368100000"}));

    EXPECT_TRUE(r.rotator.used && r.rotator.connected);
    ASSERT_TRUE(r.rotator.position && r.rotator.sent);
    ExpectPointing(*r.rotator.position, 0.0, 0.0);  // where it pointed before the update
    EXPECT_EQ(r.rotator.error, "");
    EXPECT_TRUE(r.radio.used && r.radio.connected);
    EXPECT_EQ(r.radio.sentRxHz, 10'368'093'083);
    EXPECT_EQ(r.radio.sentTxHz, 10'368'100'000);
    EXPECT_FALSE(r.radio.noSplit || r.radio.transmitting);
    EXPECT_EQ(r.radio.error, "");
}

TEST(TrackingUpdater, SendsOnlyWhatChanged) {
    Station s;
    s.Update(123.4, 23.4);
    s.radio.calls.clear();

    // Within the rotator's step, the same Doppler to the hertz: nothing is sent.
    TrackingReport r = s.Update(123.45, 23.45, 100.0001);
    EXPECT_EQ(s.rotator.sent.size(), 1u);
    EXPECT_FALSE(r.rotator.sent);
    EXPECT_TRUE(s.radio.calls.empty());
    EXPECT_FALSE(r.radio.sentRxHz || r.radio.sentTxHz);
    ASSERT_TRUE(r.radio.doppler);
    EXPECT_EQ(r.radio.doppler->rxHz, 10'368'093'083);

    // The Moon moved beyond the step and the receive frequency by 7 Hz; transmit stays.
    r = s.Update(123.6, 23.45, 100.1);
    ASSERT_EQ(s.rotator.sent.size(), 2u);
    ExpectPointing(s.rotator.sent[1], 123.6, 23.45);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093076"}));
    EXPECT_EQ(s.updater->memory().radio.rxHz, 10'368'093'076);
    EXPECT_EQ(s.rotator.opens, 1);
    EXPECT_EQ(s.radio.opens, 1);
}

TEST(TrackingUpdater, LeavesTheRadioAloneWhileTransmitting) {
    Station s;
    s.radio.transmitting = true;
    TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_TRUE(s.radio.calls.empty());
    EXPECT_TRUE(r.radio.transmitting);
    EXPECT_TRUE(r.radio.connected);
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(s.rotator.sent.size(), 1u);  // the rotator is still driven

    s.radio.transmitting = false;
    r = s.Update(123.4, 23.4);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093083", "split on", "tx 10368100000"}));
    EXPECT_FALSE(r.radio.transmitting);
}

TEST(TrackingUpdater, APttThatCannotBeRead) {
    // A radio without the function counts as receiving; one that answers with an error is
    // left alone for this update, since it might be transmitting.
    struct Case {
        DeviceError answer;
        Calls calls;
        std::string error;
    };
    const Case cases[] = {
        {{DeviceFault::Unsupported, "Feature not available"}, {"rx 10368093083", "split on", "tx 10368100000"}, ""},
        {InvalidParameter, {}, "radio at fake:4532 did not say whether it transmits: Invalid parameter"},
    };
    for (const Case& c : cases) {
        Station s;
        s.radio.pttFails = c.answer;
        const TrackingReport r = s.Update(123.4, 23.4);
        EXPECT_EQ(s.radio.calls, c.calls) << c.answer.message;
        EXPECT_EQ(r.radio.error, c.error);
        EXPECT_TRUE(r.radio.connected);
        EXPECT_FALSE(r.radio.transmitting);
    }
}

TEST(TrackingUpdater, ARadioWithoutSplitGetsTheReceiveFrequencyOnly) {
    Station s(DopplerMode::Moon);
    s.radio.hasSplit = false;
    TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368096542"}));
    EXPECT_TRUE(r.radio.noSplit);
    EXPECT_EQ(r.radio.error, "");
    EXPECT_FALSE(r.radio.sentTxHz);

    // Split is not asked for again; the receive frequency still follows.
    r = s.Update(123.4, 23.4, 100.1);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368096542", "rx 10368096538"}));
    EXPECT_TRUE(r.radio.noSplit);
}

TEST(TrackingUpdater, TheMoonBelowTheMinimumLeavesTheRotatorWhereItIs) {
    Station s;
    s.settings.rotator.minimumElevationDeg = 5.0;
    s.updater.emplace(s.settings, &s.rotator, &s.radio);
    TrackingReport r = s.Update(80.0, 4.99);
    EXPECT_TRUE(s.rotator.sent.empty());
    EXPECT_TRUE(r.rotator.waiting);
    EXPECT_TRUE(r.rotator.connected);
    EXPECT_EQ(r.rotator.error, "");
    EXPECT_EQ(s.radio.calls.size(), 3u);  // the radio still follows the Doppler

    r = s.Update(80.1, 5.0);
    EXPECT_FALSE(r.rotator.waiting);
    ASSERT_EQ(s.rotator.sent.size(), 1u);
    ExpectPointing(s.rotator.sent[0], 80.1, 5.0);
}

TEST(TrackingUpdater, DopplerModeNoneLeavesTheRadioAlone) {
    Station s(DopplerMode::None);
    const TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_EQ(s.radio.opens, 0);
    EXPECT_TRUE(s.radio.calls.empty());
    EXPECT_FALSE(r.radio.used);
    EXPECT_FALSE(r.radio.doppler);
    EXPECT_EQ(s.rotator.sent.size(), 1u);

    TrackingUpdater noDevices(s.settings, nullptr, nullptr);
    const TrackingReport bare = noDevices.Update(s.utc, MoonForTracking{123.4, 23.4, PathsAtOneMoment(100.0, -40.0)});
    EXPECT_FALSE(bare.rotator.used || bare.radio.used);
}

TEST(TrackingUpdater, ADeviceLostIsReportedAndDrivenAgainOnceItAnswers) {
    Station s;
    s.Update(123.4, 23.4);
    s.radio.calls.clear();

    s.rotator.down = IoError;
    s.radio.down = IoError;
    TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_FALSE(r.rotator.connected);
    EXPECT_EQ(r.rotator.error, "rotator at fake:4533 not reachable: IO error");
    EXPECT_FALSE(s.rotator.open);
    EXPECT_FALSE(r.radio.connected);
    EXPECT_EQ(r.radio.error, "radio at fake:4532 not reachable: IO error");
    EXPECT_FALSE(s.radio.open);

    // Still down at the next update: tried again, reported again.
    r = s.Update(123.4, 23.4);
    EXPECT_EQ(r.rotator.error, "rotator at fake:4533 not reachable: IO error");
    EXPECT_EQ(s.rotator.opens, 1);

    // Back: opened again and sent everything again, though the Moon stood still, since a
    // restarted device need not be where it was sent before.
    s.rotator.down.reset();
    s.radio.down.reset();
    r = s.Update(123.4, 23.4);
    EXPECT_TRUE(r.rotator.connected && r.radio.connected);
    EXPECT_EQ(r.rotator.error, "");
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(s.rotator.opens, 2);
    EXPECT_EQ(s.rotator.sent.size(), 2u);
    EXPECT_EQ(s.radio.opens, 2);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093083", "split on", "tx 10368100000"}));
}

TEST(TrackingUpdater, ARefusedValueIsReportedAndTriedAgainNextTime) {
    Station s;
    s.rotator.refusing = InvalidParameter;
    s.radio.refusing = InvalidParameter;
    TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_TRUE(r.rotator.connected);
    EXPECT_EQ(r.rotator.error,
              "rotator at fake:4533 refused azimuth 123.400, elevation 23.400 degrees: Invalid parameter");
    EXPECT_TRUE(r.radio.connected);
    EXPECT_EQ(r.radio.error, "radio at fake:4532 refused receive frequency 10368093083 Hz: Invalid parameter");
    EXPECT_TRUE(s.radio.calls.empty());  // the rest of the radio is skipped for this update
    EXPECT_TRUE(s.rotator.open && s.radio.open);

    s.rotator.refusing.reset();
    s.radio.refusing.reset();
    r = s.Update(123.4, 23.4);
    EXPECT_EQ(r.rotator.error, "");
    EXPECT_EQ(s.rotator.sent.size(), 1u);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093083", "split on", "tx 10368100000"}));
    EXPECT_EQ(s.rotator.opens, 1);
}

TEST(TrackingUpdater, AMoonWithoutFiniteValuesSendsNothing) {
    Station s;
    const TrackingReport r = s.Update(std::nan(""), 23.4, std::nan(""), 0.0);
    EXPECT_TRUE(s.rotator.sent.empty());
    EXPECT_TRUE(s.radio.calls.empty());
    EXPECT_EQ(r.rotator.error,
              "the Moon's azimuth and elevation are not known at 2027-01-05T06:00:10Z; rotator at fake:4533 not moved");
    EXPECT_EQ(r.radio.error,
              "the Moon's range rates are not known at 2027-01-05T06:00:10Z; radio at fake:4532 not changed");
}

// The operator retunes the receiver by hand: the change is kept as an offset with the
// Doppler on top, until reset; the transmit side the same. The radio's own step, which
// reads back a little off what was set, is no retune.
TEST(TrackingUpdater, TheRadioFollowsTheOperator) {
    Station s;
    s.Update(123.4, 23.4);  // rx 10368093083, tx 10368100000
    {
        std::lock_guard lock(s.radio.mutex);
        s.radio.rxHz += 500;
        s.radio.txHz -= 20;
        s.radio.calls.clear();
    }
    TrackingReport r = s.Update(123.4, 23.4, 100.1);  // the Doppler 7 Hz lower
    EXPECT_EQ(r.radio.offsets, (RadioOffsets{500, -20}));
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093576"}));
    ASSERT_TRUE(r.radio.doppler);
    EXPECT_EQ(r.radio.doppler->rxHz, 10'368'093'576);
    EXPECT_EQ(r.radio.doppler->txHz, 10'368'099'980);
    EXPECT_EQ(r.radio.message,
              "receive retuned by +500 Hz outside the program: the operator's offset is now +500 Hz; transmit retuned "
              "by -20 Hz outside the program: the operator's offset is now -20 Hz");

    // Kept at the next updates, also across a lost radio.
    s.radio.calls.clear();
    r = s.Update(123.4, 23.4, 100.2);
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093569"}));
    EXPECT_EQ(r.radio.message, "");
    s.radio.down = IoError;
    s.Update(123.4, 23.4, 100.2);
    s.radio.down.reset();
    r = s.Update(123.4, 23.4, 100.2);
    EXPECT_EQ(r.radio.offsets, (RadioOffsets{500, -20}));

    s.updater->ResetOffsets();
    s.radio.calls.clear();
    r = s.Update(123.4, 23.4, 100.2);
    EXPECT_EQ(r.radio.offsets, RadioOffsets{});
    EXPECT_EQ(s.radio.calls, (Calls{"rx 10368093069", "tx 10368100000"}));

    // A radio in steps of 10 Hz: the Doppler goes on, the offset stays 0.
    Station stepped;
    stepped.radio.stepHz = 10;
    for (int i = 0; i < 5; ++i) {
        r = stepped.Update(123.4, 23.4, 100.0 + 0.3 * i);
        EXPECT_EQ(r.radio.offsets, RadioOffsets{}) << i;
    }
    EXPECT_EQ(stepped.radio.rxHz, 10'368'093'000);  // 10368093000.3, the Doppler of 101.2 m/s
}

TEST(TrackingUpdater, NothingIsReadOrSetWhileTransmittingUnlessAllowed) {
    Station s;
    s.Update(123.4, 23.4);
    s.radio.calls.clear();
    s.radio.reads = 0;
    s.radio.transmitting = true;
    s.radio.rxHz += 300;  // the dial shows the transmit frequency
    TrackingReport r = s.Update(123.4, 23.4, 101.0);
    EXPECT_TRUE(s.radio.calls.empty());
    EXPECT_EQ(s.radio.reads, 0);
    EXPECT_EQ(RadioState(r.radio), "waiting");

    s.settings.radio.changeWhileTransmitting = true;
    s.updater.emplace(s.settings, &s.rotator, &s.radio);
    r = s.Update(123.4, 23.4, 101.0);
    EXPECT_EQ(s.radio.calls.front(), "rx 10368093014");
    EXPECT_EQ(RadioState(r.radio), "ok");
}

TEST(TrackingUpdater, SatelliteModeAndReceiveOnly) {
    Station s;
    s.settings.radio.profile = RadioProfile::SatMode;
    s.updater.emplace(s.settings, &s.rotator, &s.radio);
    TrackingReport r = s.Update(123.4, 23.4);
    EXPECT_EQ(s.radio.calls, (Calls{"satmode on", "sub 10368093083", "main 10368100000"}));
    EXPECT_TRUE(s.radio.satMode);
    EXPECT_FALSE(r.radio.noSatMode);

    Station without;
    without.radio.hasSatMode = false;
    without.settings.radio.profile = RadioProfile::SatMode;
    without.updater.emplace(without.settings, &without.rotator, &without.radio);
    r = without.Update(123.4, 23.4);
    EXPECT_EQ(without.radio.calls, (Calls{"sub 10368093083", "main 10368100000"}));
    EXPECT_TRUE(r.radio.noSatMode);
    EXPECT_EQ(r.radio.error, "");

    Station receive;
    receive.settings.radio.profile = RadioProfile::ReceiveOnly;
    receive.updater.emplace(receive.settings, &receive.rotator, &receive.radio);
    receive.Update(123.4, 23.4);
    EXPECT_EQ(receive.radio.calls, (Calls{"rx 10368093083"}));
    EXPECT_FALSE(receive.radio.split);
}

// The rotator's own range and elevations, as it reports them.
TEST(TrackingUpdater, KeepsToTheRangeTheRotatorReports) {
    Station s;
    s.rotator.limits = RotatorLimits{{-180.0, 180.0}, 0.0, 90.0};
    s.Update(270.0, 30.0);
    ASSERT_EQ(s.rotator.sent.size(), 1u);
    ExpectPointing(s.rotator.sent[0], -90.0, 30.0);

    Station flat;
    flat.rotator.limits = RotatorLimits{{0.0, 360.0}, -90.0, -90.0};
    const TrackingReport r = flat.Update(270.0, 30.0);
    EXPECT_TRUE(flat.rotator.sent.empty());
    EXPECT_EQ(r.rotator.error,
              "rotator at fake:4533 refused: it has no elevation but -90.0 degrees, below the minimum elevation 0.0 "
              "degrees; nothing was sent");

    // A range given in the settings is taken within the rotator's own.
    Station outside;
    outside.rotator.limits = RotatorLimits{{0.0, 360.0}, 0.0, 90.0};
    outside.settings.rotator.azimuthRange = AzimuthRange{-180.0, -10.0};
    outside.updater.emplace(outside.settings, &outside.rotator, &outside.radio);
    EXPECT_EQ(outside.Update(270.0, 30.0).rotator.error,
              "rotator at fake:4533: the azimuth range -180.0 to -10.0 degrees lies outside the rotator's own, 0.0 to "
              "360.0; nothing was sent");
}

// With a park position and park when set: parked once as the target goes down, the
// report a park; the next pass is followed again.
TEST(TrackingUpdater, ParksWhenTheTargetSets) {
    Station s;
    s.settings.rotator.park = Pointing{180.0, 0.0};
    s.settings.rotator.parkWhenSet = true;
    s.updater.emplace(s.settings, &s.rotator, &s.radio);
    EXPECT_EQ(s.Update(250.0, 1.0).event, TrackingEvent::Update);
    TrackingReport r = s.Update(251.0, -0.5);
    EXPECT_EQ(r.event, TrackingEvent::Park);
    EXPECT_TRUE(r.rotator.waiting);
    ASSERT_EQ(s.rotator.sent.size(), 2u);
    ExpectPointing(s.rotator.sent[1], 180.0, 0.0);
    r = s.Update(252.0, -1.0);
    EXPECT_EQ(r.event, TrackingEvent::Update);
    EXPECT_EQ(s.rotator.sent.size(), 2u);
    s.Update(80.0, 0.5);
    EXPECT_EQ(s.rotator.sent.size(), 3u);

    r = s.updater->Park(s.utc);
    EXPECT_EQ(r.event, TrackingEvent::Park);
    ASSERT_TRUE(r.rotator.sent);
    ExpectPointing(*r.rotator.sent, 180.0, 0.0);
}

}  // namespace
