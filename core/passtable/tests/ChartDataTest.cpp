/*
 * Tests the chart data built from a pass table: the curves, the bands of rows, the present line,
 * the day lines, the tooltip and the ticks of the axes. Positions on the time axis are hours from
 * the chart's origin, the local midnight that begins the day of the earliest row, and run on past
 * 24 into the following days. The example tables have 144 rows, so the last row lies 143 steps
 * from the first. Tables with a negative step recur because there the row order and the time order
 * are opposite.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Calendar.h"
#include "ChartData.h"
#include "Fixtures.h"
#include "NumberText.h"

using namespace velnori;

namespace {

// Every band is a whole run of marked rows, and every marked row lies in one band.
void ExpectBandsAreTheRuns(const PassTable& table, const ChartData& chart) {
    // Counts how many bands cover each row. The closing comparison wants exactly 1 for a marked
    // row and 0 for another, so a missed row and an overlap both fail.
    std::vector<int> inBand(table.rows.size(), 0);
    for (const ChartBand& b : chart.bands) {
        ASSERT_LE(b.firstRow, b.lastRow);
        for (int r = b.firstRow; r <= b.lastRow; ++r) {
            EXPECT_TRUE(table.rows[r].marked) << r;
            ++inBand[r];
        }
        // A band must not stop short of its run, so the rows just outside it are unmarked. The
        // conditions spare a band that touches the table's first or last row, where there is no
        // neighbour.
        if (b.firstRow > 0) {
            EXPECT_FALSE(table.rows[b.firstRow - 1].marked);
        }
        if (b.lastRow + 1 < static_cast<int>(table.rows.size())) {
            EXPECT_FALSE(table.rows[b.lastRow + 1].marked);
        }
    }
    for (std::size_t r = 0; r < table.rows.size(); ++r) EXPECT_EQ(inBand[r], table.rows[r].marked ? 1 : 0) << r;
    // Compared by local time and not by row number, so the check holds for a table that runs
    // backward too.
    for (std::size_t i = 1; i < chart.bands.size(); ++i) {
        EXPECT_LT(chart.bands[i - 1].endLocal, chart.bands[i].startLocal) << "bands in time order";
    }
}

TEST(ChartData, CurvesAreTheTablesElevationTexts) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    ASSERT_EQ(chart.x.size(), 144u);
    // The comparison is exact because the curves are parsed from the row's printed text: they
    // carry the table's rounding, not the unrounded figures.
    for (std::size_t i = 0; i < 144; ++i) {
        EXPECT_EQ(chart.moon1[i], NumberValue(table.rows[i].Field(Column::Moon1Elevation)));
        EXPECT_EQ(chart.moon2[i], NumberValue(table.rows[i].Field(Column::Moon2Elevation)));
        EXPECT_EQ(chart.sun[i], NumberValue(table.rows[i].Field(Column::SunElevation)));
    }
    EXPECT_EQ(chart.moon1[0], 56.7);
    EXPECT_EQ(chart.moon2[0], 51.3);
    EXPECT_EQ(chart.origin, *MomentOfDate(2024, 6, 2));
    EXPECT_NEAR(chart.x[0], 7.0, 1e-9);
    // 143 steps of ten minutes are 23 h 50 min, so the last row stands at about 30.83, which is
    // 06:50 on the next day.
    EXPECT_NEAR(chart.x[143], 7.0 + 143.0 / 6.0, 1e-9);
    EXPECT_NEAR(chart.stepHours, 1.0 / 6.0, 1e-9);
    // Between 7 and 30.83 the only midnight is hour 24.
    ASSERT_EQ(chart.midnights.size(), 1u);
    EXPECT_EQ(chart.midnights[0], 24.0);
}

TEST(ChartData, BandsAreTheMarkedRuns) {
    for (const auto& [date, time, step] :
         {std::tuple{"2024/06/02", "07:00", " 10"}, std::tuple{"2024/06/02", "20:00", " 10"},  // across midnight
          std::tuple{"2024/06/04", "23:00", "-10"},                                            // backward
          std::tuple{"2024/12/31", "12:00", " 30"}}) {                                         // into the new year
        // At step 10 a table covers 23 h 50 min; at step 30 it covers 71 h 30 min, so the last
        // case runs from December 31 into January 3.
        const PassTable table = ExampleTable(date, time, step);
        const ChartData chart = BuildChartData(table);
        SCOPED_TRACE(std::string(date) + " " + time + " step " + step);
        // A table without marked rows would pass the helper with nothing to compare, so each case
        // has to bring at least one band.
        EXPECT_FALSE(chart.bands.empty());
        ExpectBandsAreTheRuns(table, chart);
    }
}

TEST(ChartData, ABackwardTableHasItsBandsInTimeOrder) {
    const PassTable table = ExampleTable("2024/06/04", "12:00", "-10");
    // Rows run from June 4, 12:00 back to June 3, 12:10, so the first row has the largest position
    // and the last row the smallest.
    const ChartData chart = BuildChartData(table);
    EXPECT_GT(chart.x[0], chart.x[1]) << "rows run backward";
    EXPECT_NEAR(chart.xMax, chart.x[0], 1e-12);
    EXPECT_NEAR(chart.xMin, chart.x[143], 1e-12);
    ASSERT_EQ(chart.bands.size(), 2u);
    EXPECT_GT(chart.bands[0].firstRow, chart.bands[1].lastRow) << "the earlier band comes later in the table";
    for (const ChartBand& b : chart.bands) {
        EXPECT_EQ(b.startLocal, chart.local[b.lastRow]) << "the later row of the table is the earlier moment";
        EXPECT_EQ(b.endLocal, chart.local[b.firstRow]);
        // The small allowance lets a band of a single row pass, whose two edges coincide.
        EXPECT_LT(b.x0, b.x1 + 1e-12);
    }
}

TEST(ChartData, BandTextGivesStartEndAndLength) {
    PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    // The marks are overwritten by hand so that the expected texts do not hang on the sky. Rows 0
    // to 37 are 37 steps, 370 minutes or 6 h 10 min from 07:00; row 60 is 600 minutes on, at
    // 17:00; row 100 is 1000 minutes on, at 23:40. A length counts from the first row to the last,
    // so one row alone gives 0 min.
    for (std::size_t i = 0; i < 144; ++i) table.rows[i].marked = i <= 37 || (i >= 60 && i <= 63) || i == 100;
    const ChartData chart = BuildChartData(table);
    ASSERT_EQ(chart.bands.size(), 3u);
    EXPECT_EQ(chart.bands[0].text, "0602 07:00 - 0602 13:10 local, 6 h 10 min");
    EXPECT_EQ(chart.bands[1].text, "0602 17:00 - 0602 17:30 local, 30 min");
    EXPECT_EQ(chart.bands[2].text, "0602 23:40 - 0602 23:40 local, 0 min");
    EXPECT_NEAR(chart.bands[0].x0, 7.0, 1e-9);
    EXPECT_NEAR(chart.bands[0].x1, 13.0 + 10.0 / 60.0, 1e-9);
}

TEST(ChartData, ThePresentLineOnlyWithinTheTable) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    const Moment june2 = *MomentOfDate(2024, 6, 2);
    // 06:30 lies before the first row at 07:00, and the moment two days on lies past the last row
    // at 30.83: in both cases there is no line to draw.
    EXPECT_FALSE(PresentX(chart, june2 + 6.5 / 24.0));
    EXPECT_NEAR(*PresentX(chart, june2 + 8.25 / 24.0), 8.25, 1e-9);
    EXPECT_FALSE(PresentX(chart, june2 + 2.0));
    EXPECT_EQ(NearestRow(chart, 8.25), 7);  // 08:10 is nearer than 08:20
    // A position far outside the table still gives the nearest end row, here the first.
    EXPECT_EQ(NearestRow(chart, -100.0), 0);
    // Hour 30.5 is 6.5 hours into the second day, so the clock starts again at 06:30 and the day
    // label moves on to June 3.
    EXPECT_EQ(HourLabel(chart, 30.5), "06:30");
    EXPECT_EQ(DayLabel(chart, 30.5), "0603");
}

TEST(ChartData, ThePresentLineRunsFromTheFirstRowToTheEndOfTheLastRowsMinute) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    const Moment first = chart.local.front();
    const Moment last = chart.local.back();
    const double second = 1.0 / SecondsPerDay;
    // Equality without a tolerance: the line at a row's moment must fall on the very position the
    // chart holds for that row.
    EXPECT_EQ(PresentX(chart, first), chart.xMin) << "exactly the first row";
    EXPECT_FALSE(PresentX(chart, first - second));
    EXPECT_EQ(PresentX(chart, last), chart.xMax) << "exactly the last row";
    EXPECT_TRUE(PresentX(chart, last + 59 * second)) << "the last row's minute";
    EXPECT_FALSE(PresentX(chart, last + 61 * second)) << "the minute after it";

    // At the exact end of the last row's minute the line is gone: a chart whose positions
    // are whole hours from a midnight at day 0, so that the bound is a plain 24.
    ChartData edge;
    // Two rows, at 00:00 and at 23:59; the last row's minute therefore ends at hour 24, one whole
    // day.
    edge.x = {0.0, 24.0 - 1.0 / 60.0};
    edge.xMin = 0.0;
    edge.xMax = edge.x.back();
    // Makes sure the sum is exactly 24 in doubles; otherwise the checks below would measure
    // rounding and not the bound.
    ASSERT_EQ(edge.xMax + 1.0 / 60.0, 24.0);
    EXPECT_EQ(PresentX(edge, 0.0), 0.0);
    // The largest double below one day is still inside and one day itself is outside, so the
    // interval is open at its end.
    EXPECT_TRUE(PresentX(edge, std::nextafter(1.0, 0.0)));
    EXPECT_FALSE(PresentX(edge, 1.0));
}

TEST(ChartData, AMidnightAtTheTablesEdgeIsOneDayLineOrNone) {
    // The midnight a table starts at is its origin, the chart's left edge, and no day line;
    // one at the table's latest row is a day line, once.
    const struct {
        // The last row lies 143 steps away: 23 h 50 min at step 10, so a start at 00:00 ends at
        // 23:50 and one at 00:10 ends on midnight itself. At step 11 it is 26 h 13 min, which
        // passes the next midnight.
        const char* date;
        const char* time;
        const char* step;
        std::vector<double> midnights;  // hours from the origin
    } cases[] = {
        {"2024/06/02", "00:00", " 10", {}},    // from midnight to 23:50
        {"2024/06/02", "00:00", " 11", {24}},  // from midnight past the next one
        {"2024/06/02", "00:10", " 10", {24}},  // ends exactly at midnight
        {"2024/06/02", "00:09", " 10", {}},    // ends at 23:59, just before it
        {"2024/06/03", "00:00", "-10", {24}},  // backward from midnight to 00:10 the day before
        {"2024/06/02", "23:50", "-10", {}},    // backward to midnight
    };
    const Moment june2 = *MomentOfDate(2024, 6, 2);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " " + c.time + " step " + c.step);
        const ChartData chart = BuildChartData(ExampleTable(c.date, c.time, c.step));
        // The same origin for the backward table that starts on June 3: the earliest row sets it,
        // not the first one.
        EXPECT_EQ(chart.origin, june2);
        // Compared exactly, since a day line stands at a whole multiple of 24 hours.
        EXPECT_EQ(chart.midnights, c.midnights);
        for (const double midnight : chart.midnights) EXPECT_EQ(HourLabel(chart, midnight), "00:00");
    }
}

TEST(ChartData, TheTooltipGivesTheRowsValues) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    // Local and UTC moments carry their own dates, as 07:00 on June 2 is still 22:00 on June 1 in
    // UTC. The degree sign is written as its two UTF-8 bytes; a hex digit placed directly after
    // such an escape would be read as part of it.
    EXPECT_EQ(RowSummary(table.rows[0], "Home", "Remote"),
              "0602 Sun 07:00 local, 0601 22:00 UTC  *\n"
              "Sun at Home: az 82.1\xC2\xB0, el 28.7\xC2\xB0\n"
              "Moon at Home: az 162.2\xC2\xB0, el 56.7\xC2\xB0\n"
              "Moon at Remote: az 356.8\xC2\xB0, el 51.3\xC2\xB0\n"
              "Range 362363 km, flux 1.12, Doppler 0.66 kHz");
}

TEST(ChartData, AnEmptyTableDrawsNothing) {
    // With no rows there is no end to fall back on, so both lookups must test false instead of
    // naming a row.
    const ChartData chart = BuildChartData(PassTable{});
    EXPECT_TRUE(chart.x.empty());
    EXPECT_FALSE(PresentX(chart, 0.0));
    EXPECT_FALSE(NearestRow(chart, 0.0));
}

TEST(ChartData, AzimuthsAreTheTablesAzimuthTexts) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    ASSERT_EQ(chart.moon1Azimuth.size(), 144u);
    for (std::size_t i = 0; i < 144; ++i) {
        EXPECT_EQ(chart.moon1Azimuth[i], NumberValue(table.rows[i].Field(Column::Moon1Azimuth)));
        EXPECT_EQ(chart.moon2Azimuth[i], NumberValue(table.rows[i].Field(Column::Moon2Azimuth)));
        EXPECT_EQ(chart.sunAzimuth[i], NumberValue(table.rows[i].Field(Column::SunAzimuth)));
    }
    EXPECT_EQ(chart.moon1Azimuth[0], 162.2);  // the row of the tooltip below
    EXPECT_EQ(chart.moon2Azimuth[0], 356.8);
}

// The limit bands are the runs of rows whose two Moon elevations read at or above the
// stations' minimums; the marks' bands stay the runs of marked rows.
TEST(ChartData, LimitBandsAreTheRunsAboveBothMinimums) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    // Limits of zero, limits above the horizon that differ between the stations, and pairs with
    // one limit below the horizon, so that swapping the two stations' minimums would show.
    const struct { double minimum1, minimum2; } cases[] = {{0.0, 0.0}, {20.0, 10.0}, {45.0, -5.0}, {-5.0, 60.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.minimum1) + " / " + std::to_string(c.minimum2));
        const ChartData chart = BuildChartData(table, c.minimum1, c.minimum2);
        EXPECT_EQ(chart.minimum1, c.minimum1);
        EXPECT_EQ(chart.minimum2, c.minimum2);
        std::vector<int> inBand(144, 0);
        for (const ChartBand& b : chart.limitBands) {
            for (int r = b.firstRow; r <= b.lastRow; ++r) ++inBand[static_cast<std::size_t>(r)];
        }
        for (std::size_t r = 0; r < 144; ++r) {
            // Works out the membership afresh from the curves. The comparison includes equality: a
            // Moon that reads exactly the minimum is inside, and both stations must meet their own
            // limit.
            const bool above = chart.moon1[r] >= c.minimum1 && chart.moon2[r] >= c.minimum2;
            EXPECT_EQ(inBand[r], above ? 1 : 0) << r;
        }
        for (std::size_t i = 1; i < chart.limitBands.size(); ++i) {
            EXPECT_LT(chart.limitBands[i - 1].endLocal, chart.limitBands[i].startLocal);
        }
        // The marks' bands are checked again for each pair, because the minimums must leave them
        // unchanged.
        ExpectBandsAreTheRuns(table, chart);
    }
    // Minimums every row meets give one band over the table; one that is not a number, none.
    EXPECT_EQ(BuildChartData(table, -90.0, -90.0).limitBands.size(), 1u);
    // No elevation compares as at or above NaN, so no row qualifies.
    EXPECT_TRUE(BuildChartData(table, NAN, 0.0).limitBands.empty());
    const ChartData higher = BuildChartData(table, 20.0, 10.0);
    ASSERT_FALSE(higher.limitBands.empty());
    // Finding the text at position 0 means the band begins with it: row 0 reads 56.7 and 51.3,
    // above the limits of 20 and 10.
    EXPECT_EQ(higher.limitBands[0].text.find("0602 07:00 - "), 0u) << "the table starts inside";
}

// Azimuths wrap through north, the polarisation offset at +-90 degrees.
TEST(ChartData, CurvesBreakWhereTheyWrap) {
    // A change of more than half the range is taken as the short way round. From 350 to 10 is 20
    // degrees up through north and not 340 down; north lies 10 of those 20 degrees on, at x = 1.5,
    // where one piece ends at 360 and the next begins at 0. A change of exactly half, 0 to 180,
    // stays in one piece.
    const struct {
        const char* name;
        std::vector<double> x, azimuth;
        std::vector<ChartPiece> pieces;
        // Cases that name no range are azimuths. With -90 to 90 the range is 180 wide, so -85 to
        // 75 is 20 degrees down, the edge is reached after 5 of them at x = 0.25, and -40 to 40, a
        // change of 80, is no wrap.
        double low = 0.0, high = 360.0;
    } cases[] = {
        {"no wrap", {0, 1, 2}, {100, 150, 200}, {{{0, 1, 2}, {100, 150, 200}}}},
        {"up through north", {0, 1, 2}, {340, 350, 10}, {{{0, 1, 1.5}, {340, 350, 360}}, {{1.5, 2}, {0, 10}}}},
        {"down through north", {0, 2}, {5, 345}, {{{0, 0.5}, {5, 0}}, {{0.5, 2}, {360, 345}}}},
        {"a table running backward", {2, 1}, {359, 1}, {{{2, 1.5}, {359, 360}}, {{1.5, 1}, {0, 1}}}},
        {"half a turn is no wrap", {0, 1}, {0, 180}, {{{0, 1}, {0, 180}}}},
        {"twice",
         {0, 1, 2},
         {350, 10, 350},
         {{{0, 0.5}, {350, 360}}, {{0.5, 1, 1.5}, {0, 10, 0}}, {{1.5, 2}, {360, 350}}}},
        {"nothing", {}, {}, {}},
        {"offset up through +90",
         {0, 1, 2},
         {80, 88, -88},
         {{{0, 1, 1.5}, {80, 88, 90}}, {{1.5, 2}, {-90, -88}}},
         -90,
         90},
        {"offset down through -90", {0, 1}, {-85, 75}, {{{0, 0.25}, {-85, -90}}, {{0.25, 1}, {90, 75}}}, -90, 90},
        {"offset across 0 is no wrap", {0, 1}, {-40, 40}, {{{0, 1}, {-40, 40}}}, -90, 90},
    };
    for (const auto& c : cases) {
        // Cases with the default range go through AzimuthPieces, which takes no bounds, the others
        // through WrappedPieces with theirs.
        const bool azimuth = c.low == 0.0 && c.high == 360.0;
        const std::vector<ChartPiece> pieces =
            azimuth ? AzimuthPieces(c.x, c.azimuth) : WrappedPieces(c.x, c.azimuth, c.low, c.high);
        // The counts are asserted before the loops index into both sides, as a missing piece or
        // point would otherwise be read past the end.
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.name;
        for (std::size_t p = 0; p < pieces.size(); ++p) {
            ASSERT_EQ(pieces[p].x.size(), c.pieces[p].x.size()) << c.name << ", piece " << p;
            for (std::size_t i = 0; i < pieces[p].x.size(); ++i) {
                EXPECT_NEAR(pieces[p].x[i], c.pieces[p].x[i], 1e-12) << c.name << ", piece " << p << ", point " << i;
                EXPECT_NEAR(pieces[p].y[i], c.pieces[p].y[i], 1e-12) << c.name << ", piece " << p << ", point " << i;
            }
        }
    }
}

// A further curve lands at the local hours of its UTC moments.
TEST(ChartData, FurtherCurvesOnTheChartsTimeAxis) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    const Moment june1 = *MomentOfDate(2024, 6, 1);
    // 22:00 UTC on June 1 is 07:00 local on June 2; 00:30 UTC on June 2 is 09:30 local.
    const ChartCurve offset{"Polarisation offset",
                            "degrees",
                            {june1 + 22.0 / 24.0, june1 + 1.0 + 0.5 / 24.0, june1 + 1.0 + 1.0 / 24.0},
                            {12.5, -3.0, NAN}};
    const auto points = CurvePoints(chart, offset);
    ASSERT_TRUE(points) << points.error();
    ASSERT_EQ(points->x.size(), 2u) << "the value that is not a number is left out";
    EXPECT_NEAR(points->x[0], 7.0, 1e-9);
    EXPECT_NEAR(points->x[1], 9.5, 1e-9);
    EXPECT_EQ(points->y[1], -3.0);

    // A curve is refused as a whole when its name is empty, when its moments and values differ in
    // number, or when a moment is NaN, unlike a NaN value, which only drops its point. The message
    // counts points from 1, so the second moment is point 2.
    const struct {
        ChartCurve curve;
        const char* says;
    } refused[] = {
        {{"", "Hz", {june1}, {1.0}}, "has no name"},
        {{"DX Doppler", "Hz", {june1, june1}, {1.0}}, "\"DX Doppler\" has 2 moments but 1 values"},
        {{"DX Doppler", "Hz", {june1, NAN}, {1.0, 2.0}}, "not a number (point 2)"},
    };
    for (const auto& c : refused) {
        const auto bad = CurvePoints(chart, c.curve);
        ASSERT_FALSE(bad) << c.says;
        EXPECT_NE(bad.error().find(c.says), std::string::npos) << bad.error();
    }
}

// The polarisation offset is handed in as folding at +-90 degrees and drawn in pieces;
// other curves in one piece.
TEST(ChartData, AFoldingCurveIsDrawnInPieces) {
    const PassTable table = ExampleTable("2024/06/02", "07:00", " 10");
    const ChartData chart = BuildChartData(table);
    const Moment start = chart.utc[0];
    const double hour = 1.0 / 24.0;
    ChartCurve offset{"Polarisation offset", "degrees", {start, start + hour, start + 2 * hour}, {70, 89, -89}};
    const auto whole = CurvePieces(chart, offset);
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_EQ(whole->size(), 1u) << "not said to fold: drawn as it is";
    // Setting both ends of the fold is what turns the splitting on; the same three points then
    // give two pieces.
    offset.wrapLow = -90;
    offset.wrapHigh = 90;
    const auto folded = CurvePieces(chart, offset);
    ASSERT_TRUE(folded) << folded.error();
    ASSERT_EQ(folded->size(), 2u);
    EXPECT_EQ(folded->at(0).y.back(), 90.0);
    EXPECT_EQ(folded->at(1).y.front(), -90.0);
    // From 89 to -89 is 2 degrees up through the fold, and the edge lies 1 degree on: half of the
    // second hour, so 1.5 hours after the start.
    EXPECT_NEAR(folded->at(1).x.front(), chart.x[0] + 1.5, 1e-9) << "where it crosses, half way";
    EXPECT_FALSE(CurvePieces(chart, ChartCurve{"", "Hz", {start}, {1.0}})) << "refused as CurvePoints refuses";
}

TEST(ChartData, AxisTicksAreRound) {
    // `most` is the largest number of ticks wanted, and the finest round step that keeps to it
    // wins. For 3.1 to 9.9 with four ticks, step 2 would need 2, 4, 6, 8 and 10, one too many, so
    // 2.5 is taken and gives 2.5 to 10. The ends are rounded outward to whole steps, which is why
    // 2230.2 starts at 2200.
    const struct {
        double low, high;
        int most;
        std::vector<std::string> labels;
    } cases[] = {
        {2230.2, 2611.7, 7, {"2200", "2300", "2400", "2500", "2600", "2700"}},  // a DX Doppler in Hz
        {-0.04, 0.37, 5, {"-0.2", "0.0", "0.2", "0.4"}},                        // no "-0.0"
        {-63.2, 81.7, 7, {"-100", "-50", "0", "50", "100"}},
        {-1.2, 1.3, 6, {"-2", "-1", "0", "1", "2"}},
        {0.0012, 0.0049, 5, {"0.001", "0.002", "0.003", "0.004", "0.005"}},
        {3.1, 9.9, 4, {"2.5", "5.0", "7.5", "10.0"}},
        {5, 5, 5, {"4.0", "4.5", "5.0", "5.5", "6.0"}},  // no width: widened around the value
        {NAN, 1, 3, {"-1", "0", "1"}},
        {-81.5, 162.3, 2, {"-200", "0", "200"}},  // a range across 0 needs three
        {12.0, 37.5, 3, {"0", "20", "40"}},
    };
    for (const auto& c : cases) {
        const ChartTicks t = NiceTicks(c.low, c.high, c.most);
        std::string shown;
        for (const std::string& l : t.labels) shown += l + " ";
        EXPECT_EQ(t.labels, c.labels) << c.low << " to " << c.high << ": " << shown;
    }
    // Over many ranges: within the count, covering the range, the labels the values.
    for (int i = 0; i < 2000; ++i) {
        // The ranges come from fixed formulas, so a failure repeats with the same i. The powers of
        // two spread the size of the values and the width of the range separately, and the added
        // 0.01 keeps the width above zero.
        const double low = std::ldexp(std::sin(i * 1.7) * 1000.0, (i % 21) - 10);
        const double high = low + std::ldexp(std::fabs(std::cos(i * 0.3)) + 0.01, (i % 17) - 8);
        // From 3 to 10 ticks; it starts at 3 because a range across 0 cannot be covered with two.
        const int most = 3 + i % 8;
        const ChartTicks t = NiceTicks(low, high, most);
        ASSERT_GE(t.values.size(), 2u) << low << " " << high;
        ASSERT_LE(t.values.size(), static_cast<std::size_t>(most)) << low << " " << high;
        EXPECT_LE(t.min, low);
        EXPECT_GE(t.max, high);
        for (std::size_t k = 0; k < t.values.size(); ++k) {
            // No label may show a zero with a minus sign, which a tiny negative value would print.
            EXPECT_FALSE(t.labels[k][0] == '-' && std::stod(t.labels[k]) == 0.0) << t.labels[k];
            // Read back, a label must match its tick to a millionth of a step, so it needs enough
            // decimals for the step.
            EXPECT_NEAR(std::stod(t.labels[k]), t.values[k], t.step * 1e-6) << t.labels[k];
        }
    }
}

// A folding curve's axis runs from one end of the fold to the other.
TEST(ChartData, EvenTicksFromEndToEnd) {
    // `count` includes both ends: 7 ticks from -90 to 90 are 180 / 6 = 30 apart, and 4 are 60
    // apart. The step is not made round, so thirds appear with three decimals. A range without
    // width becomes 0 to 1, where NiceTicks widens around the value.
    const struct {
        double low, high;
        int count;
        std::vector<std::string> labels;
    } cases[] = {
        {-90, 90, 7, {"-90", "-60", "-30", "0", "30", "60", "90"}},
        {-90, 90, 4, {"-90", "-30", "30", "90"}},
        {0, 1, 5, {"0.00", "0.25", "0.50", "0.75", "1.00"}},
        {-1, 0, 4, {"-1.000", "-0.667", "-0.333", "0.000"}},  // no "-0.000"
        {5, 5, 3, {"0.0", "0.5", "1.0"}},                     // no width
    };
    for (const auto& c : cases) EXPECT_EQ(EvenTicks(c.low, c.high, c.count).labels, c.labels) << c.low << " " << c.high;
    const ChartTicks t = EvenTicks(-90, 90, 7);
    EXPECT_EQ(t.min, -90.0);
    EXPECT_EQ(t.max, 90.0);
    // The last tick must be the end itself, without a remainder from adding up steps.
    EXPECT_EQ(t.values.back(), 90.0);
}

// A further curve's own axis: the fold of one that folds back, round values over what
// another draws across all its pieces, 0 to 1 for one without values.
TEST(ChartData, ACurvesAxisSpansItsFoldOrWhatItDraws) {
    ChartCurve folding;
    folding.wrapLow = -90.0;
    folding.wrapHigh = 90.0;
    // The one value drawn is 12, yet the axis shows the whole fold: the drawn values play no part
    // here.
    EXPECT_EQ(CurveTicks(folding, {ChartPiece{{0.0}, {12.0}}}).labels,
              (std::vector<std::string>{"-90", "-60", "-30", "0", "30", "60", "90"}));
    // The lowest value, 1.1, is in the second piece and the highest, 4.0, in the first, so looking
    // at one piece alone would give too short an axis.
    const ChartTicks drawn = CurveTicks(ChartCurve{}, {ChartPiece{{0.0, 1.0}, {3.2, 4.0}}, ChartPiece{{2.0}, {1.1}}});
    EXPECT_LE(drawn.min, 1.1);
    EXPECT_GE(drawn.max, 4.0);
    EXPECT_EQ(drawn.labels, NiceTicks(1.1, 4.0, 7).labels);
    // A piece without points offers no lowest or highest value.
    const ChartTicks none = CurveTicks(ChartCurve{}, {ChartPiece{}});
    EXPECT_EQ(none.labels, NiceTicks(0.0, 1.0, 7).labels);
}

TEST(ChartData, TheFileStemHasNoFolderSeparator) {
    // The date is joined without the slashes of the date box, which would read as folders in a
    // path; a chart without rows leaves out the date and its hyphen.
    EXPECT_EQ(ChartFileStem(BuildChartData(ExampleTable("2024/06/02", "07:00", " 10"))), "velnori-chart-20240602");
    EXPECT_EQ(ChartFileStem(ChartData{}), "velnori-chart");
}

}  // namespace
