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
    EXPECT_TRUE(r.rotator.moonDown);
    EXPECT_TRUE(r.rotator.connected);
    EXPECT_EQ(r.rotator.error, "");
    EXPECT_EQ(s.radio.calls.size(), 3u);  // the radio still follows the Doppler

    r = s.Update(80.1, 5.0);
    EXPECT_FALSE(r.rotator.moonDown);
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

}  // namespace
