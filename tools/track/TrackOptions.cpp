/*
 * Holds the table of velnori-track's options and turns the options given, laid over the saved
 * settings, into one TrackRun. ReadTrackRun works in a copy of the saved settings: an option that
 * is given replaces its value, one that is not leaves it. It stops at the first problem and
 * returns a message for the user instead of a run. Rules that join several settings are checked
 * after the options they concern have been read, because a conflict may lie between an option and
 * a saved value.
 */
#include "TrackOptions.h"
#include "SkyArgument.h"

#include <cmath>

#include "FrequencyText.h"
#include "IsoTime.h"
#include "Preferences.h"

namespace velnori {
namespace {

// "host:port", "[v6 address]:port": the host not empty, the port a number from 1 to 65535.
bool IsHostAndPort(const std::string& text) {
    // Index of the port's first digit, set by whichever branch below reads the host.
    std::size_t portStart = 0;
    if (!text.empty() && text.front() == '[') {
        const std::size_t close = text.find("]:");
        // For "[::1]:4533" the mark is found at 4 and the port starts at 6. A mark before 2 means
        // empty brackets.
        if (close == std::string::npos || close < 2) return false;
        portStart = close + 2;
    } else {
        const std::size_t colon = text.find(':');
        // A second colon is refused, as in a v6 address without brackets the port could not be
        // told from the address.
        if (colon == std::string::npos || colon == 0 || text.find(':', colon + 1) != std::string::npos) return false;
        portStart = colon + 1;
    }
    const std::string port = text.substr(portStart);
    // Digits only and at most five of them: the number is then 99999 at most, so stoi can neither
    // throw nor overflow.
    if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
    const int number = std::stoi(port);
    return number >= 1 && number <= 65535;
}

// Reads an option that must have been given, since its value is dereferenced unchecked. Both
// limits are allowed values; a caller that wants "above 0" has to refuse 0 itself.
Expected<double, std::string> NumberWithin(const Options& options, const char* option, double least, double most,
                                           const std::string& takes) {
    const auto n = NumberOption(option, *options.Value(option));
    if (!n) return n.error() + "; give " + takes;
    if (*n < least || *n > most) return std::string(option) + " \"" + *options.Value(option) + "\": give " + takes;
    return *n;
}

// Two numbers as an option's value, "A,B": each as NumberOption reads it.
Expected<std::pair<double, double>, std::string> NumberPair(const Options& options, const char* option,
                                                            const std::string& takes) {
    const std::string text = *options.Value(option);
    const std::size_t comma = text.find(',');
    // Exactly one comma is allowed: "180,0" gives 180 and 0, while "180" and "1,2,3" are refused.
    if (comma == std::string::npos || text.find(',', comma + 1) != std::string::npos) {
        return std::string(option) + " \"" + text + "\": give " + takes;
    }
    const auto first = NumberOption(option, text.substr(0, comma));
    const auto second = NumberOption(option, text.substr(comma + 1));
    if (!first || !second) return std::string(option) + " \"" + text + "\": give " + takes;
    return std::pair{*first, *second};
}

// Where a setting the options did not give came from, for a message.
std::string FromIni(const Options& options, const char* option, const char* key) {
    // Empty when the option was given, as the user then knows where the value is from. Otherwise
    // the message points at the key in velnori.ini, which may hold a value the user has forgotten.
    if (options.Has(option)) return "";
    return std::string(" (from velnori.ini's [tracking] ") + key + ")";
}

// One device's options over its saved settings: the address of a daemon (model 2), or a
// model and its port.
struct DeviceOptions {
    const char* address;  // "--rotator"
    const char* model;    // "--rotator-model"
    const char* port;     // "--rotator-port"
    const char* daemon;   // "rotctld"
};

// Changes model and device in place and returns a message only when something is wrong, nullopt
// otherwise. With none of the three options given, the saved device stays as it is.
std::optional<std::string> ReadDevice(const Options& options, const DeviceOptions& names, int& model,
                                      std::string& device) {
    const auto address = options.Value(names.address);
    const auto givenModel = options.Value(names.model);
    const auto givenPort = options.Value(names.port);
    // An address already stands for model 2, so a model or port beside it would contradict it.
    if (address && (givenModel || givenPort)) {
        return std::string(names.address) + " and " + (givenModel ? names.model : names.port) +
               " do not go together: " + names.address + " HOST:PORT is Hamlib's model 2 at that address";
    }
    if (address) {
        // "none" also clears the saved device, not only the model.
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
    // A port alone is refused even when a model is saved, so a new port is not joined to a model
    // meant for another device.
    if (givenPort && !givenModel) {
        return std::string(names.port) + " needs " + names.model + " N, the Hamlib model on that port (for a " +
               names.daemon + " give " + names.address + " HOST:PORT)";
    }
    if (givenModel) {
        const auto n = WholeNumberOption(names.model, *givenModel, 0, HighestHamlibModel, "a Hamlib model (0: none)");
        if (!n) return n.error();
        model = static_cast<int>(*n);
        // Without a port the saved one is dropped too, because it belonged to the model that is
        // being replaced; the empty text stands for the model's own default.
        device = givenPort.value_or("");
        if (givenPort && givenPort->empty())
            return std::string(names.port) + " is empty: give the device, /dev/ttyUSB0";
    }
    return std::nullopt;
}

// Each radio profile on lines of its own, within the width of the other help lines.
std::string ProfileHelp() {
    std::string help;
    for (const RadioProfileInfo& p : RadioProfiles()) {
        // Line ends go between the profiles and not after the last one.
        if (!help.empty()) help += '\n';
        help += WrapWords(std::string(p.name) + ": " + std::string(p.description), 61);
    }
    return help;
}

// Each target on lines of its own, and which the radio follows.
std::string TargetHelp() {
    std::string help;
    // Each target ends in a semicolon and a line end, the last one too, since the sentence about
    // the radio follows.
    for (const TargetInfo& t : TargetKinds()) {
        std::string line = std::string(t.name) + ": " + std::string(t.description);
        if (t.needs == TargetNeeds::Point) line += " (--cold-sky)";
        if (t.needs == TargetNeeds::SkyNoise) line += " at --freq";
        help += WrapWords(line + ";", 61) + '\n';
    }
    return help + "the radio follows the Doppler of " + TargetsTheRadioFollows() + " only";
}

std::string DopplerHelp() {
    constexpr std::size_t ModeHelpWidth = 61;
    std::string help;
    const auto modes = DopplerModes();
    for (std::size_t i = 0; i < modes.size(); ++i) {
        if (i > 0) help += '\n';
        // The semicolon separates the modes, so the last one goes without.
        help += WrapWords(
            std::string(modes[i].name) + ": " + std::string(modes[i].description) + (i + 1 < modes.size() ? ";" : ""),
            ModeHelpWidth);
    }
    return help;
}

}  // namespace

// Built at the first call and kept for the whole program, so the reference stays valid. The texts
// for modes, targets and profiles are made from their own tables and follow any change there.
// ReadTrackRun looks options up by these names, so a renamed option has to be renamed there as
// well.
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
            Ut1MinusUtcOption(),
            {"--min-el", "DEG", "below this elevation the rotator is left where it is"},
            {"--az-range", "MIN,MAX",
             "the rotator's azimuths in its own frame, 0,450 or -180,180\n(default: what Hamlib reports of it)"},
            {"--deadband", "DEG", "move only when off by more than this (default: a quarter\nof --beamwidth, or 1)"},
            {"--beamwidth", "DEG", "the antenna's half-power beamwidth"},
            {"--min-move-interval", "S", "at least this many seconds between two moves"},
            {"--horizon", "AZ:EL,...",
             "the horizon profile, interpolated in azimuth: below it\nthe rotator waits (none: flat)"},
            {"--park", "AZ,EL", "send the rotator there when tracking ends (none: never)"},
            {"--park-when-set", "", "park also when the target sets"},
            {"--az-offset", "DEG", "added to the azimuth sent (a dish's calibration)"},
            {"--el-offset", "DEG", "added to the elevation sent"},
            {"--target", "T", TargetHelp()},
            {"--cold-sky", "RA,DEC", "the cold-sky point: right ascension in hours and\ndeclination in degrees, J2000"},
            {"--from", "TIME", "a dry run: the program clock starts at this RFC 3339\ntime (2027-01-05T06:00:00Z) ..."},
            {"--speed", "X",
             "... and runs X times as fast (1 to 100000); --interval,\n--for and --min-move-interval count its "
             "seconds"},
            {"--rig-profile", "P", ProfileHelp()},
            {"--min-step-hz", "HZ", "retune only once off by this many hertz (default 1)"},
            {"--change-while-tx", "", "retune also while the radio transmits (default: never)"},
            {"--once", "", "one update, then the end (status 1 when a device failed)"},
            {"--for", "SECONDS", "run this long, then end"},
            {"--json", "", "a JSON line per update instead of a line for people"},
            {"--log", "FILE", "append the log to FILE (default: velnori-track.log in the\ndata folder)"},
        },
        25};
    return table;
}

// Returns a complete run or the first problem as a message. Some blocks depend on earlier ones:
// --cold-sky needs --target read, --speed needs --from, --for needs --once, and the checks at the
// end need the final radio and target.
Expected<TrackRun, std::string> ReadTrackRun(const Options& options, const TrackingSettings& saved,
                                             const DataFiles& data, const StationExtrasByName& extras) {
    TrackRun run;
    run.settings = saved;
    // A reference into run, so each change below is a change to what is returned.
    TrackingSettings& s = run.settings;

    const auto station1 = options.Value("--station1");
    // The one option that has to be given: no saved setting stands in for it.
    if (!station1) return std::string("--station1 is needed: a name of myqth.txt, #N, geo:LAT,LON or @LOCATOR");
    auto given = ResolveStation("--station1", *station1, data, extras);
    if (!given) return given.error();
    run.station1 = *given;
    if (const auto station2 = options.Value("--station2")) {
        given = ResolveStation("--station2", *station2, data, extras);
        if (!given) return given.error();
        run.station2 = *given;
    }

    // The four names go into the messages; the model and device are the saved ones, to be replaced
    // in place.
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
        // NumberWithin lets 0 pass as its lower limit. It is refused here, and so is anything that
        // comes to less than one hertz, because a frequency of 0 means further down that none is
        // set.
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
    // One row for each option that is a plain number within limits, so that all of them share a
    // single loop.
    struct Degrees {
        const char* option;
        double least, most;
        const char* takes;
        // Where the value goes; null for the deadband, which the loop stores by name.
        double* into;
    };
    const Degrees degreeOptions[] = {
        {"--deadband", 0.0, LargestRotatorStepDeg, "the deadband in degrees, 0 to 90", nullptr},
        {"--beamwidth", 0.0, LargestBeamwidthDeg, "the beamwidth in degrees, 0 to 180", &s.rotator.beamwidthDeg},
        {"--min-move-interval", 0.0, LongestMoveIntervalS, "the seconds between two moves, 0 to 3600",
         &s.rotator.minimumMoveIntervalS},
        {"--az-offset", -LargestPointingOffsetDeg, LargestPointingOffsetDeg, "the azimuth offset in degrees, -30 to 30",
         &s.rotator.azimuthOffsetDeg},
        {"--el-offset", -LargestPointingOffsetDeg, LargestPointingOffsetDeg,
         "the elevation offset in degrees, -30 to 30", &s.rotator.elevationOffsetDeg},
    };
    for (const Degrees& d : degreeOptions) {
        // An option that was not given leaves the saved value alone.
        if (!options.Value(d.option)) continue;
        const auto value = NumberWithin(options, d.option, d.least, d.most, d.takes);
        if (!value) return value.error();
        if (d.into) {
            *d.into = *value;
        } else {
            s.rotator.deadbandDeg = *value;
        }
    }
    if (options.Value("--az-range")) {
        const std::string takes = "MIN,MAX: the rotator's azimuths in degrees within -360 to 720, at least 1 apart";
        const auto range = NumberPair(options, "--az-range", takes);
        if (!range) return range.error();
        // The last condition also refuses limits in the wrong order: 450,0 differs by -450. With
        // the order right, testing the lower end against -360 and the upper one against 720 covers
        // both ends. 0,450 and -180,180 pass.
        if (range->first < -360.0 || range->second > 720.0 || range->second - range->first < 1.0) {
            return "--az-range \"" + *options.Value("--az-range") + "\": give " + takes;
        }
        s.rotator.azimuthRange = AzimuthRange{range->first, range->second};
    }
    if (const auto horizon = options.Value("--horizon")) {
        const auto profile = ReadHorizon(*horizon);
        if (!profile) return "--horizon \"" + *horizon + "\": " + profile.error();
        s.rotator.horizon = *profile;
    }
    if (const auto park = options.Value("--park")) {
        // "none" removes a park position that velnori.ini keeps.
        if (*park == "none") {
            s.rotator.park.reset();
        } else {
            const std::string takes = "AZ,EL in degrees (the elevation -90 to 90), or none";
            const auto at = NumberPair(options, "--park", takes);
            if (!at) return at.error();
            // Azimuths beyond a full turn are accepted, up to 720 degrees either way, for rotators
            // whose own range goes past 360.
            if (std::fabs(at->second) > 90.0 || std::fabs(at->first) > 720.0) {
                return "--park \"" + *park + "\": give " + takes;
            }
            s.rotator.park = Pointing{at->first, at->second};
        }
    }
    // The option can only switch this on; a saved true stays true without it.
    if (options.Has("--park-when-set")) s.rotator.parkWhenSet = true;
    // Tested after --park, so it also catches --park none against a saved park_when_set. The
    // message then names velnori.ini as the source.
    if (s.rotator.parkWhenSet && !s.rotator.park) {
        return "--park-when-set" + FromIni(options, "--park-when-set", "park_when_set") +
               " needs --park AZ,EL: where to park";
    }
    if (const auto target = options.Value("--target")) {
        const auto kind = ReadTargetKind(*target);
        if (!kind) return "--target \"" + *target + "\": give " + TargetNames(", ", " or ");
        s.target.kind = *kind;
    }
    if (options.Value("--cold-sky")) {
        const std::string takes =
            "RA,DEC: the right ascension in hours (0 to below 24) and the declination in "
            "degrees (-90 to 90), J2000";
        const auto point = NumberPair(options, "--cold-sky", takes);
        if (!point) return point.error();
        // 24 hours is refused because it is the same right ascension as 0.
        if (point->first < 0.0 || point->first >= 24.0 || std::fabs(point->second) > 90.0) {
            return "--cold-sky \"" + *options.Value("--cold-sky") + "\": give " + takes;
        }
        // Only a target given on the command line can conflict. A saved one is simply replaced, as
        // a point given here means the cold sky target.
        if (options.Value("--target") && TargetOf(s.target.kind).needs != TargetNeeds::Point) {
            return "--cold-sky and --target " + *options.Value("--target") + " do not go together";
        }
        s.target = TrackingTarget{TargetKind::ColdSky, point->first, point->second};
    }
    if (const auto profile = options.Value("--rig-profile")) {
        const auto read = ReadRadioProfile(*profile);
        if (!read) return "--rig-profile \"" + *profile + "\": give " + RadioProfileNames(", ", " or ");
        s.radio.profile = *read;
    }
    if (const auto step = options.Value("--min-step-hz")) {
        const auto n = WholeNumberOption("--min-step-hz", *step, 1, LargestRadioStepHz, "the hertz of the least step");
        if (!n) return n.error();
        s.radio.minimumStepHz = *n;
    }
    if (options.Has("--change-while-tx")) s.radio.changeWhileTransmitting = true;
    if (const auto from = options.Value("--from")) {
        const auto moment = ReadIsoUtc(*from);
        if (!moment) return "--from: " + moment.error();
        run.fromUtc = *moment;
    }
    if (options.Value("--speed")) {
        // Speed has a meaning only in a dry run, whose clock starts at --from.
        if (!run.fromUtc) return std::string("--speed needs --from TIME: the moment the dry run starts at");
        const auto speed = NumberWithin(options, "--speed", 1.0, HighestReplaySpeed,
                                        "how many times as fast the program clock runs, 1 to 100000");
        if (!speed) return speed.error();
        run.speed = *speed;
    }

    run.once = options.Has("--once");
    run.json = options.Has("--json");
    if (options.Value("--for")) {
        // A single update has no length of time, so the two exclude each other.
        if (run.once) return std::string("--once and --for do not go together");
        const auto seconds = NumberWithin(options, "--for", 0.0, 1e9, "the seconds to run, above 0");
        if (!seconds) return seconds.error();
        // The range above includes 0, which would leave no time to run.
        if (*seconds <= 0.0) return "--for \"" + *options.Value("--for") + "\": give the seconds to run, above 0";
        run.forSeconds = *seconds;
    }

    // Without a radio (or with a target whose noise is heard where the radio stands) the
    // Doppler mode plays no part, whatever velnori.ini keeps.
    if (s.radio.model == 0) s.radio.doppler = DopplerMode::None;
    // The start of the two messages below, made after the mode is final. The text passed as the
    // key is a temporary that lives until this statement ends, long enough for FromIni to copy it.
    const std::string mode =
        "--doppler " + std::string(DopplerModeName(s.radio.doppler)) +
        FromIni(options, "--doppler", ("doppler=" + std::string(DopplerModeName(s.radio.doppler))).c_str());
    // Asked only when the radio will really be tuned, so a saved mode does not call for a second
    // station in a run that leaves the radio alone.
    if (TracksRadio(s) && DopplerModeOf(s.radio.doppler).needsStation2 && !run.station2) {
        return mode +
               " needs --station2: the other station's own Doppler is part of what is heard (or give --rig "
               "none, or another --doppler)";
    }
    // 0 is the saved settings' way of having no frequency.
    if (TracksRadio(s) && s.radio.frequencyHz == 0) {
        return mode + " needs the frequency: give --freq MHZ (velnori.ini keeps none)";
    }

    // Does not depend on a radio: the search for the coldest sky needs the frequency even when
    // only the rotator is driven.
    if (TargetOf(s.target.kind).needs == TargetNeeds::SkyNoise && s.radio.frequencyHz == 0) {
        return "--target " + std::string(TargetName(s.target.kind)) + FromIni(options, "--target", "target") +
               " needs the frequency to look for the coldest sky at: give --freq MHZ (velnori.ini keeps none)";
    }

    // A last look at the merged settings as a whole, because saved values have not gone through
    // the range checks above, which see only the options given.
    if (auto problem = TrackingSettingsProblem(s)) return *problem;
    return run;
}

}  // namespace velnori
