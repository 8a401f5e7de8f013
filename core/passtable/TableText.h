#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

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

// The stations' names as CSV headers name them: as they stand, or with "(station 1)" and
// "(station 2)" after them when both are the same, so no two columns share a name.
std::pair<std::string, std::string> CsvStationLabels(std::string_view station1Name, std::string_view station2Name);

// A CSV header row: the fields, each through CsvField, comma-separated, ended by a line end.
std::string CsvHeaderRow(std::initializer_list<std::string> fields);

// The table as CSV: a header row naming each column (the stations by name, told apart by
// their number when both are the same), then one line per row with the mark ("*" or
// empty), the eleven texts without their padding and last the row's moment in UTC as
// ISO 8601 to the minute (2027-01-05T06:00Z), which unlike the texts carries the year.
std::string TableCsv(const PassTable& table, std::string_view station1Name, std::string_view station2Name);

}  // namespace velnori
