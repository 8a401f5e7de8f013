#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Expected.h"
#include "Moment.h"
#include "PassTable.h"

namespace velnori {

// A run of consecutive rows: marked ones (the Moon above the horizon at both stations), or
// ones with both Moons at or above their stations' minimum elevations.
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
// local midnight at or before the table's earliest row; the curves are the rows' elevations
// and azimuths as their texts show them (RowValues), in degrees.
struct ChartData {
    Moment origin = 0.0;               // local midnight, days
    std::vector<Moment> utc;           // each row's UTC moment
    std::vector<Moment> local;         // each row's local moment
    std::vector<double> x;             // each row's position, hours
    std::vector<double> moon1;         // Moon elevation at station 1
    std::vector<double> moon2;         // Moon elevation at station 2
    std::vector<double> sun;           // Sun elevation at station 1
    std::vector<double> moon1Azimuth;  // degrees from north through east, 0 to 360
    std::vector<double> moon2Azimuth;
    std::vector<double> sunAzimuth;
    std::vector<ChartBand> bands;       // in time order, also when the table runs backward
    double minimum1 = 0.0;              // degrees, station 1's minimum elevation
    double minimum2 = 0.0;              // degrees, station 2's
    std::vector<ChartBand> limitBands;  // runs of rows with both Moons at or above their minimums, in time order
    std::vector<double> midnights;      // the local midnights within the table, hours
    double xMin = 0.0;
    double xMax = 0.0;
    double stepHours = 0.0;  // between two rows, always positive
};

// The chart of a table, with the stations' minimum elevations in degrees (0, the horizon,
// when not given). The bands are the runs of marked rows; the limit bands the runs of rows
// whose two Moon elevations, as their texts show them, are at or above the minimums (a
// minimum or an elevation that is not a number is met by no row). An empty table gives an
// empty chart.
ChartData BuildChartData(const PassTable& table, double minimum1Deg = 0.0, double minimum2Deg = 0.0);

// A curve as the chart draws it: points in order, x in hours from the chart's origin.
struct ChartPiece {
    std::vector<double> x;
    std::vector<double> y;
};

// A curve whose values fold back into low to high (one per x) cut where it folds, so no
// line is drawn across the chart from one end to the other: between two points more than
// half of (high - low) apart the curve runs the shorter way, to high (or low) at the moment
// it gets there, interpolated, and the next piece begins at low (or high) at that moment.
// Lists of unequal length give the pieces of the shorter length.
std::vector<ChartPiece> WrappedPieces(const std::vector<double>& x, const std::vector<double>& y, double low,
                                      double high);

// An azimuth curve (degrees, 0 to 360) cut where it wraps through north: WrappedPieces
// from 0 to 360.
std::vector<ChartPiece> AzimuthPieces(const std::vector<double>& x, const std::vector<double>& azimuthDeg);

// A further curve handed to the chart with an axis of its own (the polarisation offset of
// the pair, its DX Doppler): its name for the legend, its axis title with the unit, and its
// values at UTC moments.
struct ChartCurve {
    std::string name;         // "Polarisation offset"
    std::string axisTitle;    // "offset, degrees"
    std::vector<Moment> utc;  // days since 1899-12-30 UTC, in any order
    std::vector<double> values;
    // Values that fold back into wrapLow to wrapHigh (the polarisation offset, -90 to 90
    // degrees) are drawn cut where they fold; equal ends: the values do not fold.
    double wrapLow = 0.0;
    double wrapHigh = 0.0;
};

// The points of a further curve on the chart: each moment's local x (hours from the
// chart's origin, by the zone offset in force at the table's row nearest to it in time),
// its value as y; values that are
// not finite are left out. Refused with a sentence naming the curve: no name, moments and
// values of unequal number, a moment that is not finite.
Expected<ChartPiece, std::string> CurvePoints(const ChartData& chart, const ChartCurve& curve);

// The pieces a further curve is drawn in: its points (CurvePoints), cut where they fold
// back when the curve says they do (WrappedPieces), else one piece. Refused as CurvePoints
// refuses.
Expected<std::vector<ChartPiece>, std::string> CurvePieces(const ChartData& chart, const ChartCurve& curve);

// The ticks of a value axis over low to high: at most `most` (at least 3) round values, a
// step of 1, 2, 2.5 or 5 times a power of ten, the first at or below low and the last at or
// above high, each with its label in as many decimals as the step needs ("2230", "0.5"),
// never "-0". A range without width (or not finite) is widened around its value.
struct ChartTicks {
    double min = 0.0;
    double max = 1.0;
    double step = 1.0;
    std::vector<double> values;
    std::vector<std::string> labels;
};
ChartTicks NiceTicks(double low, double high, int most);

// `count` (at least 2) ticks evenly from low to high, labelled in as few decimals (up to 3)
// as show them: the axis of a curve that folds back, from one end of its fold to the other
// (-90, -60, ... 90 for the polarisation offset). Ends not in order or not finite give 0 to 1.
ChartTicks EvenTicks(double low, double high, int count);

// The ticks of a further curve's own axis, over what its pieces draw: a curve that folds
// back spans its fold on the elevations' seven ticks (EvenTicks), another takes round
// values over its lowest to its highest value (NiceTicks), one without values 0 to 1.
ChartTicks CurveTicks(const ChartCurve& curve, const std::vector<ChartPiece>& pieces);

// The name a chart's file or print job is given, without a folder separator:
// "velnori-chart-20240602" after the local day the chart starts on, "velnori-chart" when it
// is empty.
std::string ChartFileStem(const ChartData& chart);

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
