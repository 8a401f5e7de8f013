/*
 * Tests a station list's way from the bytes of a file to records and back to bytes. The first
 * tests parse text or bytes in memory, the next write the parsed list out again and compare it
 * with what went in, and the last go through a real file in a temporary folder. The recurring
 * demand is that header, line end, encoding and records survive the trip, and that a list which
 * cannot be written gives a message and leaves the old file as it was. Text in other encodings is
 * spelled out in byte escapes, so the expected bytes do not rest on the code under test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FailingWrites.h"
#include "FileAccess.h"
#include "StationFile.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// Sets ok so that the bytes pass for a file that was read successfully, without touching the disk.
FileBytes Bytes(std::string bytes) {
    FileBytes b;
    b.ok = true;
    b.bytes = std::move(bytes);
    return b;
}

// Keeps the list and drops the problems found on the way, so a test that cares about problems has
// to call StationFileFromBytes itself.
StationFile Parsed(const std::string& bytes) { return StationFileFromBytes("/f", Bytes(bytes)).file; }

// The bytes of a text of ASCII and BMP characters in UTF-16 with its byte-order mark, from
// the compiler's own reading of the literal.
std::string Utf16(std::u16string_view text, bool little) {
    std::string bytes = little ? "\xFF\xFE" : "\xFE\xFF";
    // Each 16-bit unit is split by shifting, not copied from memory, so the result does not depend
    // on the byte order of the machine: 東, U+6771, gives 71 67 in little-endian and 67 71 in
    // big-endian.
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += little ? low : high;
        bytes += little ? high : low;
    }
    return bytes;
}

// The encoding is handed in with the text, and the same value must come back in the file whatever
// the line ends. The third case also has a comma inside quotes, which must not split the first
// header field in two.
TEST(ParseStationFile, KeepsTheHeaderTheLineEndsAndTheEncoding) {
    const struct {
        std::string text;
        std::array<std::string, 3> header;
        LineEnd lineEnd;
    } cases[] = {
        {"NAME,LAT,LON\r\nA,1,2\r\n", {"NAME", "LAT", "LON"}, LineEnd::CrLf},
        {"Station\nLat\nLon\nA,1,2\n", {"Station", "Lat", "Lon"}, LineEnd::Lf},
        {"\"Name, call\",LAT,LON\rA,1,2\r", {"Name, call", "LAT", "LON"}, LineEnd::Cr},
        {"NAME,LAT,LON", {"NAME", "LAT", "LON"}, LineEnd::CrLf},  // no line end: the default
    };
    for (const auto& c : cases) {
        const StationFileReading r = ParseStationFile(c.text, TextEncoding::ShiftJis);
        EXPECT_EQ(r.file.header, c.header) << c.text;
        EXPECT_EQ(r.file.lineEnd, c.lineEnd) << c.text;
        EXPECT_EQ(r.file.encoding, TextEncoding::ShiftJis);
        EXPECT_TRUE(r.problems.empty()) << c.text;
    }
}

// The limit of 2000 concerns what is listed, not what is kept: the other 500 records must stay in
// the file's list, or writing it back would lose them. Names count from S0, so the last of 2500 is
// S2499.
TEST(ParseStationFile, KeepsEveryRecordPastThe2000th) {
    std::string text = "NAME,LAT,LON\r\n";
    for (int i = 0; i < 2500; ++i) text += "S" + std::to_string(i) + ",1,2\r\n";
    const StationFileReading r = ParseStationFile(text);
    ASSERT_EQ(r.file.records.size(), 2500u);
    EXPECT_EQ(r.file.records[2499].name, "S2499");
    EXPECT_EQ(r.problems, std::vector<std::string>{"the file holds 2500 records; only the first 2000 are listed."});
}

// Room is made for the records the file holds, never for its line ends: a file as large as
// may be read and made of empty lines lists nothing and keeps no room for two million.
TEST(ParseStationFile, RoomForRecordsNotForLineEnds) {
    // The header line takes 14 bytes, so the whole text is two bytes short of MaxDataFileBytes.
    const std::string text = "NAME,LAT,LON\r\n" + std::string(MaxDataFileBytes - 16, '\n');
    const StationFileReading r = ParseStationFile(text);
    EXPECT_TRUE(r.file.records.empty());
    // An empty vector can still hold a large reservation, so the capacity is checked as well as
    // the emptiness.
    EXPECT_LE(r.file.records.capacity(), static_cast<std::size_t>(StationTableSize));
}

// A station list in its canonical form, read and written back, gives its own bytes again.
struct CanonicalCase {
    // Becomes the last part of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char* name;
    std::string bytes;
    // The encoding that must be recognised from the bytes alone; nothing tells the reader which
    // one to expect.
    TextEncoding encoding;
};

// Holds no state of its own; it exists to hand each CanonicalCase to the test body.
class Canonical : public testing::TestWithParam<CanonicalCase> {};

TEST_P(Canonical, WrittenBackUnchanged) {
    const StationFileLoad load = StationFileFromBytes("/f", Bytes(GetParam().bytes));
    // The streamed message is evaluated only when the check fails, so problems[0] is never taken
    // from an empty list.
    ASSERT_TRUE(load.problems.empty()) << load.problems[0].text;
    EXPECT_EQ(load.file.encoding, GetParam().encoding);
    const auto written = StationFileText(load.file);
    ASSERT_TRUE(written) << written.error().what;
    EXPECT_EQ(*written, GetParam().bytes);
}

// 東京 is 93 8C 8B 9E and 大阪 91 E5 8D E3 in Shift_JIS (code page 932), ﾑｰﾝ (half-width
// katakana) B1 B0 DD.
const std::string ShiftJisList =
    "\x96\xBC\x91\x4F,LAT,LON\r\n"  // 名前
    "\x93\x8C\x8B\x9E,35.40,139.45\r\n"
    "\x91\xE5\x8D\xE3,34.41,135.30\r\n"
    "\xD1\xB0\xDD,1.00,2.00\r\n"
    "\"Sydney, NSW\",-33.52,151.12\r\n";

// Besides the encodings, the cases cover the three line ends and the fields that need quotes: a
// comma, a leading space, and a line feed inside a name. That last one sits in a file whose
// records end in carriage returns, so the quoted line feed must not be taken for the file's line
// end.
INSTANTIATE_TEST_SUITE_P(
    StationFileText, Canonical,
    testing::Values(CanonicalCase{"ShiftJis", ShiftJisList, TextEncoding::ShiftJis},
                    CanonicalCase{"Utf8",
                                  "NAME,LAT,LON\r\nHome,35.40,139.45\r\n\xE6\x9D\xB1\xE4\xBA\xAC,35.40,139.45\r\n",
                                  TextEncoding::Utf8},
                    CanonicalCase{"Utf8WithMarkAndLineFeeds", "\xEF\xBB\xBFNAME,LAT,LON\nHome,35.40,139.45\n",
                                  TextEncoding::Utf8WithMark},
                    CanonicalCase{"Utf8CarriageReturnsAndQuotes",
                                  "NAME,LAT,LON\r\" Tokyo\",35.40,139.45\r\"two\nlines\",1,2\r", TextEncoding::Utf8},
                    CanonicalCase{"Utf16LittleEndian",
                                  Utf16(u"NAME,LAT,LON\r\n東京,35.40,139.45\r\n大阪,34.41,135.30\r\n", true),
                                  TextEncoding::Utf16LittleEndian},
                    CanonicalCase{"Utf16BigEndian", Utf16(u"NAME,LAT,LON\n\"東京, JA\",35.40,139.45\n", false),
                                  TextEncoding::Utf16BigEndian},
                    CanonicalCase{"OnlyTheHeader", "NAME,LAT,LON\r\n", TextEncoding::Utf8}),
    [](const auto& p) { return std::string(p.param.name); });

// The input is readable but not canonical: two records share a line, one name has needless quotes,
// blanks surround the commas and empty lines follow. Writing gives one record a line without any
// of these, and a second reading must find the same header, names and coordinate texts.
TEST(StationFileText, AnyListIsWrittenInItsOwnFormAndReadsBackTheSame) {
    const StationFile file = Parsed("N,A,B\nA,1,2,B,3,4\n\"C\"  ,  5 ,6\n\n\n");
    const auto written = StationFileText(file);
    ASSERT_TRUE(written);
    EXPECT_EQ(*written, "N,A,B\nA,1,2\nB,3,4\nC,5,6\n");
    const StationFile again = Parsed(*written);
    EXPECT_EQ(again.header, file.header);
    ASSERT_EQ(again.records.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(again.records[i].name, file.records[i].name);
        EXPECT_EQ(again.records[i].LatitudeText(), file.records[i].LatitudeText());
        EXPECT_EQ(again.records[i].LongitudeText(), file.records[i].LongitudeText());
    }
}

// Each step spoils one field and expects the message to say which one, counting from one: the list
// has four stations, so the added one is station 5. A bad name is quoted alone, while a bad
// coordinate is given together with its station's name.
TEST(StationFileText, AFieldThatCannotBeWrittenIsNamed) {
    StationFile file = Parsed(ShiftJisList);
    file.records.push_back({"Caf\xC3\xA9", "1", "2"});  // é: not in Shift_JIS
    auto written = StationFileText(file);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().what,
              "the name of station 5, \"Caf\xC3\xA9\", holds a character that Shift_JIS cannot write");

    file.records.back() = {"Home", "35\xC2\xBD", "2"};  // ½
    written = StationFileText(file);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().what,
              "the latitude of station 5 (\"Home\"), \"35\xC2\xBD\", holds a character that Shift_JIS cannot write");

    // In UTF-8 the characters are no longer the obstacle. The comma means the name must be quoted,
    // and the double quotes inside it then make it impossible to write.
    file.encoding = TextEncoding::Utf8;
    file.records.back() = {"\"Big\" gun, JA1", "1", "2"};
    written = StationFileText(file);
    ASSERT_FALSE(written);
    EXPECT_EQ(written.error().what,
              "the name of station 5, \"\"Big\" gun, JA1\", has a double quote where it needs quotes, "
              "which the file cannot write");

    // The bad record goes first, so that the header is the one thing left to refuse. Index 2 is
    // header field 3 in the message.
    file.records.pop_back();
    file.header[2] = "\"LON";
    written = StationFileText(file);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().what.find("header field 3, \"\"LON\","), std::string::npos) << written.error().what;
}

TEST(SaveStationFile, WritesTheListAndLoadReadsItBack) {
    TempFolder f;
    f.Write("myqth.txt", ShiftJisList);
    StationFileLoad load = LoadStationFile(f.path());
    ASSERT_TRUE(load.read);
    // Dropping the first station makes the saved file differ from the one loaded, so a save that
    // did nothing would be noticed. The header and the other lines must keep their Shift_JIS
    // bytes.
    load.file.records.erase(load.file.records.begin());
    const SaveOutcome outcome = SaveStationFile(f.path(), load.file);
    ASSERT_TRUE(outcome.saved) << outcome.message;
    EXPECT_EQ(f.Read("myqth.txt"),
              "\x96\xBC\x91\x4F,LAT,LON\r\n"
              "\x91\xE5\x8D\xE3,34.41,135.30\r\n"
              "\xD1\xB0\xDD,1.00,2.00\r\n"
              "\"Sydney, NSW\",-33.52,151.12\r\n");
    // Counts the entries of the folder: the one allowed is myqth.txt itself.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(f.path()), {}), 1) << "no scratch file is left";
}

// Covers two kinds of failure: a list refused before its text exists, and a text whose writing
// breaks off. In both the file must still hold its former bytes.
TEST(SaveStationFile, NothingIsWrittenWhenTheListCannotBeWrittenOrTheWriteFails) {
    TempFolder f;
    f.Write("myqth.txt", ShiftJisList);
    StationFile file = LoadStationFile(f.path()).file;
    file.records.push_back({"Caf\xC3\xA9", "1", "2"});
    SaveOutcome outcome = SaveStationFile(f.path(), file);
    EXPECT_FALSE(outcome.saved);
    EXPECT_EQ(outcome.message, "The station list could not be saved to \"myqth.txt\" in " + f.path() +
                                   ": the name of station 5, \"Caf\xC3\xA9\", holds a character that Shift_JIS "
                                   "cannot write. The file keeps the stations it had.");
    EXPECT_EQ(f.Read("myqth.txt"), ShiftJisList);

    // A write that fails half-way, as on a full disk, leaves the old file whole.
    file.records.pop_back();
    // The first pop removes the name that cannot be encoded, the second a real station. The list
    // can now be written and is shorter than the file, so a save that got through would show in
    // the bytes read back.
    file.records.pop_back();
    {
        // The inner block ends this object's life before the file is read back and compared.
        FailingWrites full;
        outcome = SaveStationFile(f.path(), file);
    }
    EXPECT_FALSE(outcome.saved);
    // The C library's text for EFBIG, which shows that the system's own reason reaches the
    // message.
    EXPECT_NE(outcome.message.find("File too large"), std::string::npos) << outcome.message;
    EXPECT_EQ(f.Read("myqth.txt"), ShiftJisList);
}

TEST(LoadStationFile, AMissingFileIsAnEmptyListNamedWithTheFolder) {
    TempFolder f;
    const StationFileLoad load = LoadStationFile(f.path());
    // The read flag is what tells a missing file from one that holds no stations, since both give
    // an empty list.
    EXPECT_FALSE(load.read);
    EXPECT_TRUE(load.file.records.empty());
    EXPECT_EQ(load.file.header, (std::array<std::string, 3>{"NAME", "LAT", "LON"}));
    ASSERT_EQ(load.problems.size(), 1u);
    EXPECT_EQ(load.problems[0].text, "\"myqth.txt\" in " + f.path() + ": the file is missing; no station is listed.");
}

}  // namespace
