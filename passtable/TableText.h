#pragma once

#include <string>
#include <string_view>

#include "PassTable.h"

namespace velnori {

// The rows one per line, as the main window's list shows them.
std::string TableRowsText(const PassTable& table);

// The title line, the column header and the rows, each ended by a line end.
std::string TableWithHeaderText(const PassTable& table, std::string_view caption);

// A field for CSV: quoted, with inner quotes doubled, when it holds a comma, a quote or a
// line end.
std::string CsvField(std::string_view text);

// The table as CSV: a header row naming each column (the stations by name), then one line
// per row with the mark ("*" or empty) and the eleven texts without their padding.
std::string TableCsv(const PassTable& table, std::string_view station1Name, std::string_view station2Name);

}  // namespace velnori
