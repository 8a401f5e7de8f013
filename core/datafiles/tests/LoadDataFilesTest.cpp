/*
 * Feeds the station, time-zone and frequency files to the loader and checks both the values it
 * fills in and the problems it words. Most tests go through From, which hands over bytes without
 * touching a disk. Each parameterized suite swaps one file of Examples and leaves the other two
 * good, so the messages it expects belong to the file under test. ExpectMessages then compares
 * problems one by one, in order. The last tests run LoadDataFiles on temporary folders, where
 * missing files, links, FIFOs and the size limit come into play.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "TempFolder.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

// The folder the problems name; the files below are handed over as bytes.
const std::string Folder = "/home/ham/velnori";

// Stands for a file that was read without trouble, even when its bytes are empty: ok tells the two
// apart, not the length.
FileBytes Bytes(std::string bytes) {
    FileBytes b;
    b.ok = true;
    b.bytes = std::move(bytes);
    return b;
}

// Sets the missing flag besides the reason, because the loader words an absent file as "the file
// is missing" and does not quote the reason there.
FileBytes Missing() {
    FileBytes b;
    b.missing = true;
    b.reason = "No such file or directory";
    return b;
}

const std::string Header = "NAME,LAT,LON\r\n";
// Built from Header at start-up; constants of one source file are initialized from top to bottom,
// so Header has to stay above it.
const std::string ExampleStations = Header + "Home,35.40,139.45\r\nRemote,-33.52,151.12\r\n";

// The braces follow the member order of DataFileBytes: stations, time zone, frequencies. A test
// changes one member of the copy it gets and leaves the rest valid.
DataFileBytes Examples() {
    return {Bytes(ExampleStations), Bytes("-9\r\n"), Bytes("50.1\r\n144.1\r\n432.1\r\n1296\r\n")};
}

// Joins the two results of a load: stations and time zone land in data, which the loader fills by
// reference, while frequencies and problems come back in load.
struct Loaded {
    DataFiles data;
    DataFilesLoad load;
};

// Starts from a new DataFiles at each call, so nothing left from an earlier load can make a test
// pass.
Loaded From(const DataFileBytes& files) {
    Loaded l;
    l.load = DataFilesFromBytes(Folder, files, l.data);
    return l;
}

// A message a case must give: the file it names, and a piece of what it says.
struct Said {
    // Only views the name, so it has to point at text that outlives the case, as the file name
    // constants do.
    std::string_view file;
    std::string what;
};
using Messages = std::vector<Said>;

// The problems are exactly the messages, in order, each opening with its file and folder.
void ExpectMessages(const std::vector<FileProblem>& problems, const Messages& said) {
    // The loop indexes both lists with one counter, so the counts must agree first. A failure here
    // returns from this helper only, and the calling test runs on.
    ASSERT_EQ(problems.size(), said.size()) << (problems.empty() ? "" : problems[0].text);
    for (std::size_t i = 0; i < said.size(); ++i) {
        const std::string opening = "\"" + std::string(said[i].file) + "\" in " + Folder + ": ";
        EXPECT_EQ(problems[i].file, said[i].file) << problems[i].text;
        // Searching backwards from position 0 can match only at the very start, so this is a
        // starts-with check.
        EXPECT_EQ(problems[i].text.rfind(opening, 0), 0u) << problems[i].text;
        EXPECT_NE(problems[i].text.find(said[i].what), std::string::npos)
            << problems[i].text << "\nshould say: " << said[i].what;
        // Messages quote text out of the file, so this also holds the loader to valid text when
        // the file's own bytes fit no encoding.
        EXPECT_TRUE(IsValidUtf8(problems[i].text)) << problems[i].text;
    }
}

// The good case that the suites below build on: no problem is reported, and each value is checked
// once.
TEST(DataFilesFromBytes, TheExampleFiles) {
    const Loaded l = From(Examples());
    EXPECT_TRUE(l.load.problems.empty());
    ASSERT_EQ(l.data.StationCount, 2);
    EXPECT_EQ(l.data.StationTable[0].name, "Home");
    // The position is kept as the text of the file; a number turned back into text could lose the
    // last zero of "35.40".
    EXPECT_EQ(l.data.StationTable[0].LatitudeText(), "35.40");
    EXPECT_EQ(l.data.StationTable[0].LongitudeText(), "139.45");
    EXPECT_EQ(l.data.StationTable[1].name, "Remote");
    EXPECT_EQ(l.data.StationTable[1].LatitudeText(), "-33.52");
    // The offset is a part of a day: -9 hours / 24 = -0.375. A double holds that value exactly, so
    // plain equality will do.
    EXPECT_EQ(l.data.TimeZoneOffset, -0.375);
    EXPECT_EQ(l.load.frequencies, (std::vector<std::string>{"50.1", "144.1", "432.1", "1296"}));
}

// One station file and what it must give. The name becomes part of the test's name, so it may hold
// only letters, digits and underscores, and no two cases of a suite may share one.
struct StationCase {
    const char* name;
    std::string file;
    std::vector<std::string> names;
    Messages said;
};

// Adds nothing to the base class; its name is what ties the TEST_P below to its list of cases.
class Stations : public testing::TestWithParam<StationCase> {};

TEST_P(Stations, Load) {
    DataFileBytes files = Examples();
    files.stations = Bytes(GetParam().file);
    const Loaded l = From(files);
    std::vector<std::string> names;
    // The table has a fixed size, so StationCount, not the table's length, tells where the listed
    // stations end.
    for (int i = 0; i < l.data.StationCount; ++i) names.push_back(l.data.StationTable[i].name);
    EXPECT_EQ(names, GetParam().names);
    ExpectMessages(l.load.problems, GetParam().said);
}

const std::string_view Stn = StationFileName;

INSTANTIATE_TEST_SUITE_P(
    DataFilesFromBytes, Stations,
    testing::Values(
        StationCase{"OnlyTheHeader", Header, {}, {}},
        StationCase{"QuotedNameWithComma", Header + "\"Sydney, NSW\",-33.52,151.12\r\n", {"Sydney, NSW"}, {}},
        StationCase{"NineFieldsOnOneLine", Header + "A,1,2,B,3,4,C,5,6\r\n", {"A", "B", "C"}, {}},
        StationCase{"OneFieldALine", Header + "A\r\n1\r\n2\r\nB\r\n3\r\n4\r\nC\r\n5\r\n6\r\n", {"A", "B", "C"}, {}},
        StationCase{"TrailingBlankLinesAreNoRecord", Header + "A,1,2\r\n\r\n\r\n\r\n  \r\n", {"A"}, {}},
        StationCase{"BlankLineInTheMiddleIsNamed",
                    Header + "A,1,2\r\n\r\nB,3,4\r\nC,5,6\r\n",
                    {"A", "", "4"},
                    {{Stn,
                      "line 3 is empty: it counts as one field, so every record after it is read one field "
                      "out of place."},
                     {Stn, "the latitude of \"\" on line 4, \"B\", is not a number; it computes as 0."},
                     {Stn, "the latitude of \"4\" on line 5, \"C\", is not a number; it computes as 0."},
                     {Stn, "the file ends inside the record \"6\" on line 5, which is left out"}}},
        StationCase{"BlankFirstLineShiftsTheHeader",
                    "\r\n" + Header + "A,1,2\r\n",
                    {"LON"},
                    {{Stn, "line 1 is empty: it counts as one field"},
                     {Stn, "the latitude of \"LON\" on line 3, \"A\", is not a number"},
                     {Stn, "the file ends inside the record \"2\" on line 3"}}},
        StationCase{"EndsInsideARecord",
                    Header + "A,1,2\r\nB,3\r\n",
                    {"A"},
                    {{Stn,
                      "the file ends inside the record \"B\" on line 3, which is left out; the records "
                      "before it are listed."}}},
        StationCase{"EndsBeforeTheHeader", "NAME,LAT", {}, {{Stn, "the file ends before its three header fields"}}},
        StationCase{"EmptyFile", "", {}, {{Stn, "the file ends before its three header fields"}}},
        StationCase{"PositionNotANumberIsUsed",
                    Header + "A,north,2\r\nB,3,\r\n",
                    {"A", "B"},
                    {{Stn, "the latitude of \"A\" on line 2, \"north\", is not a number; it computes as 0."},
                     {Stn, "the longitude of \"B\" on line 3 is empty; it computes as 0."}}},
        StationCase{"PositionWithMoreAfterTheNumber",
                    Header + "A,35.40N,139.45E\r\n",
                    {"A"},
                    {{Stn,
                      "the latitude of \"A\" on line 2, \"35.40N\", has more after its number; it computes as "
                      "35.40."},
                     {Stn,
                      "the longitude of \"A\" on line 2, \"139.45E\", has more after its number; it computes as "
                      "139.45."}}},
        StationCase{"PositionTooLarge",
                    Header + "A,1" + std::string(400, '0') + ",2\r\n",
                    {"A"},
                    {{Stn, "is too large to be degrees and minutes; the station cannot be computed."}}},
        StationCase{"ShiftJisNames",
                    Header + "\x93\x8C\x8B\x9E,35.40,139.45\r\n\x91\xE5\x8D\xE3,34.41,135.30\r\n",
                    {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE5\xA4\xA7\xE9\x98\xAA"},
                    {}},
        StationCase{"BytesOfNoEncoding",
                    Header + "A\xFF\xFF,1,2\r\n",
                    {"A\xEF\xBF\xBD\xEF\xBF\xBD"},
                    {{Stn, "some bytes are neither UTF-8 nor Shift_JIS text"}}},
        StationCase{"BareLineFeeds", "NAME,LAT,LON\nA,1,2\nB,3,4\n", {"A", "B"}, {}}),
    [](const auto& p) { return std::string(p.param.name); });

// Names run from S0 to S(n-1), and station i stands on line i + 2, after the header.
std::string ManyStations(int n) {
    std::string text = Header;
    for (int i = 0; i < n; ++i) text += "S" + std::to_string(i) + ",1.0,2.0\r\n";
    return text;
}

// Tries the limit from both sides: 2000 records load without a word, while 2001 give the same
// count and one message.
TEST(DataFilesFromBytes, AtMost2000StationsAndTheRestCounted) {
    DataFileBytes files = Examples();
    files.stations = Bytes(ManyStations(2000));
    Loaded l = From(files);
    EXPECT_EQ(l.data.StationCount, 2000);
    EXPECT_EQ(l.data.StationTable[1999].name, "S1999");
    EXPECT_TRUE(l.load.problems.empty());

    files.stations = Bytes(ManyStations(2001));
    l = From(files);
    EXPECT_EQ(l.data.StationCount, 2000);
    // The table has a slot behind the last one listed, and it has to stay empty although the file
    // holds a 2001st record.
    EXPECT_TRUE(l.data.StationTable[2000].name.empty());
    ExpectMessages(l.load.problems, {{Stn, "the file holds 2001 records; only the first 2000 are listed."}});

    // The fields after the 2000th record are read too: a broken tail is named.
    files.stations = Bytes(ManyStations(2500) + "broken,record");
    l = From(files);
    EXPECT_EQ(l.data.StationCount, 2000);
    EXPECT_EQ(l.data.StationTable[1999].name, "S1999");
    EXPECT_TRUE(l.data.StationTable[2000].name.empty());
    ExpectMessages(l.load.problems, {{Stn, "the file ends inside the record \"broken\" on line 2502"},
                                     {Stn, "the file holds 2500 records; only the first 2000 are listed."}});
}

// A list taken in after start-up, as the stations editor saves it: a shorter list leaves
// nothing of the longer one behind.
TEST(SetStationTable, AShorterListReplacesTheWholeTable) {
    // Two stations are loaded first, so that slot 1 holds something the shorter list has to clear.
    Loaded l = From(Examples());
    ASSERT_EQ(l.data.StationCount, 2);
    SetStationTable(l.data, {{"Oslo", "59.55", "10.45"}});
    EXPECT_EQ(l.data.StationCount, 1);
    // The table keeps its full size however short the list is, so indexes valid before the call
    // stay valid after it.
    EXPECT_EQ(l.data.StationTable.size(), static_cast<std::size_t>(StationTableSize));
    EXPECT_EQ(l.data.StationTable[0].name, "Oslo");
    EXPECT_TRUE(l.data.StationTable[1].name.empty());
    EXPECT_TRUE(l.data.StationTable[1].LatitudeText().empty());
}

// The first ten faults are named one by one and the rest share one closing message: 25 - 10 = 15.
TEST(DataFilesFromBytes, ManyFaultsOfOneKindAreCounted) {
    std::string text = Header;
    // Only the latitude is unreadable; the longitude 1 is good, so each station adds exactly one
    // fault.
    for (int i = 0; i < 25; ++i) text += "S" + std::to_string(i) + ",?,1\r\n";
    DataFileBytes files = Examples();
    files.stations = Bytes(text);
    const Loaded l = From(files);
    // An unreadable position does not drop its station.
    EXPECT_EQ(l.data.StationCount, 25);
    Messages said;
    for (int i = 0; i < 10; ++i) {
        said.push_back({Stn, "the latitude of \"S" + std::to_string(i) + "\" on line " + std::to_string(i + 2)});
    }
    said.push_back({Stn, "15 more latitudes or longitudes that the table cannot read as they stand are not named"});
    ExpectMessages(l.load.problems, said);
}

// One time-zone file, with the offset and the zone name it must give. The name comes last and has
// a default, so cases with plain hours leave it out.
struct ZoneCase {
    const char* name;
    std::string file;
    double offset;
    Messages said;
    std::string zoneName = "";  // a text that is not hours names a zone, for the zone database
};

class TimeZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(TimeZone, Offset) {
    DataFileBytes files = Examples();
    files.timeZone = Bytes(GetParam().file);
    const Loaded l = From(files);
    // Compared exactly: the cases write the offset as the same division, hours / 24.0, or as
    // -0.375, which has no rounding error.
    EXPECT_EQ(l.data.TimeZoneOffset, GetParam().offset);
    EXPECT_EQ(l.data.TimeZoneName, GetParam().zoneName);
    ExpectMessages(l.load.problems, GetParam().said);
}

const std::string_view Zone = TimeZoneFileName;
const std::string Tokyo = "\xE6\x9D\xB1\xE4\xBA\xAC";  // 東京

// Gives one replacement character, three bytes long, for each of n undecodable bytes: 14 bytes of
// 0xFF turn into 42 bytes of text.
std::string Replaced(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "\xEF\xBF\xBD";  // U+FFFD
    return text;
}

// Only the first field counts: "-9,5" is -9. Hours are divided by 24, so 5.5 gives 5.5 / 24 and 90
// gives 3.75 days, which is used but reported. An empty line, a zero and a text that is no number
// all give the offset of -9 hours without a message; the text is also kept as the zone name. An
// empty file and a number too large to use fall back to -9 as well, but each is reported.
INSTANTIATE_TEST_SUITE_P(
    DataFilesFromBytes, TimeZone,
    testing::Values(ZoneCase{"NineAhead", "-9\r\n", -0.375, {}}, ZoneCase{"FiveBehind", "5\r\n", 5.0 / 24.0, {}},
                    ZoneCase{"Fraction", "5.5\r\n", 5.5 / 24.0, {}},
                    ZoneCase{"ZeroMeansNineAhead", "0\r\n", -0.375, {}}, ZoneCase{"EmptyFirstLine", "\r\n", -0.375, {}},
                    ZoneCase{"FurtherFieldsUnread", "-9,5\r\n3\r\n", -0.375, {}},
                    ZoneCase{"EmptyFile", "", -0.375, {{Zone, "the file is empty; it should hold the hours"}}},
                    ZoneCase{"AZoneName", "Europe/London\r\n", -0.375, {}, "Europe/London"},
                    ZoneCase{"TheComputersZone", "system\r\n", -0.375, {}, "system"},
                    ZoneCase{"NotANumberIsAName", "JST\r\n", -0.375, {}, "JST"},
                    ZoneCase{"MoreThanADayIsUsed", "90\r\n", 90.0 / 24.0, {{Zone, "it gives 90.00 hours"}}},
                    ZoneCase{
                        "TooLarge", std::string(400, '9'), -0.375, {{Zone, "is too large to be hours; -9 is used."}}},
                    // Fourteen bytes that fit no encoding become fourteen U+FFFD, named as bytes that
                    // fit no encoding; what they read as is a name for the zone database to refuse.
                    ZoneCase{"UndecodableBytes",
                             std::string(14, '\xFF'),
                             -0.375,
                             {{Zone, "some bytes are neither UTF-8 nor Shift_JIS"}},
                             Replaced(14)},
                    ZoneCase{"Japanese", Tokyo + Tokyo, -0.375, {}, Tokyo + Tokyo}),
    [](const auto& p) { return std::string(p.param.name); });

// One frequency file, the entries it must list and the problems it must name; an entry can appear
// in both.
struct FrequencyCase {
    const char* name;
    std::string file;
    std::vector<std::string> entries;
    Messages said;
};

class Frequencies : public testing::TestWithParam<FrequencyCase> {};

TEST_P(Frequencies, Entries) {
    DataFileBytes files = Examples();
    files.frequencies = Bytes(GetParam().file);
    const Loaded l = From(files);
    EXPECT_EQ(l.load.frequencies, GetParam().entries);
    ExpectMessages(l.load.problems, GetParam().said);
}

const std::string_view Freq = FrequencyFileName;

INSTANTIATE_TEST_SUITE_P(
    DataFilesFromBytes, Frequencies,
    testing::Values(FrequencyCase{"CommasAndLines", "144.1,432.1\r\n1296\r\n", {"144.1", "432.1", "1296"}, {}},
                    FrequencyCase{
                        "UnreadableEntriesNamedAndListed",
                        "fast\r\n144.1x\r\n\r\n1296\r\n0\r\n",
                        {"fast", "144.1x", "", "1296", "0"},
                        {{Freq, "the entry on line 1, \"fast\", is not a number of MHz."},
                         {Freq, "the entry on line 2, \"144.1x\", has more after its number; only the number is used."},
                         {Freq, "the entry on line 3 is empty."},
                         {Freq, "the entry on line 5, \"0\", is no frequency"}}},
                    FrequencyCase{"QuotedEntryKeepsItsLine",
                                  "\"a\r\nb\"\r\n,1296\r\n",
                                  {"a\r\nb", "", "1296"},
                                  {{Freq, "the entry on line 1, \"a\r\nb\", is not a number"},
                                   {Freq, "the entry on line 3 is empty."}}},
                    FrequencyCase{"NoEntry", "", {}, {{Freq, "the file holds no frequency"}}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(DataFilesFromBytes, AFileThatCannotBeReadIsNamedAndLoadingGoesOn) {
    // Neither ok nor missing: the file is there but could not be read, so the message quotes the
    // reason in brackets.
    FileBytes unreadable;
    unreadable.reason = "Is a directory";
    const Loaded l = From({Missing(), unreadable, Bytes("1296\r\n")});
    ExpectMessages(l.load.problems, {{Stn, "the file is missing; no station is listed."},
                                     {Zone,
                                      "the file cannot be read (Is a directory); local time is taken as nine "
                                      "hours ahead of UTC (-9)."}});
    // The flag covers both kinds of failure, the missing file as well as the one that cannot be
    // read.
    EXPECT_TRUE(l.load.problems[0].unreadable);
    EXPECT_TRUE(l.load.problems[1].unreadable);
    EXPECT_EQ(l.data.StationCount, 0);
    EXPECT_EQ(l.data.TimeZoneOffset, -0.375);
    EXPECT_EQ(l.load.frequencies, std::vector<std::string>{"1296"});
}

// The loader on real folders: the reading around the parsing.

void WriteExamples(const TempFolder& f) {
    // Puts the contents of Examples() on disk under the names the loader looks for in its folder.
    f.Write("myqth.txt", ExampleStations);
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "50.1\r\n144.1\r\n432.1\r\n1296\r\n");
}

TEST(LoadDataFiles, MissingAndUnreadableFilesAreNamedWithTheFolder) {
    TempFolder f;
    f.Write("freq.txt", "1296\r\n");
    // A folder in place of the file: not even root can read it as a file.
    std::filesystem::create_directory(f.path() + "/time-zone.txt");
    DataFiles data;
    const DataFilesLoad load = LoadDataFiles(f.path(), data);
    ASSERT_EQ(load.problems.size(), 2u);
    EXPECT_EQ(load.problems[0].file, "myqth.txt");
    EXPECT_EQ(load.problems[0].text, "\"myqth.txt\" in " + f.path() + ": the file is missing; no station is listed.");
    EXPECT_EQ(load.problems[1].file, "time-zone.txt");
    // Compared only up to the bracket, so the reason that follows is not fixed by this test.
    EXPECT_EQ(load.problems[1].text.rfind("\"time-zone.txt\" in " + f.path() + ": the file cannot be read (", 0), 0u)
        << load.problems[1].text;
    EXPECT_EQ(data.StationCount, 0);
    EXPECT_EQ(data.TimeZoneOffset, -0.375);
    EXPECT_EQ(load.frequencies, std::vector<std::string>{"1296"});
}

// Files that are no regular files, or far too long, are named at once: nothing waits for a
// FIFO's writer, reads /dev/zero without end, or holds a file of many megabytes.
TEST(LoadDataFiles, OnlyRegularFilesOfBoundedSizeAreRead) {
    TempFolder f;
    // The link is followed: the type that counts is that of its target, as the message about a
    // character device shows.
    std::filesystem::create_symlink("/dev/zero", f.path() + "/myqth.txt");
    ASSERT_EQ(::mkfifo((f.path() + "/time-zone.txt").c_str(), 0644), 0);
    // One byte over the limit, which the message gives as 4096 KiB.
    f.Write("freq.txt", std::string(MaxDataFileBytes + 1, '\n'));
    DataFiles data;
    const DataFilesLoad load = LoadDataFiles(f.path(), data);
    const std::string in = " in " + f.path() + ": the file cannot be read (";
    ASSERT_EQ(load.problems.size(), 3u);
    EXPECT_EQ(load.problems[0].text,
              "\"myqth.txt\"" + in + "it is a character device, not a regular file); no station is listed.");
    EXPECT_EQ(load.problems[1].text, "\"time-zone.txt\"" + in +
                                         "it is a FIFO, not a regular file); local time is taken as nine hours "
                                         "ahead of UTC (-9).");
    EXPECT_EQ(load.problems[2].text.rfind("\"freq.txt\"" + in + "it is larger than 4096 KiB", 0), 0u)
        << load.problems[2].text;
    for (const FileProblem& p : load.problems) EXPECT_TRUE(p.unreadable) << p.text;
    EXPECT_EQ(data.StationCount, 0);
    EXPECT_EQ(data.TimeZoneOffset, -0.375);
}

TEST(LoadDataFiles, TheExampleFilesThroughALinkAndTheFolderSeparator) {
    // A separator is added only where the folder does not already end in one, so the root folder
    // does not become "//env.txt".
    EXPECT_EQ(FilePath("/opt/velnori", "env.txt"), "/opt/velnori/env.txt");
    EXPECT_EQ(FilePath("/opt/velnori/", "env.txt"), "/opt/velnori/env.txt");
    EXPECT_EQ(FilePath("/", "env.txt"), "/env.txt");

    TempFolder f;
    WriteExamples(f);
    std::filesystem::rename(f.path() + "/myqth.txt", f.path() + "/stations.txt");
    // A relative target is looked up from the folder that holds the link, so this works wherever
    // the tests are run.
    std::filesystem::create_symlink("stations.txt", f.path() + "/myqth.txt");
    DataFiles data;
    const DataFilesLoad load = LoadDataFiles(f.path() + "/", data);
    EXPECT_TRUE(load.problems.empty());
    EXPECT_EQ(data.StationCount, 2);
    EXPECT_EQ(data.StationTable[1].name, "Remote");
    EXPECT_EQ(load.frequencies.size(), 4u);
}

}  // namespace
