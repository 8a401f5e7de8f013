#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "PreferencesFile.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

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
    EXPECT_NE(f.Read("velnori.ini").find("[chart]"), std::string::npos);
}

TEST(Preferences, AValueThatCannotBeUsedIsNamedAndTheDefaultStands) {
    TempFolder f;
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

TEST(Preferences, ADamagedFileIsReadAsFarAsItGoes) {
    TempFolder f;
    f.Write("velnori.ini", "\x01\xff garbage\n[chart\n[chart]\nleft=1\ntop=2\nwidth=3\nheight=4\n");
    const PreferencesLoad l = LoadPreferences(f.path());
    ASSERT_EQ(l.problems.size(), 1u);
    EXPECT_TRUE(Names(l.problems[0], "not INI settings")) << l.problems[0].text;
    EXPECT_TRUE(l.preferences.chartWindow.known);
    EXPECT_EQ(l.preferences.chartWindow.height, 4);
}

TEST(Preferences, AFileThatCannotBeReadGivesTheDefaults) {
    TempFolder f;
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
    EXPECT_EQ(f.Read("velnori.ini"), "[chart]\nleft=1\n");
}

}  // namespace
