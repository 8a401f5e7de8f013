#include "TrackOptions.h"

#include <cmath>

#include "FrequencyText.h"
#include "Preferences.h"

namespace velnori {
namespace {

// "host:port", "[v6 address]:port": the host not empty, the port a number from 1 to 65535.
bool IsHostAndPort(const std::string& text) {
    std::size_t portStart = 0;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find("]:");
        if (close == std::string::npos || close < 2) return false;
        portStart = close + 2;
    } else {
        const std::size_t colon = text.find(':');
        if (colon == std::string::npos || colon == 0 || text.find(':', colon + 1) != std::string::npos) return false;
        portStart = colon + 1;
    }
    const std::string port = text.substr(portStart);
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}

Expected<double, std::string> NumberWithin(const Options& options, const char* option, double least, double most,
                                           const std::string& takes) {
    const auto n = NumberOption(option, *options.Value(option));
    if (!n) return n.error() + "; give " + takes;
    if (*n < least || *n > most) return std::string(option) + " \"" + *options.Value(option) + "\": give " + takes;
    return *n;
}

// One device's options over its saved settings: the address of a daemon (model 2), or a
// model and its port.
struct DeviceOptions {
    const char* address;  // "--rotator"
    const char* model;    // "--rotator-model"
    const char* port;     // "--rotator-port"
    const char* daemon;   // "rotctld"
};

std::optional<std::string> ReadDevice(const Options& options, const DeviceOptions& names, int& model,
                                      std::string& device) {
    const auto address = options.Value(names.address);
    const auto givenModel = options.Value(names.model);
    const auto givenPort = options.Value(names.port);
    if (address && (givenModel || givenPort)) {
        return std::string(names.address) + " and " + (givenModel ? names.model : names.port) +
               " do not go together: " + names.address + " HOST:PORT is Hamlib's model 2 at that address";
    }
    if (address) {
        if (*address == "none") {
            model = 0;
            device.clear();
            return std::nullopt;
        }
        if (!IsHostAndPort(*address)) {
            return std::string(names.address) + " \"" + *address + "\": give the HOST:PORT of a " + names.daemon +
                   " (127.0.0.1:" + (std::string(names.daemon) == "rotctld" ? "4533" : "4532") + "), or none";
        }
        model = 2;
        device = *address;
        return std::nullopt;
    }
    if (givenPort && !givenModel) {
        return std::string(names.port) + " needs " + names.model + " N, the Hamlib model on that port (for a " +
               names.daemon + " give " + names.address + " HOST:PORT)";
    }
    if (givenModel) {
        const auto n = WholeNumberOption(names.model, *givenModel, 0, HighestHamlibModel, "a Hamlib model (0: none)");
        if (!n) return n.error();
        model = static_cast<int>(*n);
        device = givenPort.value_or("");
        if (givenPort && givenPort->empty())
            return std::string(names.port) + " is empty: give the device, /dev/ttyUSB0";
    }
    return std::nullopt;
}

// Each Doppler mode on lines of its own, within the width of the other help lines.
std::string DopplerHelp() {
    constexpr std::size_t ModeHelpWidth = 61;
    std::string help;
    const auto modes = DopplerModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (i > 0) help += '\n';
        help += WrapWords(
            std::string(modes[i].name) + ": " + std::string(modes[i].description) + (i + 1 < modes.size() ? ";" : ""),
            ModeHelpWidth);
    }
    return help;
}

}  // namespace

const OptionTable& TrackToolOptions() {
    static const OptionTable table{
        {
            {"--folder", "DIR",
             "the folder of myqth.txt, time-zone.txt and velnori.ini\n"
             "(default: see below)"},
            {"--station1", "S",
             "the station the antenna stands at (needed): its name in\n"
             "myqth.txt, #N for the N-th (from 0), geo:LAT,LON[,ALT] in decimal\n"
             "degrees and metres, or @LOCATOR (a grid square)"},
            {"--station2", "S",
             "the station at the other end, the same way (for --doppler " +
                 DopplerModeNames(", --doppler ", " or --doppler ", true) + ")"},
            {"--freq", "MHZ", "the agreed frequency in MHz, to the hertz"},
            {"--rotator", "HOST:PORT", "a rotctld at that address (Hamlib model 2), or none"},
            {"--rotator-model", "N", "a Hamlib rotator model on a device of its own ..."},
            {"--rotator-port", "DEV", "... on this port (/dev/ttyUSB0; default: the model's own)"},
            {"--rig", "HOST:PORT", "a rigctld at that address (Hamlib model 2), or none"},
            {"--rig-model", "N", "a Hamlib radio model on a device of its own ..."},
            {"--rig-port", "DEV", "... on this port"},
            {"--doppler", "MODE", DopplerHelp()},
            {"--interval", "SECONDS", "between two updates, 0.1 to 86400"},
            {"--min-el", "DEG", "below this elevation the rotator is left where it is"},
            {"--once", "", "one update, then the end (status 1 when a device failed)"},
            {"--for", "SECONDS", "run this long, then end"},
            {"--json", "", "a JSON line per update instead of a line for people"},
            {"--log", "FILE", "append the log to FILE (default: velnori-track.log in the\ndata folder)"},
        },
        25};
    return table;
}

Expected<TrackRun, std::string> ReadTrackRun(const Options& options, const TrackingSettings& saved,
                                             const DataFiles& data) {
    TrackRun run;
    run.settings = saved;
    TrackingSettings& s = run.settings;

    const auto station1 = options.Value("--station1");
    if (!station1) return std::string("--station1 is needed: a name of myqth.txt, #N, geo:LAT,LON or @LOCATOR");
    auto given = ResolveStation("--station1", *station1, data);
    if (!given) return given.error();
    run.station1 = *given;
    if (const auto station2 = options.Value("--station2")) {
        given = ResolveStation("--station2", *station2, data);
        if (!given) return given.error();
        run.station2 = *given;
    }

    if (auto problem = ReadDevice(options, {"--rotator", "--rotator-model", "--rotator-port", "rotctld"},
                                  s.rotator.model, s.rotator.device)) {
        return *problem;
    }
    if (auto problem =
            ReadDevice(options, {"--rig", "--rig-model", "--rig-port", "rigctld"}, s.radio.model, s.radio.device)) {
        return *problem;
    }
    if (const auto mode = options.Value("--doppler")) {
        const auto read = ReadDopplerMode(*mode);
        if (!read) return "--doppler \"" + *mode + "\": give " + DopplerModeNames(", ", " or ");
        s.radio.doppler = *read;
    }
    if (options.Value("--freq")) {
        const double mostMhz = MegahertzOfHertz(HighestTrackingFrequencyHz);
        const auto mhz = NumberWithin(options, "--freq", 0.0, mostMhz, "the frequency in MHz, above 0");
        if (!mhz) return mhz.error();
        const auto hz = HertzOfMegahertz(*mhz);
        if (hz < 1) return "--freq \"" + *options.Value("--freq") + "\": give the frequency in MHz, above 0";
        s.radio.frequencyHz = hz;
    }
    if (options.Value("--interval")) {
        const auto seconds = NumberWithin(options, "--interval", ShortestTrackingIntervalS, LongestTrackingIntervalS,
                                          "the seconds between two updates, 0.1 to 86400");
        if (!seconds) return seconds.error();
        s.intervalSeconds = *seconds;
    }
    if (options.Value("--min-el")) {
        const auto degrees =
            NumberWithin(options, "--min-el", -90.0, 90.0, "the rotator's lowest elevation in degrees, -90 to 90");
        if (!degrees) return degrees.error();
        s.rotator.minimumElevationDeg = *degrees;
    }
    run.once = options.Has("--once");
    run.json = options.Has("--json");
    if (options.Value("--for")) {
        if (run.once) return std::string("--once and --for do not go together");
        const auto seconds = NumberWithin(options, "--for", 0.0, 1e9, "the seconds to run, above 0");
        if (!seconds) return seconds.error();
        if (*seconds <= 0.0) return "--for \"" + *options.Value("--for") + "\": give the seconds to run, above 0";
        run.forSeconds = *seconds;
    }

    if (DopplerModeOf(s.radio.doppler).needsStation2 && !run.station2) {
        return "--doppler " + std::string(DopplerModeName(s.radio.doppler)) +
               " needs --station2: the other station's own Doppler is part of what is heard";
    }
    if (TunesRadio(s.radio.doppler) && s.radio.frequencyHz == 0) {
        return "--doppler " + std::string(DopplerModeName(s.radio.doppler)) +
               " needs the frequency: give --freq MHZ (velnori.ini keeps none)";
    }
    if (auto problem = TrackingSettingsProblem(s)) return *problem;
    return run;
}

}  // namespace velnori
