#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Calendar.h"
#include "FakeDevices.h"
#include "TempFolder.h"
#include "TrackingSession.h"

using namespace velnori;

namespace {

// Waits for the condition, polling; false when it did not come within a generous deadline.
bool WaitFor(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A session on fake devices; the Moon stands still and every moment it is asked for is kept.
struct FakeStation {
    TempFolder folder;
    FakeRotator* rotator;
    FakeRadio* radio;
    SetClock clock{*MomentOfDate(2027, 1, 5) + 0.625, -0.375};  // 15:00 local, nine hours ahead of UTC
    std::mutex asked;
    std::vector<Moment> moments;
    std::optional<TrackingSession> session;

    explicit FakeStation(double intervalSeconds, std::string logName = "track.log",
                         const std::function<void(TrackingSettings&)>& change = {}) {
        TrackingSettings settings;
        settings.intervalSeconds = intervalSeconds;
        settings.radio.doppler = DopplerMode::Echo;
        settings.radio.frequencyHz = 10'368'100'000;
        auto ownRotator = std::make_unique<FakeRotator>();
        auto ownRadio = std::make_unique<FakeRadio>();
        rotator = ownRotator.get();
        radio = ownRadio.get();
        if (change) change(settings);
        const std::string log = logName.empty() ? "" : folder.path() + "/" + logName;
        session.emplace(
            settings, std::move(ownRotator), std::move(ownRadio),
            [this](Moment utc) {
                std::lock_guard lock(asked);
                moments.push_back(utc);
                return MoonForTracking{123.4, 23.4, PathsAtOneMoment(100.0, -40.0)};
            },
            clock, log);
    }
    std::uint64_t Updates() const { return session->State().updates; }
};

TEST(TrackingSession, UpdatesAtOnceAndThenEveryInterval) {
    FakeStation run(0.01);
    std::vector<std::string> json;
    std::mutex jsonMutex;
    run.session->SetReportListener([&](const TrackingReport& r) {
        std::lock_guard lock(jsonMutex);
        json.push_back(ReportJsonLine(r));
    });
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 4; }));
    run.session->Stop();

    const TrackingState st = run.session->State();
    EXPECT_FALSE(st.running);
    ASSERT_TRUE(st.latest);
    EXPECT_TRUE(st.latest->rotator.connected && st.latest->radio.connected);
    ASSERT_TRUE(st.sentPosition);
    EXPECT_DOUBLE_EQ(st.sentPosition->azimuthDeg, 123.4);
    EXPECT_EQ(st.sentRxHz, 10'368'093'083);
    EXPECT_EQ(st.sentTxHz, 10'368'100'000);
    EXPECT_EQ(st.logError, "");
    {
        std::lock_guard lock(run.rotator->mutex);
        EXPECT_EQ(run.rotator->sent.size(), 1u);  // the Moon stood still
        EXPECT_FALSE(run.rotator->open);          // closed when the session stopped
    }
    {
        std::lock_guard lock(run.asked);
        EXPECT_EQ(UtcText(run.moments.front()), "2027-01-05T06:00:00Z");  // the clock's UTC
        // Once per update at the clock's moment, and once more where the pass is planned
        // from; the other moments plan it ahead.
        const Moment now = run.moments.front();
        EXPECT_EQ(std::count(run.moments.begin(), run.moments.end(), now), static_cast<long>(st.updates) + 1);
        EXPECT_TRUE(std::all_of(run.moments.begin(), run.moments.end(), [&](Moment m) { return m >= now; }));
    }
    std::lock_guard lock(jsonMutex);
    EXPECT_EQ(json.size(), st.updates);
    EXPECT_EQ(json.front(),
              "{\"utc\": \"2027-01-05T06:00:00Z\", \"event\": \"update\", \"target\": \"moon\", "
              "\"azimuth_deg\": 123.400, \"elevation_deg\": 23.400, \"rx_hz\": 10368093083, \"tx_hz\": 10368100000, "
              "\"rx_offset_hz\": 0, \"tx_offset_hz\": 0, \"rotator_azimuth_deg\": 123.400, "
              "\"rotator_elevation_deg\": 23.400, \"rotator_state\": \"ok\", \"rotator_message\": null, "
              "\"rig_state\": \"ok\", \"rig_message\": null, \"rotator\": \"ok\", \"rig\": \"ok\"}");
}

// The park position goes out as the session stops, after the last update, as a report of
// its own; then the rotator is closed.
TEST(TrackingSession, StopParksTheRotatorFirst) {
    FakeStation run(86400.0, "track.log", [](TrackingSettings& s) { s.rotator.park = Pointing{180.0, 0.0}; });
    std::vector<TrackingReport> reports;
    std::mutex reportsMutex;
    run.session->SetReportListener([&](const TrackingReport& r) {
        std::lock_guard lock(reportsMutex);
        reports.push_back(r);
    });
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() == 1; }));
    run.session->Stop();
    {
        std::lock_guard lock(run.rotator->mutex);
        ASSERT_EQ(run.rotator->sent.size(), 2u);
        EXPECT_EQ(run.rotator->sent.back(), (Pointing{180.0, 0.0}));
        EXPECT_FALSE(run.rotator->open);
    }
    std::lock_guard lock(reportsMutex);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports.back().event, TrackingEvent::Park);
    EXPECT_NE(ReportJsonLine(reports.back()).find("\"event\": \"park\""), std::string::npos);
    const auto lines = Lines(run.folder.Read("track.log"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.back().rfind("2027-01-05T06:00:00Z park ", 0), 0u) << lines.back();
}

// The interval counts the program clock's seconds: at 1000 times the speed an interval of
// 100 s is a tenth of a second; a speed out of range is refused.
TEST(TrackingSession, TheIntervalCountsTheProgramClocksSeconds) {
    FakeStation run(100.0);
    run.session->SetSpeed(1000.0);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 3; }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    run.session->Stop();

    FakeStation refused(10.0);
    refused.session->SetSpeed(0.0);
    EXPECT_EQ(refused.session->Start(), "the speed of the program clock must be a number above 0, at most 100000");
}

TEST(TrackingSession, StopEndsTheWaitOfALongInterval) {
    FakeStation run(86400.0);
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() == 1; }));
    EXPECT_TRUE(run.session->State().running);
    run.session->Stop();  // would wait a day if the wait did not end
    EXPECT_EQ(run.Updates(), 1u);
    EXPECT_FALSE(run.session->State().running);
}

TEST(TrackingSession, KeepsRunningThroughALostRotatorAndDrivesItAgain) {
    FakeStation run(0.01);
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 1; }));
    {
        std::lock_guard lock(run.rotator->mutex);
        run.rotator->down = IoError;
    }
    ASSERT_TRUE(WaitFor([&] {
        const TrackingState st = run.session->State();
        return st.latest && !st.latest->rotator.connected;
    }));
    TrackingState st = run.session->State();
    EXPECT_EQ(st.latest->rotator.error, "rotator at fake:4533 not reachable: IO error");
    EXPECT_FALSE(st.sentPosition);  // forgotten with the connection
    EXPECT_TRUE(st.latest->radio.connected);
    const std::uint64_t lostAt = st.updates;
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= lostAt + 2; }));  // still updating

    {
        std::lock_guard lock(run.rotator->mutex);
        run.rotator->down.reset();
    }
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard lock(run.rotator->mutex);
        return run.rotator->sent.size() == 2;
    }));
    ASSERT_TRUE(WaitFor([&] { return run.session->State().sentPosition.has_value(); }));
    run.session->Stop();
    st = run.session->State();
    EXPECT_TRUE(st.latest->rotator.connected);
    EXPECT_EQ(st.latest->rotator.error, "");
    std::lock_guard lock(run.rotator->mutex);
    EXPECT_EQ(run.rotator->opens, 2);
}

// A device whose call never comes back holds a stop no longer than its deadline and a
// second: it is let go, named, and the worker it stays with calls out of the session no
// more, so the clock, the Moon and the listener may go.
TEST(TrackingSession, AStopIsBoundedWhenADeviceHangs) {
    TrackingSettings settings;
    settings.intervalSeconds = 0.05;
    settings.timeoutMs = 100;
    settings.retries = 0;  // a deadline of 0.2 s
    auto rotator = std::make_unique<FakeRotator>();
    const auto gate = std::make_shared<Gate>();
    rotator->hanging = gate;
    auto radio = std::make_unique<FakeRadio>();
    std::atomic<int> asked{0}, told{0};
    {
        SetClock clock(*MomentOfDate(2027, 1, 5));
        TrackingSession session(
            settings, std::move(rotator), std::move(radio),
            [&](Moment) {
                ++asked;
                return MoonForTracking{123.4, 23.4, PathsAtOneMoment(100.0, -40.0)};
            },
            clock, "");
        session.SetReportListener([&](const TrackingReport&) { ++told; });
        ASSERT_EQ(session.Start(), std::nullopt);
        ASSERT_TRUE(WaitFor([&] { return asked == 1; }));
        const auto started = std::chrono::steady_clock::now();
        session.Stop();
        const auto took = std::chrono::steady_clock::now() - started;
        EXPECT_GE(took, std::chrono::milliseconds(1100));
        EXPECT_LT(took, std::chrono::seconds(3));
        EXPECT_FALSE(session.State().running);
        EXPECT_EQ(session.State().letGo,
                  "rotator at fake:4533 was still in a call 1.2 s after the stop and was let go");
        const auto again = session.Start();
        ASSERT_TRUE(again.has_value());
        EXPECT_NE(again->find("were let go"), std::string::npos) << *again;
    }
    // The call comes back after the session and its clock went: the worker closes the
    // device and ends, without a word to the listener or a question to the Moon.
    gate->Open();
    EXPECT_TRUE(WaitFor([&] { return gate->DeviceClosed(); }));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(told, 0);
}

TEST(TrackingSession, AppendsALineToTheLogAtEveryUpdate) {
    FakeStation run(0.01);
    run.folder.Write("track.log", "an earlier session\n");
    ASSERT_EQ(run.session->Start(), std::nullopt);
    // Each line is flushed before the state counts its update, so it can be read meanwhile.
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 2; }));
    std::vector<std::string> lines = Lines(run.folder.Read("track.log"));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "an earlier session");
    EXPECT_EQ(lines[1],
              "2027-01-05T06:00:00Z Moon az 123.400 el 23.400 | rotator: sent az 123.400 el 23.400 | radio: rx "
              "10368093083 Hz, tx 10368100000 Hz");
    EXPECT_EQ(lines[2], "2027-01-05T06:00:00Z Moon az 123.400 el 23.400 | rotator: unchanged | radio: unchanged");
    run.session->Stop();
    const std::uint64_t firstRun = run.Updates();
    EXPECT_EQ(Lines(run.folder.Read("track.log")).size(), firstRun + 1);

    // Started again: nothing remembered, so everything is sent again, and the log goes on.
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 1; }));
    run.session->Stop();
    lines = Lines(run.folder.Read("track.log"));
    ASSERT_EQ(lines.size(), 1 + firstRun + run.Updates());
    EXPECT_EQ(lines[1 + firstRun], lines[1]);
    std::lock_guard lock(run.rotator->mutex);
    EXPECT_EQ(run.rotator->sent.size(), 2u);
}

TEST(TrackingSession, ALogThatCannotBeOpenedIsReportedAndTrackingRuns) {
    FakeStation run(0.01, "no-such-folder/track.log");
    ASSERT_EQ(run.session->Start(), std::nullopt);
    ASSERT_TRUE(WaitFor([&] { return run.Updates() >= 1; }));
    run.session->Stop();
    const TrackingState st = run.session->State();
    EXPECT_EQ(st.logError, "the tracking log " + run.folder.path() +
                               "/no-such-folder/track.log cannot be opened: No such file or "
                               "directory");
    EXPECT_TRUE(st.sentPosition);
}

TEST(TrackingSession, DoesNotStartWithSettingsItCannotUse) {
    SetClock clock;
    TrackingSettings settings;
    settings.intervalSeconds = -1.0;
    TrackingSession session(
        settings, std::make_unique<FakeRotator>(), nullptr, [](Moment) { return MoonForTracking{}; }, clock, "");
    EXPECT_EQ(session.Start(), "the tracking interval must be a number of seconds above 0, at most 86400");
    EXPECT_FALSE(session.State().running);
    session.Stop();  // stopping a session that never ran does nothing
}

}  // namespace
