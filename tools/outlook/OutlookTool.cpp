#include "OutlookTool.h"

#include <cmath>

#include "DataFolder.h"
#include "IsoTime.h"
#include "LoadedProgram.h"
#include "Options.h"
#include "Outlook.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "ProgramZone.h"
#include "StationArgument.h"
#include "ZoneRule.h"

namespace velnori {
namespace {

// The options: the usage text and the command line are made from this one list.
const OptionTable& OutlookToolOptions() {
    static const OptionTable table{
        {
            {"--station1", "S",
             "station 1: its name in myqth.txt, #N for the N-th (from 0),\n"
             "geo:LAT,LON[,ALT] in decimal degrees, or @LOCATOR (a grid square)"},
            {"--station2", "S", "station 2 the same way"},
            {"--folder", "DIR",
             "the folder of myqth.txt, time-zone.txt and velnori.ini\n"
             "(default: see below)"},
            {"--from", "DATE",
             "the first day, YYYY-MM-DD, UTC (default: today); a UTC time\n"
             "as 2027-01-05T06:00Z starts the span there"},
            {"--days", "N", "how many days, 1 to 366 (default: 30)"},
            {"--min-el1", "DEG", "station 1's minimum elevation, -5 to 90 degrees"},
            {"--min-el2", "DEG", "station 2's (defaults: the stations' own in velnori.ini, else 0)"},
            {"--csv", "", "print CSV with a header row"},
            {"--json", "", "print a JSON list"},
            {"--help", "", "print this text", "-h"},
        },
        20};
    return table;
}

std::string Usage() {
    return "Usage: velnori-outlook --station1 S --station2 S [options]\n"
           "Prints the windows of the coming days in which both stations see the Moon at or above\n"
           "their minimum elevations, with the highest elevations, the path loss above perigee, the\n"
           "Moon's declination, the Sun's distance from the Moon and a score (0 to 100).\n"
           "\n" +
           UsageLines(OutlookToolOptions()) +
           "\n"
           "In the table, * marks the best window of the best fifth of the days.\n";
}

Expected<int, std::string> DaysOption(const std::string& text) {
    const auto number = NumberOption("--days", text);
    if (!number) return number.error();
    if (*number != std::floor(*number) || *number < LeastOutlookDays || *number > MostOutlookDays) {
        return "--days \"" + text + "\": a whole number of days from 1 to 366";
    }
    return static_cast<int>(*number);
}

Expected<double, std::string> MinimumOption(const std::string& option, const std::string& text) {
    const auto number = NumberOption(option, text);
    if (!number) return number.error();
    if (*number < LeastMinimumElevationDeg || *number > MostMinimumElevationDeg) {
        return option + " \"" + text + "\": a minimum elevation from -5 to 90 degrees";
    }
    return *number;
}

bool GivenByPlace(const std::string& given) { return given.rfind("geo:", 0) == 0 || given.rfind("@", 0) == 0; }

}  // namespace

int RunOutlookTool(const std::vector<std::string>& args, const std::string& programFolder, const Clock& clock,
                   std::ostream& out, std::ostream& err) {
    auto fail = [&](const std::string& text) {
        err << "velnori-outlook: " << text << "\n";
        return 2;
    };
    const auto options = Options::Parse(args, OutlookToolOptions());
    if (!options) return fail(options.error());
    if (options->Has("--help")) {
        out << Usage() << DataFolderHelp(options->Value("--folder").value_or(programFolder));
        return 0;
    }
    const bool csv = options->Has("--csv");
    const bool json = options->Has("--json");
    if (csv && json) return fail("--csv and --json do not go together: pick one");
    const auto given1 = options->Value("--station1");
    const auto given2 = options->Value("--station2");
    if (!given1 || !given2) return fail(std::string(given1 ? "--station2" : "--station1") + " is needed; see --help");

    const std::string folder = options->Value("--folder").value_or(programFolder);
    const LoadedProgram program = LoadProgram(folder, clock);
    const DataFiles& data = program.folder.data;
    for (const FileProblem& p : program.folder.problems) {
        const bool listNeeded = !GivenByPlace(*given1) || !GivenByPlace(*given2);
        if (p.unreadable && p.file == StationFileName && listNeeded) return fail(p.text);
    }

    OutlookRequest request;
    request.sky = program.preferences.sky;
    // Today: the UTC date of the present moment, by the program's clock.
    request.startUtc = std::floor(ProgramClock(clock, data).UtcNow());
    if (const auto from = options->Value("--from")) {
        const auto moment = ReadIsoUtc(*from);
        if (!moment) return fail("--from: " + moment.error());
        request.startUtc = *moment;
    }
    if (const auto days = options->Value("--days")) {
        const auto n = DaysOption(*days);
        if (!n) return fail(n.error());
        request.days = *n;
    }
    const std::pair<const char*, Station*> stations[] = {{"--station1", &request.station1},
                                                         {"--station2", &request.station2}};
    for (const auto& [option, station] : stations) {
        auto given = ResolveStation(option, *options->Value(option), data, program.preferences.stations);
        if (!given) return fail(given.error());
        *station = std::move(*given);
    }
    const std::pair<const char*, Station*> minimums[] = {{"--min-el1", &request.station1},
                                                         {"--min-el2", &request.station2}};
    for (const auto& [option, station] : minimums) {
        const auto text = options->Value(option);
        if (!text) continue;
        const auto minimum = MinimumOption(option, *text);
        if (!minimum) return fail(minimum.error());
        station->extras.minimumElevationDeg = *minimum;
    }
    for (const FileProblem& p : program.folder.problems) err << "velnori-outlook: warning: " << p.text << "\n";

    const std::shared_ptr<const ZoneRule> zone = ProgramZone(data);
    const auto outlook = FindOutlook(request, *zone);
    if (!outlook) return fail(outlook.error().message);
    const std::vector<bool> best = BestWindows(outlook->windows);
    if (csv) {
        out << OutlookCsv(*outlook);
    } else if (json) {
        out << OutlookJson(*outlook, best);
    } else {
        out << OutlookTableText(request, *outlook, best, zone->Name());
    }
    return 0;
}

}  // namespace velnori
