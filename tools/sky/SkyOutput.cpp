/*
 * Lays out a finished SkyReport as text in three forms: a JSON line, a block for a person, and a
 * title with one line per moment for following. The functions compute no astronomy; they choose
 * decimals, units and order, and decide how a missing figure appears. The JSON is built from the
 * inside out, the Moon and Sun objects becoming text that JsonObject nests in the station and the
 * station in the line. The block is built in fixed-width cells by AppendLabel and AppendValue, and
 * EndLine closes the rows. SkyFollowHeader and SkyFollowLine share their column widths by
 * agreement only, so a change to one belongs in both.
 */
#include "SkyOutput.h"

#include <cstdint>
#include <functional>

#include "IsoTime.h"
#include "JsonText.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

// These set the JSON's decimals; the text forms carry their own, except that SkyTextBlock also
// takes Ut1Seconds.
constexpr int Degrees = 6;  // decimals of the JSON's numbers by unit
constexpr int Km = 3;
constexpr int Mps = 4;
constexpr int Metres = 3;
constexpr int Db = 3;
constexpr int Hz = 2;
constexpr int Seconds = 6;
constexpr int Kelvin = 3;
// The sky is given to the microkelvin: above about 2 GHz the model's sky falls to
// thousandths of a kelvin, which 3 decimals would round away.
constexpr int SkyKelvin = 6;
constexpr int Ut1Seconds = 7;  // as the IERS's files give it

std::string ModelName(SkyModelChoice model) { return std::string(SkyModelEntryOf(model).name); }

// The moment rounded to the whole second, as it is printed.
std::string UtcText(Moment utc) { return IsoUtcText(utc); }

// "key": value pairs joined into an object.
class JsonObject {
public:
    // The key is escaped here but the value goes in as it stands, so it must already be JSON: a
    // number, a quoted string from JsonString, or the text of a nested object or array. The first
    // pair opens the brace, and Text closes it.
    JsonObject& Add(std::string_view key, const std::string& value) {
        text_ += text_.empty() ? "{" : ", ";
        text_ += JsonString(key);
        text_ += ": ";
        text_ += value;
        return *this;
    }
    JsonObject& Add(std::string_view key, double value, int decimals) { return Add(key, JsonNumber(value, decimals)); }
    // An empty value leaves the key out altogether, which is how the classic model's line comes
    // without range rate, declination and hour angle. AddOrNull is the choice where readers should
    // still find the key.
    JsonObject& Add(std::string_view key, const std::optional<double>& value, int decimals) {
        return value ? Add(key, *value, decimals) : *this;
    }
    // A figure that may be missing, null then.
    JsonObject& AddOrNull(std::string_view key, const std::optional<double>& value, int decimals) {
        return value ? Add(key, *value, decimals) : Add(key, std::string("null"));
    }
    // The std::string around the literal matters here and in AddOrNull: a bare literal is a
    // pointer, which C++ converts to bool before it considers std::string, so "null" passed bare
    // would come back to this overload and print true.
    JsonObject& Add(std::string_view key, bool value) { return Add(key, std::string(value ? "true" : "false")); }
    // The closing brace goes on a copy, so the object can still take pairs after its text has been
    // read.
    std::string Text() const { return text_.empty() ? "{}" : text_ + "}"; }

private:
    std::string text_;
};

// The coldest sky of the model at the report's frequency, the same for every station.
std::optional<double> ColdestSkyK(const SkyReport& report) {
    // With no stations there is no noise figure to read, and the JSON then shows null.
    return report.stations.empty() ? std::nullopt : report.stations[0].noise.coldestSkyK;
}

std::string StationJson(const ReportedStation& s) {
    const ReportedMoon& m = s.moon;
    JsonObject moon;
    // The keys appear in the order they are added. Three of these figures are optional and may
    // drop out, while the noise figures taken from s.noise through AddOrNull keep their keys.
    moon.Add("azimuth_deg", m.azimuthDeg, Degrees)
        .Add("elevation_deg", m.elevationDeg, Degrees)
        .Add("range_km", m.rangeKm, Km)
        .Add("range_rate_m_s", m.rangeRateMps, Mps)
        .Add("declination_deg", m.declinationDeg, Degrees)
        .Add("hour_angle_deg", m.hourAngleDeg, Degrees)
        .Add("echo_doppler_hz", m.echoDopplerHz, Hz)
        .Add("echo_spread_hz", m.echoSpreadHz, Hz)
        .Add("echo_delay_s", m.echoDelaySeconds, Seconds)
        .Add("parallactic_angle_deg", m.parallacticAngleDeg, Degrees)
        .Add("sun_separation_deg", m.sunSeparationDeg, Degrees)
        .AddOrNull("sky_temperature_k", s.noise.skyTemperatureK, SkyKelvin)
        .AddOrNull("noise_rise_db", s.noise.noiseRiseDb, Db)
        .Add("path_loss_above_perigee_db", s.noise.pathLossOverPerigeeDb, Db)
        .AddOrNull("degradation_db", s.noise.degradationDb, Db);
    JsonObject sun;
    sun.Add("azimuth_deg", s.sunAzimuthDeg, Degrees).Add("elevation_deg", s.sunElevationDeg, Degrees);
    JsonObject station;
    // The name has to pass through JsonString for its quotes and escapes; moon.Text() and
    // sun.Text() are objects already and would turn into strings if they did.
    station.Add("name", JsonString(s.station.name))
        .Add("latitude_deg", s.site.latitudeDeg, Degrees)
        .Add("longitude_deg", s.site.longitudeDeg, Degrees)
        .Add("height_m", s.site.heightM, Metres)
        .Add("minimum_elevation_deg", s.station.extras.minimumElevationDeg, Degrees)
        .Add("receiver_temperature_k", s.station.extras.receiverTemperatureK, Kelvin)
        .Add("beamwidth_deg", s.station.extras.beamwidthDeg, Degrees)
        .Add("moon", moon.Text())
        .Add("sun", sun.Text());
    return station.Text();
}

// The columns a text takes on a terminal: two for the wide characters of East Asian
// scripts (CJK, kana, Hangul, the full-width forms), one for every other character.
std::size_t DisplayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        // The length is read from the lead byte alone, without the checks of Utf8SequenceLength,
        // because here it only serves to count columns.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off by the end of the text is shortened to what is there, so that the
        // loop below does not read past the end.
        if (i + length > text.size()) length = text.size() - i;
        // The shift leaves the lead's payload bits: 0x1F for two bytes, 0x0F for three, 0x07 for
        // four. E6 9C 88 gives 6, then 0x19C, then 0x6708, which lies between 0x2E80 and 0xA4CF
        // and so counts two columns.
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<std::uint8_t>(text[i + k]) & 0x3Fu);
        const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                          (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                          (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                          (code >= 0xFFE0 && code <= 0xFFE6) || (code >= 0x20000 && code <= 0x3FFFD);
        width += wide ? 2 : 1;
        i += length;
    }
    return width;
}

// The width is in terminal columns, not bytes: a name of three kanji is 9 bytes but 6 columns and
// gets 8 blanks in a width of 14. A text wider than the cell is written whole and pushes the rest
// of its row to the right.
void PadLeft(std::string& out, std::string_view text, std::size_t width) {
    const std::size_t shown = DisplayWidth(text);
    if (shown < width) out.append(width - shown, ' ');
    out += text;
}

// Cells end in the blanks of the column gap, so the last one would leave them hanging at the end
// of the row; they are taken off before the line end.
void EndLine(std::string& out) {
    while (!out.empty() && out.back() == ' ') out.pop_back();
    out += '\n';
}

// The longest label, "Both above their minimums", has 25 characters, so 26 leaves one blank before
// the values. A cell is 14 + 4 + 2 = 20 columns wide, and the station names at the head are spaced
// by the same sum.
constexpr std::size_t LabelWidth = 26;
constexpr std::size_t ValueWidth = 14;
constexpr std::size_t UnitWidth = 4;  // a blank and the unit, "deg", "m/s"
constexpr std::size_t ColumnGap = 2;

// One line of the block, written once and asked of each station in turn. The value is optional so
// that a row can be left out or show dashes; plain doubles from the row functions convert to it by
// themselves.
struct TextRow {
    const char* label;
    const char* unit;
    int decimals;
    std::function<std::optional<double>(const ReportedStation&)> value;
};

void AppendValue(std::string& out, const std::string& value, std::string_view unit) {
    PadLeft(out, value, ValueWidth);
    out += ' ';
    out += unit;
    // Fills the unit up to three columns and adds the gap, so that cells stay 20 wide: "deg" is
    // followed by 2 blanks, "K" by 4, an empty unit by 5. The min keeps the unsigned subtraction
    // from wrapping round for a unit longer than three.
    out.append(UnitWidth - 1 - std::min(unit.size(), UnitWidth - 1) + ColumnGap, ' ');
}

// Counts bytes, which equal columns because the labels are plain ASCII; a label in another script
// would need DisplayWidth as PadLeft uses it.
void AppendLabel(std::string& out, std::string_view label) {
    out += label;
    if (label.size() < LabelWidth) out.append(LabelWidth - label.size(), ' ');
}

}  // namespace

std::string SkyJsonLine(const SkyReport& report) {
    // The array is joined by hand since JsonObject writes objects only; without stations it stays
    // a valid "[]".
    std::string stations = "[";
    for (std::size_t i = 0; i < report.stations.size(); ++i) {
        if (i > 0) stations += ", ";
        stations += StationJson(report.stations[i]);
    }
    stations += "]";
    JsonObject line;
    line.Add("utc", JsonString(UtcText(report.utc)))
        .Add("model", JsonString(ModelName(report.model)))
        .Add("frequency_mhz", JsonShortestNumber(report.frequencyMHz))
        .Add("ephemeris", JsonString(report.ephemeris))
        .Add("ut1_minus_utc_s", report.ut1MinusUtcSeconds, Ut1Seconds)
        .Add("ut1_source", JsonString(report.ut1Source))
        .AddOrNull("coldest_sky_k", ColdestSkyK(report), SkyKelvin)
        .Add("stations", stations);
    // The key "pair" is absent without a pair, not null. The degradation among its figures comes
    // from the report itself, not from PairFigures.
    if (report.pair) {
        const PairFigures& p = *report.pair;
        JsonObject pair;
        pair.Add("doppler_2_to_1_hz", p.doppler2To1Hz, Hz)
            .Add("doppler_1_to_2_hz", p.doppler1To2Hz, Hz)
            .Add("doppler_2_to_1_uncertainty_hz", p.doppler2To1UncertaintyHz, Hz)
            .Add("doppler_1_to_2_uncertainty_hz", p.doppler1To2UncertaintyHz, Hz)
            .Add("spread_2_to_1_hz", p.spread2To1Hz, Hz)
            .Add("spread_1_to_2_hz", p.spread1To2Hz, Hz)
            .Add("polarisation_offset_deg", p.polarisationOffsetDeg, Degrees)
            .Add("polarisation_loss_db", p.polarisationLossDb, Db)
            .Add("path_loss_db", p.pathLossDb, Db)
            .Add("path_loss_above_perigee_db", p.pathLossOverPerigeeDb, Db)
            .AddOrNull("degradation_db", report.degradationDb, Db)
            .Add("both_see_moon", p.moonSeenByBoth)
            .Add("both_above_minimum_elevations", p.moonSeenByBothAboveMinimums);
        line.Add("pair", pair.Text());
    }
    // This is the one raw line end in the text, since JsonString escapes those inside names, so a
    // reader can take the output line by line.
    return line.Text() + "\n";
}

std::string SkyTextBlock(const SkyReport& report) {
    std::string out;
    out += "UTC        " + UtcText(report.utc) + "\n";
    out += "Model      " + ModelName(report.model);
    // Says which figures follow the chosen model when its entry has no figures of its own, so that
    // the block is not read as coming from one model throughout.
    if (!SkyModelEntryOf(report.model).ownFigures)
        out += " (the Moon's and the Sun's places and range; the EME figures are precise)";
    out += "\n";
    out += "Frequency  " + JsonShortestNumber(report.frequencyMHz) + " MHz\n";
    out += "Ephemeris  " + report.ephemeris + "\n";
    out += "UT1-UTC    " + FormatFixed(report.ut1MinusUtcSeconds, Ut1Seconds) + " s (" + report.ut1Source + ")\n\n";

    // Blanks as wide as a label bring the names above the value columns. Each name ends where the
    // numbers below it end, and the blanks after it stand for the unit and the gap.
    out.append(LabelWidth, ' ');
    for (const ReportedStation& s : report.stations) {
        PadLeft(out, s.station.name, ValueWidth);
        out.append(UnitWidth + ColumnGap, ' ');
    }
    EndLine(out);

    using S = const ReportedStation&;
    // The rows print in this order. The decimals are fewer than the JSON's for most angles, as the
    // block is for reading rather than further computing.
    const TextRow rows[] = {
        {"Latitude", "deg", 6, [](S s) { return s.site.latitudeDeg; }},
        {"Longitude", "deg", 6, [](S s) { return s.site.longitudeDeg; }},
        {"Height", "m", 1, [](S s) { return s.site.heightM; }},
        {"Moon azimuth", "deg", 3, [](S s) { return s.moon.azimuthDeg; }},
        {"Moon elevation", "deg", 3, [](S s) { return s.moon.elevationDeg; }},
        {"Moon range", "km", 1, [](S s) { return s.moon.rangeKm; }},
        {"Moon range rate", "m/s", 4, [](S s) { return s.moon.rangeRateMps; }},
        {"Moon declination", "deg", 3, [](S s) { return s.moon.declinationDeg; }},
        {"Moon hour angle", "deg", 3, [](S s) { return s.moon.hourAngleDeg; }},
        {"Echo Doppler", "Hz", 2, [](S s) { return s.moon.echoDopplerHz; }},
        {"Echo spread", "Hz", 2, [](S s) { return s.moon.echoSpreadHz; }},
        {"Echo delay", "s", 6, [](S s) { return s.moon.echoDelaySeconds; }},
        {"Parallactic angle", "deg", 2, [](S s) { return s.moon.parallacticAngleDeg; }},
        {"Sun distance from Moon", "deg", 2, [](S s) { return s.moon.sunSeparationDeg; }},
        {"Sun azimuth", "deg", 3, [](S s) { return s.sunAzimuthDeg; }},
        {"Sun elevation", "deg", 3, [](S s) { return s.sunElevationDeg; }},
    };
    for (const TextRow& row : rows) {
        // The first station decides for the whole row, and the value is then read from each
        // station without another check. An optional figure here must therefore be present for all
        // stations or for none, as one that depends on the model is.
        if (report.stations.empty() || !row.value(report.stations[0])) continue;
        AppendLabel(out, row.label);
        for (const ReportedStation& s : report.stations)
            AppendValue(out, FormatFixed(*row.value(s), row.decimals), row.unit);
        EndLine(out);
    }
    // The sky behind the Moon: "---" where it cannot be had, and the reason below.
    const TextRow noiseRows[] = {
        {"Receiver temperature", "K", 1, [](S s) { return s.station.extras.receiverTemperatureK; }},
        {"Sky temperature", "K", 1, [](S s) { return s.noise.skyTemperatureK; }},
        {"Noise rise over coldest", "dB", 2, [](S s) { return s.noise.noiseRiseDb; }},
        {"Degradation, own echo", "dB", 2, [](S s) { return s.noise.degradationDb; }},
    };
    // Keeps the first reason met, so the block explains missing figures in one line even when
    // several cells show dashes. Unlike the rows above, these stay in place without a value.
    std::string missing;
    for (const TextRow& row : noiseRows) {
        AppendLabel(out, row.label);
        for (const ReportedStation& s : report.stations) {
            const auto value = row.value(s);
            AppendValue(out, value ? FormatFixed(*value, row.decimals) : "---", row.unit);
            if (!value && missing.empty()) missing = s.noise.missing;
        }
        EndLine(out);
    }
    // The reference for the "Noise rise over coldest" row, printed once because it does not belong
    // to one station's column.
    if (const auto coldest = ColdestSkyK(report)) {
        out += "(the coldest sky of the model at " + JsonShortestNumber(report.frequencyMHz) +
               " MHz: " + FormatFixed(*coldest, 1) + " K)\n";
    }
    if (!missing.empty()) out += "(no sky temperature: " + missing + ")\n";
    if (!report.pair) return out;

    const PairFigures& p = *report.pair;
    out += '\n';
    // The values are formatted before the table is printed, because it mixes numbers, dashes and
    // yes or no; TextRow, which asks a station for a number, would not fit.
    const struct {
        const char* label;
        const char* unit;
        std::string value;
    } pairRows[] = {
        {"Doppler 2 to 1", "Hz", FormatFixed(p.doppler2To1Hz, 2)},
        {"Doppler 1 to 2", "Hz", FormatFixed(p.doppler1To2Hz, 2)},
        {"Uncertainty 2 to 1", "Hz", FormatFixed(p.doppler2To1UncertaintyHz, 2)},
        {"Uncertainty 1 to 2", "Hz", FormatFixed(p.doppler1To2UncertaintyHz, 2)},
        {"Spread 2 to 1", "Hz", FormatFixed(p.spread2To1Hz, 2)},
        {"Spread 1 to 2", "Hz", FormatFixed(p.spread1To2Hz, 2)},
        {"Polarisation offset", "deg", FormatFixed(p.polarisationOffsetDeg, 2)},
        {"Polarisation loss", "dB", FormatFixed(p.polarisationLossDb, 2)},
        {"Path loss", "dB", FormatFixed(p.pathLossDb, 2)},
        {"Path loss above perigee", "dB", FormatFixed(p.pathLossOverPerigeeDb, 2)},
        {"Degradation", "dB", report.degradationDb ? FormatFixed(*report.degradationDb, 2) : "---"},
        {"Both see the Moon", "", p.moonSeenByBoth ? "yes" : "no"},
        {"Both above their minimums", "", p.moonSeenByBothAboveMinimums ? "yes" : "no"},
    };
    // The same cells as above put the pair's values under the first station's column. The yes and
    // no rows have an empty unit, whose padding EndLine removes.
    for (const auto& row : pairRows) {
        AppendLabel(out, row.label);
        AppendValue(out, row.value, row.unit);
        EndLine(out);
    }
    return out;
}

std::string SkyFollowHeader(const SkyReport& report) {
    std::string out;
    for (std::size_t i = 0; i < report.stations.size(); ++i) {
        out += i == 0 ? "" : " / ";
        out += report.stations[i].station.name;
    }
    out += "  " + JsonShortestNumber(report.frequencyMHz) + " MHz  " + ModelName(report.model) + " model\n";
    // 20 characters, the width of a moment such as 2027-01-05T06:00:00Z, with which SkyFollowLine
    // starts its lines.
    out += "UTC                 ";
    // Stations count from 1 in the headings, as in "DX" figures of the pair and the options. The
    // widths 8, 7 and 12 are those of SkyFollowLine, so two stations with a pair take 20 + 2 * 27
    // + 19 = 93 columns.
    for (std::size_t i = 1; i <= report.stations.size(); ++i) {
        const std::string n = std::to_string(i);
        out += RightAligned("AZ" + n, 8) + RightAligned("EL" + n, 7) + RightAligned("ECHO" + n + " Hz", 12);
    }
    // The last columns depend on whether there is a pair, the same test as in SkyFollowLine, so
    // title and lines agree as long as the report's pair does not come and go.
    out += report.pair ? RightAligned("DX Hz", 12) + RightAligned("POL", 7) : RightAligned("SUN", 7);
    out += '\n';
    return out;
}

std::string SkyFollowLine(const SkyReport& report) {
    std::string out = UtcText(report.utc);
    for (const ReportedStation& s : report.stations) {
        AppendRightAligned(out, FormatFixed(s.moon.azimuthDeg, 2), 8);
        AppendRightAligned(out, FormatFixed(s.moon.elevationDeg, 2), 7);
        AppendRightAligned(out, FormatFixed(s.moon.echoDopplerHz, 1), 12);
    }
    // Of the two directions only 2 to 1 is shown, to keep the line short enough to watch; the
    // block and the JSON give both.
    if (report.pair) {
        AppendRightAligned(out, FormatFixed(report.pair->doppler2To1Hz, 1), 12);
        AppendRightAligned(out, FormatFixed(report.pair->polarisationOffsetDeg, 1), 7);
        // The mark comes after the last column and has no heading; its absence means that not both
        // see the Moon.
        if (report.pair->moonSeenByBoth) out += "  *";
    } else if (!report.stations.empty()) {
        AppendRightAligned(out, FormatFixed(report.stations[0].moon.sunSeparationDeg, 1), 7);
    }
    out += '\n';
    return out;
}

}  // namespace velnori
