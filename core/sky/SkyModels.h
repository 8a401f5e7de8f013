#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace velnori {

// The sky models the program computes in: the classic formulas of the table (exact to the
// character), or the precise model on JPL's DE405 and ERFA.
enum class SkyModelChoice { Classic, Precise };

// A model as the program names and shows it. The list below is the one place that names
// the models: velnori.ini, --model and the Settings menu read it, and a window or tool
// only ever takes what an entry says.
struct SkyModelEntry {
    SkyModelChoice model;
    std::string_view name;         // velnori.ini's "model" and --model: "classic", "precise"
    std::string_view menuName;     // the Settings menu entry's object name
    std::string_view menuText;     // its text, "&" before the key that picks it
    std::string_view menuTip;      // its tooltip
    std::string_view captionMark;  // after the main window's title, empty for none (Sky::CaptionMark)
    std::string_view liveTitle;    // the real-time window's title (Sky::LiveTitle)
    std::string_view headerMark;   // after velnori-table's title line, empty for none (Sky::HeaderMark)
    // The model computes the EME figures itself. Without, its places stand beside the
    // figures of the precise model, which velnori-sky says and velnori-table's EME table
    // refuses.
    bool ownFigures;
};

inline constexpr std::array<SkyModelEntry, 2> SkyModels{{
    {SkyModelChoice::Classic, "classic", "SkyClassic", "Classic (the table's own formulas)(&C)",
     "The table's low-precision formulas, exact to the character: angles truncated to a tenth, "
     "about 0.1 degree off the true Moon.",
     "", "Real Time Moon", "", false},
    {SkyModelChoice::Precise, "precise", "SkyPrecise", "Precise (JPL DE405)(&P)",
     "JPL's DE405 for the Moon and the Sun (1960 to 2060; ERFA's series outside it or without the data) and the "
     "IAU's routines through ERFA: the Moon's place within 0.01 arcsec and its range within a metre of DE405's, "
     "the echo's Doppler along the signal's path; values rounded to the digits shown.",
     "  [precise sky]", "Real Time Moon (precise sky)", "  (precise model)", true},
}};

// The model the table, the chart and the real-time window start in while velnori.ini
// names none, and the one velnori-table computes in unless told.
inline constexpr SkyModelChoice DefaultTableModel = SkyModelChoice::Classic;
// The model of the EME figures: velnori-sky's and velnori-table --eme's unless told.
inline constexpr SkyModelChoice DefaultFiguresModel = SkyModelChoice::Precise;

// A model's entry of the list.
const SkyModelEntry& SkyModelEntryOf(SkyModelChoice model);

// The model of a name of the list ("classic", "precise", exactly), or none.
std::optional<SkyModelChoice> SkyModelNamed(std::string_view name);

}  // namespace velnori
