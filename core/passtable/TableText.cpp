#include "TableText.h"

#include "IsoTime.h"

namespace velnori {

std::string TableRowsText(const PassTable& table) {
    std::string out;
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
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::pair<std::string, std::string> CsvStationLabels(std::string_view station1Name, std::string_view station2Name) {
    if (station1Name != station2Name) return {std::string(station1Name), std::string(station2Name)};
    return {std::string(station1Name) + " (station 1)", std::string(station2Name) + " (station 2)"};
}

std::string CsvHeaderRow(std::initializer_list<std::string> fields) {
    std::string out;
    for (const std::string& field : fields) {
        if (!out.empty()) out += ',';
        out += CsvField(field);
    }
    out += '\n';
    return out;
}

std::string TableCsv(const PassTable& table, std::string_view station1Name, std::string_view station2Name) {
    const auto [one, two] = CsvStationLabels(station1Name, station2Name);
    std::string out = CsvHeaderRow({"Mark", "Local", "UTC", "Sun AZ at " + one, "Sun EL at " + one, "Moon AZ at " + one,
                                    "Moon EL at " + one, "Moon AZ at " + two, "Moon EL at " + two, "Range km", "Flux",
                                    "Doppler kHz", "UTC ISO 8601"});
    for (const PassRow& row : table.rows) {
        out += row.marked ? "*" : "";
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            out += ',';
            out += CsvField(row.Field(static_cast<Column>(c)));
        }
        out += ',';
        out += IsoUtcMinuteText(row.utc);
        out += '\n';
    }
    return out;
}

}  // namespace velnori
