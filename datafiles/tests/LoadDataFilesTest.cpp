/*
 * Runs LoadDataFiles on real files in a temporary folder and checks the stations, time zone,
 * frequencies and reported problems. Most tests write a good set with WriteSamples and then
 * replace one file, so that a problem found comes from that file. Two tables cover station files
 * and time zones; single tests cover the station limit, the quoting of bad text, missing files and
 * folder names.
 */
#include <gtest/gtest.h>

#include <string>

#include "DataFiles.h"
#include "TempFolder.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

// Both results of a load: what it wrote into the data and what it returned.
struct Loaded {
    DataFiles data;
    DataFilesLoad load;
};

// Starts from a fresh DataFiles each time, so nothing carries over from an earlier load in the
// same test.
Loaded LoadFrom(const TempFolder& folder) {
    Loaded l;
    l.load = LoadDataFiles(folder.path(), l.data);
    return l;
}

// Three good files that load without a problem: two stations, nine hours ahead of UTC, four
// frequencies.
void WriteSamples(const TempFolder& f) {
    f.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\n");
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "50.1\r\n144.1\r\n432.1\r\n1296\r\n");
}

TEST(LoadDataFiles, TheExampleFiles) {
    TempFolder f;
    WriteSamples(f);
    const Loaded l = LoadFrom(f);
    EXPECT_TRUE(l.load.problems.empty());
    ASSERT_EQ(l.data.StationCount, 2);
    EXPECT_EQ(l.data.StationTable[0].name, "Home");
    EXPECT_EQ(l.data.StationTable[0].latitude, "35.40");
    EXPECT_EQ(l.data.StationTable[0].longitude, "139.45");
    EXPECT_EQ(l.data.StationTable[1].name, "Remote");
    EXPECT_EQ(l.data.StationTable[1].latitude, "-33.52");
    // -9 / 24 is exact in binary, so the values can be compared without a tolerance.
    EXPECT_EQ(l.data.TimeZoneOffset, -0.375);
    EXPECT_EQ(l.load.frequencies, (std::vector<std::string>{"50.1", "144.1", "432.1", "1296"}));
}

// A station file, the names that must be listed from it, and whether a problem must be reported.
struct StationCase {
    const char* name;
    std::string file;
    std::vector<std::string> names;
    bool reported;
};

class Stations : public testing::TestWithParam<StationCase> {};

TEST_P(Stations, Load) {
    TempFolder f;
    WriteSamples(f);
    f.Write("myqth.txt", GetParam().file);
    const Loaded l = LoadFrom(f);
    std::vector<std::string> names;
    // Only the rows below StationCount count as listed.
    for (int i = 0; i < l.data.StationCount; ++i) names.push_back(l.data.StationTable[i].name);
    EXPECT_EQ(names, GetParam().names);
    // Checks that something was reported or not, leaving the wording open.
    EXPECT_EQ(!l.load.problems.empty(), GetParam().reported);
}

// The loader skips these three fields without looking at their text.
const std::string Header = "NAME,LAT,LON\r\n";

// Records are counted in fields, not lines: nine fields on one line and one field a line both give
// A, B and C. "B,3" at the end is dropped and reported while A stays, but a lone blank line at the
// end is ignored. "NAME,LAT" has one field too few for the header.
INSTANTIATE_TEST_SUITE_P(
    LoadDataFiles, Stations,
    testing::Values(
        StationCase{"OnlyTheHeader", Header, {}, false},
        StationCase{"QuotedNameWithComma", Header + "\"Sydney, NSW\",-33.52,151.12\r\n", {"Sydney, NSW"}, false},
        StationCase{"NineFieldsOnOneLine", Header + "A,1,2,B,3,4,C,5,6\r\n", {"A", "B", "C"}, false},
        StationCase{"OneFieldALine", Header + "A\r\n1\r\n2\r\nB\r\n3\r\n4\r\nC\r\n5\r\n6\r\n", {"A", "B", "C"}, false},
        StationCase{"TrailingBlankLineIsNoError", Header + "A,1,2\r\n\r\n", {"A"}, false},
        StationCase{"EndsInsideARecord", Header + "A,1,2\r\nB,3\r\n", {"A"}, true},
        StationCase{"EndsBeforeTheHeader", "NAME,LAT", {}, true}, StationCase{"EmptyFile", "", {}, true},
        StationCase{"ShiftJisNames",
                    Header + "\x93\x8C\x8B\x9E,35.40,139.45\r\n\x91\xE5\x8D\xE3,34.41,135.30\r\n",
                    {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE5\xA4\xA7\xE9\x98\xAA"},
                    false},
        StationCase{"BareLineFeeds", "NAME,LAT,LON\nA,1,2\nB,3,4\n", {"A", "B"}, false}),
    [](const auto& p) { return std::string(p.param.name); });

// Gives a header and n complete records named S0 to S(n-1).
std::string ManyStations(int n) {
    std::string text = Header;
    for (int i = 0; i < n; ++i) text += "S" + std::to_string(i) + ",1.0,2.0\r\n";
    return text;
}

TEST(LoadDataFiles, AtMost2000Stations) {
    TempFolder f;
    WriteSamples(f);
    // Exactly at the limit: the last row is index 1999, and a full table is no problem.
    f.Write("myqth.txt", ManyStations(2000));
    Loaded l = LoadFrom(f);
    EXPECT_EQ(l.data.StationCount, 2000);
    EXPECT_EQ(l.data.StationTable[1999].name, "S1999");
    EXPECT_TRUE(l.load.problems.empty());

    // The fields after the 2000th record are never read: a broken tail is no error.
    f.Write("myqth.txt", ManyStations(2500) + "broken,record");
    l = LoadFrom(f);
    EXPECT_EQ(l.data.StationCount, 2000);
    EXPECT_EQ(l.data.StationTable[1999].name, "S1999");
    // The row just past the limit must stay untouched.
    EXPECT_TRUE(l.data.StationTable[2000].name.empty());
    EXPECT_TRUE(l.load.problems.empty());
}

// A time-zone file, the offset it must give in days, and whether a problem must be reported.
struct ZoneCase {
    const char* name;
    std::string file;
    double offset;
    bool reported;
};

class TimeZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZone, Offset) {
    TempFolder f;
    WriteSamples(f);
    f.Write("time-zone.txt", GetParam().file);
    const Loaded l = LoadFrom(f);
    // Exact comparison works because the expected values are made by the same division by 24 as in
    // the loader.
    EXPECT_EQ(l.data.TimeZoneOffset, GetParam().offset);
    EXPECT_EQ(!l.load.problems.empty(), GetParam().reported);
}

// Several rows end at -0.375 by different ways: "-9" directly, "0" and an empty line silently
// through the default, "JST" and an empty file with a report. 90 hours is reported but still used.
// 400 nines exceed the largest double, about 1.8e308, and so count as too large.
INSTANTIATE_TEST_SUITE_P(LoadDataFiles, TimeZone,
                         testing::Values(ZoneCase{"NineAhead", "-9\r\n", -0.375, false},
                                         ZoneCase{"FiveBehind", "5\r\n", 5.0 / 24.0, false},
                                         ZoneCase{"Fraction", "5.5\r\n", 5.5 / 24.0, false},
                                         ZoneCase{"ZeroMeansNineAhead", "0\r\n", -0.375, false},
                                         ZoneCase{"EmptyFirstLine", "\r\n", -0.375, false},
                                         ZoneCase{"FurtherFieldsUnread", "-9,5\r\n3\r\n", -0.375, false},
                                         ZoneCase{"EmptyFileReported", "", -0.375, true},
                                         ZoneCase{"NotANumberReported", "JST\r\n", -0.375, true},
                                         ZoneCase{"MoreThanADayReportedButUsed", "90\r\n", 90.0 / 24.0, true},
                                         ZoneCase{"TooLargeReported", std::string(400, '9'), -0.375, true}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LoadDataFiles, ATimeZoneTextIsQuotedInWholeCharacters) {
    // Fourteen bytes that fit no encoding become fourteen U+FFFD of three bytes each; the
    // problem quotes the first 40 bytes' worth, which must not end inside a character.
    const std::string japanese = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京
    // Both texts come to 42 bytes of three-byte characters: 14 replaced bytes, and seven times two
    // characters. 40 is 13 * 3 + 1, so a plain cut there would leave one byte of the 14th
    // character, and the message would not be valid UTF-8.
    for (const std::string& zone :
         {std::string(14, '\xFF'), japanese + japanese + japanese + japanese + japanese + japanese + japanese}) {
        TempFolder f;
        WriteSamples(f);
        f.Write("time-zone.txt", zone);
        const Loaded l = LoadFrom(f);
        ASSERT_FALSE(l.load.problems.empty());
        for (const FileProblem& p : l.load.problems) EXPECT_TRUE(IsValidUtf8(p.text)) << p.text;
        EXPECT_EQ(l.data.TimeZoneOffset, -0.375);
    }
}

// Commas and line ends part the entries alike, and the blank line stays as an empty entry, so 1296
// is at index 3.
TEST(LoadDataFiles, FrequencyEntries) {
    TempFolder f;
    WriteSamples(f);
    f.Write("freq.txt", "144.1,432.1\r\n\r\n1296\r\n");
    const Loaded l = LoadFrom(f);
    EXPECT_EQ(l.load.frequencies, (std::vector<std::string>{"144.1", "432.1", "", "1296"}));
}

// Only the frequency file exists. The other two are reported in the order they are loaded, and the
// frequencies are still read after both failures.
TEST(LoadDataFiles, MissingFilesAreNamedAndLoadingGoesOn) {
    TempFolder f;
    f.Write("freq.txt", "1296\r\n");
    const Loaded l = LoadFrom(f);
    ASSERT_EQ(l.load.problems.size(), 2u);
    EXPECT_EQ(l.load.problems[0].file, "myqth.txt");
    EXPECT_NE(l.load.problems[0].text.find(f.path()), std::string::npos);
    EXPECT_NE(l.load.problems[0].text.find("missing"), std::string::npos);
    EXPECT_EQ(l.load.problems[1].file, "time-zone.txt");
    EXPECT_EQ(l.data.StationCount, 0);
    EXPECT_EQ(l.data.TimeZoneOffset, -0.375);
    EXPECT_EQ(l.load.frequencies, std::vector<std::string>{"1296"});
}

TEST(LoadDataFiles, FolderGetsExactlyOneSeparator) {
    EXPECT_EQ(FilePath("/opt/velnori", "env.txt"), "/opt/velnori/env.txt");
    EXPECT_EQ(FilePath("/opt/velnori/", "env.txt"), "/opt/velnori/env.txt");
    // The root folder is itself a slash and must not become "//env.txt".
    EXPECT_EQ(FilePath("/", "env.txt"), "/env.txt");

    // The same through a whole load, with a folder name that ends in a slash.
    TempFolder f;
    WriteSamples(f);
    DataFiles data;
    EXPECT_TRUE(LoadDataFiles(f.path() + "/", data).problems.empty());
    EXPECT_EQ(data.StationCount, 2);
}

}  // namespace
