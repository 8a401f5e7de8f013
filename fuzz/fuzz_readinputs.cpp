// Any box texts and station positions into the pass table.
//
// The input is cut into lines at LF: the date, time, step and frequency boxes, the indices
// of stations 1 and 2 (decimal, anything else is no selection), the hours of the time-zone
// file, then latitude and longitude of up to eight stations, two lines each. Missing lines
// are empty. What must hold:
// - ReadInputs of either station box, and ReadTableRequest, refuse exactly when one of the
//   boxes in window order cannot be read, and name the first such box with a sentence;
//   a refusal changes neither the inputs, the ephemeris state nor the table;
// - the message quotes box texts as whole characters: from UTF-8 boxes it is UTF-8;
// - otherwise the table has 144 rows; no row text holds "nan", "inf" or "---"; each of
//   the eleven fields lies within the row, is its column's pattern (the two times as the
//   row's moment writes them, the numbers with their decimals and in their ranges), the
//   row's numbers are to the bit what its texts read as, and a row is marked exactly when
//   both Moon elevations read above 0.

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClassicSky.h"
#include "DatePattern.h"
#include "DateText.h"
#include "DegreesMinutes.h"
#include "EphemerisState.h"
#include "FuzzCheck.h"
#include "Int16.h"
#include "NumberText.h"
#include "PassTable.h"
#include "ReadInputs.h"
#include "TableRequest.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

constexpr std::size_t MaxStationsTried = 8;

std::vector<std::string> Lines(std::string_view input) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= input.size() && lines.size() < 7 + 2 * MaxStationsTried) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        lines.emplace_back(input.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

int IndexOf(const std::string& text) {
    int index = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), index);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() ? index : -1;
}

// The time-zone offset as loading "time-zone.txt" gives it: the hours over 24, and 0 or a
// number too large taken as nine hours ahead of UTC.
double ZoneOffset(const std::string& text) {
    const NumberReading hours = ReadNumberText(text);
    const double offset = hours.outOfRange ? 0.0 : hours.value / 24.0;
    return offset == 0.0 ? -0.375 : offset;
}

bool SameInputs(const CalcInputs& a, const CalcInputs& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The box the table must refuse, first in window order, or nothing.
std::optional<InputBox> FirstUnreadableBox(const InputBoxes& boxes, const DataFiles& data) {
    if (!ReadDateText(boxes.date)) return InputBox::Date;
    if (!ReadTimeText(boxes.time)) return InputBox::Time;
    const auto step = ToInt16(NumberValue(boxes.step));
    if (!step || *step == 0) return InputBox::Step;
    const double frequency = NumberValue(boxes.frequency);
    if (frequency == 0.0 || !std::isfinite(frequency)) return InputBox::Frequency;
    auto unusable = [&](int index) {
        if (index < 0 || index >= data.StationCount) return true;
        const StationRecord& s = data.StationTable[static_cast<std::size_t>(index)];
        return !std::isfinite(NumberValue(s.LatitudeText())) || !std::isfinite(NumberValue(s.LongitudeText()));
    };
    if (unusable(boxes.station1)) return InputBox::Station1;
    if (unusable(boxes.station2)) return InputBox::Station2;
    return std::nullopt;
}

bool BoxTextsAreUtf8(const InputBoxes& boxes) {
    return IsValidUtf8(boxes.date) && IsValidUtf8(boxes.time) && IsValidUtf8(boxes.step) &&
           IsValidUtf8(boxes.frequency);
}

void CheckError(const InputError& error, const InputBoxes& boxes) {
    const auto box = static_cast<int>(error.box);
    VELNORI_REQUIRE(box >= static_cast<int>(InputBox::Date) && box <= static_cast<int>(InputBox::Station2));
    VELNORI_REQUIRE(!error.message.empty());
    if (BoxTextsAreUtf8(boxes)) VELNORI_REQUIRE(IsValidUtf8(error.message));
}

bool IsDigits(std::string_view t) {
    for (const char c : t) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// A number field: an optional minus, digits, and exactly `decimals` decimals; its value.
double NumberField(std::string_view f, int decimals) {
    const NumberReading r = ReadNumberText(f);
    VELNORI_REQUIRE(r.isNumber && r.length == f.size() && std::isfinite(r.value));
    std::string_view digits = f;
    if (!digits.empty() && digits.front() == '-') digits.remove_prefix(1);
    const std::size_t point = digits.find('.');
    if (decimals == 0) {
        VELNORI_REQUIRE(point == std::string_view::npos && !digits.empty() && IsDigits(digits));
    } else {
        VELNORI_REQUIRE(point != std::string_view::npos && point > 0);
        VELNORI_REQUIRE(digits.size() - point - 1 == static_cast<std::size_t>(decimals));
        VELNORI_REQUIRE(IsDigits(digits.substr(0, point)) && IsDigits(digits.substr(point + 1)));
    }
    return r.value;
}

void CheckRow(const PassRow& row, double timeZoneOffset) {
    const std::string_view text = row.text;
    VELNORI_REQUIRE(text.find("nan") == std::string_view::npos);
    VELNORI_REQUIRE(text.find("inf") == std::string_view::npos);
    VELNORI_REQUIRE(text.find("---") == std::string_view::npos);
    VELNORI_REQUIRE(text.size() >= 85);
    VELNORI_REQUIRE(row.starts[0] == 0 && row.starts[ColumnCount] == text.size());
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        VELNORI_REQUIRE(row.starts[c] <= row.starts[c + 1]);
        const std::string_view f = row.Field(static_cast<Column>(c));
        VELNORI_REQUIRE(!f.empty());
        VELNORI_REQUIRE(f.data() >= text.data() + row.starts[c] &&
                        f.data() + f.size() <= text.data() + row.starts[c + 1]);
        VELNORI_REQUIRE(f.front() != ' ' && f.back() != ' ');
    }
    // The local column: the mark's place, the date and time, one blank.
    VELNORI_REQUIRE(row.starts[1] == 16);
    VELNORI_REQUIRE(text[0] == (row.marked ? '*' : ' ') && text[15] == ' ');
    VELNORI_REQUIRE(row.Field(Column::Local) == FormatMoment(row.utc - timeZoneOffset, "mmdd ddd hh:nn"));
    VELNORI_REQUIRE(row.Field(Column::Utc) == FormatMoment(row.utc, "mmdd hh:nn"));

    const double sunAzimuth = NumberField(row.Field(Column::SunAzimuth), 1);
    const double sunElevation = NumberField(row.Field(Column::SunElevation), 1);
    const double moon1Azimuth = NumberField(row.Field(Column::Moon1Azimuth), 1);
    const double moon1Elevation = NumberField(row.Field(Column::Moon1Elevation), 1);
    const double moon2Azimuth = NumberField(row.Field(Column::Moon2Azimuth), 1);
    const double moon2Elevation = NumberField(row.Field(Column::Moon2Elevation), 1);
    const double range = NumberField(row.Field(Column::Range), 0);
    const double flux = NumberField(row.Field(Column::Flux), 2);
    NumberField(row.Field(Column::Doppler), 2);
    for (const double azimuth : {sunAzimuth, moon1Azimuth, moon2Azimuth}) {
        VELNORI_REQUIRE(azimuth >= 0.0 && azimuth <= 360.0);
    }
    // Truncated toward lower tenths, so a hair under the nadir shows -90.1.
    for (const double elevation : {sunElevation, moon1Elevation, moon2Elevation}) {
        VELNORI_REQUIRE(elevation >= -90.1 && elevation <= 90.0);
    }
    // The Moon stays between about 350000 and 410000 km from any place on the Earth.
    VELNORI_REQUIRE(range > 340000.0 && range < 420000.0);
    VELNORI_REQUIRE(flux > 0.8 && flux < 1.3);
    VELNORI_REQUIRE(row.marked == (moon1Elevation > 0 && moon2Elevation > 0));
    const RowValues& v = row.values;
    const std::pair<Column, double> numbers[] = {{Column::SunAzimuth, v.sunAzimuthDeg},
                                                 {Column::SunElevation, v.sunElevationDeg},
                                                 {Column::Moon1Azimuth, v.moon1AzimuthDeg},
                                                 {Column::Moon1Elevation, v.moon1ElevationDeg},
                                                 {Column::Moon2Azimuth, v.moon2AzimuthDeg},
                                                 {Column::Moon2Elevation, v.moon2ElevationDeg},
                                                 {Column::Range, v.rangeKm},
                                                 {Column::Flux, v.flux},
                                                 {Column::Doppler, v.dopplerKhz}};
    for (const auto& [column, value] : numbers) {
        VELNORI_REQUIRE(std::bit_cast<std::uint64_t>(value) ==
                        std::bit_cast<std::uint64_t>(NumberValue(row.Field(column))));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::vector<std::string> lines = Lines(std::string_view(reinterpret_cast<const char*>(bytes), size));
    lines.resize(std::max<std::size_t>(lines.size(), 7));

    InputBoxes boxes;
    boxes.date = lines[0];
    boxes.time = lines[1];
    boxes.step = lines[2];
    boxes.frequency = lines[3];
    boxes.station1 = IndexOf(lines[4]);
    boxes.station2 = IndexOf(lines[5]);

    const auto data = std::make_unique<DataFiles>();
    data->TimeZoneOffset = ZoneOffset(lines[6]);
    for (std::size_t i = 7; i + 1 < lines.size(); i += 2) {
        const auto n = static_cast<std::size_t>(data->StationCount);
        data->StationTable[n] = {"S" + std::to_string(n), lines[i], lines[i + 1]};
        ++data->StationCount;
    }

    const std::optional<InputBox> expected = FirstUnreadableBox(boxes, *data);

    // Each station box on its own.
    CalcInputs untouched;
    untouched.step = 77;
    untouched.moment = 1.25;
    std::optional<InputError> firstError;
    for (const InputBox box : {InputBox::Station1, InputBox::Station2}) {
        CalcInputs in = untouched;
        const auto error = ReadInputs(boxes, box, *data, in);
        if (error) {
            CheckError(*error, boxes);
            VELNORI_REQUIRE(error->box == box || static_cast<int>(error->box) < static_cast<int>(InputBox::Station1));
            VELNORI_REQUIRE(SameInputs(in, untouched));
            if (!firstError) firstError = error;
            continue;
        }
        VELNORI_REQUIRE(std::isfinite(in.moment));
        VELNORI_REQUIRE(in.step != 0 && ToInt16(NumberValue(boxes.step)) == in.step);
        VELNORI_REQUIRE(in.frequency == NumberValue(boxes.frequency));
        const int index = box == InputBox::Station1 ? boxes.station1 : boxes.station2;
        const StationRecord& station = data->StationTable[static_cast<std::size_t>(index)];
        VELNORI_REQUIRE(in.latitude == DegreesFromDegreesMinutes(NumberValue(station.LatitudeText())));
        VELNORI_REQUIRE(in.longitude == DegreesFromDegreesMinutes(NumberValue(station.LongitudeText())));
        VELNORI_REQUIRE(std::isfinite(in.latitude) && std::isfinite(in.longitude));
    }
    VELNORI_REQUIRE(firstError.has_value() == expected.has_value());
    if (firstError) VELNORI_REQUIRE(firstError->box == *expected);

    // The whole table.
    EphemerisState state;
    InitConstants(state);
    const EphemerisState fresh = state;
    ClassicSky sky(state, {});
    const auto request = ReadTableRequest(boxes, *data);
    if (!request) {
        const InputError& error = request.error();
        CheckError(error, boxes);
        VELNORI_REQUIRE(firstError && error.box == firstError->box && error.message == firstError->message);
        VELNORI_REQUIRE(state.PreviousRange == fresh.PreviousRange && state.CurrentMoment == fresh.CurrentMoment &&
                        state.LatitudeDeg == fresh.LatitudeDeg && state.Texts.LocalText.empty());
        return 0;
    }
    VELNORI_REQUIRE(!firstError);
    const auto built = BuildPassTable(*request, sky);
    VELNORI_REQUIRE(built.has_value());
    const PassTable& table = *built;
    VELNORI_REQUIRE(table.rows.size() == 144);
    const double direction = ToInt16(NumberValue(boxes.step)).value_or(0) > 0 ? 1.0 : -1.0;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        const PassRow& row = table.rows[i];
        VELNORI_REQUIRE(std::isfinite(row.utc));
        if (i > 0) VELNORI_REQUIRE((row.utc - table.rows[i - 1].utc) * direction >= 0.0);
        CheckRow(row, data->TimeZoneOffset);
    }
    return 0;
}
