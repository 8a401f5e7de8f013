/*
 * Runs the tracking tool against Hamlib's dummy rotator and radio daemons and compares what it
 * prints, logs and returns with what the devices read back and what the sky model gives. The first
 * tests call RunTrackTool in this process on a set clock, with --once, --for or a dry run to make
 * it end; the last two start the executable and end it with a signal. The fixture gives each test
 * its own data folder with example files, and a test that needs saved settings writes velnori.ini
 * there before its run. JSON output is read field by field through Field and Number.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Calendar.h"
#include "ColdSky.h"
#include "DataFolderSetup.h"
#include "De405.h"
#include "HamlibDaemon.h"
#include "HamlibReadBack.h"
#include "HostilePeer.h"
#include "IsoTime.h"
#include "PreciseSky.h"
#include "Preferences.h"
#include "SampleFolder.h"
#include "SkyMoonSource.h"
#include "TrackTool.h"
#include "TrackingDecisions.h"
#include "TrackingTarget.h"
#include "WaitFor.h"

using namespace velnori;

namespace {

// A station far north and a moment at which the precise model puts the Moon at azimuth
// 2.12, elevation 2.45 degrees there: just past its lowest, in the north, where Hamlib's
// dummy rotator gets to from 0, 0 within half a second.
const std::string North = "geo:69.65,18.96";
const Moment Utc = *ReadIsoUtc("2027-02-14T04:36:00Z");
// 0.375 of a day is nine hours, so the local time is 13:36 when UTC is 04:36.
const Moment Local = Utc + 0.375;  // time-zone.txt: nine hours ahead of UTC

// A final newline adds no empty line, so the size is the number of lines printed; an empty text
// gives none.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Moves on by one character after a match, so overlapping matches would count too. The text to
// find must not be empty.
int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A field of the first JSON line of the text as written: a string with its quotes, a
// number or null; empty when it is missing.
std::string Field(const std::string& text, const std::string& name) {
    const std::string line = text.substr(0, text.find('\n'));
    // The quotes and the colon belong to the key, so "rotator" does not match "rotator_state".
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size();
    // A string runs to the next quote, which is kept: a value ok comes back as "ok" with both
    // quotes. Escaped quotes are not handled. A number or null ends before the next comma or
    // brace.
    const std::size_t end = line[start] == '"' ? line.find('"', start + 1) + 1 : line.find_first_of(",}", start);
    return line.substr(start, end - start);
}

// The status starts at -1, which is none of the tool's own, so a run that has not returned cannot
// pass for a good one.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class TrackTool : public testing::Test {
protected:
    TempFolder folder;
    // The clock shows the local time, with -0.375 of a day as the step back to UTC; the tool has
    // to arrive at Utc itself.
    SetClock clock{Local, Utc - Local};

    void SetUp() override { WriteExampleFiles(folder, ""); }

    // Blocks until the run ends. Its stop signal is local and nobody outside can request it, so
    // the arguments must bring an end themselves: --once, --for, --help or something that is
    // refused.
    ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--folder", folder.path()});
        std::ostringstream out, err;
        StopSignal stop;
        ToolRun r;
        // The program's own folder is one that is not meant to be used; --folder, put first in the
        // arguments, takes its place.
        r.status = RunTrackTool(args, "/nowhere", clock, out, err, stop);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    std::string Log() const { return folder.Read(TrackingLogFileName); }
};

// The expected frequencies are worked out here from the Moon's paths at the same moment, then
// compared twice: with the JSON line and with what the radio itself reads back. The second
// comparison shows that the tool did what it printed.
TEST_F(TrackTool, OnceInEachDopplerModePutsTheRadioWhereTheJsonSays) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running());
    // The second place is that of the station the runs name Remote: 33 degrees 52 minutes south is
    // -33.8667.
    const auto source = SkyMoonSource(std::make_shared<PreciseSky>(WithDe405()), {69.65, 18.96, 0.0},
                                      Site{-33.0 - 52.0 / 60.0, 151.2, 0.0});
    ASSERT_TRUE(source);
    const MoonForTracking moon = (*source)(Utc);
    for (const char* mode : {"none", "echo", "dx", "moon"}) {
        // A fresh radio daemon for each mode, so that a frequency left by the mode before cannot
        // pass for this one's. The rotator is shared by the four runs.
        HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
        ASSERT_TRUE(rigctld.running());
        const ToolRun r = Run({"--station1", North, "--station2", "Remote", "--rotator", rotctld.address(), "--rig",
                               rigctld.address(), "--doppler", mode, "--freq", "10368.1", "--once", "--json"});
        EXPECT_EQ(r.status, 0) << mode << ": " << r.err;
        EXPECT_EQ(r.err, "") << mode;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_EQ(lines.size(), 1u) << r.out;
        const std::string& line = lines[0];
        EXPECT_EQ(Field(line, "utc"), "\"2027-02-14T04:36:00Z\"") << line;
        EXPECT_EQ(Field(line, "azimuth_deg"), "2.122") << line;  // DE405
        EXPECT_EQ(Field(line, "elevation_deg"), "2.447") << line;
        EXPECT_EQ(Field(line, "rotator"), "\"ok\"") << line;

        ReadBackRig rig(rigctld.address());
        const auto expected = DopplerFrequenciesFor(*ReadDopplerMode(mode), 10'368'100'000, moon.paths);
        // A mode that gives no frequencies must leave the radio untouched, and the rest of the
        // checks does not apply to it.
        if (!expected) {
            EXPECT_EQ(Field(line, "rig"), "\"not used\"") << line;
            EXPECT_EQ(Field(line, "rx_hz"), "null") << line;
            EXPECT_EQ(rig.Frequency(), 145'000'000) << "the dummy radio's own frequency, left alone";
            continue;
        }
        EXPECT_EQ(Field(line, "rig"), "\"ok\"") << line;
        EXPECT_EQ(Field(line, "rx_hz"), std::to_string(expected->rxHz)) << mode;
        EXPECT_EQ(Field(line, "tx_hz"), std::to_string(expected->txHz)) << mode;
        EXPECT_EQ(rig.Frequency(), expected->rxHz) << mode;
        // Split must be on, since the receive and transmit frequencies are kept apart on the
        // radio.
        EXPECT_TRUE(rig.SplitOn()) << mode;
        EXPECT_EQ(rig.SplitFrequency(), expected->txHz) << mode;
    }
    // The dummy rotator takes time to turn, so it is read until it gets there instead of once.
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({2.122, 2.447}));
    const std::vector<std::string> log = Lines(Log());
    // The log is appended to, not begun anew: four modes with one update each make four lines.
    ASSERT_EQ(log.size(), 4u) << "one update of each run appended";
    EXPECT_NE(log[0].find("rotator: sent az 2.122 el 2.447"), std::string::npos) << log[0];
}

// The command line gives a station and no device, so the address, the mode and the frequency can
// come from nowhere but the file written here.
TEST_F(TrackTool, TheDefaultsAreVelnoriInisTrackingSettings) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    folder.Write("velnori.ini", "[tracking]\nrotator_model=0\nrig_device=" + rigctld.address() +
                                    "\ndoppler=echo\nfrequency_hz=1296050000\n");
    ToolRun r = Run({"--station1", North, "--once", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rotator"), "\"not used\"") << r.out;
    EXPECT_EQ(Field(r.out, "rig"), "\"ok\"") << r.out;
    // In echo mode the transmit frequency stays the one that was set; the shift goes into the
    // receive frequency, which is compared with the radio's own below.
    EXPECT_EQ(Field(r.out, "tx_hz"), "1296050000") << r.out;
    {
        // The block ends the read-back connection before the next run.
        ReadBackRig rig(rigctld.address());
        EXPECT_EQ(std::to_string(rig.Frequency()), Field(r.out, "rx_hz"));
    }

    // The same saved settings, with the mode overridden: the saved radio is still there, yet
    // without a Doppler mode it is not used.
    r = Run({"--station1", North, "--doppler", "none", "--once", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rig"), "\"not used\"") << r.out;
}

TEST_F(TrackTool, LinesForPeopleAndAFaultOnStderr) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    // A port found free, with no daemon started on it, so the connection fails at once rather than
    // by a timeout.
    const std::string nobody = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
    const ToolRun r = Run({"--station1", North, "--rotator", nobody, "--rig", rigctld.address(), "--doppler", "echo",
                           "--freq", "1296", "--once"});
    EXPECT_EQ(r.status, 1) << "--once with a device that failed";
    const std::vector<std::string> lines = Lines(r.out);
    // The heading and one update.
    ASSERT_EQ(lines.size(), 2u) << r.out;
    // The whole heading is compared. Settings the run did not give, such as the deadband of 1.00
    // and the interval of 10.0 s, appear with their defaults.
    EXPECT_EQ(lines[0], "Tracking the Moon at geo:69.65,18.96 (69.6500, 18.9600); rotator at " + nobody +
                            ", minimum elevation 0.0 deg, deadband 1.00 deg; radio at " + rigctld.address() +
                            ", Doppler echo on 1296.000000 MHz, split; every 10.0 s; log " + folder.path() +
                            "/velnori-track.log");
    // Compared up to the first digits of the receive frequency, because the rest depends on the
    // Doppler shift of the moment.
    EXPECT_EQ(lines[1].rfind("2027-02-14T04:36:00Z  Moon az 2.12 el 2.45 | rotator not connected | radio rx 1296.", 0),
              0u)
        << lines[1];
    // Compared whole, so a second line on stderr would fail the test too.
    EXPECT_EQ(r.err, "2027-02-14T04:36:00Z rotator at " + nobody + " not reachable: IO error\n");
}

// --log takes the log out of the data folder; one that cannot be written is named, and
// tracking goes on without it.
TEST_F(TrackTool, TheLogGoesWhereLogSays) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    TempFolder elsewhere;
    const std::string log = elsewhere.path() + "/moon.log";
    ToolRun r = Run({"--station1", North, "--rotator", "none", "--rig", rigctld.address(), "--doppler", "echo",
                     "--freq", "1296", "--once", "--log", log});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("; log " + log + "\n"), std::string::npos) << r.out;
    // One update makes one line, and none of it may land in the data folder.
    EXPECT_EQ(Count(elsewhere.Read("moon.log"), "\n"), 1);
    EXPECT_FALSE(folder.Exists(TrackingLogFileName));

    const std::string nowhere = elsewhere.path() + "/no-such-folder/moon.log";
    r = Run({"--station1", North, "--rotator", "none", "--rig", rigctld.address(), "--doppler", "echo", "--freq",
             "1296", "--once", "--json", "--log", nowhere});
    // A log that cannot be written is no device fault, so even with --once the status stays 0.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.out, "rig"), "\"ok\"") << r.out;
    EXPECT_NE(r.err.find(nowhere), std::string::npos) << r.err;
}

// The daemon is stopped and started again in the middle of a run. The log is the test's view of
// the run's progress, since the printed output can be read only after the thread has ended.
TEST_F(TrackTool, TrackingGoesOnWhileTheRotatorDaemonIsAwayAndDrivesItAgain) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    ToolRun r;
    const auto started = std::chrono::steady_clock::now();
    // The thread writes r and this one leaves it alone until join(), so no lock is needed.
    std::thread run([&] {
        r = Run({"--station1", North, "--rotator", rotctld.address(), "--rig", rigctld.address(), "--doppler", "echo",
                 "--freq", "1296", "--interval", "0.2", "--for", "5", "--json"});
    });
    const auto logged = [&](const std::string& what) { return Count(Log(), what); };
    // One command at the start; while the rotator is where it should be, the following updates
    // send nothing, so the count stays at one.
    EXPECT_TRUE(WaitFor([&] { return logged("rotator: sent az") == 1; }));
    rotctld.Stop();
    // Waits for several failed updates, so that the single line on stderr checked below is a real
    // saving over the log.
    EXPECT_TRUE(WaitFor([&] { return logged("not reachable") >= 3; }));
    EXPECT_TRUE(rotctld.Start());  // the same port
    // The second command comes from the run's own reconnection; nothing here asks for it.
    EXPECT_TRUE(WaitFor([&] { return logged("rotator: sent az") == 2; }));
    run.join();
    // The run is not cut short by the fault: --for's five seconds have passed in full.
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    EXPECT_EQ(r.status, 0) << r.err;
    const std::string lost = "rotator at " + rotctld.address() + " not reachable: IO error";
    EXPECT_EQ(Count(r.err, lost), 1) << r.err;
    EXPECT_EQ(Count(r.err, "rotator at " + rotctld.address() + " answers again"), 1) << r.err;
    // Two lines in all, the loss and the return, however many updates failed between them.
    EXPECT_EQ(Count(r.err, "\n"), 2) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Field(lines.front(), "rotator"), "\"ok\"");
    EXPECT_EQ(Field(lines.back(), "rotator"), "\"ok\"");
    // The searched text leaves the closing quote off, so an error with something after these words
    // is counted as well. Both the text and the state must match the log update for update.
    EXPECT_EQ(Count(r.out, "\"rotator\": \"" + lost), logged("not reachable"));
    EXPECT_EQ(Count(r.out, "\"rotator_state\": \"fault\""), logged("not reachable"));
    EXPECT_EQ(Count(r.out, "\"rig\": \"ok\""), static_cast<int>(lines.size())) << "the radio was tuned throughout";
    // The restarted dummy rotator began at 0, 0: it turns only because it was sent again.
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({2.122, 2.447}));
}

// A number field of a JSON line; NaN when null or missing.
double Number(const std::string& line, const std::string& name) {
    const std::string text = Field(line, name);
    return text.empty() || text == "null" ? std::nan("") : std::stod(text);
}

// A dry run of a whole pass across north at a station in the south, where the Moon
// culminates in the north: from before its rise at 03:00 to after its set at 12:45 on the
// program clock, 7200 times as fast, on rotators of 0 to 450 and of -180 to 180 degrees.
// Every azimuth sent lies in the range, none is more than 40 degrees from the one before
// (no unwinding in the middle), the pass on 0 to 450 starts above 360, and the rotator is
// parked at the end. --az-range narrows the range Hamlib reports: 0 to 450 within the
// dummy's -180 to 540.
TEST_F(TrackTool, AReplayedPassAcrossNorthUsesTheRotatorsRange) {
    struct Case {
        std::string conf;
        std::vector<std::string> range;  // --az-range, if given
        double least, most;
        double firstAbove;  // the first azimuth sent lies above this
    };
    // At this station the Moon goes from east through north to west, so its azimuth falls. On 0 to
    // 450 a rise at, say, 70 has to be sent as 430, to pass 360 and go on to 290 without a turn
    // back; on -180 to 180 it starts at 70 and runs through 0 to -70. Hence the first azimuth must
    // lie above 360 or above 0.
    const Case cases[] = {{"min_az=0,max_az=450", {}, 0.0, 450.0, 360.0},
                          {"min_az=-180,max_az=180", {}, -180.0, 180.0, 0.0},
                          {"min_az=-180,max_az=540", {"--az-range", "0,450"}, 0.0, 450.0, 360.0}};
    for (const Case& c : cases) {
        HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1", "-C", c.conf});
        ASSERT_TRUE(rotctld.running());
        // From 02:40 the 38400 s reach 13:20, after the set. At 7200 times the speed that is 5.33
        // s of real time, with an update each 0.083 s: 64 intervals of 600 s, of which at least 60
        // lines are asked for below.
        std::vector<std::string> args = {"--station1", "geo:-35.3,149.1",
                                         "--rotator",  rotctld.address(),
                                         "--rig",      "none",
                                         "--from",     "2027-02-14T02:40:00Z",
                                         "--speed",    "7200",
                                         "--interval", "600",
                                         "--for",      "38400",
                                         "--park",     "180,0",
                                         "--json"};
        args.insert(args.end(), c.range.begin(), c.range.end());
        const ToolRun r = Run(args);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.err, "") << c.conf;
        const std::vector<std::string> lines = Lines(r.out);
        ASSERT_GE(lines.size(), 60u) << c.conf;
        std::vector<double> sent;
        // Leaves out the last line, which is the park: its jump to 180 would break the limit
        // between neighbours.
        for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
            EXPECT_NE(Field(lines[i], "rotator_state"), "\"fault\"") << lines[i];
            const double az = Number(lines[i], "rotator_azimuth_deg");
            // Nothing was sent at this update, because the rotator was waiting or holding, so
            // there is no azimuth to judge.
            if (std::isnan(az)) continue;
            EXPECT_GE(az, c.least) << lines[i];
            EXPECT_LE(az, c.most) << lines[i];
            // Compared with the last azimuth sent, not with the last line. An unwinding would show
            // as a step of about 360 degrees.
            if (!sent.empty()) {
                EXPECT_LE(std::fabs(az - sent.back()), 40.0) << lines[i];
            }
            sent.push_back(az);
        }
        // From 03:00 to 12:45 are 585 minutes, or 58 updates ten minutes apart; 50 leaves some
        // room for updates that send nothing.
        ASSERT_GE(sent.size(), 50u) << c.conf << ": the pass of nearly ten hours";
        EXPECT_GT(sent.front(), c.firstAbove) << c.conf;
        // The run starts twenty minutes before the rise, so the first line must show the rotator
        // waiting.
        EXPECT_NE(Field(lines.front(), "rotator_message").find("below the minimum elevation"), std::string::npos)
            << "before the rise it waits: " << lines.front();
        EXPECT_EQ(Field(lines.back(), "event"), "\"park\"") << lines.back();
        EXPECT_EQ(Number(lines.back(), "rotator_azimuth_deg"), 180.0);
        EXPECT_EQ(Number(lines.back(), "rotator_elevation_deg"), 0.0);
        EXPECT_NE(Log().find(" park "), std::string::npos);
    }
}

// Trees in the east: while the Moon stands below the profile the rotator waits and says
// so; nothing is sent below it.
TEST_F(TrackTool, BelowTheHorizonProfileTheRotatorWaits) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1", "-C", "min_az=0,max_az=450"});
    ASSERT_TRUE(rotctld.running());
    // Four hours of the program clock from shortly before the rise, with an update each five
    // minutes, take two real seconds.
    const ToolRun r = Run({"--station1", "geo:-35.3,149.1", "--rotator", rotctld.address(), "--rig", "none", "--from",
                           "2027-02-14T02:50:00Z", "--speed", "7200", "--interval", "300", "--for", "14400",
                           "--horizon", "0:0,60:15,180:0", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    int waited = 0, moved = 0;
    for (const std::string& line : Lines(r.out)) {
        const double az = Number(line, "azimuth_deg");
        const double el = Number(line, "elevation_deg");
        // Worked out here independently of the tool. From 0 to 60 degrees the profile climbs to
        // 15, a quarter of a degree per degree; from 60 to 180 it falls back to 0, an eighth per
        // degree. Azimuth 30 gives 7.5 and azimuth 100 gives 10. The formula holds between 0 and
        // 180, where the Moon stands during these hours.
        const double horizon = az < 60.0 ? az / 4.0 : 15.0 - (az - 60.0) / 8.0;  // the profile between its points
        if (el < horizon) {
            EXPECT_EQ(Field(line, "rotator_state"), "\"waiting\"") << line;
            EXPECT_TRUE(std::isnan(Number(line, "rotator_azimuth_deg"))) << line;
            // Below 0 degrees the minimum elevation can be the reason given instead, so the
            // message is checked, and the wait counted, above that.
            if (el > 0.0) {
                EXPECT_NE(Field(line, "rotator_message").find("below the horizon profile"), std::string::npos) << line;
                ++waited;
            }
        } else if (!std::isnan(Number(line, "rotator_azimuth_deg"))) {
            ++moved;
        }
    }
    // The counts make sure that both branches were really taken; without them a run that sent
    // nothing could pass.
    EXPECT_GE(waited, 5) << "an hour and more behind the trees";
    EXPECT_GE(moved, 3);
}

// The Sun with offsets: what is sent is velnori-sky's Sun at that moment and station,
// with the offsets added; the radio is left alone.
TEST_F(TrackTool, TheSunWithOffsetsAgainstVelnoriSky) {
    // A radio with a mode and a frequency is given on purpose: the target alone must keep it from
    // being used.
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    const std::string when = "2027-02-14T02:00:00Z";
    const ToolRun r = Run({"--station1",  "geo:-35.3,149.1",
                           "--rotator",   rotctld.address(),
                           "--rig",       rigctld.address(),
                           "--doppler",   "echo",
                           "--freq",      "1296",
                           "--target",    "sun",
                           "--az-offset", "1.5",
                           "--el-offset", "-0.5",
                           "--from",      when,
                           "--speed",     "1",
                           "--once",      "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "target"), "\"sun\"");
    EXPECT_EQ(Field(r.out, "rig_state"), "\"not used\"") << "the Sun's noise is heard where the radio stands";

    // Asks the other executable for the same station and moment, over the same data folder.
    const std::string command = std::string(VELNORI_SKY_EXE) + " --folder " + folder.path() +
                                " --model precise --alone --json --station1 geo:-35.3,149.1 --utc " + when;
    FILE* sky = ::popen(command.c_str(), "r");
    ASSERT_NE(sky, nullptr);
    std::string out;
    char buffer[4096];
    // Reads to the end of the output before pclose(), so that the other program can finish
    // writing; its status is checked as well.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, sky)) > 0;) out.append(buffer, n);
    ASSERT_EQ(::pclose(sky), 0) << out;
    // The 8 is the length of the text searched for, so the remainder starts inside the Sun's
    // object and the first azimuth found there is the Sun's.
    const std::string sun = out.substr(out.find("\"sun\": {") + 8);
    const double sunAz = Number(sun, "azimuth_deg");
    const double sunEl = Number(sun, "elevation_deg");
    // The Sun moves 0.004 degrees a second; the run's moment is --from to within a second.
    EXPECT_NEAR(Number(r.out, "azimuth_deg"), sunAz, 0.01) << out;
    // At that speed the tolerance of 0.01 degrees is 2.5 s of the Sun's motion, which leaves room
    // for the second the run may be late.
    EXPECT_NEAR(Number(r.out, "elevation_deg"), sunEl, 0.01);
    // The reported place is the Sun's own; the offsets are added just to what goes to the rotator.
    EXPECT_NEAR(Number(r.out, "rotator_azimuth_deg"), sunAz + 1.5, 0.01);
    EXPECT_NEAR(Number(r.out, "rotator_elevation_deg"), sunEl - 0.5, 0.01);
}

// The coldest sky near the Moon: the point the run names is the one the sky noise model
// gives for that station, moment and frequency (ChooseColdestSky of the installed model on
// DE405's sky), the target's place is that fixed point's, and Hamlib's dummy rotator ends
// up pointing there. Without a frequency the run is refused before any device is opened.
TEST_F(TrackTool, TheColdestSkyIsChosenAtTheStartAndTheRotatorPointsThere) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running());
    const ToolRun r = Run({"--station1", North, "--rotator", rotctld.address(), "--rig", "none", "--target",
                           "coldest-sky", "--freq", "144.3", "--once", "--json"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "target"), "\"coldest-sky\"");

    auto sky = std::make_shared<PreciseSky>(WithDe405());
    sky->SetBackground(InstalledSkyBackground());
    const Site north{69.65, 18.96, 0.0};
    // Default rotator settings stand in for the run's, which changed none of the rotator's limits
    // on its command line. The frequency is in MHz, the same 144.3.
    const auto chosen = ChooseColdestSky(*sky, north, RotatorSettings{}, 144.3, Utc);
    ASSERT_TRUE(chosen) << chosen.error();
    // Right ascension is in hours, and an hour is 15 degrees: 1e-5 h are 0.00015 degrees.
    EXPECT_NEAR(Number(r.out, "target_ra_h"), chosen->rightAscensionHours, 1e-5);
    EXPECT_NEAR(Number(r.out, "target_dec_deg"), chosen->declinationDeg, 1e-3);
    EXPECT_NEAR(Number(r.out, "sky_temperature_k"), chosen->skyTemperatureK, 0.05);
    EXPECT_NEAR(Number(r.out, "moon_distance_deg"), chosen->moonDistanceDeg, 0.005);

    // The chosen point is turned into a source of its own, as a cold-sky target at a given right
    // ascension and declination, and must give the place the run reported.
    const auto fixed =
        SkyTargetSource(sky, north, {TargetKind::ColdSky, chosen->rightAscensionHours, chosen->declinationDeg});
    ASSERT_TRUE(fixed);
    const Pointing there = (*fixed)(Utc);
    EXPECT_NEAR(Number(r.out, "azimuth_deg"), there.azimuthDeg, 0.001);
    EXPECT_NEAR(Number(r.out, "elevation_deg"), there.elevationDeg, 0.001);
    EXPECT_NEAR(Number(r.out, "rotator_azimuth_deg"), there.azimuthDeg, 0.001);
    ReadBackRotator rot(rotctld.address());
    // The rotator is read back against the run's own figures, which have already been checked
    // against the model above.
    EXPECT_TRUE(rot.Reaches({Number(r.out, "rotator_azimuth_deg"), Number(r.out, "rotator_elevation_deg")}));
    EXPECT_NE(Log().find(" Coldest sky (RA "), std::string::npos) << Log();

    // For people: the point chosen on the first line.
    const ToolRun people = Run({"--station1", North, "--rotator", "none", "--rig", "none", "--target", "coldest-sky",
                                "--freq", "144.3", "--once"});
    ASSERT_EQ(people.status, 0) << people.err;
    // Compared up to "at": the text of the choice comes from the same function, so what is checked
    // is the choice and its place in the heading.
    EXPECT_EQ(people.out.rfind("Tracking the coldest sky near the Moon (" + ColdSkyChoiceText(*chosen) + ") at ", 0),
              0u)
        << people.out;

    const ToolRun none = Run(
        {"--station1", North, "--rotator", rotctld.address(), "--target", "coldest-sky", "--rig", "none", "--once"});
    EXPECT_EQ(none.status, 2);
    // The whole of stderr is compared. A frequency missing from the command line is looked for in
    // velnori.ini as well, and the message says that none is kept there.
    EXPECT_EQ(none.err,
              "velnori-track: --target coldest-sky needs the frequency to look for the coldest sky at: give --freq "
              "MHZ (velnori.ini keeps none)\n");
}

// velnori.ini's Doppler mode plays no part without a radio; with one, a message about it
// says where it came from, as every refusal of a setting velnori.ini gave does.
TEST_F(TrackTool, AnInheritedDopplerModeNeedsARadio) {
    // The saved mode needs a second station, which neither run below gives; the first passes
    // because it has no radio.
    folder.Write("velnori.ini", "[tracking]\nrotator_model=0\ndoppler=dx\nfrequency_hz=1296000000\n");
    ToolRun r = Run({"--station1", North, "--rig", "none", "--once", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rig"), "\"not used\"");
    // The same without --rig none: the radio of the settings is in play again, and so is the need
    // for station 2.
    r = Run({"--station1", North, "--once", "--json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err.rfind("velnori-track: --doppler dx (from velnori.ini's [tracking] doppler=dx) needs --station2", 0),
              0u)
        << r.err;

    // Every refusal of a setting the command line did not give names velnori.ini's key; one
    // given on the command line is named as given.
    const struct {
        const char* ini;
        std::vector<std::string> args;
        const char* refusal;
    } cases[] = {
        {"park_when_set=true\n", {}, "--park-when-set (from velnori.ini's [tracking] park_when_set) needs --park"},
        {"", {"--park-when-set"}, "--park-when-set needs --park"},
        {"target=coldest-sky\n", {}, "--target coldest-sky (from velnori.ini's [tracking] target) needs the frequency"},
        {"", {"--target", "coldest-sky"}, "--target coldest-sky needs the frequency"},
        {"doppler=echo\n",
         {"--rig", "127.0.0.1:1"},
         "--doppler echo (from velnori.ini's [tracking] doppler=echo) needs "
         "the frequency"},
    };
    // The rows come in pairs where one refusal can arise either way: once from the file, with its
    // key named, and once from the option, without it.
    for (const auto& c : cases) {
        // The file is written anew for each case, so that a key of the case before does not
        // remain. The rotator is switched off, which keeps it out of the messages.
        folder.Write("velnori.ini", std::string("[tracking]\nrotator_model=0\n") + c.ini);
        std::vector<std::string> args{"--station1", North, "--once"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        r = Run(args);
        EXPECT_EQ(r.status, 2) << c.refusal;
        // rfind with position 0 tests the beginning of the text; what follows the quoted part may
        // change without breaking the test.
        EXPECT_EQ(r.err.rfind(std::string("velnori-track: ") + c.refusal, 0), 0u) << r.err;
    }
}

// Runs through the whole tool rather than the option reader alone, so that the single line, the
// empty output and the status are checked together.
TEST_F(TrackTool, BadArgumentsAreOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
    // Each text is the beginning of the message after the program's name. It names the option and
    // mostly quotes the value, so that the user sees which argument was meant.
    const Case cases[] = {
        {{"--colour"}, "unknown option \"--colour\""},
        {{}, "--station1 is needed"},
        {{"--station1", "Mars"}, "--station1 \"Mars\": no station of that name in myqth.txt"},
        {{"--station1", "Home", "--station2", "#9"}, "--station2 \"#9\""},
        {{"--station1", "Home", "--doppler", "dx", "--freq", "1296"}, "--doppler dx needs --station2"},
        {{"--station1", "Home", "--doppler", "both"}, "--doppler \"both\": give none, echo, dx or moon"},
        {{"--station1", "Home", "--doppler", "echo"}, "--doppler echo needs the frequency: give --freq MHZ"},
        {{"--station1", "Home", "--freq", "0"}, "--freq \"0\""},
        {{"--station1", "Home", "--freq", "ten"}, "--freq \"ten\": not a plain decimal number"},
        {{"--station1", "Home", "--rotator", "localhost"}, "--rotator \"localhost\": give the HOST:PORT of a rotctld"},
        {{"--station1", "Home", "--rig", "127.0.0.1:70000"}, "--rig \"127.0.0.1:70000\""},
        {{"--station1", "Home", "--rotator", "127.0.0.1:4533", "--rotator-model", "1"},
         "--rotator and --rotator-model do not go together"},
        {{"--station1", "Home", "--rig-port", "/dev/ttyUSB0"}, "--rig-port needs --rig-model N"},
        {{"--station1", "Home", "--rig-model", "1.5"},
         "--rig-model \"1.5\": give a Hamlib model (0: none), a whole number from 0 to"},
        {{"--station1", "Home", "--interval", "0"}, "--interval \"0\": give the seconds between two updates"},
        {{"--station1", "Home", "--min-el", "95"}, "--min-el \"95\""},
        {{"--station1", "Home", "--once", "--for", "5"}, "--once and --for do not go together"},
        {{"--station1", "Home", "--for", "-1"}, "--for \"-1\""},
        {{"--station1", "Home", "--json=yes"}, "--json takes no value"},
        {{"--station1", "Home", "--az-range", "10,10.5"}, "--az-range \"10,10.5\": give MIN,MAX"},
        {{"--station1", "Home", "--az-range", "0"}, "--az-range \"0\": give MIN,MAX"},
        {{"--station1", "Home", "--deadband", "-1"}, "--deadband \"-1\""},
        {{"--station1", "Home", "--horizon", "90:5,east:3"}, "--horizon \"90:5,east:3\": the horizon point \"east:3\""},
        {{"--station1", "Home", "--park", "180"}, "--park \"180\": give AZ,EL"},
        {{"--station1", "Home", "--park-when-set"}, "--park-when-set needs --park AZ,EL"},
        {{"--station1", "Home", "--az-offset", "45"}, "--az-offset \"45\""},
        {{"--station1", "Home", "--target", "jupiter"},
         "--target \"jupiter\": give moon, sun, cold-sky or coldest-sky"},
        {{"--station1", "Home", "--cold-sky", "25,0"}, "--cold-sky \"25,0\": give RA,DEC"},
        {{"--station1", "Home", "--target", "sun", "--cold-sky", "5,0"}, "--cold-sky and --target sun do not go"},
        {{"--station1", "Home", "--from", "yesterday"}, "--from: "},
        {{"--station1", "Home", "--speed", "10"}, "--speed needs --from TIME"},
        {{"--station1", "Home", "--from", "2027-01-05", "--speed", "0.5"}, "--speed \"0.5\""},
        {{"--station1", "Home", "--rig-profile", "duplex"}, "--rig-profile \"duplex\": give split, satmode or rx-only"},
        {{"--station1", "Home", "--min-step-hz", "0"}, "--min-step-hz \"0\""},
        {{"--station1", "Home", "--ut1-minus-utc", "4000"}, "--ut1-minus-utc \"4000\": give the seconds UT1 is ahead"},
    };
    for (const Case& c : cases) {
        const ToolRun r = Run(c.args);
        // The last argument is used to tell which case failed.
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(r.status, 2) << shown;
        // Even the heading must not appear, since a refusal comes before it.
        EXPECT_EQ(r.out, "") << shown;
        // Exactly one line, so a warning printed beside the refusal fails the case as well.
        EXPECT_EQ(Count(r.err, "\n"), 1) << r.err;
        EXPECT_EQ(r.err.rfind(std::string("velnori-track: ") + c.says, 0), 0u) << r.err;
    }
    EXPECT_FALSE(folder.Exists(TrackingLogFileName)) << "nothing was tracked";

    // A station list that cannot be read is named when a station is to be found in it.
    TempFolder empty;
    // Run() would put the fixture's folder in front, so the tool is called directly with a folder
    // that has no station list.
    std::ostringstream out, err;
    StopSignal stop;
    EXPECT_EQ(RunTrackTool({"--folder", empty.path(), "--station1", "Home"}, "", clock, out, err, stop), 2);
    EXPECT_NE(err.str().find("myqth.txt"), std::string::npos) << err.str();
}

// Help needs no station and ends with status 0, its text on the standard output.
TEST_F(TrackTool, HelpNamesTheLog) {
    const ToolRun r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("velnori-track.log"), std::string::npos);
    EXPECT_NE(r.out.find("--rotator-model N"), std::string::npos);
    // The folder shown is the one from --folder, not the program's own.
    EXPECT_NE(r.out.find("\nData folder: " + folder.path() + "\n"), std::string::npos) << r.out;
}

// The executable with a rotator whose answer never ends: it goes on printing an update
// each interval, every one cut off at the deadline, and a SIGTERM ends it at once.
TEST_F(TrackTool, TheExecutableGoesOnAndEndsOnASignalWhileAnAnswerNeverEnds) {
    HostilePeer peer;
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    // With these values a device call may take 200 ms times (0 + 2), or 0.4 s; with the interval
    // of 0.2 s that makes an update about each 0.6 s.
    folder.Write("velnori.ini", "[tracking]\ntimeout_ms=200\nretries=0\n");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::vector<std::string> all = {
        VELNORI_TRACK_EXE, "--folder",  folder.path(), "--station1", North,  "--rotator",  peer.address(), "--rig",
        rigctld.address(), "--doppler", "echo",        "--freq",     "1296", "--interval", "0.2",          "--json"};
    // The pointers lead into the strings of the vector above, which must therefore stay unchanged
    // until the program is started. The list ends with a null pointer, as posix_spawn requires.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The program's output goes into the pipe, and the reading end is closed in it. Its stderr is
    // left as it is, so fault lines do not get into the text read here.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    pid_t pid = -1;
    // Started without a shell between, so the process id is the tool's own and the signal below
    // goes straight to it.
    ASSERT_EQ(posix_spawn(&pid, all[0].c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeEnds[1]);

    std::string out;
    const auto read = [&] {
        // Asks with a timeout of zero whether there is something to read, so a quiet pipe does not
        // block the test; each call takes one piece at most.
        pollfd p{pipeEnds[0], POLLIN, 0};
        if (::poll(&p, 1, 0) == 1) {
            char buffer[4096];
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
        }
    };
    const auto started = std::chrono::steady_clock::now();
    // Four lines are enough to show that the run gets past an answer that does not end, and not
    // just past the first one.
    const bool printed = WaitFor([&] {
        read();
        return Count(out, "\n") >= 4;
    });
    EXPECT_TRUE(printed) << out;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8)) << "an update every 0.6 s or so";
    ::kill(pid, SIGTERM);
    const auto signalled = std::chrono::steady_clock::now();
    int status = -1;
    // Goes on reading while it waits, so that the program is not held up by a full pipe. waitpid()
    // with WNOHANG gives 0 as long as the process runs.
    ASSERT_TRUE(WaitFor([&] {
        read();
        return ::waitpid(pid, &status, WNOHANG) == pid;
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(2));
    ::close(pipeEnds[0]);
    // Both parts matter: the process left by itself and was not killed by the signal, and its
    // status is 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Looks at the first update, where the radio was tuned although the rotator's call had been
    // cut off.
    EXPECT_EQ(Field(out, "rig"), "\"ok\"") << "the radio is tuned meanwhile: " << out;
    EXPECT_NE(out.find("not reachable"), std::string::npos) << out;
}

// The executable, on the system clock, ended by a signal while it tracks: the rotator is
// parked first, the park's line the last.
TEST_F(TrackTool, TheExecutableEndsOnASignalWithStatus0AndParks) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    // One row per signal that the program takes.
    struct Case {
        int signal;
        double parkAz, parkEl;  // each run parks elsewhere, so its own park is what the rotator shows
    };
    // The rotator daemon serves both runs, so it still stands at 10, 5 when the second begins.
    // With one park position for both, the second run's could not be told from the first's.
    for (const Case& c : {Case{SIGTERM, 10.0, 5.0}, Case{SIGINT, 20.0, 8.0}}) {
        // Gives "10.000000,5.000000", which --park takes as AZ,EL.
        const std::string park = std::to_string(c.parkAz) + "," + std::to_string(c.parkEl);
        int pipeEnds[2];
        ASSERT_EQ(::pipe(pipeEnds), 0);
        std::vector<std::string> all = {VELNORI_TRACK_EXE,
                                        "--folder",
                                        folder.path(),
                                        "--station1",
                                        North,
                                        "--rotator",
                                        rotctld.address(),
                                        "--rig",
                                        rigctld.address(),
                                        "--doppler",
                                        "echo",
                                        "--freq",
                                        "1296",
                                        "--interval",
                                        "0.2",
                                        "--park",
                                        park,
                                        "--json"};
        std::vector<char*> argv;
        for (std::string& a : all) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        pid_t pid = -1;
        ASSERT_EQ(posix_spawn(&pid, all[0].c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);

        // Two updates printed: it runs, and its signals are not taken by a worker thread.
        std::string out;
        // A signal sent right after the start could come before the session runs. Two lines prove
        // that it does, and ASSERT stops the test if they do not come.
        ASSERT_TRUE(WaitFor([&] {
            pollfd p{pipeEnds[0], POLLIN, 0};
            if (::poll(&p, 1, 0) == 1) {
                char buffer[4096];
                const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
                if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
            }
            return Count(out, "\n") >= 2;
        })) << out;
        ::kill(pid, c.signal);
        int status = -1;
        // The pipe is not read during this wait; the lines of the last moments, the park's among
        // them, stay in it until the loop below.
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }));
        char buffer[4096];
        // Reads until 0, the end of the file, which comes because this process has closed its
        // writing end and the program has ended.
        for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
            out.append(buffer, static_cast<std::size_t>(n));
        ::close(pipeEnds[0]);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(Field(out, "rotator"), "\"ok\"") << out;
        const std::vector<std::string> lines = Lines(out);
        // Checked with ASSERT, since back() on an empty vector is not allowed.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(Field(lines.back(), "event"), "\"park\"") << lines.back();
        // The line holds what was sent to the rotator; whether it got there is asked of the daemon
        // afterwards.
        EXPECT_EQ(Number(lines.back(), "rotator_azimuth_deg"), c.parkAz) << lines.back();
        EXPECT_EQ(Number(lines.back(), "rotator_elevation_deg"), c.parkEl) << lines.back();
        ReadBackRotator rot(rotctld.address());
        EXPECT_TRUE(rot.Reaches({c.parkAz, c.parkEl})) << "parked by the run that was ended";
    }
    // Both runs append to the same log, and at least two updates were seen of each.
    EXPECT_GE(Count(Log(), "\n"), 4);
}

}  // namespace
