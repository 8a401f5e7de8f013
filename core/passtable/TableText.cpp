/*
 * Writes a finished pass table as plain text or as CSV. The plain forms copy each row's ready text
 * and differ only in the heading lines put before it. The CSV form takes the moments and the
 * single fields of a row instead, and sends names and figures through CsvField so that a comma or
 * quote in them cannot shift the columns.
 */
#include "TableText.h"

#include "IsoTime.h"

namespace velnori {

std::string TableRowsText(const PassTable& table) {
    std::string out;
    // 86 is a row's 85 characters and its line end.
    out.reserve(table.rows.size() * 86);
    for (const PassRow& row : table.rows) {
        out += row.text;
        out += '\n';
    }
    return out;
}

std::string TableWithHeaderText(const PassTable& table, std::string_view caption) {
    std::string out(caption);
    out += '\n';
    out += TableGroupLine;
    out += '\n';
    out += TableColumnLine;
    out += '\n';
    out += TableRowsText(table);
    return out;
}

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        // An inner quote is written twice, so a"b comes out as "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string CsvRow(std::initializer_list<std::string_view> fields) {
    std::string out;
    for (const std::string_view field : fields) {
        if (!out.empty()) out += ',';
        out += CsvField(field);
    }
    out += '\n';
    return out;
}

// `names` is written as it stands: the caller must already have put both names through CsvField.
// No comma follows it, so whatever comes next brings its own.
void AppendCsvRowStart(std::string& out, Moment utc, Moment local, std::string_view names) {
    out += IsoUtcText(utc);
    out += ',';
    out += IsoLocalText(utc, local);
    out += ',';
    out += names;
}

std::string TableCsv(const PassTable& table, std::string_view station1Name, std::string_view station2Name) {
    std::string out = CsvRow({"utc", "local", "station1_name", "station2_name", "station1_sun_azimuth_deg",
                              "station1_sun_elevation_deg", "station1_moon_azimuth_deg", "station1_moon_elevation_deg",
                              "station2_moon_azimuth_deg", "station2_moon_elevation_deg", "station1_moon_range_km",
                              "station1_moon_flux_ratio", "station1_moon_echo_doppler_khz", "both_see_moon"});
    const std::string names = CsvField(station1Name) + "," + CsvField(station2Name);
    for (const PassRow& row : table.rows) {
        AppendCsvRowStart(out, row.utc, row.local, names);
        // Starts past the date columns, whose moments AppendCsvRowStart has written; the order of
        // Column must match the nine figure names in the header row.
        for (std::size_t c = static_cast<std::size_t>(Column::SunAzimuth); c < ColumnCount; ++c) {
            out += ',';
            out += CsvField(row.Field(static_cast<Column>(c)));
        }
        out += row.marked ? ",true\n" : ",false\n";
    }
    return out;
}

}  // namespace velnori
