#include "PassTable.h"

#include "Int16.h"
#include "NumberText.h"

namespace velnori {

std::string_view PassRow::Field(Column column) const {
    const auto i = static_cast<std::size_t>(column);
    std::string_view f = std::string_view(text).substr(starts[i], starts[i + 1] - starts[i]);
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

Expected<PassTable, InputError> BuildPassTable(const InputBoxes& boxes, const DataFiles& data, EphemerisState& state) {
    // Reading a box has no side effect, so both stations are read before anything moves:
    // the first error (in the order of the boxes on the window) leaves everything as it was.
    CalcInputs station1;
    CalcInputs station2;
    if (auto error = ReadInputs(boxes, InputBox::Station1, data, station1)) return *error;
    if (auto error = ReadInputs(boxes, InputBox::Station2, data, station2)) return *error;

    // A fixed zone's offset, and the named zone's at the start; a named zone's rows each take
    // the offset in force at their moment.
    double tz = OffsetAtUtc(data, station1.moment);
    // The loop bound, RowCount - 1 as a 16-bit integer: 143.
    const int last = ToInt16(state.RowCount - 1.0).value_or(-1);
    PassTable table;

    // Both stations' moments and steps come from the same boxes, so one run of moments
    // serves both: the start less one step (the priming step), then 144 moments, each the
    // one before plus the step, in the same additions as a pass of its own makes.
    const double d = station1.step / 1440.0;
    Moment moment = station1.moment - d;

    // Station 2 on a state of its own, so that `state` only ever holds station 1.
    EphemerisState remote = state;
    SetObserver(remote, station2);
    SetObserver(state, station1);
    if (last < 0) {
        // No rows: what is left is the two priming steps, station 2's and then station 1's.
        EphemerisStep(remote, moment, tz);
        state.PreviousRange = remote.PreviousRange;
        EphemerisStep(state, moment, tz);
        return table;
    }

    // Priming step: only sets the previous range, station 1's one step before the start.
    state.PreviousRange = RangeFromObserver(state, SkyAtMoment(state, moment));
    moment = moment + d;

    table.rows.resize(static_cast<std::size_t>(last + 1));
    CalendarFields lastUtc;
    // Each text, written from where the one before ended, needs RowTextCapacity characters.
    char text[ColumnCount * RowTextCapacity];
    for (PassRow& row : table.rows) {
        const MomentSky sky = SkyAtMoment(state, moment);
        const Horizon moon2 = MoonFromObserver(remote, sky);
        const double moon2Azimuth = TruncatedDegrees(remote, moon2.azimuth);
        const double moon2Elevation = TruncatedDegrees(remote, moon2.elevation);
        ObserverStep(state, sky);

        // The eleven texts in the order of the columns, each one's end the next one's start.
        char* end = text;
        std::size_t column = 0;
        row.starts[0] = 0;
        const auto put = [&](char* textEnd) {
            end = textEnd;
            row.starts[++column] = static_cast<std::uint16_t>(end - text);
        };
        if (data.Zone) tz = data.Zone->OffsetAtUtc(moment);
        row.local = moment - tz;
        put(WriteLocalText(end, row.local));
        put(WriteUtcText(end, sky.utc));
        put(WriteAzimuthText(end, state.SunAzimuth));
        put(WriteElevationText(end, state.SunElevation));
        put(WriteAzimuthText(end, state.MoonAzimuth));
        put(WriteElevationText(end, state.MoonElevation));
        put(WriteAzimuthText(end, moon2Azimuth));
        put(WriteElevationText(end, moon2Elevation));
        put(WriteRangeText(end, state.Range));
        put(WriteFluxText(end, state.Flux));
        put(WriteDopplerText(end, state.Doppler));
        row.text.assign(text, static_cast<std::size_t>(end - text));
        row.utc = moment;
        // The mark is BothAboveHorizon of the two elevation texts, taken from the values they
        // were written from, which says the same: an elevation is NaN or lies within
        // [-PI/2, PI/2], so truncated it is NaN or k / 10 for a whole k within +-900. Written
        // as "##0.0" that gives the digits of k back, and the text reads above 0 exactly when
        // k >= 1, that is when the value is above 0; a NaN is written "---", which reads as 0,
        // and is not above 0 either.
        row.marked = state.MoonElevation > 0 && moon2Elevation > 0;
        if (row.marked) row.text[0] = '*';
        lastUtc = sky.utc;
        moment = moment + d;
    }
    // The texts of the last step, as a whole step would have left them.
    BuildRowTexts(state, lastUtc, tz);
    return table;
}

}  // namespace velnori
