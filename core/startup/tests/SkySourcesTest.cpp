/*
 * Tests LoadSkySources, which looks for a JPL DE405 table and an IERS Earth orientation file, and
 * SkySourcesAbout, which puts the outcome into words. Each test loads a temporary folder and
 * checks the two sources, the problems or the paragraphs made from them. Where an ephemeris is
 * expected, the table at JplEphemeris::DebianTable must be installed on the computer that runs the
 * tests.
 */
#include "SkySources.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "EarthOrientation.h"
#include "JplEphemeris.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// Two days in the fixed columns of the IERS finals files, so the blanks count: the date, its MJD,
// then polar motion and UT1-UTC with their errors. The MJD must fit the date, as 60462 does for 1
// June 2024.
const std::string Finals =
    "24 6 1 60462.00 I  0.250000 0.000091  0.450000 0.000082  I 0.4000000 0.0000102\n"
    "24 6 2 60463.00 I  0.250000 0.000091  0.450000 0.000082  I 0.4000000 0.0000102\n";

}  // namespace

// A plain data folder: Debian's DE405, no Earth orientation file, nothing to say.
TEST(SkySources, TakeDebiansDe405WhereTheFolderHasNone) {
    TempFolder folder;
    std::vector<FileProblem> problems;
    const SkySources sources = LoadSkySources(folder.path(), problems);
    // Files that are simply absent are no problem to report; only ones that are there and cannot
    // be used are.
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(sources.ephemerisTable, JplEphemeris::DebianTable);
    ASSERT_TRUE(sources.ephemeris);
    EXPECT_EQ(sources.ephemeris->Folder(), JplEphemeris::DebianTable);
    EXPECT_FALSE(sources.earthOrientation);
}

// The folder's own DE405 and IERS file are taken; ones that cannot be used are named
// with what the model does instead, and left out.
TEST(SkySources, TakeTheFoldersOwnAndNameWhatCannotBeUsed) {
    TempFolder good;
    // The link gives the folder a working DE405 without a copy of the table. Folder() must then
    // give the link's path, which tells the folder's own table from the fallback.
    std::filesystem::create_directory_symlink(JplEphemeris::DebianTable, good.path() + "/DE405");
    good.Write("finals2000A.all", Finals);
    std::vector<FileProblem> problems;
    const SkySources sources = LoadSkySources(good.path(), problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_TRUE(sources.ephemeris && sources.earthOrientation);
    EXPECT_EQ(sources.ephemeris->Folder(), good.path() + "/DE405");
    EXPECT_EQ(sources.earthOrientation->Name(), "finals2000A.all");

    TempFolder bad;
    // An empty DE405 folder is there but holds no table. It is reported, and Debian's table does
    // not step in for it: the ephemeris stays null.
    std::filesystem::create_directory(bad.path() + "/DE405");
    // The date and the MJD fill the first 15 characters, so substr(15) leaves the rest of the line
    // in its columns and only the MJD is wrong.
    bad.Write("finals.all", "24 6 1 60463.00" + Finals.substr(15));  // the MJD of the day after
    // Cleared so that the count below is of this load alone.
    problems.clear();
    const SkySources none = LoadSkySources(bad.path(), problems);
    EXPECT_FALSE(none.ephemeris);
    EXPECT_FALSE(none.earthOrientation);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].file, bad.path() + "/DE405");
    EXPECT_NE(problems[0].text.find("The JPL DE405 table \"" + bad.path() + "/DE405\" cannot be used"),
              std::string::npos)
        << problems[0].text;
    EXPECT_NE(problems[0].text.find("ERFA's series"), std::string::npos);
    EXPECT_EQ(problems[1].file, bad.path() + "/finals.all");
    EXPECT_NE(problems[1].text.find("finals.all, line 1"), std::string::npos) << problems[1].text;
    EXPECT_NE(problems[1].text.find("from the setting"), std::string::npos);
}

// The About box's paragraphs: DE405's table, years and notice, or the series and where
// DE405 was looked for; the IERS file or the setting.
TEST(SkySources, SayWhichTheModelTakes) {
    TempFolder folder;
    folder.Write("finals2000A.all", Finals);
    std::vector<FileProblem> problems;
    const SkySources sources = LoadSkySources(folder.path(), problems);
    // This number is the UT1-UTC in seconds that the second paragraph quotes as velnori.ini's:
    // 0.125 here, -0.5 in the options further down.
    SkyOptions found{0.125};
    found.ephemeris = sources.ephemeris;
    found.earthOrientation = sources.earthOrientation;
    const std::vector<std::string> with = SkySourcesAbout(found, folder.path());
    ASSERT_EQ(with.size(), 2u);
    EXPECT_EQ(with[0],
              "The Moon and the Sun of the precise model: JPL DE405, from "
              "/usr/share/casacore/data/ephemerides/DE405 (1959-12-10 to 2060-01-30; ERFA's series outside "
              "it). " +
                  std::string(De405Notice));
    EXPECT_EQ(with[1],
              "UT1-UTC and polar motion: the IERS file finals2000A.all in the data folder for the dates it "
              "covers; else velnori.ini's ut1_minus_utc_s, 0.125 s, and polar motion 0.");
    // These options hold no sources, so the paragraphs name the series and the setting although
    // the folder still has its finals2000A.all: the text goes by the options.
    const std::vector<std::string> without = SkySourcesAbout(SkyOptions{-0.5}, folder.path());
    EXPECT_NE(without[0].find("ERFA's series (Moon98, Epv00); JPL DE405 was not found or could not be used at "
                              "/usr/share/casacore/data/ephemerides/DE405"),
              std::string::npos)
        << without[0];
    // Searching backwards from position 0 can match only at the start, so this checks how the
    // paragraph begins.
    EXPECT_EQ(without[1].rfind("UT1-UTC: velnori.ini's ut1_minus_utc_s, -0.5 s; polar motion 0", 0), 0u) << without[1];
}
