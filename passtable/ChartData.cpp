/*
 * Turns the finished pass table into plain numbers for a chart and answers questions about
 * positions on it. BuildChartData rounds the rows' local moments, fixes the origin at a midnight,
 * and measures curves, midnights and bands in hours from there. The lookups and labels use that
 * same origin, so a position is meaningful only with the chart it came from.
 */
#include "ChartData.h"

#include <algorithm>
#include <cmath>

#include "DatePattern.h"
#include "NumberText.h"

namespace velnori {
namespace {

std::string DurationText(Moment from, Moment to) {
    // Rounded, not truncated, so that a span stored as 124.9999 minutes still reads "2 h 5 min". A
    // run of one row gives "0 min".
    const long minutes = std::lround((to - from) * MinutesPerDay);
    const long h = minutes / 60;
    const long m = minutes % 60;
    if (h == 0) return std::to_string(m) + " min";
    if (m == 0) return std::to_string(h) + " h";
    return std::to_string(h) + " h " + std::to_string(m) + " min";
}

// Reads c.local and c.origin, so both must be filled before the first call. In a table that runs
// backward the first row is the later one, hence the min and max.
ChartBand MakeBand(const ChartData& c, int first, int last) {
    ChartBand b;
    b.firstRow = first;
    b.lastRow = last;
    b.startLocal = std::min(c.local[static_cast<std::size_t>(first)], c.local[static_cast<std::size_t>(last)]);
    b.endLocal = std::max(c.local[static_cast<std::size_t>(first)], c.local[static_cast<std::size_t>(last)]);
    b.x0 = (b.startLocal - c.origin) * HoursPerDay;
    b.x1 = (b.endLocal - c.origin) * HoursPerDay;
    b.text = FormatMoment(b.startLocal, "mmdd hh:nn") + " - " + FormatMoment(b.endLocal, "mmdd hh:nn") + " local, " +
             DurationText(b.startLocal, b.endLocal);
    return b;
}

}  // namespace

ChartData BuildChartData(const PassTable& table) {
    ChartData c;
    const std::size_t n = table.rows.size();
    // An empty table has no earliest row, and dereferencing the result of minmax_element below
    // would be undefined.
    if (n == 0) return c;
    // Each row at the second it shows, which drops what the repeated additions of the
    // step leave over.
    for (const PassRow& row : table.rows) {
        c.local.push_back(std::round(row.local * SecondsPerDay) / SecondsPerDay);
    }
    const auto [lo, hi] = std::minmax_element(c.local.begin(), c.local.end());
    // Whole days begin at midnight, so the floor gives that day's start. The rounding above
    // matters here: a midnight row a hair too early would otherwise move the origin back a whole
    // day.
    c.origin = std::floor(*lo);
    for (std::size_t i = 0; i < n; ++i) {
        const PassRow& row = table.rows[i];
        c.x.push_back((c.local[i] - c.origin) * HoursPerDay);
        c.moon1.push_back(NumberValue(row.Field(Column::Moon1Elevation)));
        c.moon2.push_back(NumberValue(row.Field(Column::Moon2Elevation)));
        c.sun.push_back(NumberValue(row.Field(Column::SunElevation)));
    }
    c.xMin = (*lo - c.origin) * HoursPerDay;
    c.xMax = (*hi - c.origin) * HoursPerDay;
    c.stepHours = n > 1 ? std::fabs(c.x[1] - c.x[0]) : 0.0;
    // Starts at 24 because position 0 is the origin itself. Rows from 20 to 50 hours give 24 and
    // 48; the small tolerance keeps a midnight that falls on the last row.
    for (double midnight = 24.0; midnight <= c.xMax + 1e-9; midnight += 24.0) c.midnights.push_back(midnight);

    // Runs of marked rows in table order, then put in time order.
    for (std::size_t i = 0; i < n;) {
        if (!table.rows[i].marked) {
            ++i;
            continue;
        }
        // Extends j to the run's last marked row. Marks 0 1 1 0 1 give the bands 1 to 2 and 4 to
        // 4.
        std::size_t j = i;
        while (j + 1 < n && table.rows[j + 1].marked) ++j;
        c.bands.push_back(MakeBand(c, static_cast<int>(i), static_cast<int>(j)));
        i = j + 1;
    }
    std::sort(c.bands.begin(), c.bands.end(),
              [](const ChartBand& a, const ChartBand& b) { return a.startLocal < b.startLocal; });
    return c;
}

std::optional<double> PresentX(const ChartData& chart, Moment localNow) {
    if (chart.x.empty()) return std::nullopt;
    const double x = (localNow - chart.origin) * HoursPerDay;
    // The last row covers its minute.
    if (x < chart.xMin || x >= chart.xMax + 1.0 / 60.0) return std::nullopt;
    return x;
}

std::optional<int> NearestRow(const ChartData& chart, double x) {
    if (chart.x.empty()) return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < chart.x.size(); ++i) {
        // The strict comparison keeps the earlier index on a tie: rows at 7.0 and 7.5 with x at
        // 7.25 give row 0.
        if (std::fabs(chart.x[i] - x) < std::fabs(chart.x[best] - x)) best = i;
    }
    return static_cast<int>(best);
}

std::string RowSummary(const PassRow& row, std::string_view station1, std::string_view station2) {
    auto f = [&](Column c) { return std::string(row.Field(c)); };
    const std::string degree = "\xC2\xB0";
    auto place = [&](Column azimuth, Column elevation) {
        return "az " + f(azimuth) + degree + ", el " + f(elevation) + degree;
    };
    return f(Column::Local) + " local, " + f(Column::Utc) + " UTC" + (row.marked ? "  *" : "") + "\nSun at " +
           std::string(station1) + ": " + place(Column::SunAzimuth, Column::SunElevation) + "\nMoon at " +
           std::string(station1) + ": " + place(Column::Moon1Azimuth, Column::Moon1Elevation) + "\nMoon at " +
           std::string(station2) + ": " + place(Column::Moon2Azimuth, Column::Moon2Elevation) + "\nRange " +
           f(Column::Range) + " km, flux " + f(Column::Flux) + ", Doppler " + f(Column::Doppler) + " kHz";
}

std::string HourLabel(const ChartData& chart, double x) {
    // Positions past 24 run into the next day: 25.5 reads "01:30".
    return FormatMoment(chart.origin + x / HoursPerDay, "hh:nn");
}

std::string DayLabel(const ChartData& chart, double x) { return FormatMoment(chart.origin + x / HoursPerDay, "mmdd"); }

}  // namespace velnori
