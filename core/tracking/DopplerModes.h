#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velnori {

// How the radio follows the Doppler shift of the path by way of the Moon.
enum class DopplerMode {
    None,  // the radio is left alone
    Echo,  // listening to one's own echoes: receive shifted by the two-way path of station 1
    Dx,    // the other station sends on the frequency uncorrected: receive shifted by both paths
    Moon,  // both stations correct their own path, so the signal is on the frequency at the Moon
};

// The paths of station 1's signals at one moment, m/s, each positive while it lengthens,
// as the signals are heard or sent then (HeardPaths.h: each leg at its own ends).
struct TrackedPaths {
    double echo = 0.0;  // station 1's own echo heard now, to the Moon and back
    double dx = 0.0;    // station 2's signal heard now by station 1, from station 2 by the Moon
    double up = 0.0;    // station 1's signal sent now, as far as the Moon
    double down = 0.0;  // what station 1 hears now from the Moon, from the Moon down
};

// The paths as if every leg were at one moment, from the range rates r1 and r2 of the Moon
// from station 1 and station 2 (m/s, positive while receding): 2 r1, r1 + r2, r1 and r1.
constexpr TrackedPaths PathsAtOneMoment(double r1, double r2) { return {2.0 * r1, r1 + r2, r1, r1}; }

// The radio's frequencies in one mode, Hz, before rounding.
struct DopplerTuning {
    double rxHz = 0.0;
    double txHz = 0.0;
};

// One mode, with everything the program needs to know of it. The settings, velnori.ini,
// velnori-track's options and usage text and the Tracking window all read DopplerModes(),
// so a new mode is a value at the end of DopplerMode and a line in the list.
struct DopplerModeInfo {
    DopplerMode mode;
    std::string_view name;         // as velnori.ini and the command line write it: "echo"
    std::string_view description;  // what the radio does, a phrase: "the radio is left alone"
    bool needsStation2;            // the other station's path is part of it
    // The frequencies for the agreed frequency f (Hz) and station 1's paths (finite), from
    // the EME layer's Doppler (Doppler.h). Null when the radio is left alone; a mode that
    // tunes the radio needs a frequency.
    DopplerTuning (*tuning)(double f, const TrackedPaths& paths);
};

// Every mode, in the order of DopplerMode, which is also the order they are offered in.
std::span<const DopplerModeInfo> DopplerModes();

// The line of a mode.
const DopplerModeInfo& DopplerModeOf(DopplerMode mode);

// The mode at a place of the list (as a list of choices shows them), None for a place
// outside it (-1: nothing chosen).
DopplerMode DopplerModeAt(int place);

// Whether the mode tunes the radio, and so needs the agreed frequency.
bool TunesRadio(DopplerMode mode);

// The mode's name as settings and the command line write it: "none", "echo", "dx", "moon".
std::string_view DopplerModeName(DopplerMode mode);

// The mode of one of those names, or nothing for any other text.
std::optional<DopplerMode> ReadDopplerMode(std::string_view name);

// The names of the modes for a message, with `separator` between them and `last` before
// the last one: ", " and " or " give "none, echo, dx or moon". Only the modes that need
// station 2 with onlyNeedingStation2.
std::string DopplerModeNames(std::string_view separator, std::string_view last, bool onlyNeedingStation2 = false);

// The description as a sentence, for a tooltip: "The radio is left alone."
std::string DopplerModeSentence(const DopplerModeInfo& info);

}  // namespace velnori
