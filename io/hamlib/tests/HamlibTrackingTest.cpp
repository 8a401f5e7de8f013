#include <gtest/gtest.h>
#include <hamlib/rig.h>
#include <hamlib/rotator.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Calendar.h"
#include "HamlibDaemon.h"
#include "HamlibPort.h"
#include "HamlibRadio.h"
#include "HamlibReadBack.h"
#include "HamlibRotator.h"
#include "HostilePeer.h"
#include "TempFolder.h"
#include "TrackingSession.h"
#include "TrackingUpdate.h"

using namespace velnori;

namespace {

HamlibDaemon Rotctld() { return HamlibDaemon(VELNORI_ROTCTLD, {"-m", "1"}); }

TrackingSettings EchoOn3cm() {
    TrackingSettings s;
    s.radio.doppler = DopplerMode::Echo;
    s.radio.frequencyHz = 10'368'100'000;
    return s;
}

const Moment Utc = *MomentOfDate(2027, 1, 5) + 0.25;

// The Moon low in the north-east, so that the dummy rotator gets there in about a second.
const MoonForTracking LowMoon{3.0, 1.5, PathsAtOneMoment(100.0, -40.0)};

TEST(HamlibTracking, AnUpdateTurnsTheRotatorAndTunesTheRadio) {
    HamlibDaemon rotctld = Rotctld();
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());

    HamlibRotator rotator(ROT_MODEL_NETROTCTL, rotctld.address(), 1000, 1);
    HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 1000, 1);
    TrackingUpdater updater(EchoOn3cm(), &rotator, &radio);
    const TrackingReport r = updater.Update(Utc, LowMoon);

    EXPECT_EQ(r.rotator.error, "");
    EXPECT_TRUE(r.rotator.connected && r.rotator.sent);
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(r.radio.sentRxHz, 10'368'093'083);
    EXPECT_EQ(r.radio.sentTxHz, 10'368'100'000);

    ReadBackRig rig(rigctld.address());
    EXPECT_EQ(rig.Frequency(), 10'368'093'083);
    EXPECT_TRUE(rig.SplitOn());
    EXPECT_EQ(rig.SplitFrequency(), 10'368'100'000);
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({3.0, 1.5}));
}

TEST(HamlibTracking, EachDopplerModePutsTheRadioOnItsFrequencies) {
    struct Case {
        DopplerMode mode;
        std::int64_t rxHz, txHz;  // txHz 0: no split frequency to check
    };
    // The hertz as in the decisions' tests: the exact values of the formulas, rounded. In
    // mode none the dummy radio stays on the frequency it starts with.
    const Case cases[] = {
        {DopplerMode::None, 145'000'000, 0},
        {DopplerMode::Echo, 10'368'093'083, 10'368'100'000},
        {DopplerMode::Dx, 10'368'097'925, 10'368'100'000},
        {DopplerMode::Moon, 10'368'096'542, 10'368'103'458},
    };
    for (const Case& c : cases) {
        const std::string mode(DopplerModeName(c.mode));
        HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
        ASSERT_TRUE(rigctld.running());
        TrackingSettings settings = EchoOn3cm();
        settings.radio.doppler = c.mode;
        HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 1000, 1);
        TrackingUpdater updater(settings, nullptr, &radio);
        const TrackingReport r = updater.Update(Utc, LowMoon);
        EXPECT_EQ(r.radio.error, "") << mode;
        EXPECT_EQ(radio.IsOpen(), c.mode != DopplerMode::None) << mode;

        ReadBackRig rig(rigctld.address());
        EXPECT_EQ(rig.Frequency(), c.rxHz) << mode;
        if (c.txHz) {
            EXPECT_TRUE(rig.SplitOn()) << mode;
            EXPECT_EQ(rig.SplitFrequency(), c.txHz) << mode;
        }
    }
}

TEST(HamlibTracking, TheFrequencyWaitsWhileTheRadioTransmits) {
    // -P RIG: the dummy radio keys itself when told, and says so.
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1", "-P", "RIG"});
    ASSERT_TRUE(rigctld.running());
    ReadBackRig rig(rigctld.address());
    const std::int64_t before = rig.Frequency();
    rig.Ptt(true);

    HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 1000, 1);
    TrackingUpdater updater(EchoOn3cm(), nullptr, &radio);
    TrackingReport r = updater.Update(Utc, LowMoon);
    EXPECT_TRUE(r.radio.transmitting);
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(rig.Frequency(), before);

    rig.Ptt(false);
    r = updater.Update(Utc, LowMoon);
    EXPECT_FALSE(r.radio.transmitting);
    EXPECT_EQ(rig.Frequency(), 10'368'093'083);
}

// The rotator's range as rotctld's -C sets it, and the overlap used: 10 degrees past
// north goes out as 370 on 0 to 450; 270 as -90 on -180 to 180.
TEST(HamlibTracking, TheRangeTheDaemonReportsIsKept) {
    struct Case {
        std::string conf;
        RotatorLimits limits;
        Pointing last, target, sent;
    };
    const Case cases[] = {
        {"min_az=0,max_az=450", {{0.0, 450.0}, 0.0, 90.0}, {355.0, 1.5}, {10.0, 1.5}, {370.0, 1.5}},
        {"min_az=-180,max_az=180", {{-180.0, 180.0}, 0.0, 90.0}, {3.0, 1.5}, {270.0, 1.5}, {-90.0, 1.5}},
    };
    for (const Case& c : cases) {
        HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1", "-C", c.conf});
        ASSERT_TRUE(rotctld.running());
        HamlibRotator rotator(ROT_MODEL_NETROTCTL, rotctld.address(), 1000, 1);
        EXPECT_EQ(rotator.Limits(), std::nullopt) << "not before it is open";
        TrackingSettings settings = EchoOn3cm();
        settings.rotator.deadbandDeg = 0.1;
        TrackingUpdater updater(settings, &rotator, nullptr);
        TrackingReport r = updater.Update(Utc, MoonForTracking{c.last.azimuthDeg, c.last.elevationDeg, 0.0, 0.0});
        EXPECT_EQ(r.rotator.error, "") << c.conf;
        EXPECT_EQ(rotator.Limits(), c.limits) << c.conf;
        r = updater.Update(Utc, MoonForTracking{c.target.azimuthDeg, c.target.elevationDeg, 0.0, 0.0});
        EXPECT_EQ(r.rotator.error, "") << c.conf;
        ASSERT_TRUE(r.rotator.sent) << c.conf;
        EXPECT_EQ(*r.rotator.sent, c.sent) << c.conf;
        ReadBackRotator rot(rotctld.address());
        const auto at = rot.Position();
        ASSERT_TRUE(at);
        // On its way there from where the first update sent it: never beyond the range.
        EXPECT_GE(at->azimuthDeg, c.limits.azimuth.minDeg) << c.conf;
        EXPECT_LE(at->azimuthDeg, c.limits.azimuth.maxDeg) << c.conf;
    }
}

// Below the rotator's lowest elevation, the Moon above the station's minimum: its lowest.
TEST(HamlibTracking, AnElevationBelowTheRotatorsReachIsHeldAtIt) {
    HamlibDaemon rotctld = Rotctld();
    ASSERT_TRUE(rotctld.running());
    TrackingSettings settings = EchoOn3cm();
    settings.rotator.minimumElevationDeg = -10.0;  // the dummy rotator goes down to 0 degrees only
    HamlibRotator rotator(ROT_MODEL_NETROTCTL, rotctld.address(), 1000, 1);
    TrackingUpdater updater(settings, &rotator, nullptr);
    const TrackingReport r = updater.Update(Utc, MoonForTracking{3.0, -5.0, PathsAtOneMoment(100.0, -40.0)});
    EXPECT_EQ(r.rotator.error, "");
    ASSERT_TRUE(r.rotator.sent);
    EXPECT_EQ(*r.rotator.sent, (Pointing{3.0, 0.0}));
}

// A rotator without elevation whose one elevation lies below the minimum: rotctld reports
// min_el = max_el = -90, and nothing goes out.
TEST(HamlibTracking, NoElevationBelowTheMinimumIsSent) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1", "-C", "min_el=-90,max_el=-90"});
    ASSERT_TRUE(rotctld.running());
    HamlibRotator rotator(ROT_MODEL_NETROTCTL, rotctld.address(), 1000, 1);
    TrackingSettings parking = EchoOn3cm();
    parking.rotator.park = Pointing{180.0, 0.0};
    TrackingUpdater updater(parking, &rotator, nullptr);
    const TrackingReport r = updater.Update(Utc, LowMoon);
    EXPECT_FALSE(r.rotator.sent);
    EXPECT_TRUE(r.rotator.connected);
    EXPECT_EQ(r.rotator.error, "rotator at " + rotctld.address() +
                                   " refused: it has no elevation but -90.0 degrees, below the minimum elevation 0.0 "
                                   "degrees; nothing was sent");
    ReadBackRotator rot(rotctld.address());
    const auto at = rot.Position();
    ASSERT_TRUE(at);
    EXPECT_EQ(at->elevationDeg, 0.0) << "the dummy rotator was never sent an elevation";
    EXPECT_EQ(at->azimuthDeg, 0.0);
    // Nor is it parked there at the end.
    const TrackingReport park = updater.Park(Utc + 60.0 / 86400.0);
    EXPECT_FALSE(park.rotator.sent);
    EXPECT_EQ(park.rotator.error, "rotator at " + rotctld.address() +
                                      " not parked: it has no elevation but -90.0 degrees, below the minimum "
                                      "elevation 0.0 degrees; nothing was sent");
    const auto afterPark = rot.Position();
    ASSERT_TRUE(afterPark);
    EXPECT_EQ(afterPark->elevationDeg, 0.0);
    EXPECT_EQ(afterPark->azimuthDeg, 0.0);

    // One whose one elevation is the minimum or above gets it.
    HamlibDaemon level(VELNORI_ROTCTLD, {"-m", "1", "-C", "min_el=0,max_el=0"});
    ASSERT_TRUE(level.running());
    HamlibRotator flat(ROT_MODEL_NETROTCTL, level.address(), 1000, 1);
    TrackingUpdater flatUpdater(EchoOn3cm(), &flat, nullptr);
    EXPECT_EQ(flatUpdater.Update(Utc, LowMoon).rotator.error, "");
    ReadBackRotator back(level.address());
    EXPECT_TRUE(back.Reaches({3.0, 0.0}));
}

// The operator turns the dial 500 Hz up: the next update keeps that, with the Doppler on
// top, and does not put the radio back.
TEST(HamlibTracking, TheOperatorsRetuneIsKept) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 1000, 1);
    TrackingUpdater updater(EchoOn3cm(), nullptr, &radio);
    updater.Update(Utc, LowMoon);
    ReadBackRig rig(rigctld.address());
    ASSERT_EQ(rig.Frequency(), 10'368'093'083);
    rig.Tune(10'368'093'583);
    rig.Drop();

    MoonForTracking later = LowMoon;
    later.paths = PathsAtOneMoment(100.1, -40.0);  // 7 Hz more of echo Doppler
    const TrackingReport r = updater.Update(Utc, later);
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(r.radio.offsets.rxHz, 500);
    EXPECT_EQ(r.radio.sentRxHz, 10'368'093'576);
    rig.Reopen();
    EXPECT_EQ(rig.Frequency(), 10'368'093'576);
    EXPECT_EQ(rig.SplitFrequency(), 10'368'100'000) << "the transmit side was not touched";
}

// Satellite mode: RIG_FUNC_SATMODE on, receive on Sub, transmit on Main (rigctld passes
// the VFOs on with -o), all read back. Receive only never switches split on.
TEST(HamlibTracking, SatelliteModeAndReceiveOnlyReadBack) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1", "-o"});
    ASSERT_TRUE(rigctld.running());
    TrackingSettings settings = EchoOn3cm();
    settings.radio.profile = RadioProfile::SatMode;
    {
        HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 1000, 1);
        TrackingUpdater updater(settings, nullptr, &radio);
        const TrackingReport r = updater.Update(Utc, LowMoon);
        EXPECT_EQ(r.radio.error, "");
        EXPECT_FALSE(r.radio.noSatMode);
    }
    ReadBackRig rig(rigctld.address());
    int satMode = 0;
    EXPECT_TRUE(rig.Retried([&] { return rig_get_func(rig.rig, RIG_VFO_CURR, RIG_FUNC_SATMODE, &satMode); }));
    EXPECT_EQ(satMode, 1);
    EXPECT_EQ(rig.Frequency(RIG_VFO_SUB), 10'368'093'083);
    EXPECT_EQ(rig.Frequency(RIG_VFO_MAIN), 10'368'100'000);

    HamlibDaemon plain(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(plain.running());
    settings.radio.profile = RadioProfile::ReceiveOnly;
    {
        HamlibRadio radio(RIG_MODEL_NETRIGCTL, plain.address(), 1000, 1);
        TrackingUpdater updater(settings, nullptr, &radio);
        EXPECT_EQ(updater.Update(Utc, LowMoon).radio.error, "");
    }
    ReadBackRig back(plain.address());
    EXPECT_EQ(back.Frequency(), 10'368'093'083);
    EXPECT_FALSE(back.SplitOn());
}

// A daemon frozen for a few seconds (SIGSTOP, then SIGCONT): its port still takes the
// connection, so Hamlib's open fails half-way, which once left the rotator unusable.
TEST(HamlibTracking, ARotatorThatStalledIsDrivenAgain) {
    HamlibDaemon rotctld = Rotctld();
    ASSERT_TRUE(rotctld.running());
    TrackingSettings settings = EchoOn3cm();
    settings.intervalSeconds = 0.2;
    settings.timeoutMs = 300;
    settings.retries = 0;
    settings.rotator.device = rotctld.address();
    settings.radio.model = 0;
    SetClock clock(Utc);
    TrackingSession session(
        settings, MakeHamlibRotator(settings), nullptr, [](Moment) { return LowMoon; }, clock, "");
    const auto latest = [&] { return session.State().latest.value_or(TrackingReport{}); };
    ASSERT_EQ(session.Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return session.State().sentPosition.has_value(); }));
    rotctld.Freeze();
    ASSERT_TRUE(WaitFor([&] { return !latest().rotator.connected; }));
    std::this_thread::sleep_for(std::chrono::seconds(4));
    rotctld.Thaw();
    ASSERT_TRUE(WaitFor([&] { return latest().rotator.connected && session.State().sentPosition.has_value(); }))
        << latest().rotator.error;
    session.Stop();
    EXPECT_EQ(latest().rotator.error, "");
}

// A peer that answers with a line that never ends, a byte at a time within Hamlib's
// timeout: every call is cut off at its deadline, and the other device is still driven.
TEST(HamlibTracking, AnAnswerThatNeverEndsIsCutOffAtTheDeadline) {
    HostilePeer peer;
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    HamlibRotator rotator(ROT_MODEL_NETROTCTL, peer.address(), 200, 0);
    HamlibRadio hostileRadio(RIG_MODEL_NETRIGCTL, peer.address(), 200, 0);
    using Clock = std::chrono::steady_clock;
    // Each call comes back within its deadline and a little more, opening or asking; the
    // rotator's were cut off.
    const auto bounded = [&](const std::function<DeviceStatus()>& call, std::vector<std::string>& errors) {
        const auto started = Clock::now();
        const DeviceStatus status = call();
        EXPECT_LT(Clock::now() - started, std::chrono::seconds(2));
        if (!status) {
            EXPECT_EQ(status.error().fault, DeviceFault::Unreachable) << status.error().message;
            errors.push_back(status.error().message);
        }
    };
    std::vector<std::string> rotatorErrors, radioErrors;
    for (int round = 0; round < 3; ++round) {
        bounded([&] { return rotator.Open(); }, rotatorErrors);
        bounded(
            [&]() -> DeviceStatus {
                if (auto p = rotator.GetPosition(); !p) return p.error();
                return Done{};
            },
            rotatorErrors);
        bounded([&] { return hostileRadio.Open(); }, radioErrors);
        bounded(
            [&]() -> DeviceStatus {
                if (auto f = hostileRadio.GetFrequency(); !f) return f.error();
                return Done{};
            },
            radioErrors);
    }
    const std::string cut = "no whole answer within 0.4 s";
    EXPECT_NE(std::find(rotatorErrors.begin(), rotatorErrors.end(), cut), rotatorErrors.end());
    EXPECT_EQ(radioErrors.size(), 6u) << "rigctl's open refuses the answer as it comes (\"Protocol error\")";
    EXPECT_GE(peer.connections(), 4);

    HamlibRadio radio(RIG_MODEL_NETRIGCTL, rigctld.address(), 200, 0);
    TrackingUpdater updater(EchoOn3cm(), &rotator, &radio);
    const auto started = Clock::now();
    const TrackingReport r = updater.Update(Utc, LowMoon);
    EXPECT_LT(Clock::now() - started, std::chrono::seconds(3));
    EXPECT_EQ(r.rotator.error.rfind("rotator at " + peer.address() + " not reachable: ", 0), 0u) << r.rotator.error;
    EXPECT_EQ(r.radio.error, "");
    EXPECT_EQ(r.radio.sentRxHz, 10'368'093'083);
}

TEST(HamlibTracking, ADeviceThatDoesNotAnswerIsReportedWithoutHanging) {
    const std::string nobody = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
    HamlibRotator rotator(ROT_MODEL_NETROTCTL, nobody, 1000, 1);
    DeviceStatus opened = rotator.Open();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().fault, DeviceFault::Unreachable);
    EXPECT_EQ(opened.error().message, "IO error");
    HamlibRadio radio(RIG_MODEL_NETRIGCTL, nobody, 1000, 1);
    opened = radio.Open();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, "IO error");

    // A listener whose queue is full lets a connection wait unanswered, as a host that is
    // down does; the open gives up after the timeout instead of Hamlib's minutes.
    const int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listener, 0), 0);
    socklen_t length = sizeof address;
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    const int port = ntohs(address.sin_port);
    ASSERT_TRUE(Accepts(port));  // takes the one place of the queue
    HamlibRotator silent(ROT_MODEL_NETROTCTL, "127.0.0.1:" + std::to_string(port), 200, 0);
    opened = silent.Open();
    ::close(listener);
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().fault, DeviceFault::Unreachable);
    EXPECT_EQ(opened.error().message, "Communication timed out");

    HamlibRotator unknown(99999, "", 1000, 1);
    opened = unknown.Open();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error().message, "Hamlib has no rotator model 99999");
}

TEST(HamlibTracking, TrackingGoesOnWhileTheRotatorDaemonIsAwayAndDrivesItAgain) {
    HamlibDaemon rotctld = Rotctld();
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    TempFolder folder;
    TrackingSettings settings = EchoOn3cm();
    settings.intervalSeconds = 0.05;
    settings.rotator.device = rotctld.address();
    settings.radio.device = rigctld.address();

    // The Moon stands still, but it recedes a little faster at every update, so the radio
    // gets a new receive frequency each time.
    std::mutex reportsMutex;
    std::vector<TrackingReport> reports;
    int asked = 0;
    SetClock clock(Utc);
    TrackingSession session(
        settings, MakeHamlibRotator(settings), MakeHamlibRadio(settings),
        [&](Moment) {
            ++asked;
            return MoonForTracking{3.0, 1.5, PathsAtOneMoment(100.0 + 0.1 * asked, -40.0)};
        },
        clock, folder.path() + "/track.log");
    session.SetReportListener([&](const TrackingReport& r) {
        std::lock_guard lock(reportsMutex);
        reports.push_back(r);
    });
    const auto latest = [&] { return session.State().latest.value_or(TrackingReport{}); };

    ASSERT_EQ(session.Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return session.State().sentPosition.has_value(); }));
    rotctld.Stop();
    ASSERT_TRUE(WaitFor([&] { return latest().rotator.used && !latest().rotator.connected; }));
    EXPECT_EQ(latest().rotator.error, "rotator at " + rotctld.address() + " not reachable: IO error");
    const std::uint64_t lostAt = session.State().updates;
    ASSERT_TRUE(WaitFor([&] { return session.State().updates >= lostAt + 3; }));
    EXPECT_TRUE(latest().radio.connected);
    EXPECT_TRUE(latest().radio.sentRxHz);  // the radio was still tuned every update

    ASSERT_TRUE(rotctld.Start());  // the same port
    ASSERT_TRUE(WaitFor([&] { return session.State().sentPosition.has_value(); }));
    session.Stop();

    EXPECT_TRUE(latest().rotator.connected);
    EXPECT_EQ(latest().rotator.error, "");
    {
        // Sent once before the loss, never while away, once again after it.
        std::lock_guard lock(reportsMutex);
        int sent = 0;
        bool lost = false;
        for (const TrackingReport& r : reports) {
            if (r.rotator.sent) ++sent;
            if (!r.rotator.connected) lost = true;
            if (!r.rotator.connected) {
                EXPECT_FALSE(r.rotator.sent);
            }
        }
        EXPECT_TRUE(lost);
        EXPECT_EQ(sent, 2);
    }
    // The restarted dummy rotator began at 0, 0: it turns only because it was sent again.
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({3.0, 1.5}));

    std::istringstream log(folder.Read("track.log"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), session.State().updates);
    EXPECT_NE(lines.front().find("rotator: sent az 3.000 el 1.500 | radio: rx "), std::string::npos) << lines.front();
    bool loggedLoss = false;
    for (const std::string& line : lines) {
        loggedLoss = loggedLoss || line.find("not reachable: IO error") != std::string::npos;
    }
    EXPECT_TRUE(loggedLoss);
}

TEST(HamlibError, FaultAndMessageOfHamlibsCodes) {
    struct Case {
        int code;
        DeviceFault fault;
        std::string message;
    };
    const Case cases[] = {
        {-RIG_EIO, DeviceFault::Unreachable, "IO error"},
        {-RIG_ETIMEOUT, DeviceFault::Unreachable, "Communication timed out"},
        {-RIG_EPROTO, DeviceFault::Unreachable, "Protocol error"},
        {-RIG_EINVAL, DeviceFault::Refused, "Invalid parameter"},
        {-RIG_ERJCTED, DeviceFault::Refused, "Command rejected by the rig"},
        {-RIG_ENAVAIL, DeviceFault::Unsupported, "Feature not available"},
        {-RIG_ENIMPL, DeviceFault::Unsupported, "Feature not implemented"},
    };
    std::lock_guard lock(HamlibLock());
    for (const Case& c : cases) {
        const DeviceError e = HamlibError(c.code);
        EXPECT_EQ(e.fault, c.fault) << c.message;
        EXPECT_EQ(e.message, c.message);
    }
}

TEST(DeviceName, AddressPathOrModel) {
    EXPECT_EQ(DeviceName("rotator", 2, "127.0.0.1:4533"), "rotator at 127.0.0.1:4533");
    EXPECT_EQ(DeviceName("radio", 2, "[::1]:4532"), "radio at [::1]:4532");
    EXPECT_EQ(DeviceName("radio", 3073, "/dev/ttyUSB0"), "radio on /dev/ttyUSB0");
    EXPECT_EQ(DeviceName("rotator", 1, ""), "rotator of Hamlib model 1");
}

}  // namespace
