/*
 * Lays out Sun and Moon positions as rows of column texts, each kept beside the numbers its texts
 * show. BuildPassTable asks the sky for the whole run at once, then writes each row into one
 * buffer and records where the columns meet. PassRow::Field later cuts a column back out by those
 * boundaries. A refusal by the sky passes through TableError, which chooses the input box to name.
 */
#include "PassTable.h"

#include "NumberText.h"
#include "StationSite.h"

namespace velnori {

std::string_view PassRow::Field(Column column) const {
    const auto i = static_cast<std::size_t>(column);
    // The extra last entry of starts is the end of the row, so the last column is cut like the
    // others.
    std::string_view f = std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]);
    // Drops the first character whether it is a blank or "*"; the blank trimming below would leave
    // a "*" in the text.
    if (column == Column::Local && !f.empty()) f.remove_prefix(1);  // the mark's place
    while (!f.empty() && f.front() == ' ') f.remove_prefix(1);
    while (!f.empty() && f.back() == ' ') f.remove_suffix(1);
    return f;
}

bool BothAboveHorizon(std::string_view station1Elevation, std::string_view station2Elevation) {
    return NumberValue(station1Elevation) > 0 && NumberValue(station2Elevation) > 0;
}

std::string CaptionText(std::string_view station1Text, std::string_view station2Text) {
    std::string caption(ProgramTitle);
    caption += "  ";
    caption += station1Text;
    caption += " / ";
    caption += station2Text;
    return caption;
}

namespace {

// A refusal of the table's sky as the box it is about.
InputError TableError(const TableSkyError& error, const TableRequest& request) {
    switch (error.input) {
        case TableSkyInput::Options: return InputError{InputBox::Time, error.error.message};
        case TableSkyInput::Station1:
        case TableSkyInput::Station2: {
            const bool first = error.input == TableSkyInput::Station1;
            const Station& station = first ? request.station1 : request.station2;
            return InputError{first ? InputBox::Station1 : InputBox::Station2,
                              "The position of \"" + station.name + "\" (" + (first ? "station 1" : "station 2") +
                                  ") in myqth.txt cannot be computed: " + error.error.message};
        }
        // Leaves the switch for the date box's message below.
        case TableSkyInput::Moments: break;
    }
    return InputError{InputBox::Date,
                      "The table's rows run outside the years the precise model takes, "
                      "1000 to 2999. Pick a start date within them."};
}

}  // namespace

Expected<PassTable, InputError> BuildPassTable(const TableRequest& request, Sky& sky) {
    // The request must point to a zone, since it is dereferenced here and used for each row.
    const ZoneRule& zone = *request.zone;
    const TableSkyRun run{request.startUtc,
                          request.stepMinutes,
                          request.frequencyMHz,
                          TableSite(request.station1),
                          TableSite(request.station2),
                          &zone,
                          SiteOf(request.station1),
                          SiteOf(request.station2)};
    const auto skyRows = sky.TableSkyOver(run);
    if (!skyRows) return TableError(skyRows.error(), request);

    PassTable table;
    table.rows.resize(skyRows->size());
    // Each text, written from where the one before ended, needs RowTextCapacity characters.
    char text[ColumnCount * RowTextCapacity];
    for (std::size_t i = 0; i < skyRows->size(); ++i) {
        const TableSkyRow& s = (*skyRows)[i];
        PassRow& row = table.rows[i];
        RowValues& v = row.values;
        // The eleven texts in the order of the columns, each one's end the next one's start.
        char* end = text;
        // The counter goes up before each store, so eleven puts fill starts[1] to starts[11]. The
        // puts must keep the order of Column, or Field would return another column's text.
        std::size_t column = 0;
        row.starts[0] = 0;
        const auto put = [&](char* textEnd) {
            end = textEnd;
            row.starts[++column] = static_cast<std::uint16_t>(end - text);
        };
        row.utc = s.utc;
        // The offset is what is added to local time to reach UTC, so a zone two hours ahead of UTC
        // has an offset of minus two hours.
        row.local = s.utc - zone.OffsetAtUtc(s.utc);
        put(WriteLocalText(end, row.local));
        put(WriteUtcText(end, s.utcFields));
        put(WriteAzimuthText(end, s.sunAzimuthDeg, v.sunAzimuthDeg));
        put(WriteElevationText(end, s.sunElevationDeg, v.sunElevationDeg));
        put(WriteAzimuthText(end, s.moon1AzimuthDeg, v.moon1AzimuthDeg));
        put(WriteElevationText(end, s.moon1ElevationDeg, v.moon1ElevationDeg));
        put(WriteAzimuthText(end, s.moon2AzimuthDeg, v.moon2AzimuthDeg));
        put(WriteElevationText(end, s.moon2ElevationDeg, v.moon2ElevationDeg));
        put(WriteRangeText(end, s.rangeKm, v.rangeKm));
        put(WriteFluxText(end, s.flux, v.flux));
        put(WriteDopplerText(end, s.dopplerKhz, v.dopplerKhz));
        row.text.assign(text, static_cast<std::size_t>(end - text));
        row.marked = s.moonUpAtBoth;
        // Replaces the leading blank of the local time, so the length and the column starts stay
        // valid. It has to follow the assign, which would overwrite the mark.
        if (row.marked) row.text[0] = '*';
    }
    return table;
}

}  // namespace velnori
