#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Moment.h"
#include "PassTable.h"

namespace velnori {

// A run of consecutive marked rows: the Moon above the horizon at both stations.
struct ChartBand {
    int firstRow = 0;  // the run's first and last rows in table order
    int lastRow = 0;
    Moment startLocal = 0.0;  // the earlier and the later of the two rows' moments, local
    Moment endLocal = 0.0;
    double x0 = 0.0;  // the same as chart positions, hours from the origin
    double x1 = 0.0;
    std::string text;  // "0602 07:00 - 0602 13:10 local, 6 h 10 min"
};

// What the pass chart draws, taken from the table's rows alone. x is in hours from the
// local midnight at or before the table's earliest row; the curves are the elevation
// texts of the rows read as numbers, in degrees.
struct ChartData {
    Moment origin = 0.0;            // local midnight, days
    std::vector<Moment> local;      // each row's local moment
    std::vector<double> x;          // each row's position, hours
    std::vector<double> moon1;      // Moon elevation at station 1
    std::vector<double> moon2;      // Moon elevation at station 2
    std::vector<double> sun;        // Sun elevation at station 1
    std::vector<ChartBand> bands;   // in time order, also when the table runs backward
    std::vector<double> midnights;  // the local midnights within the table, hours
    double xMin = 0.0;
    double xMax = 0.0;
    double stepHours = 0.0;  // between two rows, always positive
};

ChartData BuildChartData(const PassTable& table);

// The position of the present local moment, or nothing while it lies outside the table.
std::optional<double> PresentX(const ChartData& chart, Moment localNow);

// The row nearest to a position, or nothing for an empty chart.
std::optional<int> NearestRow(const ChartData& chart, double x);

// A row's values for the tooltip, each labelled: local and UTC time, the Sun and the Moon
// at each station ("az 282.0°, el -22.4°"), range, flux and Doppler.
std::string RowSummary(const PassRow& row, std::string_view station1, std::string_view station2);

// The local time of a chart position as "hh:nn", and as "mmdd" for the day.
std::string HourLabel(const ChartData& chart, double x);
std::string DayLabel(const ChartData& chart, double x);

}  // namespace velnori
