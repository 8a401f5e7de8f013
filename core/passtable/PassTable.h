#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EphemerisState.h"
#include "Expected.h"
#include "ReadInputs.h"
#include "Sky.h"
#include "TableRequest.h"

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

// A row's numbers, each the value its text shows, exactly as reading the text back would
// give it (FixedShownValue; NaN where a text shows "---"): the angles truncated or rounded
// to the tenth the row shows, the range to the km, the flux and the Doppler to hundredths.
struct RowValues {
    double sunAzimuthDeg = 0.0;  // at station 1
    double sunElevationDeg = 0.0;
    double moon1AzimuthDeg = 0.0;  // Moon at station 1
    double moon1ElevationDeg = 0.0;
    double moon2AzimuthDeg = 0.0;  // Moon at station 2
    double moon2ElevationDeg = 0.0;
    double rangeKm = 0.0;  // km from station 1
    double flux = 0.0;
    double dopplerKhz = 0.0;  // kHz, station 1's own echo
};

// One row of the pass table: 85 characters while every text has its nominal width.
struct PassRow {
    std::string text;
    Moment utc = 0.0;     // the moment of the row
    Moment local = 0.0;   // the same in local time, by the zone's offset in force then, as the row shows it
    bool marked = false;  // the Moon above the horizon at both stations
    std::array<std::uint16_t, ColumnCount + 1> starts{};  // where each text begins in `text`
    RowValues values;                                     // the numbers of the texts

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

// The pass table of a request in a sky: one row at each moment the sky's table has (144:
// the start, then one step after the other; TableSkyOver), each holding the local and UTC
// time, the Sun and the Moon at station 1, the Moon at station 2, and station 1's range,
// flux and Doppler, as texts and as the numbers they show, marked "*" where the sky says
// the Moon is up at both stations. The local time is the row's moment in the request's
// zone, by the offset in force at it. Each station is computed at its place on the
// ellipsoid (height 0). What the sky leaves of the program's ephemeris state is its own
// (the classic model's rows and state are to the bit those of two passes of whole
// EphemerisSteps, station 2's first). Refused, naming the box, and then changing nothing:
// options the sky refuses (the time box, whose moment UT1 - UTC shifts); a station it
// cannot place (its box); rows outside the years it takes (the date box).
Expected<PassTable, InputError> BuildPassTable(const TableRequest& request, Sky& sky);

}  // namespace velnori
