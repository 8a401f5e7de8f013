/*
 * Keeps the radio profiles in one constant table and answers the lookups by value, by place and by
 * name from it. The table has static storage, so the span and the names handed out stay valid
 * after the call.
 */
#include "RadioProfiles.h"

#include <array>

#include "ListNames.h"

namespace velnori {

namespace {

constexpr std::array<RadioProfileInfo, 3> Profiles = {{
    {RadioProfile::Split, "split", "receive on the current VFO, transmit on the split VFO"},
    {RadioProfile::SatMode, "satmode", "Hamlib's satellite mode: receive on the Sub VFO, transmit on the Main VFO"},
    {RadioProfile::ReceiveOnly, "rx-only", "the receive frequency only; transmit is never touched"},
}};
// An entry added or moved out of the enum's order stops the build here, before a lookup by place
// could give another profile's line.
static_assert(InTheOrderOfTheEnum(Profiles, &RadioProfileInfo::profile),
              "RadioProfiles lists each profile at the place of its value");

}  // namespace

std::span<const RadioProfileInfo> RadioProfiles() { return Profiles; }

const RadioProfileInfo& RadioProfileOf(RadioProfile profile) { return EntryOf(Profiles, profile); }

RadioProfile RadioProfileAt(int place) { return ValueAt(Profiles, place, &RadioProfileInfo::profile); }

std::string_view RadioProfileName(RadioProfile profile) { return RadioProfileOf(profile).name; }

std::optional<RadioProfile> ReadRadioProfile(std::string_view name) {
    return ValueNamed(Profiles, name, &RadioProfileInfo::profile);
}

std::string RadioProfileNames(std::string_view separator, std::string_view last) {
    return ListNames(RadioProfiles(), separator, last);
}

}  // namespace velnori
