/*
 * Runs the tool's function on small folders written for each test, under a fixed clock, and checks
 * the status and both streams. The expected windows are mostly not written out: ExampleRequest and
 * Find search for them directly, past the command line and the files, and the tool's own text
 * functions print them. The comparisons therefore show that options and files reach the search
 * correctly, not that the search's figures are right. One test starts the built executable instead
 * and expects the same output.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Clock.h"
#include "DataFolderSetup.h"
#include "De405.h"
#include "IsoTime.h"
#include "Outlook.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "OutlookTool.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "TempFolder.h"

using namespace velnori;

namespace {

// The streams are kept apart, so a test can require that `err` is empty while `out` holds the
// result.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// 07:00 local on 2024-06-02, nine hours ahead of UTC: 22:00 UTC on 2024-06-01.
const SetClock June2{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0, -0.375};  // nine hours ahead, as time-zone.txt

// --folder goes in front of the test's arguments, so the run reads the test's folder and never
// turns to "/nowhere", given as the program's own. Each call loads the files afresh, so a test may
// rewrite one between two calls.
ToolRun Tool(std::vector<std::string> args, const std::string& folder) {
    args.insert(args.begin(), {"--folder", folder});
    std::ostringstream out, err;
    const int status = RunOutlookTool(args, "/nowhere", June2, out, err);
    return {status, out.str(), err.str()};
}

void WriteExample(const TempFolder& f) {
    // The digits after the point are minutes: 35.40 is 35 degrees 40 minutes, or 35.667 degrees,
    // and 139.45 is 139.75 degrees. ExampleRequest holds the same places in decimal degrees.
    f.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nReykjavik,64.09,-21.56\r\n");
    // The hours to add to local time to get UTC, so -9 stands for UTC+9. As a part of a day it is
    // -9 / 24 = -0.375, the figure used for the clock and in Find.
    f.Write("time-zone.txt", "-9\r\n");
    f.Write("freq.txt", "144.1\r\n1296\r\n");
    // Only Home and Remote have a saved minimum, 10 and 5 degrees. No frequency is kept here, so
    // the default one can come from freq.txt alone.
    f.Write("velnori.ini",
            "[stations]\n1\\name=Home\n1\\min_elevation_deg=10\n2\\name=Remote\n2\\min_elevation_deg=5\nsize=2\n");
}

// What the tool should find for Home and Remote of the example folder: the degradation at
// 144.1 MHz, the first entry of freq.txt, which a first start selects.
OutlookRequest ExampleRequest(Moment start, int days, double minimum1, double minimum2, double mhz = 144.1) {
    OutlookRequest r;
    r.station1 = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, minimum1);
    // The minutes are added before the sign is applied: -(33 + 52/60) is -33.867, while -33 +
    // 52/60 would lie north of it at -32.133.
    r.station2 = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, minimum2);
    r.startUtc = start;
    r.days = days;
    r.frequencyMHz = mhz;
    return r;
}

// The precise sky with the sky noise model the tool finds beside the build tree's executables.
Outlook Find(const OutlookRequest& r, double ut1MinusUtc = 0.0) {
    PreciseSky sky(WithDe405(ut1MinusUtc));
    sky.SetBackground(InstalledSkyBackground());
    // The result is taken without a check, so `r` must be a request that FindOutlook accepts.
    return *FindOutlook(r, sky, FixedZone(-0.375));
}

std::string Csv(const Outlook& outlook) { return OutlookCsv(outlook, BestWindows(outlook.windows)); }

// getline drops the newline and adds no empty entry after the last one, so a CSV with a header and
// n windows gives n + 1 lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(OutlookTool, DefaultsAreNowThirtyDaysAndTheStationsLimits) {
    TempFolder f;
    WriteExample(f);
    const ToolRun r = Tool({"--station1", "Home", "--station2", "Remote"}, f.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    // With no options for them, the span and the limits come from the clock and the files: 07:00
    // on 2 June less nine hours is 22:00 UTC on 1 June, and velnori.ini gives 10 and 5 degrees.
    const OutlookRequest expected = ExampleRequest(*MomentOfDate(2024, 6, 1) + 22.0 / 24.0, 30, 10.0, 5.0);
    const Outlook outlook = Find(expected);
    ASSERT_FALSE(outlook.windows.empty());
    EXPECT_EQ(r.out, OutlookTableText(expected, outlook, BestWindows(outlook.windows), "UTC+9"));
    // The first line is also compared with literal text, because the comparison above uses
    // OutlookTableText on both sides and would not notice a change in its wording.
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "Home / Remote: 30 days from 2024-06-01T22:00Z, minimum elevations 10.0 and 5.0 degrees, local times "
              "UTC+9");
}

TEST(OutlookTool, OptionsSetTheSpanAndTheLimits) {
    TempFolder f;
    WriteExample(f);
    // Covers several spellings at once: a value after "=", a station by number, where #0 is Home
    // as the first row of the list, and a negative value, which must not be taken for an option.
    // Both minimums differ from the saved 10 and 5, so the options must win over velnori.ini.
    const ToolRun r = Tool({"--from", "2024-07-10", "--days=3", "--station1", "#0", "--station2", "Remote", "--min-el1",
                            "-2.5", "--min-el2", "20", "--csv"},
                           f.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, Csv(Find(ExampleRequest(*MomentOfDate(2024, 7, 10), 3, -2.5, 20.0))));
    // UT1 - UTC for the run turns the Earth under the windows.
    const ToolRun turned = Tool({"--from", "2024-07-10", "--days=3", "--station1", "#0", "--station2", "Remote",
                                 "--min-el1", "-2.5", "--min-el2", "20", "--csv", "--ut1-minus-utc", "0.9"},
                                f.path());
    EXPECT_EQ(turned.status, 0) << turned.err;
    EXPECT_EQ(turned.out, Csv(Find(ExampleRequest(*MomentOfDate(2024, 7, 10), 3, -2.5, 20.0), 0.9)));
}

// The JSON holds what the CSV holds, window by window.
TEST(OutlookTool, CsvAndJsonAgree) {
    TempFolder f;
    WriteExample(f);
    const std::vector<std::string> args = {"--from",     "2024-06-01", "--days",     "10",
                                           "--station1", "Home",       "--station2", "Remote"};
    std::vector<std::string> csvArgs = args, jsonArgs = args;
    csvArgs.push_back("--csv");
    jsonArgs.push_back("--json");
    const ToolRun csv = Tool(csvArgs, f.path());
    const ToolRun json = Tool(jsonArgs, f.path());
    ASSERT_EQ(csv.status, 0) << csv.err;
    ASSERT_EQ(json.status, 0) << json.err;
    const std::vector<std::string> rows = Lines(csv.out);
    // The header and at least five windows, so the loop below has something to compare.
    ASSERT_GT(rows.size(), 5u);
    EXPECT_EQ(rows[0],
              "start_utc,end_utc,start_local,end_local,minutes,station1_moon_max_elevation_deg,"
              "station2_moon_max_elevation_deg,path_loss_above_perigee_db,degradation_db,worst_degradation_db,"
              "moon_declination_deg,moon_sun_separation_deg,score,clipped_at_start,clipped_at_end,sun_near_moon,best");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    ASSERT_TRUE(document.isArray());
    const QJsonArray windows = document.array();
    ASSERT_EQ(static_cast<std::size_t>(windows.size()), rows.size() - 1);
    // The CSV header supplies the JSON keys, so fields are matched by name. Matching by position
    // would not work, since QJsonObject keeps its keys sorted.
    const QStringList keys = QString::fromStdString(rows[0]).split(',');
    int best = 0;
    for (qsizetype i = 0; i < windows.size(); ++i) {
        const QJsonObject w = windows[i].toObject();
        const QStringList fields = QString::fromStdString(rows[static_cast<std::size_t>(i) + 1]).split(',');
        ASSERT_EQ(fields.size(), keys.size());
        ASSERT_EQ(w.size(), keys.size()) << "the same fields, no more";
        for (qsizetype k = 0; k < keys.size(); ++k) {
            const QJsonValue value = w[keys[k]];
            // The JSON type decides how the two are compared: text and true or false must match
            // letter for letter, while numbers are compared by value, so a different way of
            // writing the same number passes.
            if (value.isString()) {
                EXPECT_EQ(value.toString(), fields[k]) << keys[k].toStdString();
            } else if (value.isBool()) {
                EXPECT_EQ(value.toBool() ? "true" : "false", fields[k]) << keys[k].toStdString();
            } else {
                EXPECT_DOUBLE_EQ(value.toDouble(), fields[k].toDouble()) << keys[k].toStdString();
            }
        }
        // The local times carry time-zone.txt's offset, nine hours ahead of UTC.
        for (const char* local : {"start_local", "end_local"}) {
            const std::string text = w[local].toString().toStdString();
            // A date and time to the second, such as 2024-06-01T22:00:00, takes 19 characters, so
            // the offset starts at index 19.
            EXPECT_EQ(text.substr(19), "+09:00") << text;
            const auto utc = ReadIsoUtc(text);
            ASSERT_TRUE(utc) << text;
            // Taking the local time back to UTC must give the window's UTC field, which checks the
            // hour itself and not only the offset written after it. The std::string in the index
            // makes the comparison one of text, not of pointers.
            EXPECT_EQ(IsoUtcText(*utc),
                      w[local == std::string("start_local") ? "start_utc" : "end_utc"].toString().toStdString());
        }
        best += w["best"].toBool() ? 1 : 0;
    }
    EXPECT_GE(best, 2) << "a fifth of ten days or so";
}

TEST(OutlookTool, NoWindowIsSaidInEachForm) {
    TempFolder f;
    WriteExample(f);
    // The limit of 70 degrees is out of reach at Reykjavik whatever the dates: at latitude 64.15 a
    // Moon at its greatest declination, about 29 degrees north, climbs to about 90 - 64.15 + 29 =
    // 55 degrees.
    const std::vector<std::string> args = {"--from",    "2024-06-01", "--days", "5",         "--station1",
                                           "Reykjavik", "--station2", "Home",   "--min-el1", "70"};
    const ToolRun text = Tool(args, f.path());
    // Finding no window is an answer and not a failure, so the status is 0.
    EXPECT_EQ(text.status, 0) << text.err;
    const std::vector<std::string> lines = Lines(text.out);
    ASSERT_EQ(lines.size(), 2u) << text.out;
    EXPECT_EQ(lines[1].rfind("No window in these 5 days: at Reykjavik it reaches at most ", 0), 0u) << lines[1];

    std::vector<std::string> csv = args, json = args;
    csv.push_back("--csv");
    json.push_back("--json");
    EXPECT_EQ(
        Tool(csv, f.path()).out,
        "start_utc,end_utc,start_local,end_local,minutes,station1_moon_max_elevation_deg,"
        "station2_moon_max_elevation_deg,path_loss_above_perigee_db,degradation_db,worst_degradation_db,"
        "moon_declination_deg,moon_sun_separation_deg,score,clipped_at_start,clipped_at_end,sun_near_moon,best\n");
    // Still a whole JSON document, as the CSV above still has its header, so a program that reads
    // either needs no special case.
    EXPECT_EQ(Tool(json, f.path()).out, "[]\n");
}

// --freq sets the degradation's frequency; outside the sky noise model's, or with no
// frequency saved at all, the windows have none, the table says why and a warning does.
TEST(OutlookTool, TheDegradationsFrequency) {
    TempFolder f;
    WriteExample(f);
    const std::vector<std::string> at = {"--from", "2024-07-10", "--days", "3",    "--station1",
                                         "Home",   "--station2", "Remote", "--csv"};
    // Puts the extra options after the common ones, so the runs below differ only in the frequency
    // or in the files.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), at.begin(), at.end());
        return Tool(more, f.path());
    };
    ToolRun r = with({"--freq", "432"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, Csv(Find(ExampleRequest(*MomentOfDate(2024, 7, 10), 3, 10.0, 5.0, 432.0))));
    EXPECT_NE(r.out, with({}).out) << "the saved 144.1 MHz by default";

    // Above the 10 GHz where the sky model ends. The windows do not depend on the frequency and
    // are still listed; only their degradation is left out.
    r = with({"--freq", "24048"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "velnori-outlook: warning: no degradation: the sky model covers 10 MHz to 10 GHz\n");
    const std::vector<std::string> rows = Lines(r.out);
    ASSERT_GE(rows.size(), 2u);
    std::vector<std::string> fields;
    std::istringstream row(rows[1]);
    // Indexes count from 0 in the header's order: start_utc is 0, minutes is 4, degradation_db is
    // 8 and worst_degradation_db is 9.
    for (std::string field; std::getline(row, field, ',');) fields.push_back(field);
    ASSERT_GE(fields.size(), 10u);
    EXPECT_EQ(fields[8], "") << "degradation_db";
    EXPECT_EQ(fields[9], "") << "worst_degradation_db";

    // Takes away the last source of a saved frequency, as the folder has no env.txt and its
    // velnori.ini keeps none.
    f.Write("freq.txt", "");
    r = with({});
    EXPECT_EQ(r.status, 0) << r.err;
    // Searched for instead of compared whole, so that other warnings may stand beside it.
    EXPECT_NE(r.err.find("velnori-outlook: warning: no degradation: no frequency was given (none is saved in env.txt "
                         "or velnori.ini: give --freq MHZ)\n"),
              std::string::npos)
        << r.err;
    // Zero is refused outright with status 2, while 24048, a possible frequency the model does not
    // cover, only brought a warning.
    r = with({"--freq", "0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "velnori-outlook: --freq \"0\": a frequency above 0 MHz\n");
}

TEST(OutlookTool, BadInputIsOneLineAndStatus2) {
    TempFolder f;
    WriteExample(f);
    // The tool stops at its first failing check, so a case must pass the earlier ones to reach its
    // own. That is why the cases for --days, --from and the minimums name two good stations:
    // without them the run would end at the missing station. The start 2999-12-25 is itself a good
    // date, but the default 30 days carry the span into January 3000, past the last year covered.
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--colour"}, "unknown option"},
        {{"--station1", "Home"}, "--station2 is needed"},
        {{"--station2", "Home"}, "--station1 is needed"},
        {{"--station1", "Mars", "--station2", "Home"}, "--station1"},
        {{"--station1", "Home", "--station2", "#7"}, "--station2"},
        {{"--csv", "--json", "--station1", "Home", "--station2", "Remote"}, "do not go together"},
        {{"--days", "0", "--station1", "Home", "--station2", "Remote"}, "from 1 to 366"},
        {{"--days", "367", "--station1", "Home", "--station2", "Remote"}, "from 1 to 366"},
        {{"--days", "2.5", "--station1", "Home", "--station2", "Remote"}, "a whole number"},
        {{"--days", "many", "--station1", "Home", "--station2", "Remote"}, "a whole number from 1 to 366"},
        {{"--from", "2024/06/01", "--station1", "Home", "--station2", "Remote"}, "--from"},
        {{"--from", "2024-02-30", "--station1", "Home", "--station2", "Remote"}, "--from"},
        {{"--from", "2999-12-25", "--station1", "Home", "--station2", "Remote"}, "1000 to 2999"},
        {{"--min-el1", "-6", "--station1", "Home", "--station2", "Remote"}, "--min-el1 \"-6\""},
        {{"--min-el2", "91", "--station1", "Home", "--station2", "Remote"}, "from -5 to 90 degrees"},
        {{"--min-el2", "ten", "--station1", "Home", "--station2", "Remote"}, "not a plain decimal number"},
    };
    for (const auto& c : cases) {
        const ToolRun r = Tool(c.args, f.path());
        // The first two arguments are enough to tell the cases apart in a failure message.
        const std::string name = c.args.front() + " " + (c.args.size() > 1 ? c.args[1] : "");
        EXPECT_EQ(r.status, 2) << name;
        EXPECT_EQ(r.out, "") << name;
        // Exactly one newline means that no warning was printed before the error either.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
        EXPECT_EQ(r.err.rfind("velnori-outlook: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// Stations given by place need no station list; one given by name does.
TEST(OutlookTool, StationsByPlaceWithoutAList) {
    TempFolder empty;
    const ToolRun byPlace =
        Tool({"--from", "2024-06-01", "--days", "2", "--station1", "@PM95vq", "--station2", "geo:-33.87,151.2"},
             empty.path());
    EXPECT_EQ(byPlace.status, 0) << byPlace.err;
    // The heading gives the locator in capitals although it was typed as PM95vq, and the geo: text
    // as it was typed.
    EXPECT_EQ(byPlace.out.rfind("PM95VQ / geo:-33.87,151.2: 2 days", 0), 0u) << byPlace.out;
    EXPECT_NE(byPlace.err.find("warning"), std::string::npos) << "the missing files are named";

    // One station by name is enough to need the list, even with the other given by place.
    const ToolRun byName = Tool({"--station1", "Home", "--station2", "geo:0,0"}, empty.path());
    EXPECT_EQ(byName.status, 2);
    EXPECT_NE(byName.err.find("myqth.txt"), std::string::npos) << byName.err;
}

TEST(OutlookTool, HelpAndNoFileWritten) {
    TempFolder f;
    WriteExample(f);
    // Neither station is given: help ends the run before they are asked for.
    const ToolRun help = Tool({"--help"}, f.path());
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--min-el2"), std::string::npos);
    // The file's text is compared before and after a full run. The folder starts without env.txt,
    // so its absence afterwards shows that the run did not create it.
    const std::string before = f.Read("velnori.ini");
    EXPECT_EQ(Tool({"--station1", "Home", "--station2", "Remote", "--days", "2"}, f.path()).status, 0);
    EXPECT_EQ(f.Read("velnori.ini"), before);
    EXPECT_FALSE(f.Exists("env.txt"));
}

TEST(OutlookTool, TheExecutablePrintsWhatTheFunctionPrints) {
    TempFolder f;
    WriteExample(f);
    // A fixed --from keeps the result independent of the day the test runs, since the executable
    // reads the computer's real clock.
    const std::string args = " --from 2024-06-01 --days 7 --station1 Home --station2 Remote --csv";
    // The computer's clock nine hours ahead of UTC, as time-zone.txt says.
    const std::string command =
        "TZ=Asia/Tokyo " + std::string(VELNORI_OUTLOOK_EXE) + " --folder '" + f.path() + "'" + args + " 2>&1";
    // The command sends the error stream into the same pipe, so the exact comparison at the end
    // also fails on any warning.
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buf[4096];
    while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    // Closed only after reading to the end, so the tool can write all its output. pclose gives the
    // status as waitpid does, and 0 means a normal exit with status 0.
    EXPECT_EQ(::pclose(pipe), 0);
    EXPECT_EQ(out, Csv(Find(ExampleRequest(*MomentOfDate(2024, 6, 1), 7, 10.0, 5.0))));
}

}  // namespace
