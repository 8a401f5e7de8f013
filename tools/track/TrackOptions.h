#pragma once

#include <functional>
#include <optional>
#include <string>

#include "DataFiles.h"
#include "Expected.h"
#include "Moment.h"
#include "Options.h"
#include "StationArgument.h"
#include "TrackingSettings.h"

namespace velnori {

// What one run of velnori-track is to do.
struct TrackRun {
    TrackingSettings settings;
    Station station1;  // where the antenna stands
    std::optional<Station> station2;
    bool once = false;                 // one update, then the end
    std::optional<double> forSeconds;  // s: the run ends after this long; nothing runs until stopped
    bool json = false;                 // a JSON line per update instead of a line for people
    std::optional<Moment> fromUtc;     // a dry run: the program clock starts there (--from)
    double speed = 1.0;                // and runs this many times as fast (--speed)
};

// The options velnori-track takes, for its usage text and its command line; the Doppler
// modes' lines come from DopplerModes().
const OptionTable& TrackToolOptions();

// Reads the options of velnori-track over the tracking settings velnori.ini gave (a
// message about a setting the options did not give says it came from velnori.ini):
//   --station1 S (needed) and --station2 S as ResolveStation takes them;
//   --rotator HOST:PORT, Hamlib's model 2 (a rotctld) at that address, or "none";
//   --rotator-model N with --rotator-port DEV, a model on a device (without the port, the
//   model's own default); the same for the radio with --rig, --rig-model and --rig-port;
//   --doppler and a mode's name (DopplerModes); --freq MHZ (above 0, to the hertz); --interval SECONDS
//   (0.1 to 86400); --min-el DEG (-90 to 90); --once or --for SECONDS (above 0); --json;
//   the rotator's --az-range MIN,MAX, --deadband DEG, --beamwidth DEG, --min-move-interval
//   S, --horizon AZ:EL,... (or none), --park AZ,EL (or none), --park-when-set, --az-offset
//   and --el-offset DEG; --target and a target's name (TargetKinds) and --cold-sky RA,DEC
//   (hours, degrees; it also makes cold-sky the target); --from ISO and --speed X (1 to 100000) for a dry
//   run; the radio's --rig-profile, --min-step-hz HZ and --change-while-tx. With no radio
//   (--rig none, or model 0) the Doppler mode plays no part and is taken as none.
// Gives the run, or the line for stderr naming the option and what it takes: also for an
// address and a model given together, a port without its model, --once with --for, the
// Dx mode without station 2, a Doppler mode or the coldest sky without a frequency, and
// any setting the session would refuse.
// The stations take the extras velnori.ini keeps under their names (an exact place and
// height win over the list's minute).
Expected<TrackRun, std::string> ReadTrackRun(const Options& options, const TrackingSettings& saved,
                                             const DataFiles& data, const StationExtrasByName& extras = {});

}  // namespace velnori
