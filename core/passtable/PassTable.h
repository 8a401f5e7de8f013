#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "CalcInputs.h"
#include "DataFiles.h"
#include "EphemerisState.h"
#include "Expected.h"
#include "ReadInputs.h"

namespace velnori {

// The eleven texts of a table row, in the order they stand in it.
enum class Column : std::size_t {
    Local,       // " mmdd ddd hh:nn ", the mark over its first blank
    Utc,         // "mmdd hh:nn"
    SunAzimuth,  // at station 1
    SunElevation,
    Moon1Azimuth,  // Moon at station 1
    Moon1Elevation,
    Moon2Azimuth,  // Moon at station 2
    Moon2Elevation,
    Range,  // km from station 1
    Flux,
    Doppler,  // kHz, station 1's own echo
};
inline constexpr std::size_t ColumnCount = 11;

// One row of the pass table: 85 characters while every text has its nominal width.
struct PassRow {
    std::string text;
    Moment utc = 0.0;     // the moment of the row
    Moment local = 0.0;   // the same in local time, by the zone's offset in force then, as the row shows it
    bool marked = false;  // the Moon above the horizon at both stations
    std::array<std::uint16_t, ColumnCount + 1> starts{};  // where each text begins in `text`

    // The text of one column without the blanks of its field (and, for the local time,
    // without the mark).
    std::string_view Field(Column column) const;
};

struct PassTable {
    std::vector<PassRow> rows;
};

// The marking test on two Moon elevation texts: both read above 0. The texts are truncated
// to tenths, so "0.0" is not above the horizon and "0.1" is.
bool BothAboveHorizon(std::string_view station1Elevation, std::string_view station2Elevation);

// The program's name as the main window's title begins with it.
inline constexpr std::string_view ProgramTitle = "Velnori Ver.2 For Win95";

// The window title: the program's name, two blanks, station 1's box text, " / ",
// station 2's box text, the texts as they stand.
std::string CaptionText(std::string_view station1Text, std::string_view station2Text);

// The group headings above the table and the 110-character column header.
inline constexpr std::string_view GroupHeadingText = "--  Solar --    ----------  Lunar -----------";
inline constexpr std::string_view ColumnHeaderText =
    "      DATE Local      DATE UTC     AZ        EL       AZ        EL       AZ        EL      RANG  FLUX     DOP ";

// The 144-row pass table of the two stations in the boxes, or the error of the first box
// that cannot be read. Both stations' inputs are read first, so a box that cannot be read
// changes nothing, not the ephemeris state either. Each row is a moment of the table: the
// start, then the start plus one step after the other; station 1's Doppler at the first
// row is formed against its range one step before the start (the priming step). A row holds
// the local and UTC time, the Sun and the Moon at station 1, the Moon at station 2, and
// station 1's range, flux and Doppler, and is marked where the two Moon elevation texts
// both read above 0 (BothAboveHorizon). The sky of each moment is computed once for both
// stations (SkyAtMoment), then station 2's Moon and station 1's row; the rows and the state
// left behind are to the bit those of two passes of whole EphemerisSteps, station 2's first,
// on the one state. The state is left as after station 1's last row: station 1 as its
// observer, the table's step in StepMinutes, the last row's results and texts, and station
// 1's range at the last row in PreviousRange. The state must have its constants
// (InitConstants); RowCount sets the number of rows.
Expected<PassTable, InputError> BuildPassTable(const InputBoxes& boxes, const DataFiles& data, EphemerisState& state);

}  // namespace velnori
