/*
 * Follows a callsign list from its text to the stations it changes: parsing, recognising the
 * format, planning an import, previewing it, applying it, and adding a single station to a
 * folder's saved list. The import tests write real files into temporary folders and go through
 * PlanImportFile, PreviewOf and ApplyPlannedImport in that order, so they also show that planning
 * alone leaves the list untouched. Messages are compared in full or by fragments, so a change of
 * wording in them has to be made here as well.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CallsignList.h"
#include "StationListEdit.h"
#include "StationListFile.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// The lines of an EME callsign list in the CALL3.TXT format: CALL,GRID and fields not read,
// "//" comments; a line that gives no station is refused with its line named.
TEST(ParseCallsignList, StationsCommentsAndRefusedLines) {
    // CRLF, LF and a lone CR are mixed and the last line has no end at all; the line numbers
    // expected below hold only if each kind counts as one line end and the blank line is counted
    // too.
    const std::string text =
        "// EME callsign list\r\n"
        "K1JT,FN20QI,EME,,,,\r\n"
        "\r\n"
        "  // an indented comment\r\n"
        "dl7apv , jo62 ,EME\r\n"
        "W5UN,EM13\n"
        "VK3UM/P,QF22LB,,old call VK3XX\r"
        "K1ABC,,EME\r\n"
        "K1ABC\r\n"
        "K1@B,FN20\r\n"
        ",FN20\r\n"
        "NOCALL,FN20\r\n"
        "G4DDK,IO9\r\n"
        "G3WDG,JO02AA1\n"
        "OH2AXH,KP20LE42";
    const CallsignListReading r = ParseCallsignList(text);
    // The expected spelling differs from the text: "dl7apv , jo62 " loses its blanks and gains
    // capitals, and the subsquare letters of FN20QI become small. Fields after the grid leave no
    // trace.
    const struct {
        const char* call;
        const char* locator;
        int line;
    } stations[] = {{"K1JT", "FN20qi", 2},
                    {"DL7APV", "JO62", 5},
                    {"W5UN", "EM13", 6},
                    {"VK3UM/P", "QF22lb", 7},
                    {"OH2AXH", "KP20le42", 15}};
    // An assertion that stops the test, because the loop below indexes the entries by the expected
    // count.
    ASSERT_EQ(r.entries.size(), std::size(stations));
    for (std::size_t i = 0; i < std::size(stations); ++i) {
        EXPECT_EQ(r.entries[i].call, stations[i].call);
        EXPECT_EQ(r.entries[i].locator, stations[i].locator);
        EXPECT_EQ(r.entries[i].line, stations[i].line) << stations[i].call;
    }
    EXPECT_EQ(r.comments, 2);
    const std::vector<std::string> refused{
        "line 8: K1ABC has no grid locator, so it has no position.",
        "line 9: K1ABC has no grid locator, so it has no position.",
        "line 10: \"K1@B\" is not a callsign (a line holds CALL,GRID, such as K1JT,FN20qi).",
        "line 11: no callsign before the first comma (a line holds CALL,GRID, such as K1JT,FN20qi).",
        "line 12: \"NOCALL\" is not a callsign (a line holds CALL,GRID, such as K1JT,FN20qi).",
        "line 13: the grid of G4DDK, \"IO9\", is not a locator of 4, 6 or 8 characters (such as FN20 or FN20qi).",
        "line 14: the grid of G3WDG, \"JO02AA1\", is not a locator of 4, 6 or 8 characters (such as FN20 or "
        "FN20qi).",
    };
    // Comparing the whole vector also checks the order of the lines and that no other line is
    // refused.
    EXPECT_EQ(r.refused, refused);
}

TEST(LooksLikeCallsignList, ByItsFirstLineThatIsNoComment) {
    EXPECT_TRUE(LooksLikeCallsignList("// comment\r\nK1JT,FN20QI,EME\r\n"));
    EXPECT_FALSE(LooksLikeCallsignList("NAME,LAT,LON\r\nHome,35.40,139.45\r\n"));
    // With comments only there is no line to judge by, so the answer is false, as for an empty
    // text.
    EXPECT_FALSE(LooksLikeCallsignList("// only comments\r\n"));
    EXPECT_FALSE(LooksLikeCallsignList(""));
}

// The test framework builds a new fixture for each test, so each starts with its own folder and
// the same three stations.
class CallsignImport : public testing::Test {
protected:
    TempFolder folder;
    // K1JT listed an arc-minute off its square's centre but inside FN20qi; W5UN listed
    // in EM12, not in the EM13 the file gives.
    StationFile file{{"NAME", "LAT", "LON"},
                     {{"Home", "35.40", "139.45"}, {"K1JT", "40.21", "-74.39"}, {"w5un", "32.30", "-97.00"}},
                     TextEncoding::Utf8,
                     LineEnd::CrLf};
    // Built from `file`, so it has to stay declared after it: members are initialised in the order
    // of their declaration.
    StationListEdit list{file, {}};

    // Returns the path because the preview and the status quote it whole.
    std::string Write(const std::string& text) {
        folder.Write("CALL3.TXT", text);
        return folder.path() + "/CALL3.TXT";
    }
};

// The callsign is the name, the grid's centre to the minute the position, the grid the
// locator; a callsign the list has is updated, not added (in any letter case), unless it
// already stands in the square given; the preview says it all before anything is done.
TEST_F(CallsignImport, AddsNewCallsignsAndUpdatesTheListedOnes) {
    StationExtrasByName extras;
    extras["w5un"].minimumElevationDeg = 3.0;
    const std::string path = Write(
        "// EME\r\nK1JT,FN20QI,EME\r\nW5UN,EM13\r\nDL7APV,JO62KK,EME\r\nK1ABC,,EME\r\nOK1DFC,JO70AA\r\n"
        "OK1DFC,JN79FX\r\n");
    const PlannedImport planned = PlanImportFile(list, path, ImportFormat::CallsignList, ImportMode::Append);
    ASSERT_TRUE(planned.failure.empty()) << planned.failure;
    EXPECT_EQ(planned.plan.Count(ImportAction::Add), 2) << "DL7APV, and OK1DFC once";
    // W5UN: the listed 32.30 lies south of EM13, which spans 33 to 34 degrees north.
    EXPECT_EQ(planned.plan.Count(ImportAction::Update), 1);
    // K1JT: FN20qi spans 74 degrees 35 to 40 minutes west and 40 degrees 20 to 22.5 minutes north,
    // so the listed 40.21, -74.39 is inside it although the centre rounds to -74.38.
    EXPECT_EQ(planned.plan.Count(ImportAction::Unchanged), 1);
    const ImportPreview preview = PreviewOf(planned, list);
    EXPECT_EQ(preview.summary, "From \"" + path +
                                   "\": 2 stations to add, 1 station to update, 1 left as they are; 1 line gives "
                                   "no station and is refused.");
    // One fragment covers the heading and both stations, so it also fixes their order and shows
    // that OK1DFC is listed with its later grid.
    EXPECT_NE(preview.details.find("To add:\n\u2022 DL7APV (JO62kk)\n\u2022 OK1DFC (JN79fx)"), std::string::npos)
        << preview.details;
    EXPECT_NE(preview.details.find("\u2022 W5UN (EM13), from 32.30, -97.00 to 33.30, -97.00"), std::string::npos)
        << preview.details;
    EXPECT_NE(preview.details.find("kept where they are:\n\u2022 K1JT (FN20qi)"), std::string::npos) << preview.details;
    EXPECT_NE(preview.details.find("Refused:\n\u2022 line 5: K1ABC has no grid locator"), std::string::npos)
        << preview.details;
    EXPECT_TRUE(preview.changesList);
    ASSERT_EQ(list.Entries().size(), 3u) << "nothing done before it is applied";

    const StationImport done = ApplyPlannedImport(list, planned, extras);
    EXPECT_EQ(done.status, "2 stations of \"" + path +
                               "\" are taken into the list; 1 updated; 1 already in the square given; 1 line "
                               "refused.");
    ASSERT_EQ(list.Entries().size(), 5u);
    // An updated station keeps its row, here 2, and the added ones follow at rows 3 and 4 in the
    // order of the file.
    const StationEntry& w5un = list.Entries()[2];
    EXPECT_EQ(w5un.record.name, "w5un") << "the listed name stays";
    EXPECT_EQ(w5un.record.LatitudeText(), "33.30") << "EM13's centre, 33 30' N 97 00' W";
    EXPECT_EQ(w5un.record.LongitudeText(), "-97.00");
    EXPECT_EQ(w5un.extras.locator, "EM13");
    EXPECT_EQ(list.Entries()[1].record.LongitudeText(), "-74.39") << "a finer place in the square stays";
    const StationEntry& dl7apv = list.Entries()[3];
    EXPECT_EQ(dl7apv.record.name, "DL7APV");
    EXPECT_EQ(dl7apv.record.LatitudeText(), "52.26") << "JO62kk's centre, 52 26.25' N 12 52.5' E";
    EXPECT_EQ(dl7apv.record.LongitudeText(), "12.53") << "a half minute goes away from zero";
    EXPECT_EQ(dl7apv.extras.locator, "JO62kk");
    EXPECT_EQ(list.Entries()[4].extras.locator, "JN79fx") << "given twice: the later line";
}

// A file of another format imported as a station list adds nothing bogus: records that do
// not parse are refused, and a callsign list is recognised and named.
TEST_F(CallsignImport, ACallsignListImportedAsAStationListAddsNothingBogus) {
    // Read as name, latitude and longitude, a line such as K1JT's offers "FN20QI" as its latitude,
    // which is no number.
    const std::string path = Write("// EME\r\nK1JT,FN20QI,EME,,\r\nW5UN,EM13,,,\r\nDL7APV,JO62KK,EME\r\n");
    const PlannedImport planned = PlanImportFile(list, path, ImportFormat::StationList, ImportMode::Append);
    EXPECT_EQ(planned.plan.Count(ImportAction::Add), 0);
    ASSERT_FALSE(planned.refused.empty());
    EXPECT_NE(planned.refused[0].find("is not degrees.minutes within"), std::string::npos) << planned.refused[0];
    // The number of refusals is left open, but each has to give one of the two reasons for a
    // record that does not parse.
    for (const std::string& refused : planned.refused) {
        const bool named = refused.find("without a name") != std::string::npos ||
                           refused.find("is not degrees.minutes") != std::string::npos;
        EXPECT_TRUE(named) << refused;
    }
    const ImportPreview preview = PreviewOf(planned, list);
    EXPECT_FALSE(preview.changesList);
    // The hint reaches the user through the summary, the first text of the preview.
    EXPECT_NE(preview.summary.find("looks like an EME callsign list"), std::string::npos) << preview.summary;
    // Applying a plan with nothing to add must leave the three stations as they were.
    ApplyPlannedImport(list, planned, {});
    EXPECT_EQ(list.Entries().size(), 3u);
}

TEST(StationListImport, RecordsThatDoNotParseAreRefusedByLine) {
    TempFolder folder;
    folder.Write("other.txt",
                 "NAME,LAT,LON\r\nOslo,59.55,10.45\r\n,1.00,2.00\r\nNorth,95.00,0\r\nEast,10,181.00\r\nBlank,,\r\n"
                 "Text,N35,E139\r\nBergen,60.23,5.19\r\n");
    StationListEdit list(StationFile{}, {});
    const PlannedImport planned =
        PlanImportFile(list, folder.path() + "/other.txt", ImportFormat::StationList, ImportMode::Append);
    EXPECT_EQ(planned.plan.Count(ImportAction::Add), 2);
    // A line is refused once, for its first fault: "Blank" and "Text" have two bad coordinates
    // each, but only the latitude is named.
    const std::vector<std::string> refused{
        "line 3: a station without a name.",
        "line 4: the latitude of \"North\", \"95.00\", is not degrees.minutes within 90 degrees (such as 35.40).",
        "line 5: the longitude of \"East\", \"181.00\", is not degrees.minutes within 180 degrees (such as "
        "139.45).",
        "line 6: the latitude of \"Blank\", \"\", is not degrees.minutes within 90 degrees (such as 35.40).",
        "line 7: the latitude of \"Text\", \"N35\", is not degrees.minutes within 90 degrees (such as 35.40).",
    };
    EXPECT_EQ(planned.refused, refused);
    EXPECT_TRUE(planned.problems.empty()) << "refused, not also named as computing as 0: " << planned.problems;
    EXPECT_TRUE(planned.hint.empty());
}

// The DX of a digital-mode program, added to the folder's station list and saved at once:
// at its square's centre with that locator; a callsign the list has is updated instead.
TEST(AddStationToFile, AddsOrUpdatesAndSavesTheList) {
    TempFolder folder;
    // K1JT stands at 40.00, -70.00, outside FN20qi, so the second call below has a position to
    // change.
    folder.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\nK1JT,40.00,-70.00\r\n");
    StationExtrasByName extras;
    extras["Home"].minimumElevationDeg = 5.0;
    StationAdded added = AddStationToFile(folder.path(), *CallsignStation("W5UN", "EM13"), extras);
    ASSERT_EQ(added.failure, "");
    EXPECT_EQ(added.index, 2);
    // Compared as a whole: the header, the CRLF line ends and the stations not concerned must come
    // through the save unchanged.
    EXPECT_EQ(folder.Read("myqth.txt"),
              "NAME,LAT,LON\r\nHome,35.40,139.45\r\nK1JT,40.00,-70.00\r\nW5UN,33.30,-97.00\r\n");
    EXPECT_EQ(added.records.size(), 3u);
    // One number for each station saved before, here Home and K1JT, which keep their places; the
    // new station is found by `index` instead.
    EXPECT_EQ(added.newIndexOfSaved, (std::vector<int>{0, 1}));
    EXPECT_EQ(added.extras.at("W5UN").locator, "EM13");
    // Extras of a station the call does not concern must still be in the result, since these are
    // what velnori.ini is to keep.
    EXPECT_EQ(added.extras.at("Home").minimumElevationDeg, 5.0);

    // Continues from the first call's file and extras, so W5UN has to survive this save too.
    added = AddStationToFile(folder.path(), *CallsignStation("K1JT", "FN20qi"), added.extras);
    ASSERT_EQ(added.failure, "");
    EXPECT_EQ(added.index, 1) << "updated, not added";
    // The centre of FN20qi is 40 degrees 21.25 minutes north and 74 degrees 37.5 minutes west; the
    // half minute goes away from zero, giving -74.38.
    EXPECT_EQ(folder.Read("myqth.txt"),
              "NAME,LAT,LON\r\nHome,35.40,139.45\r\nK1JT,40.21,-74.38\r\nW5UN,33.30,-97.00\r\n");

    // A list that is there but cannot be read is not written over.
    TempFolder broken;
    // A folder with the file's name exists but cannot be read as a file, which sets up the failure
    // without changing permissions.
    std::filesystem::create_directory(broken.path() + "/myqth.txt");
    EXPECT_NE(AddStationToFile(broken.path(), *CallsignStation("W5UN", "EM13"), {}).failure.find("cannot be read"),
              std::string::npos);
}

}  // namespace
