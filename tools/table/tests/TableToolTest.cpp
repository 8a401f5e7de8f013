/*
 * Runs the table tool in-process through RunTableTool, with string streams for its output and a
 * fixed clock, and compares what it prints with tables built directly from the same request, sky
 * and table code. Tests fill a TempFolder with WriteExample, call Tool and hold the result against
 * Expected, PreciseExpected or EmeExpected. ExampleData and ExampleBoxes repeat in memory what
 * WriteExample puts on disk, so a change to one has to be made in the others too. The last two
 * tests start the built executable through Shell, which also covers its choice of data folder.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Calendar.h"
#include "ClassicSky.h"
#include "Clock.h"
#include "DataFolderSetup.h"
#include "De405.h"
#include "EmeTable.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "PreferencesFile.h"
#include "TableRequest.h"
#include "TableText.h"
#include "TableTool.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// The offset is added to local time to reach UTC, in days, so nine hours ahead of UTC is -9/24 =
// -0.375. The 25 seconds are there on purpose: the test of the defaults expects the table of
// 07:00, so the tool has to drop them.
const SetClock June2{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0 + 25.0 / 86400.0, -0.375};  // 07:00:25 local, UTC+9

ToolRun Tool(const std::vector<std::string>& args, const std::string& folder) {
    std::ostringstream out, err;
    const int status = RunTableTool(args, folder, June2, out, err);
    return {status, out.str(), err.str()};
}

// The numbers in env.txt under FREQ, STN1 and STN2 are positions counted from 0: 1 picks 1296 from
// freq.txt, 0 picks Home and 1 picks Remote. time-zone.txt holds hours with the sign of the offset
// above, -9 for UTC+9. The third station has a comma in its name so that quoting is tested both
// when reading and when writing CSV.
void WriteExample(const TempFolder& f) {
    f.Write("myqth.txt",
            "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\n\"Sydney, NSW\",-33.52,151.12\r\n");
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "144.1\r\n1296\r\n");
    f.Write("env.txt", "[FREQ]\r\n1\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n");
}

// The files of WriteExample as the tool reads them, and its boxes at start-up.
DataFiles ExampleData() {
    DataFiles data;
    data.StationTable[0] = {"Home", "35.40", "139.45"};
    data.StationTable[1] = {"Remote", "-33.52", "151.12"};
    data.StationTable[2] = {"Sydney, NSW", "-33.52", "151.12"};
    // Has to equal the number of rows filled in above.
    data.StationCount = 3;
    data.TimeZoneOffset = -0.375;
    return data;
}

InputBoxes ExampleBoxes(const std::string& date = "2024/06/02", const std::string& time = "07:00") {
    // The step, the frequency and the two station positions are those that WriteExample's env.txt
    // selects.
    return InputBoxes{date, time, " 10", "1296", 0, 1, "", ""};
}

// The classic table's rows as text. The date and time must be ones that ReadTableRequest accepts,
// since its result is dereferenced at once. When no table can be built the check fails and an
// empty string comes back, so the calling test goes on to its own comparison.
std::string Expected(const std::string& date, const std::string& time) {
    EphemerisState state;
    InitConstants(state);
    ClassicSky sky(state, {});
    const auto table = BuildPassTable(*ReadTableRequest(ExampleBoxes(date, time), ExampleData()), sky);
    EXPECT_TRUE(table);
    return table ? TableRowsText(*table) : std::string();
}

// Returns the table and not its text, because the tests print it in three ways: as rows, with a
// header and as CSV.
PassTable PreciseExpected(const SkyOptions& options = WithDe405()) {
    PreciseSky sky(options);
    auto table = BuildPassTable(*ReadTableRequest(ExampleBoxes(), ExampleData()), sky);
    EXPECT_TRUE(table);
    return table ? std::move(*table) : PassTable{};
}

// The EME table in the precise sky with the sky noise model the tool finds beside the
// build tree's executables, as an install has it.
EmeTable EmeExpected(const std::array<StationExtras, 2>& stations = {}) {
    TableRequest request = *ReadTableRequest(ExampleBoxes(), ExampleData());
    // The extras are put straight into the request, where the tool has to bring them from
    // velnori.ini; equal tables show that it does.
    request.station1.extras = stations[0];
    request.station2.extras = stations[1];
    PreciseSky sky(WithDe405());
    sky.SetBackground(InstalledSkyBackground());
    auto table = BuildEmeTable(request, sky);
    EXPECT_TRUE(table);
    return table ? std::move(*table) : EmeTable{};
}

// Without a line end find gives npos, and the whole text is returned.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(TableTool, DefaultsAreTheBoxesAtStartUp) {
    TempFolder f;
    WriteExample(f);
    // The program folder does not exist here, so the run can succeed only by reading the folder
    // given with --folder.
    const ToolRun r = Tool({"--folder", f.path()}, "/nowhere");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, Expected("2024/06/02", "07:00"));

    // A frequency typed into the window's box: env.txt keeps -1, velnori.ini the text.
    f.Write("env.txt", "[FREQ]\r\n-1\r\n[STN1]\r\n0\r\n[STN2]\r\n1\r\n[STEP]\r\n10\r\n");
    // 10368.1 MHz is about 8 times 1296 MHz, and Doppler grows with frequency, so the rows have to
    // differ from those of the first run. Without that last check, a tool that ignored the typed
    // text in both runs would pass.
    f.Write("velnori.ini", "[main]\ntyped_frequency=10368.1\n");
    const ToolRun typed = Tool({"--folder", f.path()}, "/nowhere");
    EXPECT_EQ(typed.status, 0) << typed.err;
    EXPECT_EQ(typed.out, Tool({"--folder", f.path(), "--freq", "10368.1"}, "/nowhere").out);
    EXPECT_NE(typed.out, r.out) << "the echo's Doppler is 8 times 1296's";
}

TEST(TableTool, OptionsAreTheBoxes) {
    TempFolder f;
    WriteExample(f);
    // Covers the --folder=DIR spelling and a station given by position: #1 is the second one,
    // Remote, as counting starts at 0.
    const ToolRun r = Tool({"--folder=" + f.path(), "--date", "2024/06/02", "--time", "07:00", "--step", "10", "--freq",
                            "1296", "--station1", "Home", "--station2", "#1"},
                           "/nowhere");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Expected("2024/06/02", "07:00"));

    const ToolRun other = Tool({"--date", "2024/06/03"}, f.path());  // the program folder by default
    EXPECT_EQ(other.out, Expected("2024/06/03", "07:00"));
}

TEST(TableTool, HeaderAndCsv) {
    TempFolder f;
    WriteExample(f);
    ToolRun r = Tool({"--folder", f.path(), "--header"}, "");
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Velnori Ver.2 For Win95  Home / Remote");
    // The second line runs from just after the first line end to the next one.
    const std::size_t second = r.out.find('\n') + 1;
    EXPECT_EQ(r.out.substr(second, r.out.find('\n', second) - second), TableGroupLine);

    r = Tool({"--folder", f.path(), "--csv", "--station2", "Sydney, NSW"}, "");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find(',')), "utc");
    // The CSV writes the usual sign for the zone, +09:00, where time-zone.txt has -9. The comma in
    // the station's name makes the quotes necessary.
    EXPECT_NE(r.out.find("+09:00,Home,\"Sydney, NSW\","), std::string::npos) << "the stations by name";
}

// --model precise: the precise table of the same boxes, with velnori.ini's UT1-UTC; its
// title line says so, and the CSV is the precise table's.
TEST(TableTool, ThePreciseModel) {
    TempFolder f;
    WriteExample(f);
    const std::vector<std::string> at = {"--folder", f.path(), "--date", "2024/06/02", "--time", "07:00"};
    // Puts the common options in front of the test's own, so each call below shows only what it
    // varies.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), at.begin(), at.end());
        return Tool(more, "");
    };
    ToolRun r = with({"--model", "precise"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, TableRowsText(PreciseExpected()));
    // Guards against --model being read but ignored, which the comparison with the precise table
    // alone would not tell apart from two equal models.
    EXPECT_NE(r.out, Expected("2024/06/02", "07:00"));
    EXPECT_EQ(with({"--model", "classic"}).out, Expected("2024/06/02", "07:00"));

    r = with({"--model=precise", "--header"});
    EXPECT_EQ(r.out, TableWithHeaderText(PreciseExpected(),
                                         "Velnori Ver.2 For Win95  Home / Remote  (precise model, JPL DE405)"));
    r = with({"--model", "precise", "--csv"});
    EXPECT_EQ(r.out, TableCsv(PreciseExpected(), "Home", "Remote"));
    // A table past DE405's years names the series its rows take, in both tables' titles.
    const std::vector<std::string> later = {"--folder", f.path(), "--date",  "2070/06/02",
                                            "--time",   "07:00",  "--header"};
    for (const auto& [option, mark] : {std::pair{"--model=precise", "  (precise model, ERFA Moon98/Epv00)"},
                                       std::pair{"--eme", "  (EME figures, precise model, ERFA Moon98/Epv00)"}}) {
        // A copy for each round, so that the option of the first round is not still there in the
        // second.
        std::vector<std::string> args = later;
        args.push_back(option);
        r = Tool(args, "");
        EXPECT_EQ(r.out.substr(0, r.out.find('\n')), "Velnori Ver.2 For Win95  Home / Remote" + std::string(mark))
            << option;
    }

    Preferences preferences;
    // Saved to velnori.ini in the same folder, so the runs from here on use 0.75 s unless an
    // option says otherwise.
    preferences.sky.ut1MinusUtcSeconds = 0.75;
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    r = with({"--model", "precise"});
    EXPECT_EQ(r.out, TableRowsText(PreciseExpected(WithDe405(0.75))));
    // Shows that 0.75 s is enough to change the printed rows; otherwise the check above would pass
    // with the setting ignored.
    EXPECT_NE(r.out, TableRowsText(PreciseExpected()));
    // --ut1-minus-utc over the setting.
    r = with({"--model", "precise", "--ut1-minus-utc", "-0.5"});
    EXPECT_EQ(r.out, TableRowsText(PreciseExpected(WithDe405(-0.5))));
    EXPECT_EQ(with({"--ut1-minus-utc", "half"}).status, 2);
}

// --eme: the EME table of the same boxes as text with its header line (and the title line
// with --header) or as CSV; velnori.ini's minimum elevations move its marks.
TEST(TableTool, TheEmeTable) {
    TempFolder f;
    WriteExample(f);
    const std::vector<std::string> at = {"--folder", f.path(), "--date", "2024/06/02", "--time", "07:00", "--eme"};
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), at.begin(), at.end());
        return Tool(more, "");
    };
    // No --model is given: --eme takes the precise model by itself, and naming it, as done further
    // down, must change nothing.
    ToolRun r = with({});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, EmeTableText(EmeExpected()));
    EXPECT_EQ(FirstLine(r.out), EmeTableColumnLine);
    // If the sky noise model were not found, the tool's table and the expected one would both lack
    // these values and still be equal, so its presence is checked by itself.
    EXPECT_EQ(EmeExpected().rows[0].sky1TemperatureK.has_value(), true) << InstalledSkyBackground().missing;
    EXPECT_EQ(with({"--model", "precise"}).out, r.out);
    r = with({"--header"});
    EXPECT_EQ(r.out, "Velnori Ver.2 For Win95  Home / Remote  (EME figures, precise model, JPL DE405)\n" +
                         EmeTableText(EmeExpected()));
    r = with({"--csv", "--station2", "Sydney, NSW"});
    EXPECT_NE(r.out.find("+09:00,Home,\"Sydney, NSW\","), std::string::npos) << "the stations by name";
    EXPECT_EQ(with({"--csv"}).out, EmeTableCsv(EmeExpected(), "Home", "Remote"));

    // velnori.ini's minimum elevations move the marks, its receiver temperatures and
    // beamwidths the degradation.
    Preferences preferences;
    // Preferences are kept by station name. Home gets a minimum elevation only and Remote the two
    // receiving values only, so the expected extras differ for each end and a mix-up of the
    // stations would show.
    preferences.stations["Home"].minimumElevationDeg = 57.5;
    preferences.stations["Remote"].receiverTemperatureK = 20.0;
    preferences.stations["Remote"].beamwidthDeg = 30.0;
    ASSERT_EQ(SavePreferences(f.path(), preferences), "");
    r = with({});
    StationExtras remote;
    remote.receiverTemperatureK = 20.0;
    remote.beamwidthDeg = 30.0;
    EXPECT_EQ(r.out, EmeTableText(EmeExpected({StationExtras{"", 57.5, ""}, remote})));
    // The same table without Remote's values has to differ, which shows that the temperature and
    // beamwidth have an effect.
    EXPECT_NE(r.out, EmeTableText(EmeExpected({StationExtras{"", 57.5, ""}, StationExtras{}})));

    // Outside the sky noise model's frequencies the columns say "---", and a warning why.
    r = with({"--freq", "24048"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("       ---       ---    ---\n"), std::string::npos) << r.out.substr(0, 400);
    EXPECT_EQ(r.err,
              "velnori-table: warning: no sky temperature or degradation: the sky model covers 10 MHz to 10 GHz\n");
}

TEST(TableTool, BadInputIsOneLineAndStatus2) {
    TempFolder f;
    WriteExample(f);
    // Besides unknown options and unreadable values, the list has a day that does not exist, a
    // position past the three stations, options that exclude each other, and values that only the
    // chosen model refuses, such as the year 3500 for the precise one.
    const std::vector<std::vector<std::string>> bad = {
        {"--colour"},
        {"--date"},
        {"--date", "2024/02/30"},
        {"--time", "25:00"},
        {"--step", "0"},
        {"--freq", "x"},
        {"--station1", "Mars"},
        {"--station2", "#9"},
        {"--header", "--csv"},
        {"--model", "exact"},
        {"--model"},
        {"--eme", "--model", "classic"},
        {"--eme", "--freq", "2000000"},
        {"--eme", "--csv", "--header"},
        {"--model", "precise", "--date", "3500/01/01"},
    };
    for (auto args : bad) {
        // The folder goes in front, so that an option listed without its value stays last and
        // really has none.
        args.insert(args.begin(), {"--folder", f.path()});
        const ToolRun r = Tool(args, "");
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        // rfind from position 0 finds the text only at the very start, so this is a test of the
        // prefix.
        EXPECT_EQ(r.err.rfind("velnori-table: ", 0), 0u) << r.err;
    }
    TempFolder empty;
    const ToolRun r = Tool({"--folder", empty.path()}, "");
    // An empty folder is refused as well, with a message that names the file it lacks.
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("myqth.txt"), std::string::npos);
    EXPECT_NE(r.err.find("missing"), std::string::npos);
}

TEST(TableTool, AStationGivenByPlaceOrLocator) {
    TempFolder f;
    // The list's coordinates are degrees and minutes written with a point: -33.52 is 33 + 52/60 =
    // 33.8667 degrees south and 151.12 is 151 + 12/60 = 151.2 degrees east.
    WriteExample(f);
    // Remote of the list is 33 deg 52' S, 151 deg 12' E: the same place as decimal degrees.
    const ToolRun byPlace = Tool({"--folder", f.path(), "--date", "2024/06/02", "--time", "07:00", "--station2",
                                  "geo:-33.86666666666667,151.2", "--header"},
                                 "");
    EXPECT_EQ(byPlace.status, 0) << byPlace.err;
    std::size_t afterHeader = 0;
    // Steps past the three lines that --header puts before the rows, so the rest can be compared
    // with a table without a header.
    for (int line = 0; line < 3; ++line) afterHeader = byPlace.out.find('\n', afterHeader) + 1;
    const std::string rows = byPlace.out.substr(afterHeader);
    EXPECT_EQ(rows, Expected("2024/06/02", "07:00"));
    EXPECT_EQ(byPlace.out.rfind("Velnori Ver.2 For Win95  Home / geo:-33.86666666666667,151.2\n", 0), 0u);

    // The locator is given in small letters and has to come out in capitals in the title.
    const ToolRun byLocator = Tool({"--folder", f.path(), "--station1", "@qf56od", "--header"}, "");
    EXPECT_EQ(byLocator.status, 0) << byLocator.err;
    EXPECT_NE(byLocator.out.find("QF56OD / Remote"), std::string::npos) << byLocator.out.substr(0, 80);
    // Three characters are no whole locator.
    const ToolRun bad = Tool({"--folder", f.path(), "--station1", "@QF5"}, "");
    EXPECT_EQ(bad.status, 2);
    EXPECT_NE(bad.err.find("4, 6 or 8 characters"), std::string::npos) << bad.err;
}

TEST(TableTool, HelpAndNoFileWritten) {
    TempFolder f;
    WriteExample(f);
    // With env.txt gone the tool has to find its own start-up values, and it must not write the
    // file back.
    std::remove((f.path() + "/env.txt").c_str());
    const ToolRun help = Tool({"--help"}, f.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--station1"), std::string::npos);
    EXPECT_EQ(Tool({"--folder", f.path()}, "").status, 0);
    EXPECT_FALSE(f.Exists("env.txt"));
}

// What a shell command prints, stdout and stderr together, and whether it ended with 0; the
// computer's clock nine hours ahead of UTC, as the example's time-zone.txt says.
std::pair<bool, std::string> Shell(const std::string& command) {
    // The zone is set inside the command, so the test's own process keeps its environment. An
    // output equal to the expected rows therefore also means that nothing came on stderr.
    FILE* pipe = ::popen(("export TZ=Asia/Tokyo; " + command + " 2>&1").c_str(), "r");
    if (!pipe) return {false, "no pipe"};
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // pclose waits for the shell to end and gives its wait status, which is 0 only for an exit
    // with 0. The loop above has read to the end of the pipe by then.
    return {::pclose(pipe) == 0, out};
}

TEST(TableTool, TheExecutablePrintsWhatTheTableHolds) {
    TempFolder f;
    WriteExample(f);
    // The quotes keep a folder name with spaces together in the shell.
    const auto [ok, out] =
        Shell(std::string(VELNORI_TABLE_EXE) + " --folder '" + f.path() + "' --date 2024/06/02 --time 07:00");
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, Expected("2024/06/02", "07:00"));
}

// Installed as a package installs it, without data beside it: the tool takes the user's
// folder, which its first run fills from the installed samples.
TEST(TableTool, TheInstalledExecutableUsesTheUsersFolder) {
    // Lays out bin and share/velnori/samples under one prefix, as an installation has them.
    TempFolder prefix;
    std::filesystem::create_directories(prefix.path() + "/bin");
    std::filesystem::create_directories(prefix.path() + "/share/velnori/samples");
    std::filesystem::copy_file(VELNORI_TABLE_EXE, prefix.path() + "/bin/velnori-table");
    WriteExample(prefix);
    // Only these three files become samples. env.txt stays at the top of the prefix, so the run
    // below names its frequency itself.
    for (const char* name : {"myqth.txt", "time-zone.txt", "freq.txt"})
        std::filesystem::rename(prefix.path() + "/" + name, prefix.path() + "/share/velnori/samples/" + name);
    // XDG_DATA_HOME points into the temporary folder, which keeps the test away from the data of
    // the user who runs it.
    const std::string run = "XDG_DATA_HOME='" + prefix.path() + "/xdg' '" + prefix.path() + "/bin/velnori-table'";
    const std::string user = prefix.path() + "/xdg/velnori";

    const auto [helped, help] = Shell(run + " --help");
    EXPECT_TRUE(helped);
    EXPECT_NE(help.find("\nData folder: " + user + "\n"), std::string::npos) << help;
    const auto [ok, out] = Shell(run + " --date 2024/06/02 --time 07:00 --freq 1296");
    EXPECT_TRUE(ok);
    EXPECT_EQ(out, Expected("2024/06/02", "07:00"));
    EXPECT_TRUE(std::filesystem::exists(user + "/freq.txt"));
    // The user's folder was filled, and nothing was put beside the executable.
    EXPECT_FALSE(std::filesystem::exists(prefix.path() + "/bin/myqth.txt"));
}

}  // namespace
