#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Fixtures.h"
#include "NumberText.h"
#include "PreciseSky.h"
#include "SkyModel.h"

using namespace velnori;

namespace {

// The table of the boxes in the precise sky.
Expected<PassTable, InputError> PreciseTableOf(const InputBoxes& boxes, const DataFiles& data,
                                               const SkyOptions& options) {
    PreciseSky sky(options);
    return TableOfBoxes(boxes, data, sky);
}

PassTable Precise(const InputBoxes& boxes, const DataFiles& data = ExampleStations(), const SkyOptions& options = {}) {
    auto table = PreciseTableOf(boxes, data, options);
    EXPECT_TRUE(table) << (table ? "" : table.error().message);
    return table ? std::move(*table) : PassTable{};
}

double Value(const PassRow& row, Column column) { return NumberValue(row.Field(column)); }

// The sky at a row in full, for station 1 and station 2 of the example boxes.
struct DirectRow {
    SkyAtSite one;
    SkyAtSite two;
};

DirectRow Direct(Moment utc, const SkyOptions& options = {}) {
    const auto sky = GeocentricAt(utc, options);
    const auto home = PrepareSite({35.0 + 40.0 / 60.0, 139.75});
    const auto remote = PrepareSite({-(33.0 + 52.0 / 60.0), 151.2});
    EXPECT_TRUE(sky && home && remote);
    return {SeenFrom(*sky, *home), SeenFrom(*sky, *remote)};
}

// The layout of the classic table: the same moments and date texts, 85 characters, the
// columns where the classic table has them.
TEST(PreciseTable, RowsAndTextsOfTheClassicTable) {
    for (const char* step : {" 10", "-10", "1"}) {
        InputBoxes boxes = ExampleBoxes();
        boxes.step = step;
        const PassTable precise = Precise(boxes);
        const PassTable classic = ExampleTable(boxes.date, boxes.time, boxes.step);
        ASSERT_EQ(precise.rows.size(), 144u);
        ASSERT_EQ(classic.rows.size(), 144u);
        for (std::size_t i = 0; i < 144; ++i) {
            const PassRow& p = precise.rows[i];
            const PassRow& c = classic.rows[i];
            EXPECT_EQ(p.text.size(), 85u) << p.text;
            EXPECT_EQ(p.starts, c.starts) << p.text;
            EXPECT_EQ(p.Field(Column::Local), c.Field(Column::Local));
            EXPECT_EQ(p.Field(Column::Utc), c.Field(Column::Utc));
            EXPECT_NEAR(p.utc, c.utc, 1e-9);
        }
    }
}

// Every value is the model's at the row's moment rounded to the digits shown: within half
// a unit of the last digit of the full evaluation (truncation would miss by up to a whole
// unit), the Doppler the own echo's as heard, the mark where both elevations are above 0.
// The Doppler as heard is checked by its first order, independent of the program's light
// paths: -2 f rangeRate(t_b) / c with station and Moon both at the bounce t_b = t - r/c,
// within 0.01 mm/s of the whole path. At 1296 MHz the range rate of the row's own moment
// would be up to 0.4 Hz off, so the test takes 47088 MHz too (up to 13 Hz off there).
TEST(PreciseTable, ValuesAreTheModelsRoundedToTheDigitsShown) {
    const PassTable table = Precise(ExampleBoxes());
    ASSERT_EQ(table.rows.size(), 144u);
    double largestAngleMiss = 0.0;
    int marked = 0;
    const auto heardKhz = [](double mhz, Moment utc, double rangeKm) {
        const double bounce = utc - rangeKm / 299792.458 / 86400.0;
        return -2.0 * mhz * Direct(bounce).one.moon.rangeRateMps / 299792.458;
    };
    for (const PassRow& row : table.rows) {
        const DirectRow d = Direct(row.utc);
        const struct {
            Column column;
            double value;
            double half;
        } columns[] = {
            {Column::SunAzimuth, d.one.sun.azimuthDeg, 0.05},
            {Column::SunElevation, d.one.sun.elevationDeg, 0.05},
            {Column::Moon1Azimuth, d.one.moon.azimuthDeg, 0.05},
            {Column::Moon1Elevation, d.one.moon.elevationDeg, 0.05},
            {Column::Moon2Azimuth, d.two.moon.azimuthDeg, 0.05},
            {Column::Moon2Elevation, d.two.moon.elevationDeg, 0.05},
            {Column::Range, d.one.moon.rangeKm, 0.5},
            {Column::Flux, std::pow(383100.0 / d.one.moon.rangeKm, 2), 0.005},
            {Column::Doppler, heardKhz(1296.0, row.utc, d.one.moon.rangeKm), 0.005},
        };
        for (const auto& c : columns) {
            const double miss = std::fabs(Value(row, c.column) - c.value);
            EXPECT_LE(miss, c.half + 1e-6) << row.text << " column " << static_cast<int>(c.column);
            if (c.half == 0.05) largestAngleMiss = std::max(largestAngleMiss, miss);
        }
        const bool both = d.one.moon.elevationDeg > 0.0 && d.two.moon.elevationDeg > 0.0;
        EXPECT_EQ(row.marked, both) << row.text;
        EXPECT_EQ(row.text[0], both ? '*' : ' ') << row.text;
        marked += both ? 1 : 0;
    }
    EXPECT_GT(largestAngleMiss, 0.04);  // the rows reach across the rounding, as truncating would not
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 144);

    InputBoxes high = ExampleBoxes();
    high.frequency = "47088";
    for (const PassRow& row : Precise(high).rows) {
        const double expected = heardKhz(47088.0, row.utc, Direct(row.utc).one.moon.rangeKm);
        // and the second order of the Doppler, 2 f (rangeRate / c)^2: up to 0.3 Hz here
        EXPECT_LE(std::fabs(Value(row, Column::Doppler) - expected), 0.005 + 0.0003) << row.text;
    }
}

// The precise table stays within the classic model's own errors of the classic table; the
// Doppler within what the classic difference over a step lags the rate at the row.
TEST(PreciseTable, CloseToTheClassicTable) {
    const PassTable precise = Precise(ExampleBoxes());
    const PassTable classic = ExampleTable(ExampleBoxes().date, ExampleBoxes().time);
    for (std::size_t i = 0; i < 144; ++i) {
        const PassRow& p = precise.rows[i];
        const PassRow& c = classic.rows[i];
        for (const Column column : {Column::SunAzimuth, Column::SunElevation, Column::Moon1Azimuth,
                                    Column::Moon1Elevation, Column::Moon2Azimuth, Column::Moon2Elevation}) {
            EXPECT_LT(std::fabs(std::remainder(Value(p, column) - Value(c, column), 360.0)), 0.6) << p.text << "\n"
                                                                                                  << c.text;
        }
        EXPECT_NEAR(Value(p, Column::Range), Value(c, Column::Range), 2000.0) << p.text << "\n" << c.text;
        EXPECT_NEAR(Value(p, Column::Doppler), Value(c, Column::Doppler), 0.2) << p.text << "\n" << c.text;
    }
}

// UT1 - UTC reaches the table: a second turns the Earth by 15 arcseconds.
TEST(PreciseTable, TakesTheModelsOptions) {
    const PassTable plain = Precise(ExampleBoxes());
    const PassTable turned = Precise(ExampleBoxes(), ExampleStations(), SkyOptions{-900.0});
    EXPECT_NE(plain.rows[0].text.substr(26, 40), turned.rows[0].text.substr(26, 40));
    EXPECT_EQ(plain.rows[0].text.substr(0, 26), turned.rows[0].text.substr(0, 26));
}

// velnori.ini's exact place of a station reaches the precise table and not the classic
// one, which keeps to the list's minute: Home moved 0.3 degrees north and 500 m up turns
// its Moon, station 2's stays.
TEST(PreciseTable, TakesAStationsExactPlaceTheClassicTableDoesNot) {
    const TableRequest plain = *ReadTableRequest(ExampleBoxes(), ExampleStations());
    StationExtrasByName kept;
    kept["Home"].exactPosition = GeoPoint{35.0 + 40.0 / 60.0 + 0.3, 139.75};
    kept["Home"].heightM = 500.0;
    const TableRequest moved = WithExtras(plain, kept);
    PreciseSky precise({});
    const PassTable before = *BuildPassTable(plain, precise);
    const PassTable after = *BuildPassTable(moved, precise);
    const DirectRow d = Direct(after.rows[0].utc);
    const auto site = PrepareSite({35.0 + 40.0 / 60.0 + 0.3, 139.75, 500.0});
    const SkyAtSite exact = SeenFrom(*GeocentricAt(after.rows[0].utc, {}), *site);
    EXPECT_NEAR(Value(after.rows[0], Column::Moon1Elevation), exact.moon.elevationDeg, 0.05 + 1e-6);
    EXPECT_NE(after.rows[0].Field(Column::Moon1Elevation), before.rows[0].Field(Column::Moon1Elevation));
    EXPECT_NEAR(Value(after.rows[0], Column::Moon2Elevation), d.two.moon.elevationDeg, 0.05 + 1e-6);

    EphemerisState state;
    InitConstants(state);
    const auto classic = MakeSky(SkyModelChoice::Classic, state, {});
    const PassTable classicBefore = *BuildPassTable(plain, *classic);
    EphemerisState again;
    InitConstants(again);
    const auto classicAgain = MakeSky(SkyModelChoice::Classic, again, {});
    const PassTable classicAfter = *BuildPassTable(moved, *classicAgain);
    for (std::size_t i = 0; i < 144; ++i) EXPECT_EQ(classicAfter.rows[i].text, classicBefore.rows[i].text);
}

// An azimuth just short of a whole turn shows as 0.0, never 360.0: the Sun due north at
// Home on 2024-06-02 at 23:39 local (14:39 UTC), 359.97 degrees.
TEST(PreciseTable, AnAzimuthRoundingToAWholeTurnShowsNorth) {
    InputBoxes boxes = ExampleBoxes();
    boxes.time = "23:00";
    boxes.step = "1";
    const PassTable table = Precise(boxes);
    ASSERT_EQ(table.rows.size(), 144u);
    const PassRow& row = table.rows[39];
    EXPECT_EQ(row.Field(Column::Local), "0602 Sun 23:39");
    EXPECT_GT(Direct(row.utc).one.sun.azimuthDeg, 359.95);
    EXPECT_EQ(row.Field(Column::SunAzimuth), "0.0");
    for (const PassRow& r : table.rows) EXPECT_EQ(r.text.find("360.0"), std::string::npos) << r.text;
}

TEST(PreciseTable, RefusesNamingTheBox) {
    DataFiles data = ExampleStations();
    data.StationTable[3] = {"Beyond", "95.00", "10.00"};
    data.StationCount = 4;
    const struct {
        const char* name;
        const char* date;
        const char* time;
        int station1;
        int station2;
        SkyOptions options;
        InputBox box;
        const char* says;
    } cases[] = {
        {"a date that is none", "2024/02/30", "07:00", 0, 1, {}, InputBox::Date, "The start date holds"},
        {"no station 2", "2024/06/02", "07:00", 0, -1, {}, InputBox::Station2, "No station 2 is picked"},
        {"station 1 past the pole",
         "2024/06/02",
         "07:00",
         3,
         1,
         {},
         InputBox::Station1,
         "\"Beyond\" (station 1) in myqth.txt cannot be computed: The latitude holds 95."},
        {"station 2 past the pole", "2024/06/02", "07:00", 0, 3, {}, InputBox::Station2, "\"Beyond\" (station 2)"},
        {"before the model's years", "0999/12/31", "07:00", 0, 1, {}, InputBox::Date, "1000 to 2999"},
        {"rows past the model's years", "2999/12/31", "23:00", 0, 1, {}, InputBox::Date, "1000 to 2999"},
        {"UT1-UTC not a number",
         "2024/06/02",
         "07:00",
         0,
         1,
         {std::nan("")},
         InputBox::Time,
         "The UT1-UTC setting is not a number"},
    };
    for (const auto& c : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.date = c.date;
        boxes.time = c.time;
        boxes.station1 = c.station1;
        boxes.station2 = c.station2;
        const auto table = PreciseTableOf(boxes, data, c.options);
        ASSERT_FALSE(table) << c.name;
        EXPECT_EQ(table.error().box, c.box) << c.name;
        EXPECT_NE(table.error().message.find(c.says), std::string::npos) << c.name << ": " << table.error().message;
    }
    // The last rows the model takes: 2999-12-31, 23:50 UTC at the latest.
    InputBoxes boxes = ExampleBoxes();
    boxes.date = "3000/01/01";
    boxes.time = "08:50";
    boxes.step = "-10";
    EXPECT_TRUE(PreciseTableOf(boxes, data, {}));
}

}  // namespace
