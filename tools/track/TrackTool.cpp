#include "TrackTool.h"

#include <chrono>
#include <cmath>

#include "DataFiles.h"
#include "EphemerisState.h"
#include "HamlibRadio.h"
#include "HamlibRotator.h"
#include "LoadedProgram.h"
#include "Options.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "Sky.h"
#include "SkyMoonSource.h"
#include "StationSite.h"
#include "TrackLines.h"
#include "TrackOptions.h"
#include "TrackingSession.h"

namespace velnori {
namespace {

constexpr const char* Usage =
    "Usage: velnori-track [options]\n"
    "Points a rotator at the Moon and keeps a radio on the Doppler-shifted frequencies, through\n"
    "Hamlib, every interval until stopped (Ctrl+C). The defaults are the tracking settings of\n"
    "velnori.ini (the Tracking window's); the options override them.\n"
    "\n"
    "  --folder DIR           the folder of myqth.txt, time-zone.txt and velnori.ini\n"
    "                         (default: the folder that holds velnori-track)\n"
    "  --station1 S           the station the antenna stands at (needed): its name in\n"
    "                         myqth.txt, #N for the N-th (from 0), geo:LAT,LON[,ALT] in decimal\n"
    "                         degrees and metres, or @LOCATOR (a grid square)\n"
    "  --station2 S           the station at the other end, the same way (for --doppler dx)\n"
    "  --freq MHZ             the agreed frequency in MHz, to the hertz\n"
    "  --rotator HOST:PORT    a rotctld at that address (Hamlib model 2), or none\n"
    "  --rotator-model N      a Hamlib rotator model on a device of its own ...\n"
    "  --rotator-port DEV     ... on this port (/dev/ttyUSB0; default: the model's own)\n"
    "  --rig HOST:PORT        a rigctld at that address (Hamlib model 2), or none\n"
    "  --rig-model N          a Hamlib radio model on a device of its own ...\n"
    "  --rig-port DEV         ... on this port\n"
    "  --doppler MODE         none: the radio is left alone;\n"
    "                         echo: receive one's own echoes, shifted by station 1's path\n"
    "                         twice, transmit on the frequency;\n"
    "                         dx: receive station 2, which transmits on the frequency,\n"
    "                         shifted by both paths, transmit on the frequency;\n"
    "                         moon: both stations correct their own path, so the signal is\n"
    "                         on the frequency at the Moon\n"
    "  --interval SECONDS     between two updates, 0.1 to 86400\n"
    "  --min-el DEG           below this elevation the rotator is left where it is\n"
    "  --once                 one update, then the end (status 1 when a device failed)\n"
    "  --for SECONDS          run this long, then end\n"
    "  --json                 a JSON line per update instead of a line for people\n"
    "  --help                 print this text\n"
    "\n"
    "A device fault is told on stderr once when it comes and once when the device answers\n"
    "again; tracking goes on meanwhile. What was sent at each update is appended to\n"
    "velnori-track.log in the folder. SIGINT and SIGTERM end the run with status 0 after the\n"
    "devices are closed.\n";

}  // namespace

int RunTrackTool(const std::vector<std::string>& args, const std::string& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err, StopSignal& stop) {
    auto fail = [&](const std::string& text) {
        err << "velnori-track: " << text << "\n";
        return 2;
    };
    const auto options = Options::Parse(args, TrackFlags(), TrackValuedOptions());
    if (!options) return fail(options.error());
    if (options->Has("--help") || options->Has("-h")) {
        out << Usage;
        return 0;
    }

    const std::string folder = options->Value("--folder").value_or(programFolder);
    const LoadedProgram program = LoadProgram(folder, clock);
    const DataFiles& data = program.folder.data;
    const auto run = ReadTrackRun(*options, program.preferences.tracking, data);
    if (!run) {
        // A station that cannot be found in a list that could not be read: the file's own
        // problem says why.
        const bool aboutStation = run.error().rfind("--station", 0) == 0;
        for (const FileProblem& p : program.folder.problems) {
            if (aboutStation && p.unreadable && p.file == StationFileName) return fail(p.text);
        }
        return fail(run.error());
    }
    for (const FileProblem& p : program.folder.problems) {
        if (p.file != SettingsFileName && p.file != FrequencyFileName)
            err << "velnori-track: warning: " << p.text << "\n";
    }

    // The sky velnori.ini names; tracking takes its figures' sky. The state outlives the
    // session.
    EphemerisState state;
    InitConstants(state);
    const auto moon =
        SkyMoonSource(MakeSky(program.preferences.skyModel, state, program.preferences.sky), SiteOf(run->station1),
                      run->station2 ? std::optional(SiteOf(*run->station2)) : std::nullopt);
    if (!moon) return fail(moon.error());

    const TrackingSettings& settings = run->settings;
    auto rotator = MakeHamlibRotator(settings);
    auto radio = MakeHamlibRadio(settings);
    FaultLines faults(rotator ? rotator->Name() : "", radio ? radio->Name() : "");
    const std::string logPath = FilePath(folder, TrackingLogFileName);
    // Now: the program's UTC, as the main window takes it (the zone of time-zone.txt).
    const ProgramClock programClock(clock, data);
    TrackingSession session(settings, std::move(rotator), std::move(radio), *moon, programClock, logPath);

    bool faulty = false;  // a device fault at the latest update
    std::string toldLogError;
    session.SetReportListener([&](const TrackingReport& report) {
        out << (run->json ? ReportJsonLine(report) : UpdateLine(report)) << '\n';
        out.flush();
        for (const std::string& line : faults.Changes(report)) err << line << '\n';
        const std::string logError = session.State().logError;
        if (!logError.empty() && logError != toldLogError) err << "velnori-track: " << logError << '\n';
        toldLogError = logError;
        err.flush();
        faulty = !report.rotator.error.empty() || !report.radio.error.empty();
        if (run->once) stop.Request();
    });

    if (!run->json) {
        out << TrackHeadingLine(*run, logPath) << '\n';
        out.flush();
    }
    if (auto problem = session.Start()) return fail(*problem);
    if (run->forSeconds) {
        const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(*run->forSeconds));
        stop.WaitUntil(std::chrono::steady_clock::now() + length);
    } else {
        stop.Wait();
    }
    session.Stop();
    return run->once && faulty ? 1 : 0;
}

}  // namespace velnori
