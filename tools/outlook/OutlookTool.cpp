/*
 * Turns a command line into one request for the windows two stations share, has them searched for
 * and prints them in one of three forms. RunOutlookTool goes stage by stage: it reads the options,
 * makes the folder ready, loads its files, fills the request, builds the sky and calls
 * FindOutlook. A stage that cannot go on returns an error status before any window is printed.
 * Warnings go to `err`, so they do not mix with the table, CSV or JSON on `out`.
 */
#include "OutlookTool.h"
#include "SkyArgument.h"

#include <cmath>

#include "DataFolder.h"
#include "DatabaseZone.h"
#include "EphemerisState.h"
#include "IsoTime.h"
#include "LoadedProgram.h"
#include "NumberText.h"
#include "Options.h"
#include "Outlook.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "ProgramZone.h"
#include "Sky.h"
#include "StartupBoxes.h"
#include "StationArgument.h"
#include "ZoneRule.h"

namespace velnori {
namespace {

// The options: the usage text and the command line are made from this one list.
const OptionTable& OutlookToolOptions() {
    // Built on the first call and kept until the process ends, so the returned reference stays
    // valid. The empty second string belongs to the options that take no value, --csv and --json,
    // which RunOutlookTool asks for with Has.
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
             "the first day, YYYY-MM-DD, UTC (default: now); a time as\n"
             "RFC 3339 writes it, 2027-01-05T06:00:00Z or with an offset\n"
             "2027-01-05T07:00:00+01:00, or 2027-01-05T06:00Z, starts the\n"
             "span there"},
            {"--days", "N", "how many days, 1 to 366 (default: 30)"},
            {"--min-el1", "DEG", "station 1's minimum elevation, -5 to 90 degrees"},
            {"--min-el2", "DEG", "station 2's (defaults: the stations' own in velnori.ini, else 0)"},
            {"--freq", "MHZ",
             "the frequency of the windows' degradation, MHz (default: the\n"
             "saved entry of freq.txt, or the one typed)"},
            Ut1MinusUtcOption(),
            {"--csv", "", "print CSV with a header row"},
            {"--json", "", "print a JSON list"},
        },
        20};
    return table;
}

std::string Usage() {
    return "Usage: velnori-outlook --station1 S --station2 S [options]\n"
           "Prints the windows of the coming days in which both stations see the Moon at or above\n"
           "their minimum elevations, with the highest elevations, the path loss above perigee, the\n"
           "mean and worst degradation (the path loss and the sky noise behind the Moon at both\n"
           "stations), the Moon's declination, the Sun's distance from the Moon and a score (0 to\n"
           "100) that ranks them by degradation, length and the Sun.\n"
           "\n" +
           UsageLines(OutlookToolOptions()) +
           "\n"
           "In the table, * marks the best window of the best fifth of the days.\n";
}

// The number is read first, so text that is no number gives NumberOption's error, and only then is
// the range checked. Both ends are allowed: -5 and 90 pass, -6 and 91 do not. The message has the
// limits written out, so it must change together with the two constants.
Expected<double, std::string> MinimumOption(const std::string& option, const std::string& text) {
    const auto number = NumberOption(option, text);
    if (!number) return number.error();
    if (*number < LeastMinimumElevationDeg || *number > MostMinimumElevationDeg) {
        return option + " \"" + text + "\": a minimum elevation from -5 to 90 degrees";
    }
    return *number;
}

// rfind from position 0 can match only at the start, so this is a test of the prefix:
// "geo:-33.87,151.2" and "@PM95vq" pass, while "Home" and "#0" do not and need the station list.
bool GivenByPlace(const std::string& given) { return given.rfind("geo:", 0) == 0 || given.rfind("@", 0) == 0; }

}  // namespace

// The checks run in a fixed order and the first that fails ends the run, so of several mistakes
// just one is reported. A --days that is out of range, for instance, is named before a station
// that cannot be found.
int RunOutlookTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                   std::ostream& out, std::ostream& err) {
    // Gives back the status, so a stage can end the run with `return fail(...)`. The newline is
    // added here; the text comes without one.
    auto fail = [&](const std::string& text) {
        err << "velnori-outlook: " << text << "\n";
        return 2;
    };
    // The help is made in a callback because it depends on the options: it describes the folder
    // after --folder, else the program's own. When no options come back the run is already over,
    // and the status tells how: 0 after --help, 2 after an unknown option.
    const CommandLine commandLine = ReadCommandLine(
        "velnori-outlook", args, OutlookToolOptions(),
        [&](const Options& o) { return Usage() + DataFolderHelp(o.Value("--folder").value_or(programFolder.Path())); },
        out, err);
    if (!commandLine.options) return commandLine.status;
    const Options& options = *commandLine.options;
    const bool csv = options.Has("--csv");
    const bool json = options.Has("--json");
    if (csv && json) return fail("--csv and --json do not go together: pick one");
    const auto given1 = options.Value("--station1");
    const auto given2 = options.Value("--station2");
    // With neither station given, --station1 is the one named.
    if (!given1 || !given2) return fail(std::string(given1 ? "--station2" : "--station1") + " is needed; see --help");

    // The user's folder is made ready only now, when it is used.
    const StartedFolder started = programFolder.Use(options.Value("--folder"));
    for (const std::string& line : started.warnings) err << "velnori-outlook: warning: " << line << "\n";
    const std::string& folder = started.folder.path;
    const LoadedProgram program = LoadProgram(folder, clock);
    const DataFiles& data = program.folder.data;
    // An unreadable station list ends the run only if at least one station is given by name or
    // number. With both given by place it stays among the problems that are printed as warnings
    // further down.
    for (const FileProblem& p : program.folder.problems) {
        const bool listNeeded = !GivenByPlace(*given1) || !GivenByPlace(*given2);
        if (p.unreadable && p.file == StationFileName && listNeeded) return fail(p.text);
    }

    OutlookRequest request;
    // From the present minute, by the program's clock: no window that is already over.
    request.startUtc = PresentMinute(ProgramClock(clock, data).UtcNow());
    // Replaces the present minute altogether. A date without a time starts the span at 00:00 UTC
    // of that day.
    if (const auto from = options.Value("--from")) {
        const auto moment = ReadIsoUtc(*from);
        if (!moment) return fail("--from: " + moment.error());
        request.startUtc = *moment;
    }
    if (const auto days = options.Value("--days")) {
        const auto n = WholeNumberOption("--days", *days, LeastOutlookDays, MostOutlookDays, "the number of days");
        if (!n) return fail(n.error());
        // The value was held to the allowed range just above, so the narrowing to int loses
        // nothing.
        request.days = static_cast<int>(*n);
    }
    // Each option is paired with the part of the request it fills, so both stations go through the
    // same steps. The loop reads the options' values unchecked, which holds because both were
    // found present above.
    const std::pair<const char*, Station*> stations[] = {{"--station1", &request.station1},
                                                         {"--station2", &request.station2}};
    for (const auto& [option, station] : stations) {
        auto given = ResolveStation(option, *options.Value(option), data, program.preferences.stations);
        if (!given) return fail(given.error());
        *station = std::move(*given);
    }
    // This must come after the stations are resolved: that loop assigns whole Station objects and
    // would overwrite a minimum set earlier. Without the option, the minimum the station arrived
    // with stays.
    const std::pair<const char*, Station*> minimums[] = {{"--min-el1", &request.station1},
                                                         {"--min-el2", &request.station2}};
    for (const auto& [option, station] : minimums) {
        const auto text = options.Value(option);
        if (!text) continue;
        const auto minimum = MinimumOption(option, *text);
        if (!minimum) return fail(minimum.error());
        station->extras.minimumElevationDeg = *minimum;
    }
    // The degradation's frequency: as given, else the frequency box's at the end of the last
    // run (the entry of freq.txt env.txt selects, else the one typed, which velnori.ini keeps).
    if (const auto text = options.Value("--freq")) {
        const auto mhz = NumberOption("--freq", *text);
        if (!mhz) return fail(mhz.error());
        // Written as a negation so that NaN is refused too: NaN > 0.0 is false.
        if (!(*mhz > 0.0)) return fail("--freq \"" + *text + "\": a frequency above 0 MHz");
        request.frequencyMHz = *mhz;
    } else {
        const LoadedFolder& loaded = program.folder;
        const double saved =
            NumberValue(StartupFrequencyText(loaded.boxes, loaded.frequencies, program.preferences.typedFrequency));
        // A saved value that is no usable frequency does not end the run, unlike a bad --freq. The
        // request then has no frequency, and the windows are found without a degradation.
        if (saved > 0.0 && std::isfinite(saved)) request.frequencyMHz = saved;
    }
    // Held back until the request is complete, so that a mistake in the options above is not
    // buried under warnings about the files.
    for (const FileProblem& p : program.folder.problems) err << "velnori-outlook: warning: " << p.text << "\n";
    if (program.zoneHours) {
        err << "velnori-outlook: warning: " << ToolHoursWarning(*program.zoneHours, ComputerZoneName()) << "\n";
    }

    const std::shared_ptr<const ZoneRule> zone = ProgramZone(data);
    // The sky velnori.ini names; the outlook takes its figures' sky.
    EphemerisState state;
    InitConstants(state);
    // The options are passed on whole because --ut1-minus-utc takes effect here; no earlier step
    // reads it.
    const auto made = RunSky(options, program.preferences.skyModel, state, program.preferences.sky, program.background);
    if (!made) return fail(made.error());
    const std::shared_ptr<Sky> sky = *made;
    const auto outlook = FindOutlook(request, *sky, *zone);
    if (!outlook) return fail(outlook.error().message);
    // Windows without a degradation are still a result, and the status stays 0. The hint about
    // --freq is added only if there was no frequency: at 24048 MHz there is one, and the reason is
    // the sky model's range.
    if (!outlook->noDegradation.empty()) {
        err << "velnori-outlook: warning: no degradation: " << outlook->noDegradation
            << (request.frequencyMHz ? "" : " (none is saved in env.txt or velnori.ini: give --freq MHZ)") << "\n";
    }
    // Worked out once before the form is chosen, so the table, CSV and JSON mark the same windows.
    const std::vector<bool> best = BestWindows(outlook->windows);
    if (csv) {
        out << OutlookCsv(*outlook, best);
    } else if (json) {
        out << OutlookJson(*outlook, best);
    } else {
        out << OutlookTableText(request, *outlook, best, zone->Name());
    }
    return 0;
}

}  // namespace velnori
