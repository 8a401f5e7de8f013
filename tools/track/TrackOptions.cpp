#include "TrackOptions.h"

#include <cmath>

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
        const auto n = NumberOption(names.model, *givenModel);
        if (!n || *n != std::trunc(*n) || *n < 0 || *n > HighestHamlibModel) {
            return std::string(names.model) + " \"" + *givenModel + "\": give a Hamlib model number from 0 to " +
                   std::to_string(HighestHamlibModel) + " (0: none)";
        }
        model = static_cast<int>(*n);
        device = givenPort.value_or("");
        if (givenPort && givenPort->empty())
            return std::string(names.port) + " is empty: give the device, /dev/ttyUSB0";
    }
    return std::nullopt;
}

}  // namespace

const std::set<std::string, std::less<>>& TrackFlags() {
    static const std::set<std::string, std::less<>> flags = {"--once", "--json", "--help", "-h"};
    return flags;
}

const std::set<std::string, std::less<>>& TrackValuedOptions() {
    static const std::set<std::string, std::less<>> valued = {
        "--folder",        "--station1",     "--station2", "--freq",      "--rotator",
        "--rotator-model", "--rotator-port", "--rig",      "--rig-model", "--rig-port",
        "--doppler",       "--interval",     "--min-el",   "--for",       "--log"};
    return valued;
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
        if (!read) return "--doppler \"" + *mode + "\": give none, echo, dx or moon";
        s.radio.doppler = *read;
    }
    if (options.Value("--freq")) {
        const double mostMhz = static_cast<double>(HighestTrackingFrequencyHz) / 1e6;
        const auto mhz = NumberWithin(options, "--freq", 0.0, mostMhz, "the frequency in MHz, above 0");
        if (!mhz) return mhz.error();
        const auto hz = static_cast<std::int64_t>(std::llround(*mhz * 1e6));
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

    if (s.radio.doppler == DopplerMode::Dx && !run.station2) {
        return std::string("--doppler dx needs --station2: the other station's own Doppler is part of what is heard");
    }
    if (s.radio.doppler != DopplerMode::None && s.radio.frequencyHz == 0) {
        return "--doppler " + std::string(DopplerModeName(s.radio.doppler)) +
               " needs the frequency: give --freq MHZ (velnori.ini keeps none)";
    }
    if (auto problem = TrackingSettingsProblem(s)) return *problem;
    return run;
}

}  // namespace velnori
