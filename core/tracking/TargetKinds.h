#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velnori {

// What the antenna follows.
enum class TargetKind {
    Moon,
    Sun,         // the Sun's noise, to check the station
    ColdSky,     // a point of the sky given by right ascension and declination
    ColdestSky,  // the coldest sky near the Moon, chosen from the sky noise model as tracking starts (ColdSky.h)
};

// What a target needs besides station 1 and the sky.
enum class TargetNeeds {
    Nothing,
    Point,     // the right ascension and declination of TrackingTarget, followed as a fixed point
    SkyNoise,  // the sky noise model and the radio's frequency, to choose the fixed point from
};

// One target, with everything the program needs to know of it. The settings, velnori.ini,
// velnori-track's options and usage text, the report's lines and the Tracking window all
// read TargetKinds(), so a new target is a value at the end of TargetKind, a line in the
// list, and where it is in the sky (SkyTargetSource, PrepareTarget).
struct TargetInfo {
    TargetKind kind;
    std::string_view name;         // as velnori.ini, the command line and the JSON line write it: "cold-sky"
    std::string_view phrase;       // how messages name it: "the cold sky"
    std::string_view title;        // how the lines, the log and the window name it: "Cold sky"
    std::string_view description;  // what the antenna follows, for the usage text and the tooltip
    bool radioFollows;             // the radio follows its Doppler; the others are heard where the radio stands
    TargetNeeds needs;
};

// Every target, in the order of TargetKind, which is also the order they are offered in.
std::span<const TargetInfo> TargetKinds();

// The line of a target.
const TargetInfo& TargetOf(TargetKind kind);

// The target at a place of the list (as a list of choices shows them), the Moon for a
// place outside it (-1: nothing chosen).
TargetKind TargetKindAt(int place);

// "moon", "sun", "cold-sky", "coldest-sky".
std::string_view TargetName(TargetKind kind);
// The target of one of those names, or nothing for any other text.
std::optional<TargetKind> ReadTargetKind(std::string_view name);
// How messages name it: "the Moon", "the Sun", "the cold sky".
std::string TargetPhrase(TargetKind kind);
// How the lines name it: "Moon", "Sun", "Cold sky".
std::string TargetTitle(TargetKind kind);

// The names for a message, with `separator` between them and `last` before the last one:
// ", " and " or " give "moon, sun, cold-sky or coldest-sky".
std::string TargetNames(std::string_view separator, std::string_view last);

// The titles of the targets the radio follows, for a usage text: "the Moon".
std::string TargetsTheRadioFollows();

// The description as a sentence, for a tooltip: "The Sun's noise."
std::string TargetSentence(const TargetInfo& info);

// Whether the target is a fixed point of the sky (given or chosen), turned into each
// moment's horizon as the stars are.
bool FixedInTheSky(TargetKind kind);

}  // namespace velnori
