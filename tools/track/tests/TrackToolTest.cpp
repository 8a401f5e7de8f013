#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Calendar.h"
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
#include "WaitFor.h"

using namespace velnori;

namespace {

// A station far north and a moment at which the precise model puts the Moon at azimuth
// 2.12, elevation 2.45 degrees there: just past its lowest, in the north, where Hamlib's
// dummy rotator gets to from 0, 0 within half a second.
const std::string North = "geo:69.65,18.96";
const Moment Utc = *ReadIsoUtc("2027-02-14T04:36:00Z");
const Moment Local = Utc + 0.375;  // time-zone.txt: nine hours ahead of UTC

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// A field of the first JSON line of the text as written: a string with its quotes, a
// number or null; empty when it is missing.
std::string Field(const std::string& text, const std::string& name) {
    const std::string line = text.substr(0, text.find('\n'));
    const std::string key = "\"" + name + "\": ";
    const std::size_t at = line.find(key);
    if (at == std::string::npos) return {};
    const std::size_t start = at + key.size();
    const std::size_t end = line[start] == '"' ? line.find('"', start + 1) + 1 : line.find_first_of(",}", start);
    return line.substr(start, end - start);
}

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

class TrackTool : public testing::Test {
protected:
    TempFolder folder;
    SetClock clock{Local};

    void SetUp() override { WriteExampleFiles(folder, ""); }

    ToolRun Run(std::vector<std::string> args) {
        args.insert(args.begin(), {"--folder", folder.path()});
        std::ostringstream out, err;
        StopSignal stop;
        ToolRun r;
        r.status = RunTrackTool(args, "/nowhere", clock, out, err, stop);
        r.out = out.str();
        r.err = err.str();
        return r;
    }
    std::string Log() const { return folder.Read(TrackingLogFileName); }
};

TEST_F(TrackTool, OnceInEachDopplerModePutsTheRadioWhereTheJsonSays) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running());
    const auto source = SkyMoonSource(std::make_shared<PreciseSky>(SkyOptions{}), {69.65, 18.96, 0.0},
                                      Site{-33.0 - 52.0 / 60.0, 151.2, 0.0});
    ASSERT_TRUE(source);
    const MoonForTracking moon = (*source)(Utc);
    for (const char* mode : {"none", "echo", "dx", "moon"}) {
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
        EXPECT_EQ(Field(line, "azimuth_deg"), "2.121") << line;
        EXPECT_EQ(Field(line, "elevation_deg"), "2.447") << line;
        EXPECT_EQ(Field(line, "rotator"), "\"ok\"") << line;

        ReadBackRig rig(rigctld.address());
        const auto expected =
            DopplerFrequenciesFor(*ReadDopplerMode(mode), 10'368'100'000, moon.rangeRate1, moon.rangeRate2);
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
        EXPECT_TRUE(rig.SplitOn()) << mode;
        EXPECT_EQ(rig.SplitFrequency(), expected->txHz) << mode;
    }
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({2.121, 2.447}));
    const std::vector<std::string> log = Lines(Log());
    ASSERT_EQ(log.size(), 4u) << "one update of each run appended";
    EXPECT_NE(log[0].find("rotator: sent az 2.121 el 2.447"), std::string::npos) << log[0];
}

TEST_F(TrackTool, TheDefaultsAreVelnoriInisTrackingSettings) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    folder.Write("velnori.ini", "[tracking]\nrotator_model=0\nrig_device=" + rigctld.address() +
                                    "\ndoppler=echo\nfrequency_hz=1296050000\n");
    ToolRun r = Run({"--station1", North, "--once", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rotator"), "\"not used\"") << r.out;
    EXPECT_EQ(Field(r.out, "rig"), "\"ok\"") << r.out;
    EXPECT_EQ(Field(r.out, "tx_hz"), "1296050000") << r.out;
    {
        ReadBackRig rig(rigctld.address());
        EXPECT_EQ(std::to_string(rig.Frequency()), Field(r.out, "rx_hz"));
    }

    r = Run({"--station1", North, "--doppler", "none", "--once", "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Field(r.out, "rig"), "\"not used\"") << r.out;
}

TEST_F(TrackTool, LinesForPeopleAndAFaultOnStderr) {
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    const std::string nobody = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
    const ToolRun r = Run({"--station1", North, "--rotator", nobody, "--rig", rigctld.address(), "--doppler", "echo",
                           "--freq", "1296", "--once"});
    EXPECT_EQ(r.status, 1) << "--once with a device that failed";
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 2u) << r.out;
    EXPECT_EQ(lines[0], "Tracking the Moon at geo:69.65,18.96 (69.6500, 18.9600); rotator at " + nobody +
                            ", minimum elevation 0.0 deg, deadband 1.00 deg; radio at " + rigctld.address() +
                            ", Doppler echo on 1296.000000 MHz, split; every 10.0 s; log " + folder.path() +
                            "/velnori-track.log");
    EXPECT_EQ(lines[1].rfind("2027-02-14T04:36:00Z  Moon az 2.12 el 2.45 | rotator not connected | radio rx 1296.", 0),
              0u)
        << lines[1];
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
    EXPECT_EQ(Count(elsewhere.Read("moon.log"), "\n"), 1);
    EXPECT_FALSE(folder.Exists(TrackingLogFileName));

    const std::string nowhere = elsewhere.path() + "/no-such-folder/moon.log";
    r = Run({"--station1", North, "--rotator", "none", "--rig", rigctld.address(), "--doppler", "echo", "--freq",
             "1296", "--once", "--json", "--log", nowhere});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Field(r.out, "rig"), "\"ok\"") << r.out;
    EXPECT_NE(r.err.find(nowhere), std::string::npos) << r.err;
}

TEST_F(TrackTool, TrackingGoesOnWhileTheRotatorDaemonIsAwayAndDrivesItAgain) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    ToolRun r;
    const auto started = std::chrono::steady_clock::now();
    std::thread run([&] {
        r = Run({"--station1", North, "--rotator", rotctld.address(), "--rig", rigctld.address(), "--doppler", "echo",
                 "--freq", "1296", "--interval", "0.2", "--for", "5", "--json"});
    });
    const auto logged = [&](const std::string& what) { return Count(Log(), what); };
    EXPECT_TRUE(WaitFor([&] { return logged("rotator: sent az") == 1; }));
    rotctld.Stop();
    EXPECT_TRUE(WaitFor([&] { return logged("not reachable") >= 3; }));
    EXPECT_TRUE(rotctld.Start());  // the same port
    EXPECT_TRUE(WaitFor([&] { return logged("rotator: sent az") == 2; }));
    run.join();
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    EXPECT_EQ(r.status, 0) << r.err;
    const std::string lost = "rotator at " + rotctld.address() + " not reachable: IO error";
    EXPECT_EQ(Count(r.err, lost), 1) << r.err;
    EXPECT_EQ(Count(r.err, "rotator at " + rotctld.address() + " answers again"), 1) << r.err;
    EXPECT_EQ(Count(r.err, "\n"), 2) << r.err;
    const std::vector<std::string> lines = Lines(r.out);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(Field(lines.front(), "rotator"), "\"ok\"");
    EXPECT_EQ(Field(lines.back(), "rotator"), "\"ok\"");
    EXPECT_EQ(Count(r.out, "\"rotator\": \"" + lost), logged("not reachable"));
    EXPECT_EQ(Count(r.out, "\"rotator_state\": \"fault\""), logged("not reachable"));
    EXPECT_EQ(Count(r.out, "\"rig\": \"ok\""), static_cast<int>(lines.size())) << "the radio was tuned throughout";
    // The restarted dummy rotator began at 0, 0: it turns only because it was sent again.
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({2.121, 2.447}));
}

TEST_F(TrackTool, BadArgumentsAreOneLineAndStatus2) {
    struct Case {
        std::vector<std::string> args;
        const char* says;
    };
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
    };
    for (const Case& c : cases) {
        const ToolRun r = Run(c.args);
        const std::string shown = c.args.empty() ? "(none)" : c.args.back();
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(Count(r.err, "\n"), 1) << r.err;
        EXPECT_EQ(r.err.rfind(std::string("velnori-track: ") + c.says, 0), 0u) << r.err;
    }
    EXPECT_FALSE(folder.Exists(TrackingLogFileName)) << "nothing was tracked";

    // A station list that cannot be read is named when a station is to be found in it.
    TempFolder empty;
    std::ostringstream out, err;
    StopSignal stop;
    EXPECT_EQ(RunTrackTool({"--folder", empty.path(), "--station1", "Home"}, "", clock, out, err, stop), 2);
    EXPECT_NE(err.str().find("myqth.txt"), std::string::npos) << err.str();
}

TEST_F(TrackTool, HelpNamesTheLog) {
    const ToolRun r = Run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("velnori-track.log"), std::string::npos);
    EXPECT_NE(r.out.find("--rotator-model N"), std::string::npos);
    EXPECT_NE(r.out.find("\nData folder: " + folder.path() + "\n"), std::string::npos) << r.out;
}

// The executable with a rotator whose answer never ends: it goes on printing an update
// each interval, every one cut off at the deadline, and a SIGTERM ends it at once.
TEST_F(TrackTool, TheExecutableGoesOnAndEndsOnASignalWhileAnAnswerNeverEnds) {
    HostilePeer peer;
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rigctld.running());
    folder.Write("velnori.ini", "[tracking]\ntimeout_ms=200\nretries=0\n");
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    std::vector<std::string> all = {
        VELNORI_TRACK_EXE, "--folder",  folder.path(), "--station1", North,  "--rotator",  peer.address(), "--rig",
        rigctld.address(), "--doppler", "echo",        "--freq",     "1296", "--interval", "0.2",          "--json"};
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

    std::string out;
    const auto read = [&] {
        pollfd p{pipeEnds[0], POLLIN, 0};
        if (::poll(&p, 1, 0) == 1) {
            char buffer[4096];
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
        }
    };
    const auto started = std::chrono::steady_clock::now();
    const bool printed = WaitFor([&] {
        read();
        return Count(out, "\n") >= 4;
    });
    EXPECT_TRUE(printed) << out;
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(8)) << "an update every 0.6 s or so";
    ::kill(pid, SIGTERM);
    const auto signalled = std::chrono::steady_clock::now();
    int status = -1;
    ASSERT_TRUE(WaitFor([&] {
        read();
        return ::waitpid(pid, &status, WNOHANG) == pid;
    }));
    EXPECT_LT(std::chrono::steady_clock::now() - signalled, std::chrono::seconds(2));
    ::close(pipeEnds[0]);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Field(out, "rig"), "\"ok\"") << "the radio is tuned meanwhile: " << out;
    EXPECT_NE(out.find("not reachable"), std::string::npos) << out;
}

// The executable, on the system clock, ended by a signal while it tracks.
TEST_F(TrackTool, TheExecutableEndsOnASignalWithStatus0) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    for (const int signal : {SIGTERM, SIGINT}) {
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
        ASSERT_TRUE(WaitFor([&] {
            pollfd p{pipeEnds[0], POLLIN, 0};
            if (::poll(&p, 1, 0) == 1) {
                char buffer[4096];
                const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
                if (n > 0) out.append(buffer, static_cast<std::size_t>(n));
            }
            return Count(out, "\n") >= 2;
        })) << out;
        ::kill(pid, signal);
        int status = -1;
        ASSERT_TRUE(WaitFor([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }));
        ::close(pipeEnds[0]);
        EXPECT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_EQ(Field(out, "rotator"), "\"ok\"") << out;
    }
    EXPECT_GE(Count(Log(), "\n"), 4);
}

}  // namespace
