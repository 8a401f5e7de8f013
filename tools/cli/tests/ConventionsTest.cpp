// The conventions of every tool's command line and outputs, tried on all four tools the
// same way: --version and --help, "--" and operands, strict numbers, the step's range,
// RFC 3339 times, and one vocabulary in CSV and JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Clock.h"
#include "FollowWait.h"
#include "InstalledCopy.h"
#include "IsoTime.h"
#include "NumberText.h"
#include "OutlookTool.h"
#include "SampleFolder.h"
#include "SkyTool.h"
#include "StopSignal.h"
#include "TableTool.h"
#include "TempFolder.h"
#include "TrackTool.h"

using namespace velnori;

namespace {

struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The fields of a CSV line, quotes taken off.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

// A CSV's rows as name -> field, the header row naming them.
std::vector<std::map<std::string, std::string>> CsvRecords(const std::string& csv) {
    const std::vector<std::string> lines = Lines(csv);
    std::vector<std::map<std::string, std::string>> records;
    if (lines.empty()) return records;
    const std::vector<std::string> names = CsvFields(lines[0]);
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> fields = CsvFields(lines[i]);
        EXPECT_EQ(fields.size(), names.size()) << lines[i];
        std::map<std::string, std::string> record;
        for (std::size_t f = 0; f < names.size() && f < fields.size(); ++f) record[names[f]] = fields[f];
        records.push_back(std::move(record));
    }
    return records;
}

// velnori-sky's JSON flattened into the names of the CSVs: a station's members as
// station1_moon_azimuth_deg, the pair's by their own names, the rest as they stand; each
// value as its text (a string without its quotes, true or false, a number as written).
std::map<std::string, std::string> FlatJson(const std::string& line) {
    std::map<std::string, std::string> flat;
    const std::function<void(const QJsonObject&, const std::string&)> add = [&](const QJsonObject& o,
                                                                                const std::string& prefix) {
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string key = it.key().toStdString();
            const QJsonValue v = it.value();
            if (v.isObject()) {
                add(v.toObject(), key == "pair" ? prefix : prefix + key + "_");
            } else if (v.isArray()) {
                const QJsonArray items = v.toArray();
                for (qsizetype i = 0; i < items.size(); ++i) {
                    add(items[i].toObject(), prefix + "station" + std::to_string(i + 1) + "_");
                }
            } else if (v.isString()) {
                flat[prefix + key] = v.toString().toStdString();
            } else if (v.isBool()) {
                flat[prefix + key] = v.toBool() ? "true" : "false";
            } else {
                flat[prefix + key] = std::to_string(v.toDouble());
            }
        }
    };
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
    add(document.object(), "");
    return flat;
}

// The decimals of a number's text.
int Decimals(const std::string& text) {
    const std::size_t point = text.find('.');
    return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// The end of --follow: no wait, the run ends at once.
class NoWait final : public FollowWait {
public:
    bool Wait(double) override { return false; }
};

// Each tool run in-process on the example folder, the clock at 2024-06-02 07:00:25 local.
class Conventions : public testing::Test {
protected:
    TempFolder folder;
    SetClock clock{*MomentOfDate(2024, 6, 2) + 7.0 / 24.0 + 25.0 / 86400.0,
                   -0.375};  // nine hours ahead, as time-zone.txt

    struct Tool {
        std::string name;
        std::function<int(const std::vector<std::string>&, std::ostream&, std::ostream&)> run;
    };
    std::vector<Tool> tools;

    void SetUp() override {
        // The saved frequency 1296 MHz, stations Home and Remote, step 10.
        WriteExampleFiles(folder, EnvText(0, 0, 0, 0, 3, 0, 1, 10, 0));
        const std::string f = folder.path();
        tools = {
            {"velnori-table", [this, f](const auto& a, auto& o, auto& e) { return RunTableTool(a, f, clock, o, e); }},
            {"velnori-sky",
             [this, f](const auto& a, auto& o, auto& e) {
                 NoWait wait;
                 return RunSkyTool(a, f, clock, wait, o, e);
             }},
            {"velnori-outlook",
             [this, f](const auto& a, auto& o, auto& e) { return RunOutlookTool(a, f, clock, o, e); }},
            {"velnori-track",
             [this, f](const auto& a, auto& o, auto& e) {
                 StopSignal stop;
                 return RunTrackTool(a, f, clock, o, e, stop);
             }},
        };
    }

    ToolRun Run(const std::string& name, const std::vector<std::string>& args) {
        for (const Tool& tool : tools) {
            if (tool.name != name) continue;
            std::ostringstream out, err;
            const int status = tool.run(args, out, err);
            return {status, out.str(), err.str()};
        }
        ADD_FAILURE() << "no tool " << name;
        return {};
    }

    // A refusal: status 2, nothing on stdout, one line on stderr beginning with the tool's
    // name and then `begins`.
    void ExpectRefused(const std::string& tool, const std::vector<std::string>& args, const std::string& begins) {
        const ToolRun r = Run(tool, args);
        std::string shown = tool;
        for (const std::string& a : args) shown += " '" + a + "'";
        EXPECT_EQ(r.status, 2) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(Lines(r.err).size(), 1u) << shown << ": " << r.err;
        EXPECT_EQ(r.err.rfind(tool + ": " + begins, 0), 0u) << shown << ": " << r.err;
    }
};

TEST_F(Conventions, VersionAndHelp) {
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        const ToolRun version = Run(tool.name, {"--version"});
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, tool.name + " " + VELNORI_VERSION + "\n");
        EXPECT_EQ(version.err, "");
        const ToolRun help = Run(tool.name, {"--help"});
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: " + tool.name + " ", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("\n  --version "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("\nData folder: " + folder.path() + "\n"), std::string::npos) << help.out;
        EXPECT_EQ(help.err, "");
        struct Case {
            std::vector<std::string> args;
            std::string out;
        };
        for (const Case& c : {Case{{"-h"}, help.out}, Case{{"--version", "--help"}, help.out},
                              Case{{"--help", "--"}, help.out}, Case{{"--json", "--version"}, version.out}}) {
            if (c.args[0] == "--json" && tool.name == "velnori-table") continue;  // it has no --json
            const ToolRun r = Run(tool.name, c.args);
            EXPECT_EQ(r.status, 0) << c.args[0];
            EXPECT_EQ(r.out, c.out) << c.args[0];
        }
        // The command line is read whole first: a wrong option is refused also with --help.
        ExpectRefused(tool.name, {"--help", "--colour"}, "unknown option \"--colour\"");
        ExpectRefused(tool.name, {"--version=1"}, "--version takes no value");
    }
}

// What the executables answer, as help2man reads them for the man pages.
TEST_F(Conventions, TheExecutablesAnswerVersion) {
    const std::pair<const char*, const char*> executables[] = {{"velnori-table", VELNORI_TABLE_EXE},
                                                               {"velnori-sky", VELNORI_SKY_EXE},
                                                               {"velnori-outlook", VELNORI_OUTLOOK_EXE},
                                                               {"velnori-track", VELNORI_TRACK_EXE}};
    for (const auto& [name, path] : executables) {
        FILE* pipe = ::popen(("'" + std::string(path) + "' --version 2>&1").c_str(), "r");
        ASSERT_NE(pipe, nullptr);
        std::string out;
        char buf[256];
        while (const std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
        EXPECT_EQ(::pclose(pipe), 0) << name;
        EXPECT_EQ(out, std::string(name) + " " + VELNORI_VERSION + "\n");
    }
}

// The user's folder is made and given the samples only by a run that goes on to use it:
// an installed copy run with --folder, from a portable folder, or only to answer --help,
// --version or to refuse an unknown option leaves the user's home as it was.
TEST(InstalledTools, OnlyARunThatUsesTheUsersFolderMakesIt) {
    InstalledCopy install({VELNORI_TABLE_EXE, VELNORI_SKY_EXE, VELNORI_OUTLOOK_EXE, VELNORI_TRACK_EXE});
    const std::string data = "'" + install.data.path() + "'";
    const std::string pair = " --station1 Home --station2 Remote";
    struct Case {
        std::string tool;
        std::string args;
        bool portable = false;  // a "portable" marker beside the executables
    };
    const Case cases[] = {
        {"velnori-table", "--folder " + data},
        {"velnori-table", "--folder=" + data},
        {"velnori-sky", "--folder " + data + pair},
        {"velnori-outlook", "--folder " + data + pair + " --days 1"},
        {"velnori-track", "--folder " + data + " --station1 Home --once"},
        {"velnori-table", "", true},
        {"velnori-track", "--station1 Home --once", true},
        {"velnori-sky", "--help"},
        {"velnori-outlook", "--version"},
        {"velnori-track", "--colour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tool + " " + c.args + (c.portable ? " (portable)" : ""));
        if (c.portable) install.root.Write("bin/portable", "");
        const int status = std::system((install.Command(c.tool) + " " + c.args + " >/dev/null 2>&1").c_str());
        EXPECT_NE(status, -1);
        EXPECT_EQ(install.HomeHolds(), std::vector<std::string>{});
        std::filesystem::remove(install.bin + "/portable");
        std::filesystem::remove_all(install.home);
        std::filesystem::create_directory(install.home);
    }
    // The same copy without --folder: the user's folder is made and given the samples.
    EXPECT_NE(std::system((install.Command("velnori-table") + " >/dev/null 2>&1").c_str()), -1);
    EXPECT_EQ(install.root.Read("home/.local/share/velnori/myqth.txt"), "sample myqth.txt");
}

// "--" ends the options; no tool takes an operand, before "--" or after it.
TEST_F(Conventions, TheEndOfTheOptions) {
    for (const Tool& tool : tools) {
        SCOPED_TRACE(tool.name);
        const struct {
            std::vector<std::string> args;
            const char* says;
        } cases[] = {
            {{"--", "x"}, "\"x\" is not an option, and no operand is taken after \"--\"; see --help"},
            {{"--", "--help"}, "\"--help\" is not an option, and no operand is taken after \"--\""},
            {{"--", "--"}, "\"--\" is not an option"},
            {{"Home"}, "\"Home\" is not an option, and no operand is taken; see --help"},
            {{"-"}, "\"-\" is not an option"},
            {{"--folder", folder.path(), "x"}, "\"x\" is not an option"},
        };
        for (const auto& c : cases) ExpectRefused(tool.name, c.args, c.says);
    }
}

// Number options take one plain decimal number, the whole value; whole-number options a
// whole one within their range.
TEST_F(Conventions, NumbersAreStrict) {
    const struct {
        const char* tool;
        const char* option;
        std::vector<std::string> before;  // what the tool needs before it reads the option
        bool whole;
    } options[] = {
        {"velnori-table", "--freq", {}, false},
        {"velnori-table", "--step", {}, true},
        {"velnori-sky", "--freq", {}, false},
        {"velnori-sky", "--follow", {}, true},
        {"velnori-outlook", "--min-el1", {"--station1", "Home", "--station2", "Remote"}, false},
        {"velnori-outlook", "--days", {"--station1", "Home", "--station2", "Remote"}, true},
        {"velnori-track", "--freq", {"--station1", "Home"}, false},
        {"velnori-track", "--interval", {"--station1", "Home"}, false},
        {"velnori-track", "--min-el", {"--station1", "Home"}, false},
        {"velnori-track", "--rotator-model", {"--station1", "Home"}, true},
        {"velnori-track", "--min-step-hz", {"--station1", "Home"}, true},
        {"velnori-track", "--speed", {"--station1", "Home", "--from", "2027-01-05T06:00:00Z"}, false},
    };
    for (const auto& o : options) {
        for (const char* bad : {"144,1", "144x", "1e3", " 144", "144 ", "nan", "inf", "0x10", "1 2", "", "+-1"}) {
            std::vector<std::string> args = o.before;
            args.insert(args.end(), {o.option, bad});
            ExpectRefused(o.tool, args,
                          std::string(o.option) + " \"" + bad + "\": " +
                              (o.whole ? "give " : "not a plain decimal number (write digits with at most one"));
        }
        if (o.whole) {
            std::vector<std::string> args = o.before;
            args.insert(args.end(), {o.option, "10.0"});
            ExpectRefused(o.tool, args, std::string(o.option) + " \"10.0\": give ");
        }
    }
}

// --step within 1 to 60, as the step buttons keep it; the value given is the rows' step.
TEST_F(Conventions, TheStepIsWithinTheButtonsRange) {
    for (const char* bad : {"0", "61", "-1", "10.5", "1e1", "ten"}) {
        ExpectRefused(
            "velnori-table", {"--step", bad},
            "--step \"" + std::string(bad) + "\": give the minutes between rows, a whole number from 1 to 60");
    }
    const struct {
        const char* step;
        const char* secondRow;  // the local time of the second row, after 2024/06/02 07:00
    } good[] = {{"1", " 0602 Sun 07:01 "}, {"60", " 0602 Sun 08:00 "}, {"+15", " 0602 Sun 07:15 "}};
    for (const auto& c : good) {
        const ToolRun r = Run("velnori-table", {"--date", "2024/06/02", "--time", "07:00", "--step", c.step});
        ASSERT_EQ(r.status, 0) << c.step << ": " << r.err;
        const std::vector<std::string> rows = Lines(r.out);
        ASSERT_EQ(rows.size(), 144u);
        EXPECT_EQ(rows[1].substr(1, 15), std::string(c.secondRow).substr(1)) << c.step;
    }
}

// --utc and --from take RFC 3339 times: the same instant in any of its forms gives the
// same output; what is not such a time is refused, naming the option.
TEST_F(Conventions, TimesAsRfc3339) {
    const struct {
        const char* tool;
        const char* option;
        std::vector<std::string> more;
    } options[] = {
        {"velnori-sky", "--utc", {"--json"}},
        {"velnori-outlook", "--from", {"--station1", "Home", "--station2", "Remote", "--days", "1", "--csv"}},
    };
    for (const auto& o : options) {
        SCOPED_TRACE(o.tool);
        auto run = [&](const std::string& time) {
            std::vector<std::string> args = o.more;
            args.insert(args.end(), {o.option, time});
            return Run(o.tool, args);
        };
        // 21:00 UTC falls within a window of the pair, which the outlook then starts there.
        const ToolRun z = run("2027-01-05T21:00:00Z");
        ASSERT_EQ(z.status, 0) << z.err;
        for (const char* same : {"2027-01-05T22:00:00+01:00", "2027-01-05T15:30:00-05:30", "2027-01-05T21:00:00-00:00",
                                 "2027-01-05t21:00:00z", "2027-01-05 21:00:00Z", "2027-01-05T21:00Z",
                                 "2027-01-05T21:00:00.000Z", "2027-01-06T20:00:00+23:00"}) {
            const ToolRun r = run(same);
            EXPECT_EQ(r.status, 0) << same << ": " << r.err;
            EXPECT_EQ(r.out, z.out) << same;
        }
        const ToolRun fraction = run("2027-01-05T21:00:00.6+00:00");
        EXPECT_EQ(fraction.status, 0) << fraction.err;
        EXPECT_NE(fraction.out, z.out) << "0.6 s later";
        EXPECT_NE(fraction.out.find("2027-01-05T21:00:01Z"), std::string::npos) << fraction.out;
        for (const char* bad : {"2027-01-05T06:00:00", "2027-01-05T06:00:00+01", "2027-01-05T06:00:00+24:00",
                                "2027-01-05T06:00:00,5Z", "2027-01-05T06:00:60Z", "2027-01-05T06Z"}) {
            std::vector<std::string> args = o.more;
            args.insert(args.end(), {o.option, bad});
            ExpectRefused(o.tool, args,
                          std::string(o.option) + ": \"" + bad +
                              "\" is not a time of RFC 3339: write it as "
                              "2027-01-05T06:00:00Z, with an offset from UTC as "
                              "2027-01-05T07:00:00+01:00");
        }
    }
    // velnori-track's dry run reads its --from the same way (it is not started here).
    for (const char* bad : {"2027-01-05T06:00:00", "2027-01-05T06:00:00+24:00"}) {
        ExpectRefused("velnori-track", {"--station1", "Home", "--from", bad},
                      "--from: \"" + std::string(bad) + "\" is not a time of RFC 3339");
    }
    // The sky's moment is the instant given, printed in UTC to the second.
    const ToolRun half = Run("velnori-sky", {"--json", "--utc", "2027-01-05T08:59:59.6+03:00"});
    ASSERT_EQ(half.status, 0) << half.err;
    EXPECT_EQ(FlatJson(half.out)["utc"], "2027-01-05T06:00:00Z");
}

// The CSVs speak velnori-sky's JSON: every column of the EME table and of the precise pass
// table that the JSON has is named as the JSON names it (flattened: station1_moon_...)
// and holds its value, to the digits the table shows; the rest are the tables' own (local
// time, flux ratio, and the pass table's Doppler in kHz, from the range rate at the row's
// moment where the JSON's in Hz is the echo as heard).
TEST_F(Conventions, TheTablesCsvSpeaksTheSkysJson) {
    const struct {
        std::vector<std::string> args;
        std::vector<std::string> own;  // the columns the JSON has not
    } tables[] = {
        {{"--eme", "--csv"}, {"local"}},
        {{"--model", "precise", "--csv"}, {"local", "station1_moon_flux_ratio", "station1_moon_echo_doppler_khz"}},
    };
    for (const auto& t : tables) {
        std::vector<std::string> args = {"--date", "2024/06/02", "--time", "07:00", "--freq", "1296"};
        args.insert(args.end(), t.args.begin(), t.args.end());
        const ToolRun table = Run("velnori-table", args);
        ASSERT_EQ(table.status, 0) << table.err;
        const auto records = CsvRecords(table.out);
        ASSERT_EQ(records.size(), 144u);
        for (const std::size_t row : {0u, 77u, 143u}) {
            const auto& record = records[row];
            const ToolRun sky = Run("velnori-sky", {"--json", "--utc", record.at("utc"), "--freq", "1296"});
            ASSERT_EQ(sky.status, 0) << sky.err;
            const std::map<std::string, std::string> json = FlatJson(sky.out);
            std::vector<std::string> own;
            for (const auto& [name, value] : record) {
                const auto it = json.find(name);
                if (it == json.end()) {
                    own.push_back(name);
                    continue;
                }
                const NumberReading number = ReadNumberText(value);
                if (number.isNumber && number.length == value.size()) {
                    EXPECT_NEAR(number.value, NumberValue(it->second), 0.5 * std::pow(10.0, -Decimals(value)) + 1e-9)
                        << name << " at " << record.at("utc");
                } else {
                    EXPECT_EQ(value, it->second) << name;
                }
            }
            std::sort(own.begin(), own.end());
            std::vector<std::string> expected = t.own;
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(own, expected) << t.args[0];
        }
    }
}

// time-zone.txt's hours that the computer's clock contradicts (-9 on a computer keeping
// UTC) put the present moment and the UTC times off: each tool says so once on stderr,
// naming what to write instead, and goes on; a moment given to velnori-sky takes nothing of
// them. Hours the window kept against this computer (velnori.ini) and a named zone are quiet.
TEST_F(Conventions, HoursTheComputerContradictsAreSaidOnce) {
    clock = SetClock(clock.LocalNow(), 0.0);
    const struct {
        const char* tool;
        std::vector<std::string> args;
        bool warns;
    } runs[] = {
        {"velnori-table", {}, true},
        {"velnori-sky", {}, true},
        {"velnori-sky", {"--utc", "2024-06-01T22:00:00Z"}, false},
        {"velnori-outlook", {"--station1", "Home", "--station2", "Remote", "--days", "1"}, true},
        {"velnori-track", {"--station1", "Home", "--rotator", "none", "--rig", "none", "--once"}, true},
    };
    const std::string said =
        ": warning: time-zone.txt holds -9 (UTC is local time less 9 hours), but this computer's clock keeps UTC: "
        "the UTC column, the real-time window and tracking are 9 hours off. Write ";
    const auto saidIn = [&](const std::string& tool, const std::string& err) {
        int lines = 0;
        for (const std::string& line : Lines(err)) {
            if (line.rfind(tool + said, 0) != 0) continue;
            ++lines;
            EXPECT_NE(line.find("system"), std::string::npos) << line;
            EXPECT_NE(line.find(" into time-zone.txt"), std::string::npos) << line;
        }
        return lines;
    };
    for (const char* zone : {"-9", "kept", "system"}) {
        if (std::string(zone) == "kept") {
            folder.Write("velnori.ini", "[time_zone]\nkept_file_hours=-9\nkept_computer_hours=0\n");
        } else {
            folder.Write("time-zone.txt", std::string(zone) + "\r\n");
        }
        const bool contradicted = std::string(zone) == "-9";
        for (const auto& run : runs) {
            const ToolRun r = Run(run.tool, run.args);
            EXPECT_EQ(r.status, 0) << run.tool << ": " << r.err;
            EXPECT_EQ(saidIn(run.tool, r.err), contradicted && run.warns ? 1 : 0)
                << zone << ", " << run.tool << ": " << r.err;
        }
    }
}

// Times in the CSVs and the JSON: UTC ends in "Z", a local time carries its offset
// (time-zone.txt: nine hours ahead), and both are the same instant.
TEST_F(Conventions, LocalTimesCarryTheirOffset) {
    const struct {
        const char* tool;
        std::vector<std::string> args;
        std::vector<std::pair<std::string, std::string>> pairs;  // utc, local
    } outputs[] = {
        {"velnori-table", {"--csv"}, {{"utc", "local"}}},
        {"velnori-table", {"--eme", "--csv"}, {{"utc", "local"}}},
        {"velnori-outlook",
         {"--station1", "Home", "--station2", "Remote", "--from", "2024-06-01", "--days", "3", "--csv"},
         {{"start_utc", "start_local"}, {"end_utc", "end_local"}}},
    };
    for (const auto& o : outputs) {
        const ToolRun r = Run(o.tool, o.args);
        ASSERT_EQ(r.status, 0) << r.err;
        const auto records = CsvRecords(r.out);
        ASSERT_GT(records.size(), 1u) << r.out;
        for (const auto& record : records) {
            for (const auto& [utcName, localName] : o.pairs) {
                const std::string& utc = record.at(utcName);
                const std::string& local = record.at(localName);
                EXPECT_EQ(utc.size(), 20u) << utc;
                EXPECT_EQ(utc.back(), 'Z') << utc;
                EXPECT_EQ(local.size(), 25u) << local;
                EXPECT_EQ(local.substr(19), "+09:00") << local;
                const auto a = ReadIsoUtc(utc);
                const auto b = ReadIsoUtc(local);
                ASSERT_TRUE(a && b) << utc << " " << local;
                EXPECT_NEAR(*a, *b, 1e-9) << utc << " " << local;
            }
        }
    }
}

}  // namespace
