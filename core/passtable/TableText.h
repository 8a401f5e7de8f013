#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "PassTable.h"

namespace velnori {

// The rows one per line, as the main window's list shows them.
std::string TableRowsText(const PassTable& table);

// The group line and the column header over the 85-character rows, each heading standing
// within its column ("-- Solar --" over the Sun, "Lunar" over the Moon, range, flux and
// Doppler); the main window's own header label keeps its 110-character text.
inline constexpr std::string_view TableGroupLine =
    "                           -- Solar -- ------------------- Lunar --------------------";
inline constexpr std::string_view TableColumnLine =
    " DATE Local       DATE UTC    AZ     EL    AZ     EL    AZ     EL    RANG FLUX    DOP";

// The title line, the group line, the column header and the rows, each ended by a line
// end: the table as "Copy table" and velnori-table --header give it.
std::string TableWithHeaderText(const PassTable& table, std::string_view caption);

// A field for CSV: quoted, with inner quotes doubled, when it holds a comma, a quote or a
// line end.
std::string CsvField(std::string_view text);

// A CSV row: the fields, each through CsvField, comma-separated, ended by a line end.
std::string CsvRow(std::initializer_list<std::string_view> fields);

// The first fields of a table's CSV row: its moment in UTC and in local time with its
// offset, then `names`, the two stations' names as fields.
void AppendCsvRowStart(std::string& out, Moment utc, Moment local, std::string_view names);

// The table as CSV, in the names of velnori-sky's JSON (a station's figures flattened as
// station1_moon_azimuth_deg): the header row
//   utc,local,station1_name,station2_name,station1_sun_azimuth_deg,
//   station1_sun_elevation_deg,station1_moon_azimuth_deg,station1_moon_elevation_deg,
//   station2_moon_azimuth_deg,station2_moon_elevation_deg,station1_moon_range_km,
//   station1_moon_flux_ratio,station1_moon_echo_doppler_khz,both_see_moon
// then one line per row: its moment in UTC as RFC 3339 to the second
// (2027-01-05T06:00:00Z) and in local time with the offset of the row (IsoLocalText:
// 2027-01-05T15:00:00+09:00), the stations' names, the nine texts of the figures without
// their padding (as the row shows them), and true or false for the row's mark.
std::string TableCsv(const PassTable& table, std::string_view station1Name, std::string_view station2Name);

}  // namespace velnori
