/*
 * Checks LoadPreferences and SavePreferences against a real "velnori.ini" in a temporary folder.
 * Some tests fill a Preferences, save it and load it into a fresh object, so that a value can come
 * back only through the file. Others write INI text by hand and check both the problems listed and
 * the values that stand in for what was refused. The number of problems is asserted before one is
 * picked by its index, since a missing one would otherwise be read past the end of the list. The
 * LoadProgram tests at the end start from a whole folder of data files and a set clock, and follow
 * the zone in time-zone.txt into the loaded data and the start boxes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FailingWrites.h"
#include "LoadedProgram.h"
#include "PreferencesFile.h"
#include "SampleFolder.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// A plain search for a part of the sentence: "chart/width" is found whatever value and reason
// follow it. A check is therefore only as strict as the text it passes, and an empty text would
// match every problem.
bool Names(const FileProblem& p, const std::string& what) { return p.text.find(what) != std::string::npos; }

TEST(Preferences, AMissingFileGivesTheDefaultsWithoutAWord) {
    TempFolder f;
    const PreferencesLoad l = LoadPreferences(f.path());
    // This flag is what tells a missing file from one that is there and holds nothing but
    // defaults; the preferences and the empty problem list look the same in both cases.
    EXPECT_FALSE(l.existed);
    EXPECT_TRUE(l.problems.empty());
    EXPECT_FALSE(l.preferences.chartWindow.known);
}

TEST(Preferences, WhatIsSavedIsReadBack) {
    TempFolder f;
    Preferences p;
    // In order: known, left, top, width, height. The left edge is negative on purpose: a position
    // may be below zero and has to survive, while a negative width is refused, as a later test
    // shows.
    p.chartWindow = {true, -20, 40, 800, 500};
    ASSERT_EQ(SavePreferences(f.path(), p), "");
    const PreferencesLoad l = LoadPreferences(f.path());
    EXPECT_TRUE(l.existed);
    EXPECT_TRUE(l.problems.empty());
    const WindowGeometry& g = l.preferences.chartWindow;
    EXPECT_TRUE(g.known);
    EXPECT_EQ(g.left, -20);
    EXPECT_EQ(g.top, 40);
    EXPECT_EQ(g.width, 800);
    EXPECT_EQ(g.height, 500);
    // The section's name is checked in the raw text because a round trip alone would still pass if
    // writer and reader changed the name together, and files already on disk would then lose their
    // chart window.
    EXPECT_NE(f.Read("velnori.ini").find("[chart]"), std::string::npos);
}

TEST(Preferences, EveryChoiceComesBack) {
    TempFolder f;
    Preferences p;
    p.skyModel = SkyModelChoice::Precise;
    // An eighth is exact in binary, so the comparison with == further down does not depend on how
    // many digits the file keeps.
    p.sky.ut1MinusUtcSeconds = -0.125;
    p.emePanelShown = true;
    p.outlook.days = 45;
    p.outlookWindow = {true, 1, 2, 300, 200};
    // The three values are locator, lowest elevation and zone. The members left out keep their
    // defaults, which the checks on "Sydney, NSW / 2" rely on.
    p.stations["Home"] = {"PM95vq", 12.5, "Asia/Tokyo"};
    // A slash parts groups from keys in QSettings, so a station's name cannot serve as a key as it
    // is. The file numbers the stations and keeps the name as a value, as in "1\name=Home".
    p.stations["Sydney, NSW / 2"] = {"", -5.0, ""};  // any name, commas and slashes included
    // A name outside ASCII, two characters of three UTF-8 bytes each, must come back byte for
    // byte, since it is the key under which the station is looked up.
    p.stations["\xE5\xA4\xA7\xE9\x98\xAA"] = {"PM74", 3.0, ""};
    p.stations["Home"].receiverTemperatureK = 35.5;
    p.stations["Home"].beamwidthDeg = 7.5;
    // QSettings takes an unquoted comma in an INI value for a list of texts, so this value comes
    // back whole only if it is quoted on writing or joined again on reading.
    p.typedFrequency = "1296,05";  // as typed, a comma too
    p.keptZoneHours = {true, -1.0, 0.0};
    p.dxFollow = {true, "239.255.0.1", 2238, true};
    p.mainWindow = {900, 700, 130};
    ASSERT_EQ(SavePreferences(f.path(), p), "");
    const PreferencesLoad l = LoadPreferences(f.path());
    // The text after << is evaluated only when the assertion fails, that is when there is a
    // problem to index, so problems[0] is not touched on an empty list.
    ASSERT_TRUE(l.problems.empty()) << l.problems[0].text;
    const Preferences& q = l.preferences;
    EXPECT_EQ(q.skyModel, SkyModelChoice::Precise);
    EXPECT_EQ(q.sky.ut1MinusUtcSeconds, -0.125);
    EXPECT_TRUE(q.emePanelShown);
    EXPECT_EQ(q.outlook.days, 45);
    EXPECT_EQ(q.outlookWindow.width, 300);
    ASSERT_EQ(q.stations.size(), 3u);
    EXPECT_EQ(q.stations.at("Home").locator, "PM95vq");
    EXPECT_EQ(q.stations.at("Home").minimumElevationDeg, 12.5);
    EXPECT_EQ(q.stations.at("Home").zone, "Asia/Tokyo");
    EXPECT_EQ(q.stations.at("Sydney, NSW / 2").minimumElevationDeg, -5.0);
    EXPECT_EQ(q.stations.at("\xE5\xA4\xA7\xE9\x98\xAA").locator, "PM74");
    EXPECT_EQ(q.stations.at("Home").receiverTemperatureK, 35.5);
    EXPECT_EQ(q.stations.at("Home").beamwidthDeg, 7.5);
    EXPECT_EQ(q.stations.at("Sydney, NSW / 2").receiverTemperatureK, 50.0) << "the default";
    EXPECT_EQ(q.stations.at("Sydney, NSW / 2").beamwidthDeg, 0.0) << "no beam";
    EXPECT_EQ(q.stations.count("Nowhere"), 0u);
    EXPECT_EQ(q.typedFrequency, "1296,05");
    EXPECT_TRUE(q.keptZoneHours.kept);
    EXPECT_EQ(q.keptZoneHours.fileHours, -1.0);
    EXPECT_EQ(q.keptZoneHours.computerHours, 0.0);
    EXPECT_TRUE(q.dxFollow.listen);
    EXPECT_EQ(q.dxFollow.address, "239.255.0.1");
    EXPECT_EQ(q.dxFollow.port, 2238);
    EXPECT_TRUE(q.dxFollow.pickAtOnce);
    EXPECT_EQ(q.mainWindow.width, 900);
    EXPECT_EQ(q.mainWindow.height, 700);
    EXPECT_EQ(q.mainWindow.tableScalePercent, 130);

    // Nothing typed and nothing kept: the file holds neither.
    ASSERT_EQ(SavePreferences(f.path(), Preferences{}), "");
    // This save went over a file that held a typed frequency and kept hours. Their absence now
    // shows that a save replaces the old keys and does not merge with them.
    const Preferences none = LoadPreferences(f.path()).preferences;
    EXPECT_EQ(none.typedFrequency, "");
    EXPECT_FALSE(none.keptZoneHours.kept);
    EXPECT_FALSE(none.dxFollow.listen) << "only when asked";
    EXPECT_EQ(none.dxFollow.address, "127.0.0.1") << "this computer's programs only";
    EXPECT_EQ(none.dxFollow.port, 2237);
    // The key itself must be absent, not merely empty: loading gives an empty text in both cases,
    // so only the raw file can tell them apart.
    EXPECT_EQ(f.Read("velnori.ini").find("typed_frequency"), std::string::npos);
}

TEST(Preferences, AValueThatCannotBeUsedIsNamedAndTheDefaultStands) {
    TempFolder f;
    // Two values are bad in different ways, "ten" being no number and -3 being out of range, and
    // two are good. The good ones must still be read, and the problems must come in the order
    // left, width.
    f.Write("velnori.ini", "[chart]\nleft=ten\ntop=5\nwidth=-3\nheight=400\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 2u);
    EXPECT_EQ(l.problems[0].file, "velnori.ini");
    EXPECT_TRUE(Names(l.problems[0], "chart/left holds \"ten\"")) << l.problems[0].text;
    EXPECT_TRUE(Names(l.problems[0], f.path())) << "the folder is named";
    EXPECT_TRUE(Names(l.problems[1], "chart/width")) << l.problems[1].text;
    EXPECT_EQ(l.preferences.chartWindow.top, 5);
    // One unusable size is enough to make the whole geometry unknown, although top was read as 5.
    // Code that places the window has to look at this flag before the numbers.
    EXPECT_FALSE(l.preferences.chartWindow.known) << "no usable width";
}

TEST(Preferences, ChoicesOutsideTheirRangeAreNamed) {
    TempFolder f;
    // One bad value for each of seven keys, three of them in one station. That station must stay
    // in the list under its name with defaults for the three, which the at("Home") calls below
    // rely on.
    f.Write("velnori.ini",
            "[sky]\nmodel=exact\nut1_minus_utc_s=2\n[realtime]\neme_panel=maybe\n[outlook]\ndays=400\n"
            "[stations]\nsize=1\n1\\name=Home\n1\\min_elevation_deg=95\n1\\receiver_temperature_k=0\n"
            "1\\beamwidth_deg=-2\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 7u);
    const char* keys[] = {"sky/model holds \"exact\", which is not classic or precise; classic is used",
                          "sky/ut1_minus_utc_s",
                          "realtime/eme_panel",
                          "outlook/days",
                          "stations/1/min_elevation_deg holds \"95\"",
                          "stations/1/receiver_temperature_k holds \"0\", which is not a number from 1 to 100000; 50 "
                          "is used",
                          "stations/1/beamwidth_deg holds \"-2\", which is not a number from 0 to 90; 0 is used"};
    // Problems and keys are matched by index, so this also fixes the order in which the sections
    // are read. The 7 here, the asserted count and the length of keys must change together.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(Names(l.problems[i], keys[i])) << l.problems[i].text;
    EXPECT_EQ(l.preferences.skyModel, SkyModelChoice::Classic);
    EXPECT_EQ(l.preferences.outlook.days, 30);
    EXPECT_EQ(l.preferences.stations.at("Home").minimumElevationDeg, 0.0);
    EXPECT_EQ(l.preferences.stations.at("Home").receiverTemperatureK, 50.0);
    EXPECT_EQ(l.preferences.stations.at("Home").beamwidthDeg, 0.0);
}

// A station's exact place and height come back to the millionth of a degree and the tenth
// of a metre; a value out of its range, or a latitude without its longitude, is named and
// the list's position (or no height) is used.
TEST(Preferences, AStationsExactPlaceAndHeight) {
    TempFolder f;
    Preferences p;
    StationExtras home;
    // The digits go one place beyond what the file keeps: 35.6581234 is written as 35.658123, and
    // 139.7016789 is rounded up to 139.701679.
    home.exactPosition = GeoPoint{35.6581234, 139.7016789};
    home.heightM = 42.25;
    p.stations["Home"] = home;
    p.stations["Remote"] = {"QF56od", 0.0, ""};
    ASSERT_EQ(SavePreferences(f.path(), p), "");
    const std::string ini = f.Read("velnori.ini");
    EXPECT_NE(ini.find("latitude_deg=35.658123"), std::string::npos) << ini;
    EXPECT_NE(ini.find("longitude_deg=139.701679"), std::string::npos) << ini;
    const PreferencesLoad l = LoadPreferences(f.path());
    EXPECT_TRUE(l.problems.empty());
    const StationExtras& back = l.preferences.stations.at("Home");
    // Both are optional, and the lines below dereference them, so the test has to stop here if
    // either is missing.
    ASSERT_TRUE(back.exactPosition && back.heightM);
    EXPECT_EQ(back.exactPosition->latitudeDeg, 35.658123);
    EXPECT_EQ(back.exactPosition->longitudeDeg, 139.701679);
    // 42.25 is exact in binary and so a true tie between 42.2 and 42.3. The file rounds it away
    // from zero; printf's "%.1f", which takes ties to the even digit, would give 42.2 and fail
    // here.
    EXPECT_EQ(*back.heightM, 42.3);
    EXPECT_FALSE(l.preferences.stations.at("Remote").exactPosition);
    EXPECT_FALSE(l.preferences.stations.at("Remote").heightM);

    struct Case {
        const char* keys;
        const char* named;
    };
    // Each text holds a single fault and must give a single problem. With longitude "east" the
    // latitude is good, yet no second sentence about a latitude without its longitude may follow.
    const Case cases[] = {
        {"1\\latitude_deg=91\n1\\longitude_deg=10\n", "stations/1/latitude_deg holds \"91\""},
        {"1\\latitude_deg=35\n1\\longitude_deg=east\n", "stations/1/longitude_deg holds \"east\""},
        {"1\\latitude_deg=35\n", "stations/1/latitude_deg is given without longitude_deg"},
        {"1\\longitude_deg=139\n", "stations/1/longitude_deg is given without latitude_deg"},
        {"1\\height_m=12000\n", "stations/1/height_m holds \"12000\""},
    };
    for (const Case& c : cases) {
        f.Write("velnori.ini", std::string("[stations]\nsize=1\n1\\name=Home\n") + c.keys);
        const PreferencesLoad bad = LoadPreferences(f.path());
        ASSERT_EQ(bad.problems.size(), 1u) << c.keys;
        EXPECT_TRUE(Names(bad.problems[0], c.named)) << bad.problems[0].text;
        // A position is taken as a pair or not at all: a good latitude of 35 is dropped as well
        // when its longitude is missing or unusable.
        EXPECT_FALSE(bad.preferences.stations.at("Home").exactPosition) << c.keys;
        EXPECT_FALSE(bad.preferences.stations.at("Home").heightM) << c.keys;
    }
}

// The table's size is one of its steps: a percentage between two is read as the nearer,
// one beyond them is named and the designed size stands.
TEST(Preferences, TheTablesSizeIsOneOfItsSteps) {
    // 120 lies between two steps and goes to the nearer, 115, without a word. 500 is not brought
    // down to the largest step but refused like "big", and 100 is used.
    const struct {
        const char* text;
        int percent;
        bool named;
    } cases[] = {{"175", 175, false}, {"120", 115, false}, {"500", 100, true}, {"big", 100, true}};
    for (const auto& c : cases) {
        TempFolder f;
        // The width of -1 is bad in every case, so there is always one problem, and a refused
        // table size makes it two.
        f.Write("velnori.ini", std::string("[main]\ntable_scale_percent=") + c.text + "\nwidth=-1\n");
        const PreferencesLoad l = LoadPreferences(f.path());
        EXPECT_EQ(l.preferences.mainWindow.tableScalePercent, c.percent) << c.text;
        ASSERT_EQ(l.problems.size(), c.named ? 2u : 1u) << c.text;
        EXPECT_TRUE(Names(l.problems[0], "main/width")) << l.problems[0].text;
        if (c.named) {
            EXPECT_TRUE(Names(l.problems[1], "main/table_scale_percent")) << l.problems[1].text;
        }
        EXPECT_EQ(l.preferences.mainWindow.width, 0) << "the designed size";
    }
}

TEST(Preferences, TheTrackingSettingsComeBack) {
    TempFolder f;
    Preferences p;
    // A reference into p, so that what is set through t is what SavePreferences writes.
    TrackingSettings& t = p.tracking;
    t.rotator.model = 1;
    t.rotator.device = "/dev/ttyUSB1";
    t.rotator.minimumElevationDeg = -2.5;
    t.rotator.deadbandDeg = 0.25;
    t.rotator.beamwidthDeg = 2.4;
    t.rotator.minimumMoveIntervalS = 15.0;
    // The range begins below zero and ends beyond a full turn, 720 degrees in all; neither end may
    // be folded into 0 to 360.
    t.rotator.azimuthRange = AzimuthRange{-180.0, 540.0};
    t.rotator.horizon = {{10.0, 2.5}, {180.0, 12.0}, {300.0, 4.0}};
    // An azimuth of 360 must come back as 360 and not as 0, since the rotators are compared as a
    // whole below.
    t.rotator.park = Pointing{360.0, 90.0};
    t.rotator.parkWhenSet = true;
    t.rotator.azimuthOffsetDeg = -0.4;
    t.rotator.elevationOffsetDeg = 0.3;
    t.radio.model = 3073;
    // An IPv6 address in brackets with its port: the colons and brackets are part of the device's
    // text and must not be taken apart.
    t.radio.device = "[::1]:4532";
    t.radio.doppler = DopplerMode::Moon;
    t.radio.frequencyHz = 1'296'050'000;
    t.radio.profile = RadioProfile::SatMode;
    t.radio.minimumStepHz = 10;
    t.radio.changeWhileTransmitting = true;
    t.target = TrackingTarget{TargetKind::ColdSky, 5.5, -12.25};
    t.intervalSeconds = 2.5;
    t.timeoutMs = 3000;
    // Zero is a real choice here, unlike for the timeout, and must not be mistaken for a key that
    // is missing.
    t.retries = 0;
    ASSERT_EQ(SavePreferences(f.path(), p), "");
    EXPECT_NE(f.Read("velnori.ini").find("[tracking]"), std::string::npos);
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_TRUE(l.problems.empty()) << l.problems[0].text;
    const TrackingSettings& q = l.preferences.tracking;
    EXPECT_EQ(q.rotator.model, 1);
    EXPECT_EQ(q.rotator.device, "/dev/ttyUSB1");
    EXPECT_EQ(q.rotator.minimumElevationDeg, -2.5);
    EXPECT_EQ(q.rotator, t.rotator) << "deadband, beamwidth, interval, range, horizon, park and offsets";
    EXPECT_EQ(q.radio, t.radio) << "profile, step and changes while transmitting";
    EXPECT_EQ(q.target, t.target);
    EXPECT_EQ(q.radio.model, 3073);
    EXPECT_EQ(q.radio.device, "[::1]:4532");
    EXPECT_EQ(q.radio.doppler, DopplerMode::Moon);
    EXPECT_EQ(q.radio.frequencyHz, 1'296'050'000);
    EXPECT_EQ(q.intervalSeconds, 2.5);
    EXPECT_EQ(q.timeoutMs, 3000);
    EXPECT_EQ(q.retries, 0);

    // A file from before tracking was kept gives the session's defaults.
    f.Write("velnori.ini", "[chart]\nleft=1\n");
    const TrackingSettings none = LoadPreferences(f.path()).preferences.tracking;
    EXPECT_EQ(none.rotator.model, 2);
    EXPECT_EQ(none.rotator.device, "127.0.0.1:4533");
    EXPECT_EQ(none.radio.device, "127.0.0.1:4532");
    EXPECT_EQ(none.radio.doppler, DopplerMode::None);
    EXPECT_EQ(none.intervalSeconds, 10.0);
    // An empty deadband means that it is worked out from the beamwidth, so it must stay empty and
    // not turn into 0.
    EXPECT_EQ(none.rotator.deadbandDeg, std::nullopt) << "a quarter of the beamwidth, or 1 degree";

    // The deadband as an earlier version kept it, and "auto".
    f.Write("velnori.ini", "[tracking]\nstep_deg=0.1\n");
    // step_deg counts only while there is no deadband_deg. Next, with both in the file,
    // deadband_deg=auto wins and empties the value although step_deg still says 0.1.
    EXPECT_EQ(LoadPreferences(f.path()).preferences.tracking.rotator.deadbandDeg, 0.1);
    f.Write("velnori.ini", "[tracking]\nstep_deg=0.1\ndeadband_deg=auto\n");
    EXPECT_EQ(LoadPreferences(f.path()).preferences.tracking.rotator.deadbandDeg, std::nullopt);
    // Every target and every radio profile by its name, as the lists give them.
    for (const TargetInfo& target : TargetKinds()) {
        // p still holds the settings from above; only the target and the profile change. As the
        // loops run over the program's own lists, a kind added there is tested here without a new
        // line.
        p.tracking.target.kind = target.kind;
        for (const RadioProfileInfo& profile : RadioProfiles()) {
            p.tracking.radio.profile = profile.profile;
            ASSERT_EQ(SavePreferences(f.path(), p), "");
            EXPECT_NE(f.Read("velnori.ini").find("target=" + std::string(target.name)), std::string::npos);
            const TrackingSettings back = LoadPreferences(f.path()).preferences.tracking;
            // Reading an unknown target gives the moon and a problem, so a name that is written
            // but not understood shows up here as a wrong kind.
            EXPECT_EQ(back.target.kind, target.kind) << target.name;
            EXPECT_EQ(back.radio.profile, profile.profile) << profile.name;
        }
    }
    // A horizon written by hand without quotes is read as the same list.
    f.Write("velnori.ini", "[tracking]\nhorizon=0:5, 90:10\n");
    // The comma makes QSettings split this into "0:5" and "90:10", so the reader has to put the
    // parts together again before it reads the points.
    EXPECT_EQ(LoadPreferences(f.path()).preferences.tracking.rotator.horizon,
              (HorizonProfile{{0.0, 5.0}, {90.0, 10.0}}));
}

TEST(Preferences, TrackingValuesThatCannotBeUsedAreNamed) {
    struct Case {
        const char* line;
        const char* named;  // the start of the problem's sentence after the file and folder
    };
    // Each case must give exactly one problem, also the azimuth pair, where 100 and 50 are good
    // numbers alone and only their order is wrong. "nan" is there because it can pass as a number
    // and is neither below the lower limit nor above the upper one, so a check that only looks for
    // those two would let it through.
    const Case cases[] = {
        {"rotator_model=-1", "tracking/rotator_model holds \"-1\", which is not a whole number from 0 to 999999"},
        {"rig_model=IC-7300", "tracking/rig_model holds \"IC-7300\""},
        {"min_elevation_deg=91", "tracking/min_elevation_deg holds \"91\", which is not a number from -90 to 90"},
        {"step_deg=-0.1", "tracking/step_deg"},
        {"deadband_deg=wide", "tracking/deadband_deg"},
        {"horizon=east:5", "tracking/horizon holds \"east:5\": the horizon point \"east:5\" is not AZ:EL"},
        {"az_min_deg=100\naz_max_deg=50", "tracking/az_min_deg and az_max_deg hold"},
        {"rig_profile=duplex", "tracking/rig_profile holds \"duplex\", which is not split or satmode or rx-only"},
        {"target=jupiter",
         "tracking/target holds \"jupiter\", which is not moon or sun or cold-sky or coldest-sky; moon is used"},
        {"min_step_hz=0", "tracking/min_step_hz"},
        {"doppler=both", "tracking/doppler holds \"both\", which is not none or echo or dx or moon; none is used"},
        {"frequency_hz=1296.05", "tracking/frequency_hz holds \"1296.05\", which is not a whole number"},
        {"frequency_hz=1000000000001", "tracking/frequency_hz"},
        {"interval_s=0", "tracking/interval_s holds \"0\", which is not a number from 0.1 to 86400; 10 is used"},
        {"interval_s=nan", "tracking/interval_s"},
        {"timeout_ms=0", "tracking/timeout_ms"},
        {"retries=11", "tracking/retries"},
    };
    for (const Case& c : cases) {
        TempFolder f;
        // The good device stands before the bad line, so finding it afterwards shows that one
        // refused value does not throw away the rest of the section.
        f.Write("velnori.ini", std::string("[tracking]\nrig_device=/dev/ttyUSB0\n") + c.line + "\n");
        const PreferencesLoad l = LoadPreferences(f.path());
        ASSERT_EQ(l.problems.size(), 1u) << c.line;
        EXPECT_TRUE(Names(l.problems[0], c.named)) << l.problems[0].text;
        EXPECT_TRUE(Names(l.problems[0], f.path())) << "the folder is named";
        const TrackingSettings& t = l.preferences.tracking;
        EXPECT_EQ(t.radio.device, "/dev/ttyUSB0") << "the other keys are read";
        // The settings are put through the program's own check, so a refused value must leave a
        // set that can be used as it is, whichever key was bad.
        EXPECT_EQ(TrackingSettingsProblem(t), std::nullopt) << c.line << ": the default stands";
    }
}

TEST(Preferences, ADamagedFileIsReadAsFarAsItGoes) {
    TempFolder f;
    // Stray bytes and a section header that is never closed come before a good section. The damage
    // is reported once, not line by line, and the settings after it still count.
    f.Write("velnori.ini", "\x01\xff garbage\n[chart\n[chart]\nleft=1\ntop=2\nwidth=3\nheight=4\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_TRUE(Names(l.problems[0], "not INI settings")) << l.problems[0].text;
    EXPECT_TRUE(l.preferences.chartWindow.known);
    EXPECT_EQ(l.preferences.chartWindow.height, 4);
}

TEST(Preferences, AFileThatCannotBeReadGivesTheDefaults) {
    TempFolder f;
    // A folder in the file's place cannot be read by anyone, whereas taking away the read
    // permission would not stop a test that runs as root.
    std::filesystem::create_directory(f.path() + "/velnori.ini");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_TRUE(l.problems[0].unreadable);
    EXPECT_FALSE(l.preferences.chartWindow.known);
}

// A count the file cannot back up is bounded by what it holds, and named: it once held the
// start-up for minutes, counting up to two thousand million.
TEST(Preferences, AStationCountPastWhatTheFileHoldsIsNamed) {
    const struct {
        std::string size;
        std::size_t read;
        std::string says;  // empty: no problem
    } cases[] = {
        {"2147483647", 2,
         "stations/size holds 2147483647, but the file holds stations up to number 2; those are read."},
        {"2", 2, ""},
        {"1", 1, ""},
        {"-5", 0, ""},
    };
    // 2147483647 is the largest 32-bit signed number. A count of 1 leaves the second station out,
    // and -5 reads none; neither is a problem, as only a count beyond the stations in the file is
    // named.
    for (const auto& c : cases) {
        TempFolder f;
        f.Write("velnori.ini", "[stations]\n1\\name=Home\n1\\locator=PM95\n2\\name=Remote\nsize=" + c.size + "\n");
        // The time is taken around the load because a loop up to the count could still give the
        // right stations, only far too late. Five seconds leaves ample room for a slow machine.
        const auto started = std::chrono::steady_clock::now();
        const PreferencesLoad l = LoadPreferences(f.path());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.size;
        EXPECT_EQ(l.preferences.stations.size(), c.read) << c.size;
        if (c.says.empty()) {
            EXPECT_TRUE(l.problems.empty()) << l.problems[0].text;
        } else {
            ASSERT_EQ(l.problems.size(), 1u) << c.size;
            // The whole sentence is compared here, with its file and folder in front, so this
            // check also fixes the form in which problems are worded.
            EXPECT_EQ(l.problems[0].text, "\"velnori.ini\" in " + f.path() + ": " + c.says);
        }
    }
    // A count backed by one far-numbered station reads the stations there, not every number
    // up to it.
    for (const std::string far : {"2147483000", "2147483647"}) {
        // The larger number is the last one an int can hold, where stepping on to the next would
        // overflow; the other lies a little below it. The numbers missing between 1 and the far
        // station are no problem.
        TempFolder f;
        f.Write("velnori.ini", "[stations]\n1\\name=Home\n" + far + "\\name=Far\nsize=" + far + "\n");
        const auto started = std::chrono::steady_clock::now();
        const PreferencesLoad l = LoadPreferences(f.path());
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << far;
        EXPECT_EQ(l.preferences.stations.size(), 2u) << far;
        EXPECT_EQ(l.preferences.stations.count("Far"), 1u) << far;
        EXPECT_TRUE(l.problems.empty()) << l.problems[0].text;
    }
    TempFolder none;
    // With no station at all there is no highest number to name, so the sentence differs from the
    // one for a count that is merely too large.
    none.Write("velnori.ini", "[stations]\nsize=7\n");
    const PreferencesLoad l = LoadPreferences(none.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_NE(l.problems[0].text.find("stations/size holds 7, but the file holds no station"), std::string::npos);
}

TEST(Preferences, OnlyARegularFileIsRead) {
    TempFolder f;
    // Opening a pipe that has no writer waits as well, so the kind of file has to be known before
    // a plain open. If that went wrong, this test would hang instead of failing.
    ASSERT_EQ(::mkfifo((f.path() + "/velnori.ini").c_str(), 0644), 0);  // no writer: reading it would wait
    PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_NE(l.problems[0].text.find("not a regular file"), std::string::npos) << l.problems[0].text;
    // The pipe has to go before a regular file can take its name; writing to it by that name would
    // wait for a reader.
    std::filesystem::remove(f.path() + "/velnori.ini");
    // The 15 bytes of good settings put the file just over the limit. They must not be read in
    // part: size alone refuses the file.
    f.Write("velnori.ini", "[chart]\nleft=1\n" + std::string(MaxDataFileBytes, '#'));
    l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_NE(l.problems[0].text.find("larger than 4096 KiB"), std::string::npos) << l.problems[0].text;
}

TEST(Preferences, AFailedSaveLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("velnori.ini", "[chart]\nleft=1\n");
    Preferences p;
    p.chartWindow = {true, 5, 5, 5, 5};
    std::string message;
    {
        // Writes fail only while this object lives, so the block ends before the file is read
        // back. The message is declared outside because it is checked after that.
        FailingWrites full;  // as on a full disk, also for root
        message = SavePreferences(f.path(), p);
    }
    EXPECT_NE(message.find("velnori.ini"), std::string::npos) << message;
    EXPECT_NE(message.find(f.path()), std::string::npos) << message;
    // The old text must be there byte for byte, which would fail if the save emptied or opened the
    // file itself before it had written the new one elsewhere.
    EXPECT_EQ(f.Read("velnori.ini"), "[chart]\nleft=1\n");
}

// time-zone.txt may name a zone: the zone database's rule then gives local time; a name
// it does not know is named, quoted in whole characters, and -9 hours stand in.
TEST(LoadProgram, TheZoneOfTheTimeZoneFile) {
    const std::string tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // in kanji: the database knows it as Asia/Tokyo
    // The last name is 14 characters of 3 bytes, 42 bytes in all. The problem quotes 13 of them,
    // 39 bytes, and then "...": a cut at exactly 40 bytes would leave a broken character at the
    // end.
    const struct {
        std::string file;
        bool known;
        const char* said;
    } cases[] = {
        {"Europe/London\r\n", true, ""},
        {"UTC\r\n", true, ""},
        {"Europe/Lodnon\r\n", false, "\"Europe/Lodnon\" is neither a number of hours nor a time zone"},
        {tokyo + tokyo + tokyo + tokyo + tokyo + tokyo + tokyo, false,
         "\"\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC"
         "\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1...\""},
    };
    for (const auto& c : cases) {
        TempFolder f;
        // The example files make the folder complete, so a problem found below can only come from
        // time-zone.txt, which is then replaced.
        WriteExampleFiles(f, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
        f.Write("time-zone.txt", c.file);
        const SetClock clock(0.0);
        const LoadedProgram l = LoadProgram(f.path(), clock);
        EXPECT_EQ(l.folder.data.Zone != nullptr, c.known) << c.file;
        if (c.known) {
            EXPECT_TRUE(l.folder.problems.empty()) << c.file;
        } else {
            ASSERT_EQ(l.folder.problems.size(), 1u) << c.file;
            EXPECT_EQ(l.folder.problems[0].file, "time-zone.txt");
            EXPECT_NE(l.folder.problems[0].text.find(c.said), std::string::npos) << l.folder.problems[0].text;
            // The offset is kept in days: -9 hours / 24 = -0.375, which is exact in binary.
            EXPECT_EQ(l.folder.data.TimeZoneOffset, -0.375);
        }
    }
}

// With a named zone the boxes of the start show the zone's present local time, whatever
// the computer's own zone.
TEST(LoadProgram, TheStartBoxesShowTheZonesLocalTime) {
    TempFolder f;
    WriteExampleFiles(f, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
    f.Write("time-zone.txt", "America/New_York\r\n");
    // The computer's local clock reads 2027-07-01 03:00, which is 12:00 UTC (UTC+9).
    const Moment july1 = 46569.0;  // 2027-07-01 00:00 in days since 1899-12-30
    // The second number is what is added to the clock's reading to reach UTC, also in days: 3/24 +
    // 9/24 = 12/24, which is noon.
    const SetClock clock(july1 + 3.0 / 24.0, 9.0 / 24.0);
    const LoadedProgram l = LoadProgram(f.path(), clock);
    // New York is four hours behind UTC in July, so noon gives 08:00 on the same date. With the
    // winter offset of five hours it would be 07:00, and the computer's own clock would give
    // 03:00.
    EXPECT_EQ(l.folder.boxes.dateText, "2027/07/01");
    EXPECT_EQ(l.folder.boxes.timeText, "08:00") << "12:00 UTC is 08:00 in New York's summer";
}

}  // namespace
