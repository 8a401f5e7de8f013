/*
 * Builds the 144-row pass table straight from the input boxes with the precise sky model. Both
 * stations' inputs, the options and the sites are checked first, then one SkySpan is prepared over
 * all the rows. Each row takes its sky from that span, views it from both sites and joins eleven
 * fixed-width texts into the row. Every failure returns an InputError naming a box, and no partly
 * filled table gets out.
 */
#include "PreciseTable.h"

#include <cmath>
#include <string>

#include "DatePattern.h"
#include "Doppler.h"
#include "NumberPattern.h"
#include "SkySpan.h"

namespace velnori {
namespace {

constexpr int RowCount = 144;
// Brings the frequency to kHz, so that the Doppler shift comes out in kHz: 1296 MHz is 1296000
// kHz.
constexpr double KilohertzPerMegahertz = 1000.0;

// A station's prepared site, or the error of its box naming the station.
Expected<PreparedSite, InputError> StationSite(const CalcInputs& inputs, InputBox box, const InputBoxes& boxes,
                                               const DataFiles& data) {
    auto site = PrepareSite({inputs.latitude, inputs.longitude, 0.0});
    if (site) return *site;
    const bool first = box == InputBox::Station1;
    const int index = first ? boxes.station1 : boxes.station2;
    const std::string& name = data.StationTable[static_cast<std::size_t>(index)].name;
    return InputError{box, "The position of \"" + name + "\" (" + (first ? "station 1" : "station 2") +
                               ") in myqth.txt cannot be computed: " + site.error().message};
}

// The sky's errors are put on two boxes: a bad UT1 - UTC on the time box, anything else on the
// date box.
InputError SkyInputError(const SkyError& error) {
    if (error.input == SkyInput::Ut1MinusUtc) return InputError{InputBox::Time, error.message};
    return InputError{InputBox::Date,
                      "The table's rows run outside the years the precise model takes, "
                      "1000 to 2999. Pick a start date within them."};
}

// An azimuth that the pattern "##0.0" would show as 360.0 stands at north, 0.0.
void AssignAzimuthText(std::string& out, double azimuthDeg) {
    AssignFixedRightAligned(out, azimuthDeg, 1, 6);
    // The comparison counts on the width of 6 set above: 359.97 is written as " 360.0" and
    // replaced by a text of the same width.
    if (out == " 360.0") out = "   0.0";
}

}  // namespace

Expected<PassTable, InputError> BuildPrecisePassTable(const InputBoxes& boxes, const DataFiles& data,
                                                      const SkyOptions& options) {
    CalcInputs station1;
    CalcInputs station2;
    if (auto error = ReadInputs(boxes, InputBox::Station1, data, station1)) return *error;
    if (auto error = ReadInputs(boxes, InputBox::Station2, data, station2)) return *error;
    if (auto error = CheckSkyOptions(options)) return SkyInputError(*error);
    const auto site1 = StationSite(station1, InputBox::Station1, boxes, data);
    if (!site1) return site1.error();
    const auto site2 = StationSite(station2, InputBox::Station2, boxes, data);
    if (!site2) return site2.error();

    // Moment, step and frequency come from the same boxes for both stations, so station 1's copy
    // serves the whole table.
    const Moment start = station1.moment;
    const double step = station1.step / MinutesPerDay;
    // The span ends at the last row, 143 steps on: 23 h 50 min after the start for 10-minute
    // steps. A negative step puts this end before the start.
    const auto span = SkySpan::Over(start, start + (RowCount - 1) * step, options);
    if (!span) return SkyInputError(span.error());

    static const DatePattern localPattern(" mmdd ddd hh:nn ");
    static const DatePattern utcPattern("mmdd hh:nn");
    const double frequencyKhz = station1.frequency * KilohertzPerMegahertz;

    PassTable table;
    table.rows.resize(RowCount);
    std::string texts[ColumnCount];
    for (int i = 0; i < RowCount; ++i) {
        // Multiplying instead of adding step after step keeps rounding errors from piling up, and
        // makes the last row the very moment the span was asked to reach.
        const Moment utc = start + i * step;
        const auto sky = span->At(utc);
        if (!sky) return SkyInputError(sky.error());
        const SkyAtSite one = SeenFrom(*sky, *site1);
        const MoonAtSite two = SeenFrom(*sky, *site2).moon;
        const double range = one.moon.rangeKm;

        const Moment local = utc - OffsetAtUtc(data, utc);
        localPattern.AssignTo(texts[0], FieldsOf(local));
        utcPattern.AssignTo(texts[1], FieldsOf(utc));
        AssignAzimuthText(texts[2], one.sun.azimuthDeg);
        AssignFixedRightAligned(texts[3], one.sun.elevationDeg, 1, 7);
        AssignAzimuthText(texts[4], one.moon.azimuthDeg);
        AssignFixedRightAligned(texts[5], one.moon.elevationDeg, 1, 7);
        AssignAzimuthText(texts[6], two.azimuthDeg);
        AssignFixedRightAligned(texts[7], two.elevationDeg, 1, 7);
        AssignFixedRightAligned(texts[8], range, 0, 8);
        // The strength falls with the square of the range: 383100 km gives 1.00 and 400000 km
        // gives 0.92.
        AssignFixedRightAligned(texts[9], (383100.0 / range) * (383100.0 / range), 2, 5);
        AssignFixedRightAligned(texts[10], DopplerShift(frequencyKhz, EchoPathRate(one.moon.rangeRateMps)), 2, 7);

        PassRow& row = table.rows[static_cast<std::size_t>(i)];
        row.utc = utc;
        row.local = local;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            // The length before appending is where the column starts. The nominal widths 16, 10,
            // 6, 7, 6, 7, 6, 7, 8, 5 and 7 add up to 85.
            row.starts[c] = static_cast<std::uint16_t>(row.text.size());
            row.text += texts[c];
        }
        row.starts[ColumnCount] = static_cast<std::uint16_t>(row.text.size());
        // Tests the model's unrounded elevations, so 0.04 degrees counts as up although its text
        // reads 0.0.
        row.marked = one.moon.elevationDeg > 0.0 && two.elevationDeg > 0.0;
        if (row.marked) row.text[0] = '*';
    }
    return table;
}

}  // namespace velnori
