/*
 * Runs velnori-sky from its arguments to its exit status. RunSkyTool checks the model and the
 * moment options first, then loads the folder, settles the stations, the frequency and the clock,
 * makes the sky, and passes each moment to ReportAt and on to a printer. Results go to out,
 * warnings and errors to err, and a refusal made here ends with status 2. Problems with the
 * station, zone and frequency files are held back until the run turns out to need that file. With
 * --follow the printing repeats on a grid of moments until the wait says to stop.
 */
#include "SkyTool.h"
#include "SkyArgument.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "DataFiles.h"
#include "DataFolder.h"
#include "DatabaseZone.h"
#include "EphemerisState.h"
#include "IsoTime.h"
#include "LoadedProgram.h"
#include "NumberText.h"
#include "Options.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "SkyModels.h"
#include "SkyOutput.h"
#include "SkyReport.h"
#include "StationArgument.h"

namespace velnori {
namespace {

// The options: the usage text and the command line are made from this one list.
const OptionTable& SkyToolOptions() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const OptionTable table{
        {
            {"--folder", "DIR",
             "the folder of myqth.txt, time-zone.txt, freq.txt, env.txt and\n"
             "velnori.ini (default: see below)"},
            {"--model", "MODEL",
             "precise (the default) or classic: the classic formulas' Moon\n"
             "azimuth, elevation and range and Sun azimuth and elevation,\n"
             "without range rate, declination and hour angle; the EME figures\n"
             "stay the precise model's"},
            {"--utc", "TIME",
             "the moment as RFC 3339 writes it: 2027-01-05T06:00:00Z, with\n"
             "an offset 2027-01-05T07:00:00+01:00, with a fraction\n"
             "2027-01-05T06:00:00.5Z; also 2027-01-05T06:00Z or 2027-01-05\n"
             "(its 00:00 UTC) (default: now)"},
            {"--now", "", "the present moment, to the second"},
            {"--station1", "S",
             "station 1: its name in myqth.txt, #N for the N-th (from 0),\n"
             "geo:LAT,LON or geo:LAT,LON,ALT (decimal degrees, metres), or\n"
             "@LOCATOR (a grid square)"},
            {"--station2", "S", "station 2 the same way (defaults: the saved stations)"},
            {"--alone", "", "station 1 only: no second station, no pair figures"},
            {"--freq", "MHZ", "frequency in MHz (default: the saved entry of freq.txt, or the one typed)"},
            Ut1MinusUtcOption(),
            {"--json", "", "one JSON object per moment, one line each"},
            {"--follow", "SECONDS",
             "a moment every SECONDS (1 to 86400) on the clock until\n"
             "interrupted (Ctrl+C or SIGTERM)"},
        },
        21};
    return table;
}

std::string Usage() {
    return "Usage: velnori-sky [options]\n"
           "Prints where the Moon and the Sun stand for one or two stations, with the figures of a\n"
           "moon-bounce contact between them: echo Dopplers and delays, the Doppler of the other's\n"
           "signal, parallactic angles, the polarisation offset, the path loss, the sky temperature\n"
           "behind the Moon and the degradation.\n"
           "\n" +
           UsageLines(SkyToolOptions());
}

// Gives a pointer into loaded.problems, good while the loaded folder lives, or null when the file
// has no such problem.
const FileProblem* Unreadable(const LoadedFolder& loaded, std::string_view file) {
    for (const FileProblem& p : loaded.problems) {
        if (p.unreadable && p.file == file) return &p;
    }
    return nullptr;
}

// The files whose unreadable state is reported only on use: a run with geo: stations, --freq and
// --utc needs none of them and should not be troubled by them.
bool IsDataFile(std::string_view file) {
    return file == StationFileName || file == TimeZoneFileName || file == FrequencyFileName;
}

}  // namespace

int RunSkyTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
               FollowWait& wait, std::ostream& out, std::ostream& err) {
    // Returns the status as well as writing the message, so that a check can refuse in a single
    // return statement.
    auto fail = [&](const std::string& text) {
        err << "velnori-sky: " << text << "\n";
        return 2;
    };

    const CommandLine commandLine = ReadCommandLine(
        "velnori-sky", args, SkyToolOptions(),
        [&](const Options& o) { return Usage() + DataFolderHelp(o.Value("--folder").value_or(programFolder.Path())); },
        out, err);
    // Without options the run is over already, and the status says how it ended.
    if (!commandLine.options) return commandLine.status;
    const Options& options = *commandLine.options;
    // The default is turned into its name so that a given and a default model take the same path
    // through SkyModelNamed.
    const std::string modelName =
        options.Value("--model").value_or(std::string(SkyModelEntryOf(DefaultFiguresModel).name));
    const auto model = SkyModelNamed(modelName);
    if (!model) return fail("--model \"" + modelName + "\": give precise or classic");
    const bool json = options.Has("--json");
    const auto utcText = options.Value("--utc");
    if (utcText && options.Has("--now")) return fail("--utc and --now do not go together: give one moment");
    std::optional<Moment> givenUtc;
    if (utcText) {
        const auto utc = ReadIsoUtc(*utcText);
        if (!utc) return fail("--utc: " + utc.error());
        givenUtc = *utc;
    }
    std::optional<int> followSeconds;
    if (const auto text = options.Value("--follow")) {
        // Refusing the pair here means that the follow loop below can rely on the clock alone.
        if (givenUtc) return fail("--follow and --utc do not go together: --follow follows the clock");
        const auto seconds = WholeNumberOption("--follow", *text, 1, 86400, "the seconds between two moments");
        if (!seconds) return fail(seconds.error());
        followSeconds = static_cast<int>(*seconds);
    }
    const bool alone = options.Has("--alone");
    if (alone && options.Has("--station2")) {
        return fail("--alone and --station2 do not go together: --alone leaves station 2 out");
    }

    // The user's folder is made ready only now, when it is used.
    const StartedFolder started = programFolder.Use(options.Value("--folder"));
    for (const std::string& line : started.warnings) err << "velnori-sky: warning: " << line << "\n";
    const std::string& folder = started.folder.path;
    const LoadedProgram program = LoadProgram(folder, clock);
    const LoadedFolder& loaded = program.folder;
    const DataFiles& data = loaded.data;
    for (const FileProblem& p : loaded.problems) {
        // Other problems are told at once, among them those of a data file that could be read but
        // not without trouble.
        if (!(p.unreadable && IsDataFile(p.file))) err << "velnori-sky: warning: " << p.text << "\n";
    }

    // The stations: as given, else the saved selections of env.txt.
    std::vector<Station> stations;
    // A negative index means that nothing is saved for that station.
    const int saved[] = {loaded.boxes.station1Index, loaded.boxes.station2Index};
    for (int i = 0; i < (alone ? 1 : 2); ++i) {
        const std::string option = i == 0 ? "--station1" : "--station2";
        auto text = options.Value(option);
        if (!text) {
            if (saved[i] >= 0) {
                // A saved index is written as the user would type it, 3 becoming "#3", so that
                // saved and given stations are resolved and refused by the same code.
                text = "#" + std::to_string(saved[i]);
            } else if (i == 1) {
                break;  // no second station saved: station 1 alone
            } else if (const FileProblem* p = Unreadable(loaded, StationFileName)) {
                return fail(p->text);
            } else {
                return fail(
                    "no station 1 is saved in env.txt: give --station1 (a name of myqth.txt, #N, "
                    "geo:LAT,LON or @LOCATOR)");
            }
        }
        auto given = ResolveStation(option, *text, data, program.preferences.stations);
        if (!given) {
            const FileProblem* p = Unreadable(loaded, StationFileName);
            // A name or #N that fails while the station file cannot be read is most likely the
            // file's fault, so its problem is told instead. A station given as geo: or @ does not
            // come from that file and keeps its own error.
            return fail(p && text->rfind("geo:", 0) != 0 && text->rfind('@', 0) != 0 ? p->text : given.error());
        }
        stations.push_back(std::move(*given));
    }

    // The frequency: as given, else the saved one (below), read as the frequency box
    // reads it.
    double frequencyMHz = 0.0;
    if (const auto text = options.Value("--freq")) {
        const auto mhz = NumberOption("--freq", *text);
        if (!mhz) return fail(mhz.error());
        frequencyMHz = *mhz;
    } else {
        // The frequency box's at the end of the last run: the entry of freq.txt env.txt
        // selects, else the frequency typed into it, which velnori.ini keeps.
        const std::string entry =
            StartupFrequencyText(loaded.boxes, loaded.frequencies, program.preferences.typedFrequency);
        if (entry.empty()) {
            // An unreadable frequency file explains the empty entry better than the general
            // message, so it is looked for first.
            if (const FileProblem* p = Unreadable(loaded, FrequencyFileName)) return fail(p->text);
            return fail("no frequency is saved in env.txt or velnori.ini: give --freq MHZ");
        }
        // A negative index means no entry of freq.txt was selected, so the text came from
        // velnori.ini; the message below names the right file by it.
        const bool typed = loaded.boxes.frequencyIndex < 0;
        frequencyMHz = NumberValue(entry);
        // A saved text that gives zero, infinity or no number is refused here, before it can reach
        // the figures.
        if (frequencyMHz == 0.0 || !std::isfinite(frequencyMHz)) {
            return fail("the saved frequency \"" + entry + "\" of " + (typed ? "velnori.ini" : "freq.txt") +
                        " is not a number of MHz: give --freq MHZ");
        }
    }

    // Now: the program's UTC, as the main window takes it (the zone of time-zone.txt).
    const ProgramClock programClock(clock, data);
    auto present = [&] { return programClock.UtcNow(); };
    // Moments are in days, so they are scaled to seconds for rounding and back. The printed second
    // is then the one computed for, not one up to half a second away.
    auto now = [&] { return std::round(present() * SecondsPerDay) / SecondsPerDay; };
    // The zone matters only for reading the clock; with --utc its warnings would be about
    // something the run does not use.
    if (!givenUtc) {
        if (const FileProblem* p = Unreadable(loaded, TimeZoneFileName))
            err << "velnori-sky: warning: " << p->text << "\n";
        if (program.zoneHours) {
            err << "velnori-sky: warning: " << ToolHoursWarning(*program.zoneHours, ComputerZoneName()) << "\n";
        }
    }
    // The constants are set before the sky is made from this state, and the state is declared
    // first, so it is destroyed after the sky.
    EphemerisState state;
    InitConstants(state);
    const auto made = RunSky(options, *model, state, program.preferences.sky, program.background);
    if (!made) return fail(made.error());
    const std::shared_ptr<Sky> sky = *made;

    // Gives back the error's text, or nothing on success. The report is made before anything is
    // written, so a refused moment leaves no partial output; the title goes out with the first
    // moment only, and not with JSON.
    auto print = [&](Moment utc, bool first) -> std::optional<std::string> {
        const auto report = ReportAt(stations, frequencyMHz, *sky, utc);
        if (!report) return report.error().message;
        if (json) {
            out << SkyJsonLine(*report);
        } else if (followSeconds) {
            if (first) out << SkyFollowHeader(*report);
            out << SkyFollowLine(*report);
        } else {
            out << SkyTextBlock(*report);
        }
        // A program reading through a pipe should get each moment when it is due, not when a
        // buffer fills.
        out.flush();
        return std::nullopt;
    };

    if (!followSeconds) {
        if (auto error = print(givenUtc.value_or(now()), true)) return fail(*error);
        return 0;
    }

    // The moments of --follow lie on a grid of the given seconds from the first one.
    const double step = *followSeconds / SecondsPerDay;
    const Moment first = now();
    wait.Begin();
    // How many steps a moment lies after the first, with its fraction. It can be slightly negative
    // at the start, as first is rounded and may lie up to half a second ahead of the clock.
    auto stepsTo = [&](Moment utc) { return (utc - first) / step; };
    long long k = 0;
    // Moments missed during a wait are dropped, not caught up: with steps of 10 s, a wait for
    // moment 1 that ends 34 s after the first gives 3.4, so moment 3 is printed next. The max
    // there keeps a wait that ends a little early from going back a step.
    while (true) {
        // Computed from the first moment and the count rather than by adding steps, so rounding
        // errors do not pile up over a long run.
        if (auto error = print(first + static_cast<double>(k) * step, k == 0)) return fail(*error);
        // Wait for the next moment of the grid that has not yet passed.
        const Moment before = present();
        // With steps of 10 s, a print finished 3 s after the first moment gives 0.3, so moment 1
        // is next, in 7 s; one finished after 25 s gives 2.5 and goes to moment 3, in 5 s. At
        // least k + 1 is taken so that no moment is printed twice.
        const long long next = std::max(k + 1, static_cast<long long>(std::ceil(stepsTo(before))));
        // The difference is in days and the wait takes seconds. A false answer is the normal end
        // of --follow, hence status 0.
        if (!wait.Wait((first + static_cast<double>(next) * step - before) * SecondsPerDay)) return 0;
        // A wait that ran long (the machine slept) passes over the moments it missed and
        // goes on with the latest one due.
        k = std::max(next, static_cast<long long>(std::floor(stepsTo(present()))));
    }
}

}  // namespace velnori
