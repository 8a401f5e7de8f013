#include "PassTable.h"

#include <memory>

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

    const double tz = data.TimeZoneOffset;
    // The loop bound, RowCount - 1 as a 16-bit integer: 143.
    const int last = ToInt16(state.RowCount - 1.0).value_or(-1);

    // The Moon texts that the passes hand on: station 2's azimuth and elevation to the rows,
    // both elevations to the marking pass.
    struct StoredMoonTexts {
        std::array<std::string, 201> station2Azimuth;
        std::array<std::string, 201> station2Elevation;
        std::array<std::string, 201> station1Elevation;
    };
    const auto storedTexts = std::make_unique<StoredMoonTexts>();
    StoredMoonTexts& stored = *storedTexts;
    PassTable table;
    CalcInputs windowInputs;

    // Station-2 pass.
    windowInputs = station2;
    SetObserver(state, windowInputs);
    double d = windowInputs.step / 1440.0;
    windowInputs.moment = windowInputs.moment - d;
    EphemerisStep(state, windowInputs.moment, tz);  // priming step: only sets PreviousRange
    windowInputs.moment = windowInputs.moment + d;
    for (int i = 0; i <= last; ++i) {
        EphemerisStep(state, windowInputs.moment, tz);
        stored.station2Azimuth[static_cast<std::size_t>(i)] = state.Texts.MoonAzimuthText;
        stored.station2Elevation[static_cast<std::size_t>(i)] = state.Texts.MoonElevationText;
        windowInputs.moment = windowInputs.moment + d;
    }

    // Station-1 pass: the inputs are read again, the moment starting from the boxes.
    windowInputs = station1;
    SetObserver(state, windowInputs);
    d = windowInputs.step / 1440.0;
    windowInputs.moment = windowInputs.moment - d;
    EphemerisStep(state, windowInputs.moment, tz);
    windowInputs.moment = windowInputs.moment + d;
    table.rows.resize(static_cast<std::size_t>(last + 1));
    for (int i = 0; i <= last; ++i) {
        EphemerisStep(state, windowInputs.moment, tz);
        const RowTexts& t = state.Texts;
        const auto n = static_cast<std::size_t>(i);
        PassRow& row = table.rows[n];
        row.utc = windowInputs.moment;
        row.marked = false;
        row.text.clear();
        const std::string* parts[ColumnCount] = {&t.LocalText,
                                                 &t.UtcText,
                                                 &t.SunAzimuthText,
                                                 &t.SunElevationText,
                                                 &t.MoonAzimuthText,
                                                 &t.MoonElevationText,
                                                 &stored.station2Azimuth[n],
                                                 &stored.station2Elevation[n],
                                                 &t.RangeText,
                                                 &t.FluxText,
                                                 &t.DopplerText};
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            row.starts[c] = static_cast<std::uint16_t>(row.text.size());
            row.text += *parts[c];
        }
        row.starts[ColumnCount] = static_cast<std::uint16_t>(row.text.size());
        stored.station1Elevation[n] = t.MoonElevationText;
        windowInputs.moment = windowInputs.moment + d;
    }

    // Marking pass: the elevation texts, truncated to tenths, must both read above 0.
    for (int i = 0; i <= last; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (BothAboveHorizon(stored.station1Elevation[n], stored.station2Elevation[n])) {
            table.rows[n].text[0] = '*';
            table.rows[n].marked = true;
        }
    }
    return table;
}

}  // namespace velnori
