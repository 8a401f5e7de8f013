/*
 * Carries one tracking run from its arguments to its exit status. The command line is read first,
 * then the data folder is made ready and loaded, the options are laid over the saved tracking
 * settings, and from these come the sky, the devices, the clock and the target; a failure on the
 * way ends the run with a line on stderr. A TrackingSession then takes the devices over and
 * reports to a listener, which prints and notes faults, while the calling thread waits on the stop
 * signal. The listener writes to locals of RunTrackTool, so the session is stopped before the
 * fault flag is read for the status.
 */
#include "TrackTool.h"
#include "SkyArgument.h"

#include <chrono>
#include <cmath>

#include "DataFiles.h"
#include "DataFolder.h"
#include "DatabaseZone.h"
#include "EphemerisState.h"
#include "HamlibRadio.h"
#include "HamlibRotator.h"
#include "LoadedProgram.h"
#include "Options.h"
#include "PreferencesFile.h"
#include "ProgramClock.h"
#include "ReplayClock.h"
#include "Sky.h"
#include "SkyMoonSource.h"
#include "StationSite.h"
#include "TrackLines.h"
#include "TrackOptions.h"
#include "TrackingSession.h"
#include "TrackingTarget.h"

namespace velnori {
namespace {

// The option lines are made from the same table that the command line is read with, so a new
// option shows up here without a change to this text.
std::string Usage() {
    return "Usage: velnori-track [options]\n"
           "Points a rotator at the Moon and keeps a radio on the Doppler-shifted frequencies, through\n"
           "Hamlib, every interval until stopped (Ctrl+C). The defaults are the tracking settings of\n"
           "velnori.ini (the Tracking window's); the options override them.\n"
           "\n" +
           UsageLines(TrackToolOptions()) +
           "\n"
           "A device fault is told on stderr once when it comes and once when the device answers\n"
           "again; tracking goes on meanwhile. No device call takes longer than the device's\n"
           "timeout times (retries + 2) (velnori.ini's timeout_ms and retries); one that does is\n"
           "cut off. What was sent at each update is appended to the log, velnori-track.log in\n"
           "the data folder unless --log names another.\n"
           "SIGINT and SIGTERM end the run with status 0 after the devices are closed (the rotator\n"
           "parked first with --park), within that time (three times it when parking) and a second;\n"
           "a device still in a call then is let go, and said so.\n"
           "The rotator's range is Hamlib's (rotctld -C min_az=0,max_az=450) or --az-range; a pass\n"
           "is planned from rise to set so that it runs without unwinding where the range allows.\n"
           "Before each update the radio's frequencies are read back: a retune made on the radio\n"
           "becomes the operator's offset, kept with the Doppler on top until the run ends.\n";
}

}  // namespace

int RunTrackTool(const std::vector<std::string>& args, const DefaultFolder& programFolder, const Clock& clock,
                 std::ostream& out, std::ostream& err, StopSignal& stop) {
    // Gives status 2 so that a caller can write the line and leave in one statement.
    auto fail = [&](const std::string& text) {
        err << "velnori-track: " << text << "\n";
        return 2;
    };
    // The help text is made in a callback because its last part names the folder of --folder,
    // which is known once the arguments have been read.
    const CommandLine commandLine = ReadCommandLine(
        "velnori-track", args, TrackToolOptions(),
        [&](const Options& o) { return Usage() + DataFolderHelp(o.Value("--folder").value_or(programFolder.Path())); },
        out, err);
    // Without options the command line is already answered, and its status is passed on: 0 after
    // --help, 2 after an unknown option.
    if (!commandLine.options) return commandLine.status;
    const Options& options = *commandLine.options;

    // The user's folder is made ready only now, when it is used.
    const StartedFolder started = programFolder.Use(options.Value("--folder"));
    for (const std::string& line : started.warnings) err << "velnori-track: warning: " << line << "\n";
    const std::string& folder = started.folder.path;
    const LoadedProgram program = LoadProgram(folder, clock);
    const DataFiles& data = program.folder.data;
    const auto run = ReadTrackRun(options, program.preferences.tracking, data, program.preferences.stations);
    if (!run) {
        // A station that cannot be found in a list that could not be read: the file's own
        // problem says why.
        const bool aboutStation = run.error().rfind("--station", 0) == 0;
        // The error's own beginning tells what it is about: "--station" there covers both
        // --station1 and --station2.
        for (const FileProblem& p : program.folder.problems) {
            if (aboutStation && p.unreadable && p.file == StationFileName) return fail(p.text);
        }
        return fail(run.error());
    }
    for (const FileProblem& p : program.folder.problems) {
        if (p.file != SettingsFileName && p.file != FrequencyFileName)
            err << "velnori-track: warning: " << p.text << "\n";
    }
    // Hours the computer's clock contradicts point the rotator off by their difference.
    if (program.zoneHours) {
        err << "velnori-track: warning: " << ToolHoursWarning(*program.zoneHours, ComputerZoneName()) << "\n";
    }

    // The sky velnori.ini names; tracking takes its figures' sky. The state outlives the
    // session.
    EphemerisState state;
    InitConstants(state);
    const auto made = RunSky(options, program.preferences.skyModel, state, program.preferences.sky, program.background);
    if (!made) return fail(made.error());
    const std::shared_ptr<Sky> sky = *made;
    const auto moon =
        SkyMoonSource(sky, SiteOf(run->station1), run->station2 ? std::optional(SiteOf(*run->station2)) : std::nullopt);
    // Stops here before a device or the log is set up.
    if (!moon) return fail(moon.error());
    const TrackingSettings& settings = run->settings;

    auto rotator = MakeHamlibRotator(settings);
    auto radio = MakeHamlibRadio(settings);
    // The names are taken before the devices are moved into the session below; a device that is
    // not used gives an empty name.
    FaultLines faults(rotator ? rotator->Name() : "", radio ? radio->Name() : "");
    const std::string logPath = options.Value("--log").value_or(FilePath(folder, TrackingLogFileName));
    // Now: the program's UTC, as the main window takes it (the zone of time-zone.txt).
    const ProgramClock programClock(clock, data);
    // A dry run: the program clock from --from, --speed times as fast.
    std::optional<ReplayClock> replay;
    // The replay clock and the program clock are declared before the session, which works on one
    // of them, so they are destroyed after it.
    if (run->fromUtc) replay.emplace(programClock, *run->fromUtc, run->speed);
    const Clock& sessionClock = replay ? static_cast<const Clock&>(*replay) : programClock;
    // The target; the coldest sky is chosen once, where the session starts.
    const auto target = PrepareTarget(sky, SiteOf(run->station1), settings, sessionClock.UtcNow());
    if (!target) return fail(target.error());
    // From here the session owns both devices; the two local pointers are moved from and must not
    // be used again.
    TrackingSession session(settings, std::move(rotator), std::move(radio), *moon, sessionClock, logPath);
    session.SetSpeed(run->speed);
    // Without a source of its own the target leaves the session on the Moon source it was built
    // with.
    if (target->source) session.SetTarget(*target->source, target->chosen);

    bool faulty = false;  // a device fault at the latest update
    std::string toldLogError;
    // Set before Start(), so that the first report has a listener. It runs on the session's worker
    // thread.
    session.SetReportListener([&](const TrackingReport& report) {
        out << (run->json ? ReportJsonLine(report) : UpdateLine(report)) << '\n';
        out.flush();
        for (const std::string& line : faults.Changes(report)) err << line << '\n';
        // An error is told when its text changes. An empty text is remembered too, so the same
        // error is told again if it returns after a good write.
        const std::string logError = session.State().logError;
        if (!logError.empty() && logError != toldLogError) err << "velnori-track: " << logError << '\n';
        toldLogError = logError;
        err.flush();
        const bool fault = !report.rotator.error.empty() || !report.radio.error.empty();
        // An update sets the flag afresh, while another event, such as the park, can add a fault
        // but not clear one: a good update and a failed park give true, and so do a failed update
        // and a good park.
        faulty = report.event == TrackingEvent::Update ? fault : faulty || fault;
        if (run->once) stop.Request();
    });

    // Written before Start(), while no worker thread writes to the stream yet. With --json it is
    // left out, so that a reader of JSON lines meets no line of another kind.
    if (!run->json) {
        out << TrackHeadingLine(*run, logPath, target->chosen) << '\n';
        out.flush();
    }
    if (auto problem = session.Start()) return fail(*problem);
    if (run->forSeconds) {
        // The length of --for counts on the run's clock: 38400 s at 7200 times the speed are 5.33
        // s of waiting.
        const auto length = std::chrono::duration_cast<std::chrono::steady_clock::duration>(
            std::chrono::duration<double>(*run->forSeconds / run->speed));
        stop.WaitUntil(std::chrono::steady_clock::now() + length);
    } else {
        stop.Wait();
    }
    // Ends the reports, the park's included, before the flag and the state are read below.
    session.Stop();
    if (const std::string letGo = session.State().letGo; !letGo.empty()) err << "velnori-track: " << letGo << '\n';
    // Without --once a device fault leaves the status at 0; it was told on stderr when it came.
    return run->once && faulty ? 1 : 0;
}

}  // namespace velnori
