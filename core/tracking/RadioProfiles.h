#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velnori {

// How the radio takes its two frequencies.
enum class RadioProfile {
    Split,        // receive on the current VFO, transmit on the split VFO (split switched on)
    SatMode,      // Hamlib's satellite mode (RIG_FUNC_SATMODE): receive on Sub, transmit on Main
    ReceiveOnly,  // the receive frequency only; transmit is never touched
};

// One profile. velnori.ini, velnori-track's options and usage text and the Tracking window
// read RadioProfiles(), so a new profile is a value at the end of RadioProfile, a line in
// the list, and how the radio is set in it (DecideRadio, TrackingUpdater).
struct RadioProfileInfo {
    RadioProfile profile;
    std::string_view name;         // as velnori.ini and the command line write it
    std::string_view description;  // a phrase for the usage text and the tooltip
};

// Every profile, in the order of RadioProfile, which is also the order they are offered in.
std::span<const RadioProfileInfo> RadioProfiles();

// The line of a profile.
const RadioProfileInfo& RadioProfileOf(RadioProfile profile);

// The profile at a place of the list, Split for a place outside it (-1: nothing chosen).
RadioProfile RadioProfileAt(int place);

std::string_view RadioProfileName(RadioProfile profile);
std::optional<RadioProfile> ReadRadioProfile(std::string_view name);

// The names for a message: ", " and " or " give "split, satmode or rx-only".
std::string RadioProfileNames(std::string_view separator, std::string_view last);

}  // namespace velnori
