#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "EmeTable.h"
#include "ExampleStations.h"
#include "IsoTime.h"
#include "NumberPattern.h"
#include "NumberText.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "TableRequest.h"

using namespace velnori;

namespace {

const SkyBackground& SkyNoise() {
    static const SkyBackground background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
    return background;
}

// What velnori.ini keeps of a station: its height (m) and minimum elevation (degrees).
StationExtras Extras(double heightM, double minimumElevationDeg) {
    StationExtras extras;
    extras.heightM = heightM;
    extras.minimumElevationDeg = minimumElevationDeg;
    return extras;
}

// The EME table of the boxes, read once, in the precise sky with the sky noise model.
Expected<EmeTable, InputError> EmeTableOfBoxes(const InputBoxes& boxes, const DataFiles& data,
                                               const SkyOptions& options,
                                               const std::array<StationExtras, 2>& stations) {
    auto request = ReadTableRequest(boxes, data);
    if (!request) return request.error();
    request->station1.extras = stations[0];
    request->station2.extras = stations[1];
    PreciseSky sky(options);
    sky.SetBackground(SkyNoise());
    return BuildEmeTable(*request, sky);
}

// The precise pass table of the boxes.
Expected<PassTable, InputError> PreciseTableOfBoxes(const InputBoxes& boxes, const DataFiles& data) {
    const auto request = ReadTableRequest(boxes, data);
    if (!request) return request.error();
    PreciseSky sky({});
    return BuildPassTable(*request, sky);
}

EmeTable Build(const InputBoxes& boxes, const DataFiles& data = ExampleStations(),
               const std::array<StationExtras, 2>& stations = {}) {
    auto table = EmeTableOfBoxes(boxes, data, {}, stations);
    EXPECT_TRUE(table) << (table ? "" : table.error().message);
    return table ? std::move(*table) : EmeTable{};
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The fields of a CSV line, quotes taken off.
std::vector<std::string> CsvFields(const std::string& line) {
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
            fields.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    return fields;
}

double Separation(double az1, double el1, double az2, double el2) {
    const double rad = 3.14159265358979323846 / 180.0;
    const double c = std::sin(el1 * rad) * std::sin(el2 * rad) +
                     std::cos(el1 * rad) * std::cos(el2 * rad) * std::cos((az1 - az2) * rad);
    return std::acos(std::fmin(1.0, c)) / rad;
}

// Where each value column of the text ends, and its decimals.
struct ColumnEnd {
    std::size_t end;
    int decimals;
};
constexpr ColumnEnd ValueEnds[] = {{33, 1}, {40, 1}, {50, 0}, {60, 0}, {67, 1}, {74, 2}, {81, 1}, {91, 1}, {101, 1}};
constexpr ColumnEnd NoiseEnds[] = {{111, 1}, {121, 1}, {128, 1}};

// The rows stand at the precise pass table's moments, with its date texts, its Moon
// elevations to the tenth, its marks and station 1's echo and Sun, for steps forward,
// backward and of one minute.
TEST(BuildEmeTable, TheMomentsAndElevationsOfThePrecisePassTable) {
    for (const char* step : {" 10", "-30", "1"}) {
        InputBoxes boxes = ExampleBoxes();
        boxes.step = step;
        const EmeTable eme = Build(boxes);
        const auto pass = PreciseTableOfBoxes(boxes, ExampleStations());
        ASSERT_TRUE(pass);
        ASSERT_EQ(eme.rows.size(), 144u);
        const std::vector<std::string> lines = Lines(EmeTableText(eme));
        ASSERT_EQ(lines.size(), 145u);
        for (std::size_t i = 0; i < 144; ++i) {
            const EmeTableRow& row = eme.rows[i];
            const PassRow& p = pass->rows[i];
            EXPECT_EQ(row.utc, p.utc);
            EXPECT_EQ(lines[i + 1].substr(0, 26), p.text.substr(0, 26)) << "mark, local and UTC texts";
            EXPECT_EQ(FormatFixed(row.moon1ElevationDeg, 1), p.Field(Column::Moon1Elevation));
            EXPECT_EQ(FormatFixed(row.moon2ElevationDeg, 1), p.Field(Column::Moon2Elevation));
            EXPECT_EQ(row.marked, p.marked);
            // Station 1's echo and Sun: the pass table's Doppler in kHz, and the angle between
            // its Sun and Moon, both to the digits it shows. The table's Doppler is that of the
            // range rate at the row's moment, the EME table's as heard, from the bounce 1.3 s
            // before: at most 0.045 m/s apart, 0.4 Hz at this frequency.
            EXPECT_NEAR(row.echoDopplerHz / 1000.0, NumberValue(p.Field(Column::Doppler)), 0.0051 + 0.0004);
            const double sunToMoon =
                Separation(NumberValue(p.Field(Column::SunAzimuth)), NumberValue(p.Field(Column::SunElevation)),
                           NumberValue(p.Field(Column::Moon1Azimuth)), NumberValue(p.Field(Column::Moon1Elevation)));
            EXPECT_NEAR(row.sunDistanceDeg, sunToMoon, 0.15);
        }
    }
}

// Every value stands within its column, right-aligned under its heading with a blank
// before it, and reads back as the row's value to the digits shown; also at 1 THz, where
// the Dopplers are largest and the sky noise model gives no sky ("---"), and at 10 MHz,
// where the sky is hottest.
TEST(EmeTableText, EveryValueWithinItsColumn) {
    for (const char* frequency : {"1296", "1000000", "10"}) {
        InputBoxes boxes = ExampleBoxes();
        boxes.frequency = frequency;
        const EmeTable table = Build(boxes);
        const bool noSky = std::string(frequency) == "1000000";
        EXPECT_EQ(table.noNoise, noSky ? "the sky model covers 10 MHz to 10 GHz" : "");
        const std::vector<std::string> lines = Lines(EmeTableText(table));
        ASSERT_EQ(lines.size(), 145u);
        EXPECT_EQ(lines[0], EmeTableColumnLine);
        double largestDoppler = 0.0;
        double largestSpread = 0.0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const std::string& line = lines[i];
            ASSERT_EQ(line.size(), 128u) << line;
            std::size_t start = 26;
            for (std::size_t c = 0; c < std::size(ValueEnds); ++c) {
                const std::size_t end = ValueEnds[c].end;
                EXPECT_EQ(line[start], ' ') << line;
                EXPECT_NE(line[end - 1], ' ') << line;
                if (i > 0) {
                    const EmeTableRow& row = table.rows[i - 1];
                    const double values[] = {
                        row.moon1ElevationDeg, row.moon2ElevationDeg,     row.echoDopplerHz,
                        row.dxDopplerHz,       row.polarisationOffsetDeg, row.pathLossOverPerigeeDb,
                        row.sunDistanceDeg,    row.echoSpreadHz,          row.dxSpreadHz};
                    const double shown = NumberValue(line.substr(start, end - start));
                    EXPECT_LE(std::fabs(shown - values[c]), 0.5 * std::pow(10.0, -ValueEnds[c].decimals) + 1e-9)
                        << line;
                }
                start = end;
            }
            for (std::size_t c = 0; c < std::size(NoiseEnds); ++c) {
                const std::size_t end = NoiseEnds[c].end;
                const std::string shown = line.substr(start, end - start);
                EXPECT_EQ(shown[0], ' ') << line;
                EXPECT_NE(shown.back(), ' ') << line;
                if (i > 0) {
                    const EmeTableRow& row = table.rows[i - 1];
                    const std::optional<double> values[] = {row.sky1TemperatureK, row.sky2TemperatureK,
                                                            row.degradationDb};
                    ASSERT_EQ(values[c].has_value(), !noSky) << line;
                    if (noSky) {
                        EXPECT_EQ(shown.substr(shown.size() - 3), "---") << line;
                    } else {
                        EXPECT_LE(std::fabs(NumberValue(shown) - *values[c]),
                                  0.5 * std::pow(10.0, -NoiseEnds[c].decimals) + 1e-9)
                            << line;
                    }
                }
                start = end;
            }
            if (i > 0) {
                largestDoppler = std::fmax(largestDoppler, std::fabs(table.rows[i - 1].echoDopplerHz));
                largestSpread = std::fmax(largestSpread, table.rows[i - 1].echoSpreadHz);
            }
        }
        if (std::string(frequency) == "1000000") {
            EXPECT_GT(largestDoppler, 1e6) << "the widest Dopplers are tried";
            EXPECT_GT(largestSpread, 1e4) << "and the widest spreads";
        }
    }
}

// The CSV: the names of velnori-sky's JSON in the header, the moments in UTC and local
// time with its offset, the stations in their own columns (quoted when they hold a comma),
// each row's figures as the fixed-pitch table shows them, its mark, and the sky
// temperatures and the degradation last, empty where the sky noise model gives none.
TEST(EmeTableCsv, HeaderAndTheTextsOfTheRows) {
    DataFiles data = ExampleStations();
    data.StationTable[2] = {"Sydney, NSW", "-33.52", "151.12"};
    InputBoxes boxes = ExampleBoxes();
    boxes.station2 = 2;
    const EmeTable table = Build(boxes, data);
    const std::vector<std::string> csv = Lines(EmeTableCsv(table, "Home", "Sydney, NSW"));
    const std::vector<std::string> text = Lines(EmeTableText(table));
    ASSERT_EQ(csv.size(), 145u);
    EXPECT_EQ(csv[0],
              "utc,local,station1_name,station2_name,station1_moon_elevation_deg,station2_moon_elevation_deg,"
              "station1_moon_echo_doppler_hz,doppler_2_to_1_hz,polarisation_offset_deg,path_loss_above_perigee_db,"
              "station1_moon_sun_separation_deg,station1_moon_echo_spread_hz,spread_2_to_1_hz,"
              "both_above_minimum_elevations,station1_moon_sky_temperature_k,station2_moon_sky_temperature_k,"
              "degradation_db");
    EXPECT_EQ(csv[1].substr(0, 66), "2024-06-01T22:00:00Z,2024-06-02T07:00:00+09:00,Home,\"Sydney, NSW\",");
    int marked = 0;
    for (std::size_t i = 1; i < csv.size(); ++i) {
        const std::vector<std::string> fields = CsvFields(csv[i]);
        ASSERT_EQ(fields.size(), 17u) << csv[i];
        std::vector<std::string> words;
        std::istringstream in(text[i].substr(1));
        for (std::string w; in >> w;) words.push_back(w);
        ASSERT_EQ(words.size(), 17u) << text[i];
        const EmeTableRow& row = table.rows[i - 1];
        EXPECT_EQ(fields[0], IsoUtcText(row.utc));
        EXPECT_EQ(fields[1], IsoLocalText(row.utc, row.local));
        // The local time the row shows, mmdd and hh:nn.
        EXPECT_EQ(fields[1].substr(5, 2) + fields[1].substr(8, 2), words[0]) << csv[i];
        EXPECT_EQ(fields[1].substr(11, 5), words[2]) << csv[i];
        EXPECT_EQ(fields[2], "Home");
        EXPECT_EQ(fields[3], "Sydney, NSW");
        for (std::size_t c = 4; c < 13; ++c) EXPECT_EQ(fields[c], words[c + 1]) << csv[i];
        EXPECT_EQ(fields[13], text[i][0] == '*' ? "true" : "false");
        for (std::size_t c = 14; c < 17; ++c) EXPECT_EQ(fields[c], words[c]) << csv[i];
        marked += text[i][0] == '*';
    }
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 144);
    // No sky: its columns stay empty.
    boxes.frequency = "24048";
    const std::vector<std::string> none = Lines(EmeTableCsv(Build(boxes, data), "Home", "Sydney, NSW"));
    EXPECT_EQ(none[1].substr(none[1].size() - 3), ",,,") << none[1];
}

// The minimum elevations move the marks: a row is marked where each Moon stands above its
// station's minimum.
TEST(BuildEmeTable, MarksAboveTheMinimumElevations) {
    const EmeTable table = Build(ExampleBoxes(), ExampleStations(), {Extras(0.0, 30.0), Extras(0.0, 10.0)});
    int marked = 0;
    for (const EmeTableRow& row : table.rows) {
        EXPECT_EQ(row.marked, row.moon1ElevationDeg > 30.0 && row.moon2ElevationDeg > 10.0);
        marked += row.marked;
    }
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 144);
}

TEST(BuildEmeTable, RefusalsNameTheBox) {
    struct Case {
        const char* name;
        InputBoxes boxes;
        double latitude2;  // degrees and minutes, as myqth.txt writes it
        StationExtras station1;
        double ut1MinusUtc;
        InputBox box;
        const char* says;
    };
    InputBoxes noFrequency = ExampleBoxes(), negative = ExampleBoxes(), tooHigh = ExampleBoxes(), late = ExampleBoxes(),
               noStep = ExampleBoxes();
    noFrequency.frequency = "0";
    negative.frequency = "-1296";
    tooHigh.frequency = "2000000";
    late.date = "3500/01/01";
    noStep.step = "0";
    const Case cases[] = {
        {"no frequency", noFrequency, -33.52, {}, 0.0, InputBox::Frequency, "The frequency holds"},
        {"a negative frequency", negative, -33.52, {}, 0.0, InputBox::Frequency, "-1296 MHz"},
        {"above 1 THz", tooHigh, -33.52, {}, 0.0, InputBox::Frequency, "at most 1000000 MHz"},
        {"the year 3500", late, -33.52, {}, 0.0, InputBox::Date, "1000 to 2999"},
        {"no step", noStep, -33.52, {}, 0.0, InputBox::Step, "The step"},
        {"station 2 beyond the pole", ExampleBoxes(), -95.0, {}, 0.0, InputBox::Station2, "\"Remote\""},
        {"station 1 in orbit", ExampleBoxes(), -33.52, Extras(200000.0, 0.0), 0.0, InputBox::Station1, "height"},
        {"a minimum above the zenith", ExampleBoxes(), -33.52, Extras(0.0, 95.0), 0.0, InputBox::Station1, "minimum"},
        {"UT1-UTC of hours", ExampleBoxes(), -33.52, {}, 5000.0, InputBox::Time, "UT1-UTC"},
    };
    for (const Case& c : cases) {
        DataFiles data = ExampleStations();
        data.StationTable[1] = {"Remote", FormatFixed(c.latitude2, 2), data.StationTable[1].LongitudeText()};
        const auto table = EmeTableOfBoxes(c.boxes, data, {c.ut1MinusUtc}, {c.station1, StationExtras{}});
        ASSERT_FALSE(table) << c.name;
        EXPECT_EQ(table.error().box, c.box) << c.name;
        EXPECT_NE(table.error().message.find(c.says), std::string::npos) << c.name << ": " << table.error().message;
    }
}

}  // namespace
