/*
 * Computes the EME table and writes it out as fixed-width text or as CSV. BuildEmeTable lays out
 * the moments, has ContactSkyOver compute both stations at all of them in one call, and copies the
 * figures into rows; a refusal comes back as the input box to correct. Both writers take their
 * numbers through ValuesOf and the two column arrays, so they show the same digits and differ in
 * padding and in how they show a missing value.
 */
#include "EmeTable.h"

#include <cstddef>

#include "ContactSky.h"
#include "DatePattern.h"
#include "NumberPattern.h"
#include "TableText.h"

namespace velnori {
namespace {

constexpr int RowCount = 144;

// Stations and UtcMoment have no box of their own and fall to the date box. Without a default
// label, a compiler can warn when a new input has no case here.
InputBox BoxOf(const ContactError& error) {
    switch (error.input) {
        case ContactInput::Station1: return InputBox::Station1;
        case ContactInput::Station2: return InputBox::Station2;
        case ContactInput::Frequency: return InputBox::Frequency;
        case ContactInput::Ut1MinusUtc: return InputBox::Time;
        case ContactInput::Stations:
        case ContactInput::UtcMoment: break;
    }
    return InputBox::Date;
}

// The model's message names the one moment it refused, which may be a later row the user never
// typed, so it is replaced by one about the start date.
InputError TableError(const ContactError& error) {
    if (error.input == ContactInput::UtcMoment) {
        return InputError{InputBox::Date,
                          "The table's rows run outside the years the precise model takes, "
                          "1000 to 2999. Pick a start date within them."};
    }
    return InputError{BoxOf(error), error.message};
}

// A value column of the text: its width and decimals.
struct ValueColumn {
    std::size_t width;
    int decimals;
};
constexpr std::size_t ValueCount = 9;
// Entry c formats element c of ValuesOf, so the two orders must change together, along with
// EmeTableColumnLine and the CSV header. The sixth entry, {7, 2}, is the path loss: 1.234 becomes
// "1.23" with three blanks before it.
constexpr std::array<ValueColumn, ValueCount> ValueColumns{
    {{7, 1}, {7, 1}, {10, 0}, {10, 0}, {7, 1}, {7, 2}, {7, 1}, {10, 1}, {10, 1}}};

// The sky noise columns at the right, which may have no value.
struct NoiseColumn {
    std::size_t width;
    int decimals;
    std::optional<double> EmeTableRow::*value;
};
constexpr std::array<NoiseColumn, 3> NoiseColumns{{{10, 1, &EmeTableRow::sky1TemperatureK},
                                                   {10, 1, &EmeTableRow::sky2TemperatureK},
                                                   {7, 1, &EmeTableRow::degradationDb}}};

std::array<double, ValueCount> ValuesOf(const EmeTableRow& row) {
    return {row.moon1ElevationDeg, row.moon2ElevationDeg,     row.echoDopplerHz,
            row.dxDopplerHz,       row.polarisationOffsetDeg, row.pathLossOverPerigeeDb,
            row.sunDistanceDeg,    row.echoSpreadHz,          row.dxSpreadHz};
}

// Built once, on the first call. The blank at the front is where EmeTableText puts the mark.
const DatePattern& LocalPattern() {
    static const DatePattern pattern(" mmdd ddd hh:nn ");
    return pattern;
}

const DatePattern& UtcPattern() {
    static const DatePattern pattern("mmdd hh:nn");
    return pattern;
}

}  // namespace

Expected<EmeTable, InputError> BuildEmeTable(const TableRequest& request, const Sky& sky) {
    const Station contact[] = {request.station1, request.station2};
    std::vector<Moment> moments(RowCount);
    const double step = request.stepMinutes / MinutesPerDay;
    // Each moment is counted from the start, not from the row before, so rounding errors do not
    // add up. With 10 minute steps the last row, i = 143, lies 1430 minutes, or 23 h 50 min, after
    // the first.
    for (int i = 0; i < RowCount; ++i) moments[static_cast<std::size_t>(i)] = request.startUtc + i * step;

    const auto skies = ContactSkyOver(contact, request.frequencyMHz, sky, moments);
    if (!skies) return TableError(skies.error());

    EmeTable table;
    table.rows.reserve(RowCount);
    for (const ContactSky& at : *skies) {
        const PairFigures& pair = *at.pair;
        EmeTableRow row;
        row.utc = at.utc;
        // The offset is in days and is subtracted, so it is negative for zones ahead of UTC: -1/24
        // at UTC+1. Asking for it per row lets a clock change fall within the table.
        row.local = at.utc - request.zone->OffsetAtUtc(at.utc);
        row.moon1ElevationDeg = at.stations[0].sky.moon.elevationDeg;
        row.moon2ElevationDeg = at.stations[1].sky.moon.elevationDeg;
        row.echoDopplerHz = pair.station1.echoDopplerHz;
        row.dxDopplerHz = pair.doppler2To1Hz;
        row.polarisationOffsetDeg = pair.polarisationOffsetDeg;
        row.pathLossOverPerigeeDb = pair.pathLossOverPerigeeDb;
        row.sunDistanceDeg = pair.station1.sunDistanceDeg;
        row.echoSpreadHz = pair.station1.echoSpreadHz;
        row.dxSpreadHz = pair.spread2To1Hz;
        row.marked = pair.moonSeenByBothAboveMinimums;
        row.sky1TemperatureK = at.stations[0].noise.skyTemperatureK;
        row.sky2TemperatureK = at.stations[1].noise.skyTemperatureK;
        row.degradationDb = at.degradationDb;
        // The first reason found stands for the whole table, and it is read from station 1 alone.
        if (table.noNoise.empty() && !at.stations[0].noise.missing.empty()) {
            table.noNoise = at.stations[0].noise.missing;
        }
        table.rows.push_back(row);
    }
    return table;
}

std::string EmeTableText(const EmeTable& table) {
    std::string out(EmeTableColumnLine);
    out += '\n';
    std::string date;
    for (const EmeTableRow& row : table.rows) {
        LocalPattern().AssignTo(date, FieldsOf(row.local));
        // Overwrites the leading blank, so a marked row is no wider than the others.
        if (row.marked) date[0] = '*';
        out += date;
        UtcPattern().AssignTo(date, FieldsOf(row.utc));
        out += date;
        const auto values = ValuesOf(row);
        for (std::size_t c = 0; c < ValueCount; ++c) {
            AppendRightAligned(out, FormatFixed(values[c], ValueColumns[c].decimals), ValueColumns[c].width);
        }
        for (const NoiseColumn& c : NoiseColumns) {
            const std::optional<double>& value = row.*c.value;
            AppendRightAligned(out, value ? FormatFixed(*value, c.decimals) : "---", c.width);
        }
        out += '\n';
    }
    return out;
}

std::string EmeTableCsv(const EmeTable& table, std::string_view station1Name, std::string_view station2Name) {
    std::string out =
        CsvRow({"utc", "local", "station1_name", "station2_name", "station1_moon_elevation_deg",
                "station2_moon_elevation_deg", "station1_moon_echo_doppler_hz", "doppler_2_to_1_hz",
                "polarisation_offset_deg", "path_loss_above_perigee_db", "station1_moon_sun_separation_deg",
                "station1_moon_echo_spread_hz", "spread_2_to_1_hz", "both_above_minimum_elevations",
                "station1_moon_sky_temperature_k", "station2_moon_sky_temperature_k", "degradation_db"});
    const std::string names = CsvField(station1Name) + "," + CsvField(station2Name);
    for (const EmeTableRow& row : table.rows) {
        AppendCsvRowStart(out, row.utc, row.local, names);
        const auto values = ValuesOf(row);
        for (std::size_t c = 0; c < ValueCount; ++c) {
            out += ',';
            out += FormatFixed(values[c], ValueColumns[c].decimals);
        }
        out += row.marked ? ",true" : ",false";
        for (const NoiseColumn& c : NoiseColumns) {
            out += ',';
            // The comma is already written, so a missing value leaves an empty field and later
            // columns stay under their headings.
            if (const std::optional<double>& value = row.*c.value) out += FormatFixed(*value, c.decimals);
        }
        out += '\n';
    }
    return out;
}

}  // namespace velnori
