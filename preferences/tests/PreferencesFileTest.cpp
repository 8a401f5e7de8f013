/*
 * Exercises saving and loading of the preferences against real files, each test in a TempFolder of
 * its own. Some tests save and load again to compare values; others write the INI text by hand, or
 * put a folder in the way, to see how bad input and failed writes are reported. Throughout, a load
 * hands back usable preferences, with defaults where a value could not be taken, and lists what
 * went wrong in problems.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PreferencesFile.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// Looks for a part of the message only, so the wording around it may change without breaking the
// tests.
bool Names(const FileProblem& p, const std::string& what) { return p.text.find(what) != std::string::npos; }

TEST(Preferences, AMissingFileGivesTheDefaultsWithoutAWord) {
    TempFolder f;
    const PreferencesLoad l = LoadPreferences(f.path());
    EXPECT_FALSE(l.existed);
    EXPECT_TRUE(l.problems.empty());
    EXPECT_FALSE(l.preferences.chartWindow.known);
}

TEST(Preferences, WhatIsSavedIsReadBack) {
    TempFolder f;
    Preferences p;
    // The values follow the member order of WindowGeometry: known, left, top, width, height. A
    // negative left is a legal place and must survive the trip.
    p.chartWindow = {true, -20, 40, 800, 500};
    // An empty string means the save succeeded; otherwise it is the message to show.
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
    EXPECT_NE(f.Read("velnori.ini").find("[chart]"), std::string::npos);
}

TEST(Preferences, EveryChoiceComesBack) {
    TempFolder f;
    Preferences p;
    p.skyModel = SkyModelChoice::Precise;
    // -0.125 is a power of two and so exact in binary, but the equality below also needs the file
    // to hold enough digits.
    p.sky.ut1MinusUtcSeconds = -0.125;
    p.emePanelShown = true;
    p.outlook.days = 45;
    p.outlookWindow = {true, 1, 2, 300, 200};
    p.stations["Home"] = {"PM95vq", 12.5, "Asia/Tokyo"};
    p.stations["Sydney, NSW / 2"] = {"", -5.0, ""};  // any name, commas and slashes included
    // A name with bytes outside ASCII, to show that the key comes back byte for byte.
    p.stations["\xE5\xA4\xA7\xE9\x98\xAA"] = {"PM74", 3.0, ""};
    ASSERT_EQ(SavePreferences(f.path(), p), "");
    const PreferencesLoad l = LoadPreferences(f.path());
    // The message after << is evaluated only when the assertion fails, so problems[0] is not
    // touched while the list is empty.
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
    // A station without an entry gets default extras instead of an error.
    EXPECT_EQ(ExtrasOf(q, "Nowhere").minimumElevationDeg, 0.0);
}

TEST(Preferences, AValueThatCannotBeUsedIsNamedAndTheDefaultStands) {
    TempFolder f;
    // Two of the four values are bad: "ten" is no number and -3 is no width. Each gets its own
    // problem, and the good top=5 is still taken, but the geometry as a whole does not count as
    // known.
    f.Write("velnori.ini", "[chart]\nleft=ten\ntop=5\nwidth=-3\nheight=400\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 2u);
    EXPECT_EQ(l.problems[0].file, "velnori.ini");
    EXPECT_TRUE(Names(l.problems[0], "chart/left holds \"ten\"")) << l.problems[0].text;
    EXPECT_TRUE(Names(l.problems[0], f.path())) << "the folder is named";
    EXPECT_TRUE(Names(l.problems[1], "chart/width")) << l.problems[1].text;
    EXPECT_EQ(l.preferences.chartWindow.top, 5);
    EXPECT_FALSE(l.preferences.chartWindow.known) << "no usable width";
}

TEST(Preferences, ChoicesOutsideTheirRangeAreNamed) {
    TempFolder f;
    // One bad value per setting, five in all. Stations are stored as a numbered list with its
    // size, and the doubled backslash is a single one in the file; the messages write the same key
    // with slashes.
    f.Write("velnori.ini",
            "[sky]\nmodel=exact\nut1_minus_utc_s=2\n[realtime]\neme_panel=maybe\n[outlook]\ndays=400\n"
            "[stations]\nsize=1\n1\\name=Home\n1\\min_elevation_deg=95\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    // Stops the test on a wrong count, since the loop below indexes five problems. Their order is
    // checked too.
    ASSERT_EQ(l.problems.size(), 5u);
    const char* keys[] = {"sky/model holds \"exact\", which is not classic or precise; classic is used",
                          "sky/ut1_minus_utc_s", "realtime/eme_panel", "outlook/days",
                          "stations/1/min_elevation_deg holds \"95\""};
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Names(l.problems[i], keys[i])) << l.problems[i].text;
    EXPECT_EQ(l.preferences.skyModel, SkyModelChoice::Classic);
    // 400 days is refused outright, not cut down to the nearest allowed value: the default of 30
    // stands.
    EXPECT_EQ(l.preferences.outlook.days, 30);
    EXPECT_EQ(l.preferences.stations.at("Home").minimumElevationDeg, 0.0);
}

TEST(Preferences, ADamagedFileIsReadAsFarAsItGoes) {
    TempFolder f;
    // The junk line and the unclosed header yield one problem for the file together, and the
    // complete [chart] section after them is still read.
    f.Write("velnori.ini", "\x01\xff garbage\n[chart\n[chart]\nleft=1\ntop=2\nwidth=3\nheight=4\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_TRUE(Names(l.problems[0], "not INI settings")) << l.problems[0].text;
    EXPECT_TRUE(l.preferences.chartWindow.known);
    EXPECT_EQ(l.preferences.chartWindow.height, 4);
}

TEST(Preferences, AFileThatCannotBeReadGivesTheDefaults) {
    TempFolder f;
    // A folder under the file's name exists but cannot be read as a file, which sets this case
    // apart from a missing file: it is reported and marked unreadable.
    std::filesystem::create_directory(f.path() + "/velnori.ini");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_TRUE(l.problems[0].unreadable);
    EXPECT_FALSE(l.preferences.chartWindow.known);
}

TEST(Preferences, AFailedSaveLeavesTheOldFileWhole) {
    TempFolder f;
    f.Write("velnori.ini", "[chart]\nleft=1\n");
    // A folder where the writer's temporary file must go stops the write, also for root.
    std::filesystem::create_directory(f.path() + "/velnori.ini.tmp");
    Preferences p;
    p.chartWindow = {true, 5, 5, 5, 5};
    const std::string message = SavePreferences(f.path(), p);
    EXPECT_NE(message.find("velnori.ini"), std::string::npos) << message;
    EXPECT_NE(message.find(f.path()), std::string::npos) << message;
    // The old text must be unchanged to the byte; the failed write may not truncate or replace it.
    EXPECT_EQ(f.Read("velnori.ini"), "[chart]\nleft=1\n");
}

}  // namespace
