#pragma once

#include <QBrush>
#include <QColor>
#include <QString>
#include <Qt>

#include "ChartData.h"

class QAreaSeries;
class QCategoryAxis;
class QLineSeries;

namespace velnori {

// The pieces the pass chart's panels are made of.

// A line of the colour, pen width (pixels) and style, named for the legend.
QLineSeries* ChartLine(const QString& name, const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine);

// A shaded stretch of time from x0 to x1 (hours) over the values low to high, without an
// outline, named for the legend.
QAreaSeries* ChartBandArea(double x0, double x1, double low, double high, const QString& name, const QBrush& brush);

// The time axis of a chart: its range from the chart's first to its last row, a label on
// whole hours about a dozen times, the day ("mmdd") in place of 00:00.
void BuildTimeAxis(QCategoryAxis* axis, const ChartData& data);

}  // namespace velnori
