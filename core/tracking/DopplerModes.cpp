/*
 * Keeps one constant table that ties each Doppler mode to its name, its description and a function
 * giving the receive and transmit frequencies. The functions below are lookups in it: by enum
 * value or list place, falling back to the first entry, None, when out of range, or by name,
 * giving nothing when no entry matches. Test TunesRadio before calling an entry's tuning, which is
 * null for None.
 */
#include "DopplerModes.h"

#include <array>

#include "Doppler.h"
#include "ListNames.h"

namespace velnori {

namespace {

// The agreed frequency shifted by a path's Doppler.
double Shifted(double f, double pathRate) { return f + DopplerShift(f, pathRate); }

constexpr std::array<DopplerModeInfo, 4> Modes = {{
    {DopplerMode::None, "none", "the radio is left alone", false, nullptr},
    {DopplerMode::Echo, "echo",
     "receive one's own echoes, shifted by station 1's path twice, transmit on the frequency", false,
     [](double f, const TrackedPaths& paths) {
         // The echo path already covers both legs, so it is applied once; doubling it here would
         // count the Moon's motion twice.
         return DopplerTuning{Shifted(f, paths.echo), f};
     }},
    {DopplerMode::Dx, "dx",
     "receive station 2, which transmits on the frequency, shifted by both paths, transmit on the frequency", true,
     [](double f, const TrackedPaths& paths) {
         return DopplerTuning{Shifted(f, paths.dx), f};
     }},
    // What the Moon hears of the transmission, and sends back, is on the frequency: the
    // transmission is set against the leg up as it will be, the receiver on the leg down.
    {DopplerMode::Moon, "moon", "both stations correct their own path, so the signal is on the frequency at the Moon",
     false,
     [](double f, const TrackedPaths& paths) {
         // The transmit shift is subtracted so that the leg up cancels it: for a shift of -300 Hz
         // the radio sends on f + 300.
         return DopplerTuning{f + DopplerShift(f, OneWayPathRate(paths.down)),
                              f - DopplerShift(f, OneWayPathRate(paths.up))};
     }},
}};

// EntryOf indexes by enum value without comparing modes, so swapped lines would tune by another
// mode's rule.
static_assert(InTheOrderOfTheEnum(Modes, &DopplerModeInfo::mode),
              "DopplerModes lists each mode at the place of its value");

}  // namespace

std::span<const DopplerModeInfo> DopplerModes() { return Modes; }

const DopplerModeInfo& DopplerModeOf(DopplerMode mode) { return EntryOf(Modes, mode); }

DopplerMode DopplerModeAt(int place) { return ValueAt(Modes, place, &DopplerModeInfo::mode); }

bool TunesRadio(DopplerMode mode) { return DopplerModeOf(mode).tuning != nullptr; }

std::string_view DopplerModeName(DopplerMode mode) { return DopplerModeOf(mode).name; }

std::optional<DopplerMode> ReadDopplerMode(std::string_view name) {
    return ValueNamed(Modes, name, &DopplerModeInfo::mode);
}

std::string DopplerModeNames(std::string_view separator, std::string_view last, bool onlyNeedingStation2) {
    return ListNames(DopplerModes(), separator, last,
                     [&](const DopplerModeInfo& m) { return !onlyNeedingStation2 || m.needsStation2; });
}

std::string DopplerModeSentence(const DopplerModeInfo& info) { return SentenceOf(info.description); }

}  // namespace velnori
