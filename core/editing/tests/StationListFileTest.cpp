/*
 * Checks how a station list is opened from a folder and how another file is imported into a list
 * being edited. OpenStationList returns the file, a note for the user and whether Save may write
 * over it. ImportStationFile changes the list it is given and reports a status, any problems and
 * the row to pick, or a failure that leaves the list alone. The tests write real files into a
 * temporary folder and compare the messages, since these are what the user sees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "StationListFile.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// "Home" and "Remote" in Shift_JIS ("Remote, VK" holds a comma, so it is quoted), LF line ends.
const std::string ShiftJisList = "NAME,LAT,LON\nHome,35.40,139.45\n\"Remote, VK\",-33.52,151.12\n\x93\x8C,1,2\n";

TEST(OpenStationList, SaysHowTheListIsReadAndWhetherItIsWrittenOver) {
    TempFolder folder;
    const std::string path = folder.path() + "/myqth.txt";

    // Nothing has been written to the folder yet. The note is compared only up to its first
    // bullet, with find() giving 0 for a match at the very start.
    OpenedStationList missing = OpenStationList(folder.path());
    EXPECT_EQ(missing.note.find(path + " is not there yet; Save writes a new list.\n\u2022 "), 0u) << missing.note;
    EXPECT_TRUE(missing.writable);
    EXPECT_TRUE(missing.file.records.empty());

    folder.Write("myqth.txt", ShiftJisList);
    const OpenedStationList read = OpenStationList(folder.path());
    // Compared whole, which also shows that a list without problems gets no bullets.
    EXPECT_EQ(read.note, "The list of " + path + ", read in Shift_JIS with LF line ends, and saved the same way.");
    EXPECT_TRUE(read.writable);
    ASSERT_EQ(read.file.records.size(), 3u);
    EXPECT_EQ(read.file.records[1].name, "Remote, VK");
    EXPECT_EQ(read.file.records[2].name, "\xE6\x9D\xB1");  // the kanji for east, in UTF-8

    // A problem of the list follows on a line of its own.
    folder.Write("myqth.txt", "NAME,LAT,LON\r\nHome,north,139.45\r\n");
    // The bytes are plain ASCII, which is reported as UTF-8, and the bad latitude does not stop
    // the list from being read.
    const OpenedStationList odd = OpenStationList(folder.path());
    EXPECT_EQ(odd.note.find("The list of " + path + ", read in UTF-8 with CR LF line ends"), 0u) << odd.note;
    EXPECT_NE(odd.note.find("\n\u2022 \"myqth.txt\" in " + folder.path() + ": the latitude of \"Home\""),
              std::string::npos)
        << odd.note;

    // A file that is there but cannot be read is named, and not written over.
    std::filesystem::remove(path);
    // A folder under the file's name exists but cannot be read as a file, on any platform and
    // without changing permissions. The file has to be removed first, as both cannot have the same
    // name.
    std::filesystem::create_directory(path);
    const OpenedStationList unreadable = OpenStationList(folder.path());
    EXPECT_FALSE(unreadable.writable);
    // Here the note starts with the bullet itself: nothing was read, so there is no sentence on
    // how the list is saved.
    EXPECT_EQ(unreadable.note.find("\n\u2022 \"myqth.txt\" in " + folder.path()), 0u) << unreadable.note;
}

class Importing : public testing::Test {
protected:
    TempFolder folder;
    StationFile file{{"NAME", "LAT", "LON"},
                     {{"Home", "35.40", "139.45"}, {"Remote", "-33.52", "151.12"}},
                     TextEncoding::ShiftJis,
                     LineEnd::Lf};
    // Declared after file because members are initialised in the order of their declaration, and
    // the list is made from it. It starts without extras.
    StationListEdit list{file, {}};

    // Writes the bytes as the file to import and returns its path. The name is fixed, so a second
    // call in one test would replace the first file.
    std::string Other(const std::string& bytes) {
        folder.Write("other.txt", bytes);
        return folder.path() + "/other.txt";
    }
};

TEST_F(Importing, AnAppendPassesOverTheNamesListedAndPicksTheFirstTakenIn) {
    const std::string path = Other("NAME,LAT,LON\r\nHome,1.00,2.00\r\nOslo,59.55,10.45\r\nBergen,60.23,5.19\r\n");
    StationExtrasByName extras;
    extras["Oslo"].minimumElevationDeg = 7.5;
    const StationImport imported = ImportStationFile(list, path, ImportMode::Append, extras);
    EXPECT_TRUE(imported.failure.empty());
    // The status names the path as it was passed in, so the test builds the expected text from the
    // same string.
    EXPECT_EQ(imported.status, "2 stations of \"" + path +
                                   "\" are taken into the list; 1 passed over, since the list has stations of "
                                   "their names.");
    EXPECT_TRUE(imported.problems.empty());
    // Rows 0 and 1 are Home and Remote, so Oslo, the first station taken in, lands at row 2; Home
    // is passed over and is not picked.
    EXPECT_EQ(imported.pickedRow, 2);
    ASSERT_EQ(list.Entries().size(), 4u);
    EXPECT_EQ(list.Entries()[0].record.LatitudeText(), "35.40") << "the listed Home stays";
    EXPECT_EQ(list.Entries()[2].record.name, "Oslo");
    EXPECT_EQ(list.Entries()[2].extras.minimumElevationDeg, 7.5) << "the extras kept under its name";
    // 59.55 means 59 degrees 55 minutes, about 59.9167 degrees, and not 59.55 degrees.
    EXPECT_EQ(list.Entries()[2].record.Position().latitudeDeg, 59.0 + 55.0 / 60.0);
}

TEST_F(Importing, AReplaceTakesEveryStationAndPicksTheFirst) {
    const std::string path = Other("NAME,LAT,LON\r\nHome,1.00,2.00\r\nOslo,59.55,10.45\r\n");
    const StationImport imported = ImportStationFile(list, path, ImportMode::Replace, {});
    // Home is in the old list as well, but a replace passes nothing over, so the status ends after
    // its first part.
    EXPECT_EQ(imported.status, "2 stations of \"" + path + "\" are taken into the list.");
    EXPECT_EQ(imported.pickedRow, 0);
    ASSERT_EQ(list.Entries().size(), 2u);
    EXPECT_EQ(list.Entries()[0].record.LatitudeText(), "1.00");
}

TEST_F(Importing, BeyondTwoThousandStationsTheRestIsPassedOver) {
    std::string text = "NAME,LAT,LON\r\n";
    for (int i = 0; i < 2001; ++i) text += "S" + std::to_string(i) + ",1,2\r\n";
    const std::string path = Other(text);
    const StationImport imported = ImportStationFile(list, path, ImportMode::Append, {});
    // Two stations are listed, so 1998 of the 2001 fit and 3 are passed over.
    EXPECT_EQ(imported.status, "1998 stations of \"" + path +
                                   "\" are taken into the list; 3 passed over, since the list holds no more than "
                                   "2000.");
    EXPECT_EQ(list.Entries().size(), 2000u);
    // The file alone is past 2000 records, which is reported separately from the stations passed
    // over.
    EXPECT_NE(imported.problems.find("holds 2001 records"), std::string::npos) << imported.problems;
}

TEST_F(Importing, WhatCannotBeReadAsItStandsIsTold) {
    // A byte that is neither UTF-8 nor Shift_JIS text, and a file that ends inside a record.
    const std::string path = Other("NAME,LAT,LON\r\nOslo\xFF,59.55,10.45\r\nBergen,60.23\r\n");
    const StationImport imported = ImportStationFile(list, path, ImportMode::Append, {});
    EXPECT_TRUE(imported.failure.empty());
    // Bergen has no longitude and is not taken, while Oslo is, in spite of the byte in its name. A
    // file read in part is therefore a success with problems, not a failure.
    EXPECT_EQ(imported.status, "1 stations of \"" + path + "\" are taken into the list.");
    EXPECT_EQ(imported.problems.find("\"" + path +
                                     "\" could not be read wholly as it stands:\n\n\u2022 some bytes "
                                     "are neither UTF-8 nor Shift_JIS text.\n\u2022 the file ends inside the record "
                                     "\"Bergen\""),
              0u)
        << imported.problems;
}

TEST_F(Importing, AFileThatCannotBeReadImportsNothing) {
    const std::string path = folder.path() + "/missing.txt";
    // Replace is the mode with something to lose: the file has to be read before the old stations
    // are dropped.
    const StationImport imported = ImportStationFile(list, path, ImportMode::Replace, {});
    EXPECT_EQ(imported.failure.find("The stations of \"" + path + "\" could not be imported: "), 0u)
        << imported.failure;
    EXPECT_TRUE(imported.status.empty());
    EXPECT_EQ(list.Entries().size(), 2u) << "a replace from a missing file keeps the list";
}

}  // namespace
