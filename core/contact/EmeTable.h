#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"
#include "Moment.h"
#include "ReadInputs.h"
#include "Sky.h"
#include "Station.h"
#include "TableRequest.h"

namespace velnori {

// One row of the EME table: the figures of the contact of the two stations at one moment.
struct EmeTableRow {
    Moment utc = 0.0;                    // days since 1899-12-30 00:00 UTC
    Moment local = 0.0;                  // the same in local time, by the zone's offset in force then
    double moon1ElevationDeg = 0.0;      // degrees, the Moon at station 1
    double moon2ElevationDeg = 0.0;      // degrees, the Moon at station 2
    double echoDopplerHz = 0.0;          // Hz, station 1's own echo as heard, positive while the Moon approaches
    double dxDopplerHz = 0.0;            // Hz, station 2's signal as station 1 hears it
    double polarisationOffsetDeg = 0.0;  // degrees in (-90, 90]
    double pathLossOverPerigeeDb = 0.0;  // dB, the path loss less its value with both ranges at perigee
    double sunDistanceDeg = 0.0;         // degrees in [0, 180], the Sun from the Moon at station 1
    double echoSpreadHz = 0.0;           // Hz, station 1's own echo's spread over the Moon's disc
    double dxSpreadHz = 0.0;             // Hz, the spread of station 2's signal as station 1 hears it
    bool marked = false;                 // both stations see the Moon above their minimum elevations
    // K, the sky behind the Moon at each station, and the pair's degradation (dB); none
    // where the sky noise model gives none (StationNoise says why)
    std::optional<double> sky1TemperatureK;
    std::optional<double> sky2TemperatureK;
    std::optional<double> degradationDb;
};

struct EmeTable {
    std::vector<EmeTableRow> rows;
    std::string noNoise;  // why the rows have no sky temperature; empty when they have
};

// The EME table of a request: one row at each moment of the pass table of the same request,
// start + i steps (i = 0 to 143), with the contact's figures in the sky's observer-free sky
// (ContactSkyOver) at the request's
// frequency, each station with the extras the request holds for it (what the boxes do not
// say: the exact place and height velnori.ini keeps or a tool was given, the locator, the
// minimum elevation, the receiver temperature and beamwidth; WithExtras). The local time is the row's moment in the
// request's zone. A row is marked where both stations see the Moon above their minimum elevations. Refused, naming the
// box: a frequency not above 0 and at most 1000000 MHz (the frequency box); a station the
// model cannot place, or an extra out of its range (its box); rows outside the years the
// model takes, 1000 to 2999 (the date box); options the sky refuses (the time box, as the
// pass table).
Expected<EmeTable, InputError> BuildEmeTable(const TableRequest& request, const Sky& sky);

// The header line over the rows of EmeTableText, each heading right-aligned over its column
// (the dates' headings over their texts as the pass table's are): the mark and the local
// time " mmdd ddd hh:nn " (16 characters), UTC "mmdd hh:nn" (10), both Moon elevations
// (7 each, one decimal), station 1's echo Doppler and the DX Doppler (10 each, whole Hz:
// the Dopplers stay below 4 MHz even at 1 THz, a sign and seven digits), the
// polarisation offset (7, one decimal), the path loss above perigee (7, two decimals), the
// Sun's distance from the Moon (7, one decimal), the spreads of station 1's own echo and
// of station 2's signal (10 each, Hz to one decimal: below 200 kHz even at 1 THz), the sky
// temperature behind the Moon at each station (10 each, K to one decimal: below 1.3
// million K even at 10 MHz) and the pair's degradation (7, dB to one decimal), "---" where
// the sky noise model gives none: 128 characters, every value within its column.
inline constexpr std::string_view EmeTableColumnLine =
    " DATE Local       DATE UTC    EL1    EL2   ECHO Hz     DX Hz    POL   LOSS    SUN  ECHO SPR    DX SPR"
    "   TSKY1 K   TSKY2 K   DGRD";

// The header line and the rows, each ended by a line end. The numbers are rounded to the
// digits shown, halves away from zero, a negative value keeping its minus sign also when it
// rounds to zero (as the pass table's texts).
std::string EmeTableText(const EmeTable& table);

// The table as CSV, in the names of velnori-sky's JSON, as TableCsv writes it: the header
// row
//   utc,local,station1_name,station2_name,station1_moon_elevation_deg,
//   station2_moon_elevation_deg,station1_moon_echo_doppler_hz,doppler_2_to_1_hz,
//   polarisation_offset_deg,path_loss_above_perigee_db,station1_moon_sun_separation_deg,
//   station1_moon_echo_spread_hz,spread_2_to_1_hz,both_above_minimum_elevations,
//   station1_moon_sky_temperature_k,station2_moon_sky_temperature_k,degradation_db
// then one line per row: its moment in UTC and in local time with its offset (as TableCsv),
// the stations' names, the nine figures as EmeTableText shows them without their padding,
// true or false for the row's mark, and the sky temperatures and the pair's degradation as
// EmeTableText shows them, empty where there are none.
std::string EmeTableCsv(const EmeTable& table, std::string_view station1Name, std::string_view station2Name);

}  // namespace velnori
