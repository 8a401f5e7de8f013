#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>

#include "Calendar.h"
#include "ColdSky.h"
#include "FileTail.h"
#include "Form1.h"
#include "FrequencyText.h"
#include "HamlibDaemon.h"
#include "HamlibReadBack.h"
#include "HostilePeer.h"
#include "IsoTime.h"
#include "PreferencesFile.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "TrackingLogWindow.h"
#include "TrackingWindow.h"

using namespace velnori;

namespace {

// Waits for the condition, letting the window's events run; false when it did not come
// within a generous deadline.
bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// A station far north (69 deg 39', 18 deg 57.6') and a moment at which the precise model
// puts the Moon at azimuth 2.12, elevation 2.45 degrees there, so Hamlib's dummy rotator
// gets there within half a second.
const Moment Utc = *ReadIsoUtc("2027-02-14T04:36:00Z");

class TrackingWindowTest : public testing::Test {
protected:
    TempFolder folder;
    SetClock clock{Utc + 0.375, -0.375};  // nine hours ahead of UTC
    RecordingNotifier notifier;
    ProgramState program;
    InputBoxes boxes{"2027/02/14", "13:36", " 10", "10368.1", 0, 1, "North", "Remote"};
    std::unique_ptr<TrackingWindow> window;

    void SetUp() override {
        program.folder = folder.path();
        program.data.StationTable[0] = {"North", "69.39", "18.576"};
        program.data.StationTable[1] = {"Remote", "-33.52", "151.12"};
        program.data.StationCount = 2;
        program.data.TimeZoneOffset = -0.375;
        program.preferences.tracking.radio.doppler = DopplerMode::Echo;
    }
    void Open() {
        window = std::make_unique<TrackingWindow>(program, clock, notifier, [this] { return boxes; });
        window->show();
        QApplication::processEvents();
    }
    template <class W>
    W* Find(const char* name) const {
        W* w = window->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    std::string Text(const char* label) const { return Find<QLabel>(label)->text().toStdString(); }
};

TEST_F(TrackingWindowTest, StartShowsTheDevicesConnectedAndWhatWasSentThenStops) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    HamlibDaemon rigctld(VELNORI_RIGCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running() && rigctld.running());
    program.preferences.tracking.rotator.device = rotctld.address();
    program.preferences.tracking.radio.device = rigctld.address();
    program.preferences.tracking.intervalSeconds = 0.2;
    Open();
    EXPECT_EQ(Find<QDoubleSpinBox>("Frequency")->value(), 10368.1) << "the main window's frequency";
    EXPECT_EQ(Text("Stations"), "North / Remote");

    Find<QPushButton>("Start")->click();
    ASSERT_EQ(window->Phase(), TrackingPhase::Running) << notifier.messages.join("\n").toStdString();
    EXPECT_FALSE(Find<QDoubleSpinBox>("Interval")->isEnabled()) << "the session's settings are fixed";
    ASSERT_TRUE(Eventually([&] { return Text("RotatorState") == "connected" && Text("Receive") != "-"; }));
    EXPECT_EQ(Text("RotatorSent"), "az 2.12\u00b0, el 2.45\u00b0");
    EXPECT_EQ(Text("Moon"), "Moon az 2.12\u00b0, el 2.45\u00b0");
    EXPECT_EQ(Text("RadioState"), "connected");
    EXPECT_EQ(Text("Transmit"), "10368.100000 MHz");
    EXPECT_EQ(Text("RotatorError"), "");
    EXPECT_EQ(Text("MoonDown"), "");
    EXPECT_EQ(Text("Session").rfind("tracking: ", 0), 0u) << Text("Session");

    Find<QPushButton>("Stop")->click();
    EXPECT_EQ(window->Phase(), TrackingPhase::Stopping) << "the window does not wait for the devices";
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
    EXPECT_EQ(Text("Session").rfind("stopped after ", 0), 0u) << Text("Session");
    EXPECT_TRUE(Find<QDoubleSpinBox>("Interval")->isEnabled());
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();

    // What the window showed is where the devices are.
    ReadBackRig rig(rigctld.address());
    EXPECT_EQ(MegahertzText(rig.Frequency()) + " MHz", Text("Receive"));
    EXPECT_EQ(rig.SplitFrequency(), 10'368'100'000);
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({2.121, 2.447}));
    // The frequency it started with is kept for the next time, and the log was written.
    EXPECT_EQ(LoadPreferences(folder.path()).preferences.tracking.radio.frequencyHz, 10'368'100'000);
    EXPECT_NE(folder.Read("velnori-track.log").find("rotator: sent az 2.121 el 2.447"), std::string::npos);
}

TEST_F(TrackingWindowTest, ADeviceThatDoesNotAnswerIsShownWithItsError) {
    const std::string nobody = "127.0.0.1:" + std::to_string(FreeLoopbackPort());
    program.preferences.tracking.rotator.device = nobody;
    program.preferences.tracking.radio.doppler = DopplerMode::None;
    Open();
    ASSERT_TRUE(window->StartTracking());
    ASSERT_TRUE(Eventually([&] { return Text("RotatorState") == "not connected"; }));
    EXPECT_EQ(Text("RotatorError"), "2027-02-14T04:36:00Z: rotator at " + nobody + " not reachable: IO error");
    EXPECT_EQ(Text("RotatorSent"), "-");
    EXPECT_TRUE(Find<QLabel>("RotatorState")->styleSheet().contains("color")) << "a fault in colour";
    EXPECT_EQ(Text("RadioState"), "not used");
    EXPECT_FALSE(Find<QLabel>("RadioState")->styleSheet().contains("color"));
    window->StopTracking();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
}

// A rotator whose answer never ends: every update is cut off at the deadline, and a stop
// ends within it and a second; the window's "stopping" does not stay.
TEST_F(TrackingWindowTest, StoppingEndsWhileAnAnswerNeverEnds) {
    HostilePeer peer;
    program.preferences.tracking.rotator.device = peer.address();
    program.preferences.tracking.radio.doppler = DopplerMode::None;
    program.preferences.tracking.timeoutMs = 300;
    program.preferences.tracking.retries = 0;
    program.preferences.tracking.intervalSeconds = 0.2;
    Open();
    ASSERT_TRUE(window->StartTracking());
    ASSERT_TRUE(Eventually([&] { return Text("RotatorState") == "not connected"; }));
    window->StopTracking();
    EXPECT_EQ(window->Phase(), TrackingPhase::Stopping);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    EXPECT_NE(Text("RotatorError").find("rotator at " + peer.address() + " not reachable: "), std::string::npos)
        << Text("RotatorError");
}

TEST_F(TrackingWindowTest, EachSettingIsSavedWhenItChanges) {
    Open();
    Find<QSpinBox>("RotatorModel")->setValue(1);
    Find<QLineEdit>("RadioPort")->setText("/dev/ttyUSB0");
    Q_EMIT Find<QLineEdit>("RadioPort")->editingFinished();
    Find<QSpinBox>("RadioModel")->setValue(3073);
    Find<QComboBox>("Doppler")->setCurrentText("moon");
    Find<QDoubleSpinBox>("Frequency")->setValue(1296.05);
    Find<QDoubleSpinBox>("MinimumElevation")->setValue(5.5);
    Find<QDoubleSpinBox>("Deadband")->setValue(0.25);
    Find<QDoubleSpinBox>("Interval")->setValue(2.5);
    Find<QLineEdit>("Horizon")->setText("90:12,270:4");
    Q_EMIT Find<QLineEdit>("Horizon")->editingFinished();
    Find<QLineEdit>("Park")->setText("180, 0");
    Q_EMIT Find<QLineEdit>("Park")->editingFinished();
    Find<QCheckBox>("ParkWhenSet")->setChecked(true);
    Find<QComboBox>("Target")->setCurrentText("sun");
    Find<QComboBox>("RadioProfile")->setCurrentText("satmode");
    Find<QDoubleSpinBox>("AzimuthOffset")->setValue(-1.25);
    // A horizon that is no profile is named and not kept.
    Find<QLineEdit>("Horizon")->setText("east:10");
    Q_EMIT Find<QLineEdit>("Horizon")->editingFinished();
    EXPECT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(Find<QLineEdit>("Horizon")->text(), "90:12,270:4");
    const TrackingSettings saved = LoadPreferences(folder.path()).preferences.tracking;
    EXPECT_EQ(saved.rotator.horizon, (HorizonProfile{{90.0, 12.0}, {270.0, 4.0}}));
    EXPECT_EQ(saved.rotator.park, (Pointing{180.0, 0.0}));
    EXPECT_TRUE(saved.rotator.parkWhenSet);
    EXPECT_EQ(saved.target.kind, TargetKind::Sun);
    EXPECT_EQ(saved.radio.profile, RadioProfile::SatMode);
    EXPECT_EQ(saved.rotator.azimuthOffsetDeg, -1.25);
    EXPECT_EQ(saved.rotator.model, 1);
    EXPECT_EQ(saved.radio.device, "/dev/ttyUSB0");
    EXPECT_EQ(saved.radio.model, 3073);
    EXPECT_EQ(saved.radio.doppler, DopplerMode::Moon);
    EXPECT_EQ(saved.radio.frequencyHz, 1'296'050'000);
    EXPECT_EQ(saved.rotator.minimumElevationDeg, 5.5);
    EXPECT_EQ(saved.rotator.deadbandDeg, 0.25);
    EXPECT_EQ(saved.intervalSeconds, 2.5);
    EXPECT_EQ(program.preferences.tracking.intervalSeconds, 2.5) << "what the main window saves at the end";

    // A new window shows what was kept.
    Open();
    EXPECT_EQ(Find<QComboBox>("Doppler")->currentText(), "moon");
    EXPECT_EQ(Find<QDoubleSpinBox>("Frequency")->value(), 1296.05);
    EXPECT_EQ(Find<QLineEdit>("RadioPort")->text(), "/dev/ttyUSB0");
}

TEST_F(TrackingWindowTest, AStartThatCannotBeMadeIsNamed) {
    struct Case {
        const char* name;
        void (*change)(TrackingSettings&, InputBoxes&);
        const char* says;
    };
    const Case cases[] = {
        {"no station 2 in Dx mode",
         [](TrackingSettings& s, InputBoxes& b) {
             s.radio.doppler = DopplerMode::Dx;
             b.station2 = -1;
             b.station2Text = "Nowhere";
         },
         "Tracking could not start: the Doppler mode dx needs station 2."},
        {"no station 1",
         [](TrackingSettings&, InputBoxes& b) {
             b.station1 = -1;
             b.station1Text = "Nowhere";
         },
         "Tracking could not start. "},
    };
    const InputBoxes shown = boxes;
    for (const Case& c : cases) {
        boxes = shown;
        program.preferences.tracking = TrackingSettings{};
        program.preferences.tracking.radio.doppler = DopplerMode::Echo;
        c.change(program.preferences.tracking, boxes);
        notifier.messages.clear();
        Open();
        EXPECT_FALSE(window->StartTracking()) << c.name;
        EXPECT_EQ(window->Phase(), TrackingPhase::Stopped) << c.name;
        ASSERT_EQ(notifier.messages.size(), 1) << c.name;
        EXPECT_TRUE(notifier.messages[0].startsWith(c.says)) << notifier.messages[0].toStdString();
    }

    // The window's own frequency, not the main window's, is the session's.
    boxes = shown;
    boxes.frequency = "not a frequency";
    notifier.messages.clear();
    Open();
    Find<QDoubleSpinBox>("Frequency")->setValue(0.0);
    EXPECT_FALSE(window->StartTracking());
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].startsWith("Tracking could not start: the radio frequency must be"))
        << notifier.messages[0].toStdString();
}

// The coldest sky from the Target box: without the sky noise model the start says why;
// with it the point is chosen at the start, shown beside the target's place, and is the
// one ChooseColdestSky gives for station 1 at that moment and the window's frequency.
TEST_F(TrackingWindowTest, TheColdestSkyIsChosenAsTrackingStarts) {
    program.preferences.tracking.rotator.model = 0;
    program.preferences.tracking.radio.model = 0;
    Open();
    Find<QComboBox>("Target")->setCurrentText("coldest-sky");
    ASSERT_EQ(Find<QComboBox>("Target")->currentText(), "coldest-sky");
    Find<QDoubleSpinBox>("Frequency")->setValue(1296.05);
    EXPECT_FALSE(window->StartTracking());
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].toStdString(),
              "Tracking could not start: the coldest sky cannot be chosen: no sky noise model was loaded.");
    EXPECT_EQ(LoadPreferences(folder.path()).preferences.tracking.target.kind, TargetKind::ColdestSky);

    program.background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
    UseSkyModel(program, program.preferences.skyModel);
    ASSERT_TRUE(window->StartTracking()) << notifier.messages.join("\n").toStdString();
    const auto chosen =
        ChooseColdestSky(*program.sky, {69.65, 18.96, 0.0}, program.preferences.tracking.rotator, 1296.05, Utc);
    ASSERT_TRUE(chosen) << chosen.error();
    ASSERT_TRUE(Eventually([&] { return Text("Moon").find(" az ") != std::string::npos; })) << Text("Moon");
    EXPECT_EQ(Text("Moon").rfind("Coldest sky az ", 0), 0u) << Text("Moon");
    EXPECT_NE(Text("Moon").find(" (" + ColdSkyPointText(*chosen) + ")"), std::string::npos) << Text("Moon");
    window->StopTracking();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
}

// Open log shows the log in a window of its own (no desktop program is needed), or says
// why it cannot: none yet, or one that cannot be read.
TEST_F(TrackingWindowTest, OpenLogShowsTheLogInAWindowOfItsOwn) {
    Open();
    Find<QPushButton>("OpenLog")->click();
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].startsWith("There is no log yet")) << notifier.messages[0].toStdString();
    EXPECT_EQ(window->LogWindow(), nullptr);

    const std::string line = "2027-02-14T04:36:00Z Moon az 2.121 el 2.447 | rotator az 2.1 el 2.4 sent";
    folder.Write("velnori-track.log", line + "\n");
    Find<QPushButton>("OpenLog")->click();
    TrackingLogWindow* log = window->LogWindow();
    ASSERT_NE(log, nullptr);
    EXPECT_TRUE(log->isVisible());
    EXPECT_EQ(log->Text().toStdString(), line + "\n");
    EXPECT_EQ(notifier.messages.size(), 1);
    // Followed while shown, as tracking appends to it.
    folder.Write("velnori-track.log", line + "\n" + line + " later\n");
    EXPECT_TRUE(Eventually([&] { return log->Text().endsWith(" later\n"); })) << log->Text().toStdString();

    // A log longer than the window keeps: its end, from a whole line, said so.
    std::string many;
    while (many.size() < LogTailBytes + 4096) many += line + "\n";
    many += "the last line\n";
    folder.Write("velnori-track.log", many);
    Find<QPushButton>("OpenLog")->click();
    EXPECT_TRUE(log->Text().endsWith("the last line\n"));
    EXPECT_TRUE(log->Text().startsWith(QString::fromStdString(line)));
    EXPECT_TRUE(log->Note().startsWith("The end of ")) << log->Note().toStdString();

    // One that cannot be read is named with the reason.
    std::filesystem::remove(folder.path() + "/velnori-track.log");
    ASSERT_EQ(::mkfifo((folder.path() + "/velnori-track.log").c_str(), 0600), 0);
    Find<QPushButton>("OpenLog")->click();
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_TRUE(notifier.messages[1].contains("cannot be read: it is a FIFO")) << notifier.messages[1].toStdString();
}

// velnori --log FILE: the window's sessions log there, and Open log shows that file.
TEST_F(TrackingWindowTest, OpenLogFollowsTheLogOption) {
    program.trackingLog = folder.path() + "/elsewhere.log";
    Open();
    folder.Write("velnori-track.log", "not this one\n");
    folder.Write("elsewhere.log", "2027-02-14T04:36:00Z Moon az 2.121 el 2.447 | ...\n");
    Find<QPushButton>("OpenLog")->click();
    ASSERT_NE(window->LogWindow(), nullptr);
    EXPECT_TRUE(window->LogWindow()->Text().startsWith("2027-02-14T04:36:00Z"));
    EXPECT_TRUE(window->LogWindow()->Note().startsWith(QString::fromStdString(program.trackingLog)));
}

// From the main window: its Tracking command opens the window on its boxes, and the
// window's place is kept in velnori.ini at the end.
TEST(TrackingCommand, OpensTheWindowOnTheMainWindowsBoxes) {
    TempFolder folder;
    WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
    SetClock clock{*MomentOfDate(2024, 6, 2) + 8.0 / 24.0};
    RecordingNotifier notifier;
    ProgramState program;
    program.folder = folder.path();
    Form1 form(program, clock, notifier);
    form.SetEndProgram([] {});
    form.RunLoadSequence();
    form.ShowAfterLoad();
    QApplication::processEvents();

    QAction* command = form.menuBar()->findChild<QAction*>("Tracking");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(command->text(), "Tracking(&T)");
    command->trigger();
    TrackingWindow* window = form.TrackingWindowShown();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->findChild<QLabel*>("Stations")->text(), "Home / Remote");
    EXPECT_EQ(window->findChild<QDoubleSpinBox*>("Frequency")->value(), 1296.0) << "freq.txt's fourth entry";

    window->move(120, 140);
    QApplication::processEvents();
    window->close();
    command->trigger();
    EXPECT_EQ(form.TrackingWindowShown(), window) << "the same window, its session kept";
    form.SaveAndExit();
    const WindowGeometry kept = LoadPreferences(folder.path()).preferences.trackingWindow;
    EXPECT_TRUE(kept.known);
    EXPECT_EQ(kept.width, window->width());
}

// A rehearsal runs from the moment given, many times as fast, and says so; the next event
// counts down on its clock; a new pair of stations in the main window is asked about, and
// a Yes starts the session again on them; closing the window while tracking asks whether
// to stop.
TEST_F(TrackingWindowTest, RehearsalStationsAndClosing) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1", "-C", "min_az=0,max_az=450"});
    ASSERT_TRUE(rotctld.running());
    program.preferences.tracking.rotator.device = rotctld.address();
    program.preferences.tracking.radio.doppler = DopplerMode::None;
    program.preferences.tracking.intervalSeconds = 60.0;
    // Station 1 in the south, where the Moon rises at 03:00 and sets at 12:45.
    program.data.StationTable[0] = {"North", "-35.18", "149.06"};
    Open();
    Find<QLineEdit>("RehearseFrom")->setText("2027-02-14T02:50Z");
    Find<QDoubleSpinBox>("RehearseSpeed")->setValue(600.0);
    Find<QPushButton>("Rehearse")->click();
    ASSERT_EQ(window->Phase(), TrackingPhase::Running) << notifier.messages.join("\n").toStdString();
    ASSERT_TRUE(Eventually([&] { return window->Display().updates() >= 3; }));
    EXPECT_EQ(Text("Session").rfind("rehearsal, tracking: ", 0), 0u) << Text("Session");
    EXPECT_NE(Text("Session").find("the latest at 2027-02-14T0"), std::string::npos)
        << "the rehearsal's moments, hours past the clock's: " << Text("Session");
    EXPECT_NE(Text("NextEvent").find(" at 2027-02-1"), std::string::npos) << Text("NextEvent");
    EXPECT_NE(Text("RotatorAt"), "-");
    EXPECT_NE(window->TrackingCaption().find("(rehearsal)"), std::string::npos);

    // Other stations in the main window: No keeps the session, Yes stops it (a rehearsal
    // is not started again).
    boxes.station2 = -1;
    boxes.station2Text = "Elsewhere";
    notifier.answer = false;
    window->FollowStations();
    EXPECT_EQ(notifier.questions.size(), 1);
    EXPECT_EQ(window->Phase(), TrackingPhase::Running);
    notifier.answer = true;
    boxes.station2Text = "Somewhere";
    window->FollowStations();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
    EXPECT_EQ(Text("Stations"), "North / Somewhere");

    // A real session follows the new stations: started again on them.
    boxes.station2 = 1;
    boxes.station2Text = "Remote";
    ASSERT_TRUE(window->StartTracking());
    boxes.station1Text = "Remote";
    boxes.station1 = 1;
    window->FollowStations();
    ASSERT_TRUE(
        Eventually([&] { return window->Phase() == TrackingPhase::Running && window->Display().updates() > 0; }));
    EXPECT_EQ(window->TrackingCaption(), "tracking Moon at Remote / Remote");

    // Closing while tracking: No goes on unseen, Yes stops.
    notifier.answer = false;
    window->close();
    EXPECT_EQ(window->Phase(), TrackingPhase::Running);
    window->show();
    notifier.answer = true;
    window->close();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
    EXPECT_EQ(notifier.questions.size(), 5);
}

// The horizon and park velnori.ini keeps: behind the trees the window says the rotator
// waits and sends nothing; Stop parks it, as Hamlib's dummy rotator shows.
TEST_F(TrackingWindowTest, BehindTheHorizonItWaitsAndStopParks) {
    HamlibDaemon rotctld(VELNORI_ROTCTLD, {"-m", "1"});
    ASSERT_TRUE(rotctld.running());
    program.preferences.tracking.rotator.device = rotctld.address();
    program.preferences.tracking.rotator.horizon = {{0.0, 0.0}, {60.0, 15.0}, {180.0, 0.0}};
    program.preferences.tracking.rotator.park = Pointing{10.0, 5.0};
    program.preferences.tracking.radio.doppler = DopplerMode::None;
    program.data.StationTable[0] = {"North", "-35.18", "149.06"};  // the Moon at az 57, el 3.4 at 03:20
    Open();
    EXPECT_EQ(Find<QLineEdit>("Horizon")->text(), "0:0,60:15,180:0");
    Find<QLineEdit>("RehearseFrom")->setText("2027-02-14T03:20Z");
    Find<QDoubleSpinBox>("RehearseSpeed")->setValue(1.0);
    Find<QPushButton>("Rehearse")->click();
    ASSERT_EQ(window->Phase(), TrackingPhase::Running) << notifier.messages.join("\n").toStdString();
    ASSERT_TRUE(Eventually([&] { return window->Display().updates() >= 1; }));
    EXPECT_EQ(Text("MoonDown"), "waiting: the Moon is below the horizon profile, 14.3 degrees at azimuth 57.0");
    EXPECT_EQ(Text("RotatorSent"), "-");

    Find<QPushButton>("Stop")->click();
    ASSERT_TRUE(Eventually([&] { return window->Phase() == TrackingPhase::Stopped; }));
    ReadBackRotator rot(rotctld.address());
    EXPECT_TRUE(rot.Reaches({10.0, 5.0}));
    EXPECT_NE(folder.Read("velnori-track.log").find(" park "), std::string::npos);
}

// Quit while tracking asks; the caption says tracking runs, also once the Tracking window
// is closed and tracking goes on unseen.
TEST(TrackingCommand, QuitWhileTrackingAsksAndTheCaptionSaysSo) {
    TempFolder folder;
    WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
    SetClock clock{*MomentOfDate(2024, 6, 2) + 8.0 / 24.0};
    RecordingNotifier notifier;
    ProgramState program;
    program.folder = folder.path();
    program.preferences.tracking.rotator.model = 0;
    program.preferences.tracking.radio.model = 0;
    Form1 form(program, clock, notifier);
    bool ended = false;
    form.SetEndProgram([&] { ended = true; });
    form.RunLoadSequence();
    form.ShowAfterLoad();
    form.OpenTrackingWindow();
    ASSERT_TRUE(form.TrackingWindowShown()->StartTracking()) << notifier.messages.join("\n").toStdString();
    EXPECT_NE(form.windowTitle().indexOf("[tracking Moon at Home / Remote]"), -1) << form.windowTitle().toStdString();
    notifier.answer = false;
    form.TrackingWindowShown()->close();
    ASSERT_EQ(notifier.questions.size(), 1);
    EXPECT_TRUE(notifier.questions[0].startsWith("Tracking runs. Stop it as the window closes?"));
    EXPECT_FALSE(form.TrackingWindowShown()->isVisible());
    EXPECT_TRUE(form.TrackingWindowShown()->Tracking());
    EXPECT_NE(form.windowTitle().indexOf("[tracking Moon at Home / Remote]"), -1) << form.windowTitle().toStdString();
    form.Quit();
    EXPECT_FALSE(ended);
    EXPECT_EQ(notifier.questions.size(), 2);
    EXPECT_TRUE(notifier.questions[1].startsWith("Tracking runs (tracking Moon at Home / Remote). Quit"));
    form.TrackingWindowShown()->StopTracking();
    ASSERT_TRUE(Eventually([&] { return !form.TrackingWindowShown()->Tracking(); }));
    EXPECT_EQ(form.windowTitle().indexOf("[tracking"), -1);
    form.Quit();
    EXPECT_TRUE(ended);
    EXPECT_EQ(notifier.questions.size(), 2) << "nothing to ask once stopped";
}

}  // namespace
