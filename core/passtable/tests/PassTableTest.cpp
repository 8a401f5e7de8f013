/*
 * Builds pass tables from box texts and a station list and checks their texts, marks, numbers and
 * error reports. Most tests go through Build, which sets up a fresh state, hands it to a classic
 * sky and keeps the table or the error in one Computed; the later tests make their own sky with
 * MakeSky so that they can run other models too. The constants have to be set in the state before
 * a classic table is computed. A computed table leaves its traces in that state, which some tests
 * read back afterwards. The last part covers the caption, header and CSV texts and a zone whose
 * offset changes inside the table.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Calendar.h"
#include "Fixtures.h"
#include "NumberText.h"
#include "PassTable.h"
#include "PreciseSky.h"
#include "SkyModels.h"
#include "TableText.h"

using namespace velnori;

namespace {

// Keeps the state, the sky working on it and the latest result together. The state has to stay
// declared before the sky, because members are initialised in that order and the sky is
// constructed from the state.
struct Computed {
    EphemerisState state;
    ClassicSky sky{state, {}};
    PassTable table;
    std::optional<InputError> error;

    // Success replaces the table and clears the error. Failure stores the error and leaves the
    // earlier table standing, which ABadBoxChangesNothing relies on when it compares the rows
    // after a refusal. The sky and its state carry over from call to call, so a second build does
    // not start from fresh constants.
    void BuildWith(const InputBoxes& boxes, const DataFiles& data = ExampleStations()) {
        auto built = TableOfBoxes(boxes, data, sky);
        if (built) {
            table = std::move(*built);
            error.reset();
        } else {
            error = built.error();
        }
    }
};

// Returned by pointer so that the state keeps its address while the sky uses it; tests read
// c->state afterwards and expect to see what the sky did there. InitConstants has to run before
// BuildWith computes the first row.
std::unique_ptr<Computed> Build(const InputBoxes& boxes, const DataFiles& data = ExampleStations()) {
    auto c = std::make_unique<Computed>();
    InitConstants(c->state);
    c->BuildWith(boxes, data);
    return c;
}

std::string Local(const PassRow& row) { return std::string(row.Field(Column::Local)); }
std::string Utc(const PassRow& row) { return std::string(row.Field(Column::Utc)); }

// Compares whole row texts with a stored table. Empty lines and lines starting with '#' in the
// golden file are skipped, so it can hold remarks. The row count is asserted first, because the
// loop indexes the table by the golden file's size.
TEST(BuildPassTable, MatchesTheGoldenTableToTheCharacter) {
    std::ifstream in(std::string(VELNORI_TEST_DATA) + "/golden/home-remote-20240602-0700.txt");
    ASSERT_TRUE(in) << "golden file missing";
    std::vector<std::string> golden;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line[0] != '#') golden.push_back(line);
    }
    const auto c = Build(ExampleBoxes());
    ASSERT_FALSE(c->error);
    ASSERT_EQ(c->table.rows.size(), golden.size());
    for (std::size_t i = 0; i < golden.size(); ++i) EXPECT_EQ(c->table.rows[i].text, golden[i]) << "row " << i;
}

// The zone is nine hours ahead of UTC, so 21:00 local is 12:00 UTC on the same date. Row 143 lies
// 143 * 10 = 1430 minutes, or 23 h 50 min, after the start: 20:50 local on the next day, with the
// weekday moved on as well, and 11:50 UTC.
TEST(BuildPassTable, RowsRunByTheStepAcrossMidnight) {
    InputBoxes boxes = ExampleBoxes();
    boxes.date = "1997/11/27";
    boxes.time = "21:00";
    const auto c = Build(boxes);
    ASSERT_FALSE(c->error);
    ASSERT_EQ(c->table.rows.size(), 144u);
    EXPECT_EQ(Local(c->table.rows[0]), "1127 Thu 21:00");
    EXPECT_EQ(Utc(c->table.rows[0]), "1127 12:00");
    EXPECT_EQ(Local(c->table.rows[1]), "1127 Thu 21:10");
    EXPECT_EQ(Utc(c->table.rows[1]), "1127 12:10");
    EXPECT_EQ(Local(c->table.rows[143]), "1128 Fri 20:50");
    EXPECT_EQ(Utc(c->table.rows[143]), "1128 11:50");
}

// The expected mark is worked out from the elevation texts of the row itself, so the flag, the '*'
// in the first character and the digits a reader sees have to agree.
TEST(BuildPassTable, RowsAre85CharactersAndMarkedWhereBothSeeTheMoon) {
    const auto c = Build(ExampleBoxes());
    int marked = 0;
    for (const PassRow& row : c->table.rows) {
        ASSERT_EQ(row.text.size(), 85u);
        const bool both =
            NumberValue(row.Field(Column::Moon1Elevation)) > 0 && NumberValue(row.Field(Column::Moon2Elevation)) > 0;
        EXPECT_EQ(row.marked, both) << row.text;
        EXPECT_EQ(row.text[0], both ? '*' : ' ') << row.text;
        EXPECT_EQ(row.text.substr(1, 4), Local(row).substr(0, 4));  // the month and day follow the mark
        marked += both ? 1 : 0;
    }
    // These two bounds make sure that the table holds both marked and unmarked rows; with one kind
    // alone, the loop above would test just half of the rule.
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, 144);
}

// Zero does not count as above the horizon. A Moon at 0.05 degrees is cut to "0.0" and so leaves
// the row unmarked, although it is really up; "-0.0" has to fail in the same way.
TEST(BuildPassTable, TheMarkingTestReadsTruncatedTexts) {
    EXPECT_TRUE(BothAboveHorizon("    0.1", "   45.0"));
    EXPECT_FALSE(BothAboveHorizon("    0.0", "   45.0"));
    EXPECT_FALSE(BothAboveHorizon("   45.0", "   -0.1"));
    EXPECT_FALSE(BothAboveHorizon("   -0.0", "   -0.0"));
}

// Characters 39 to 51 hold the Moon's azimuth and elevation for station 1, and 52 to 64 the same
// for station 2. With one station in both boxes the two pieces must be equal, so nothing from
// station 1's turn may leak into station 2's.
TEST(BuildPassTable, TheSameStationTwiceRepeatsItsMoon) {
    InputBoxes boxes = ExampleBoxes();
    boxes.station2 = 0;
    const auto c = Build(boxes);
    for (const PassRow& row : c->table.rows) EXPECT_EQ(row.text.substr(52, 13), row.text.substr(39, 13)) << row.text;
}

// Row 1 lies one step after 07:00, so its minute shows the rounded step. A half goes to the even
// neighbour: 7.5 gives 8, but 6.5 gives 6 and 2.5 gives 2, where rounding halves up would show
// 07:07 and 07:03.
TEST(BuildPassTable, TheStepBoxIsRoundedHalfToEven) {
    const struct {
        const char* step;
        const char* row1;
    } cases[] = {{"7.5", "0602 Sun 07:08"}, {"6.5", "0602 Sun 07:06"}, {"2.5", "0602 Sun 07:02"}};
    for (const auto& k : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.step = k.step;
        EXPECT_EQ(Local(Build(boxes)->table.rows[1]), k.row1) << k.step;
    }
}

// Row 143 lies 1430 minutes before 07:00, which is 07:10 on the day before; date and weekday have
// to step back with it.
TEST(BuildPassTable, ANegativeStepRunsBackward) {
    InputBoxes boxes = ExampleBoxes();
    boxes.step = "-10";
    const auto c = Build(boxes);
    ASSERT_FALSE(c->error);
    EXPECT_EQ(Local(c->table.rows[0]), "0602 Sun 07:00");
    EXPECT_EQ(Local(c->table.rows[1]), "0602 Sun 06:50");
    EXPECT_EQ(Local(c->table.rows[143]), "0601 Sat 07:10");
}

// The classic Doppler comes from a range difference over a step, and the first row has no row
// before it. Even on a state that has computed nothing yet, it must show a real value.
TEST(BuildPassTable, TheFirstRowsDopplerIsComputedAtProgramStart) {
    const auto c = Build(ExampleBoxes());
    EXPECT_EQ(std::string(c->table.rows[0].Field(Column::Doppler)), "0.66");
}

// Each row needs the Moon from both stations, yet the state must end on station 1 at the moment of
// the last row. The latitude of 35 degrees 40 minutes tells which station was left there; code
// reading the state after a table depends on this.
TEST(BuildPassTable, LeavesStationOneInTheState) {
    const auto c = Build(ExampleBoxes());
    EXPECT_NEAR(c->state.CurrentMoment, c->table.rows[143].utc, 1e-9);
    EXPECT_EQ(c->state.StepMinutes, 10.0);
    EXPECT_EQ(c->state.LatitudeDeg, 35.0 + 40.0 / 60.0);
}

TEST(BuildPassTable, ABadBoxChangesNothing) {
    auto c = Build(ExampleBoxes());
    const std::string firstRow = c->table.rows[0].text;
    // Taken after a good build, so the exact comparison below shows whether a refused build had
    // already begun to compute rows in the state.
    const double previousRange = c->state.PreviousRange;
    InputBoxes boxes = ExampleBoxes();
    boxes.station2 = -1;
    c->BuildWith(boxes);
    ASSERT_TRUE(c->error);
    EXPECT_EQ(c->error->box, InputBox::Station2);
    EXPECT_EQ(c->state.PreviousRange, previousRange);
    EXPECT_EQ(c->table.rows.size(), 144u);
    EXPECT_EQ(c->table.rows[0].text, firstRow);

    boxes = ExampleBoxes();
    boxes.date = "2024/02/30";
    boxes.station1 = -1;  // the date box comes first
    c->BuildWith(boxes);
    ASSERT_TRUE(c->error);
    EXPECT_EQ(c->error->box, InputBox::Date);
}

// The header has 110 characters and a row 85, so a column's position in one cannot be used to
// index the other.
TEST(TableText, CaptionHeaderAndCsv) {
    EXPECT_EQ(CaptionText("Home", "Remote"), "Velnori Ver.2 For Win95  Home / Remote");
    EXPECT_EQ(ColumnHeaderText.size(), 110u);
    EXPECT_EQ(ColumnHeaderText.substr(6, 4), "DATE");
    EXPECT_EQ(ColumnHeaderText.substr(106, 3), "DOP");

    const auto c = Build(ExampleBoxes());
    const std::string csv = TableCsv(c->table, "Home", "Sydney, NSW");
    // The inner find gives the end of the CSV header line and the outer one the end of the first
    // data row, so the piece holds just these two lines.
    const std::string firstLines = csv.substr(0, csv.find('\n', csv.find('\n') + 1));
    EXPECT_EQ(firstLines,
              "utc,local,station1_name,station2_name,station1_sun_azimuth_deg,station1_sun_elevation_deg,"
              "station1_moon_azimuth_deg,station1_moon_elevation_deg,station2_moon_azimuth_deg,"
              "station2_moon_elevation_deg,station1_moon_range_km,station1_moon_flux_ratio,"
              "station1_moon_echo_doppler_khz,both_see_moon\n"
              "2024-06-01T22:00:00Z,2024-06-02T07:00:00+09:00,Home,\"Sydney, NSW\",82.1,28.7,162.2,56.7,356.8,51.3,"
              "362363,1.12,0.66,true");
    // One header line and 144 rows, each closed by a line end, the last one included.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 145);
    // A station name with a line end of an old file in it, or with quotes, is quoted whole.
    EXPECT_EQ(CsvField("Old\rName"), "\"Old\rName\"");
    // A quote inside a quoted field is doubled, as CSV readers expect; a name with spaces alone
    // stays unquoted.
    EXPECT_EQ(CsvField("The \"Hill\""), "\"The \"\"Hill\"\"\"");
    EXPECT_EQ(CsvField("Hill 2"), "Hill 2");
    const std::string text = TableWithHeaderText(c->table, CaptionText("Home", "Remote"));
    EXPECT_EQ(text.substr(0, text.find('\n')), "Velnori Ver.2 For Win95  Home / Remote");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 147);
}

// Each row carries the numbers of its texts, to the bit the values reading the texts back
// gives (-0.0 for a "-0.0" included): truncated in the classic model, rounded in the
// precise one, an azimuth the precise model rounds to 360.0 as the 0.0 its text shows.
TEST(BuildPassTable, RowsCarryTheNumbersTheirTextsShow) {
    // Comparing doubles with == takes -0.0 and 0.0 as equal, so the bit patterns are compared to
    // tell a lost sign.
    const auto bits = [](double x) { return std::bit_cast<std::uint64_t>(x); };
    for (const SkyModelEntry& model : SkyModels) {
        // The starts cover a forward step, a backward one across odd minutes, and hourly rows that
        // run over the end of a year: 143 hours after noon on 31 December 2031 is 11:00 on 6
        // January 2032.
        for (const auto& [date, time, step] :
             {std::tuple{"2024/06/02", "07:00", " 10"}, std::tuple{"2024/06/04", "23:00", "-7"},
              std::tuple{"2031/12/31", "12:00", "60"}}) {
            SCOPED_TRACE(std::string(model.name) + " " + date + " " + time + " " + step);
            InputBoxes boxes = ExampleBoxes();
            boxes.date = date;
            boxes.time = time;
            boxes.step = step;
            // A fresh state for each case, so that ranges left by one table cannot reach the next
            // one's Doppler.
            EphemerisState state;
            InitConstants(state);
            const auto table = TableOfBoxes(boxes, ExampleStations(), *MakeSky(model.model, state, {}));
            ASSERT_TRUE(table);
            for (const PassRow& row : table->rows) {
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
                    ASSERT_EQ(bits(value), bits(NumberValue(row.Field(column))))
                        << row.text << ", column " << static_cast<int>(column) << ": " << value;
                }
            }
        }
    }
}

// A zone that moves its clocks an hour forward at one UTC moment, as Europe/London does on
// 2027-03-28 at 01:00 UTC.
class SpringForward final : public ZoneRule {
public:
    explicit SpringForward(Moment changeUtc) : change_(changeUtc) {}
    // Offsets are days to add to local time to get UTC, so a clock one hour ahead has -1/24. The
    // moment of the change itself already takes the new offset.
    double OffsetAtUtc(Moment utc) const override { return utc < change_ ? 0.0 : -1.0 / 24.0; }
    // The same number is compared with local time here, since local time equals UTC until the
    // change. Times in the skipped hour, 01:00 to 02:00, therefore get the new offset.
    double OffsetForLocal(Moment local) const override { return local < change_ ? 0.0 : -1.0 / 24.0; }
    std::string Name() const override { return "London-like"; }

private:
    Moment change_;
};

// With a named zone each row's local text uses the offset in force at its own moment, so a
// table across a daylight-saving change shows it; the UTC texts run on evenly.
TEST(BuildPassTable, ANamedZoneShowsItsChangeInTheRows) {
    DataFiles data = ExampleStations();
    // Moments count in days, so adding 1/24 to midnight gives 01:00 UTC.
    const Moment change = *MomentOfDate(2027, 3, 28) + 1.0 / 24.0;
    data.Zone = std::make_shared<SpringForward>(change);
    InputBoxes boxes = ExampleBoxes();
    boxes.date = "2027/03/28";
    boxes.time = "00:00";
    for (const bool precise : {false, true}) {
        SCOPED_TRACE(precise ? "precise" : "classic");
        EphemerisState state;
        InitConstants(state);
        const std::shared_ptr<Sky> sky =
            MakeSky(precise ? SkyModelChoice::Precise : SkyModelChoice::Classic, state, {});
        const auto table = TableOfBoxes(boxes, data, *sky);
        ASSERT_TRUE(table);
        // Row 5 is the last one before the change, at 00:50 in both texts. Row 6 is ten minutes
        // later in UTC, 01:00, but its local text jumps to 02:00.
        EXPECT_EQ(Local(table->rows[5]), "0328 Sun 00:50");
        EXPECT_EQ(Utc(table->rows[5]), "0328 00:50");
        EXPECT_EQ(Local(table->rows[6]), "0328 Sun 02:00") << "the clocks went forward";
        EXPECT_EQ(Utc(table->rows[6]), "0328 01:00");
        // The row's local number has to jump along with its text; the tolerance allows for
        // rounding in adding up fractions of a day.
        EXPECT_NEAR(table->rows[6].local, change + 1.0 / 24.0, 1e-9);
    }
}

}  // namespace
