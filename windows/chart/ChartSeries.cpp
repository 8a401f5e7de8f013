#include "ChartSeries.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QLineSeries>
#include <QPen>
#include <cmath>

namespace velnori {

QLineSeries* ChartLine(const QString& name, const QColor& colour, double width, Qt::PenStyle style) {
    auto* s = new QLineSeries;
    s->setName(name);
    s->setPen(QPen(colour, width, style));
    return s;
}

QAreaSeries* ChartBandArea(double x0, double x1, double low, double high, const QString& name, const QBrush& brush) {
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    *upper << QPointF(x0, high) << QPointF(x1, high);
    *lower << QPointF(x0, low) << QPointF(x1, low);
    auto* area = new QAreaSeries(upper, lower);
    upper->setParent(area);
    lower->setParent(area);
    area->setName(name);
    area->setPen(Qt::NoPen);
    area->setBrush(brush);
    return area;
}

void BuildTimeAxis(QCategoryAxis* axis, const ChartData& data) {
    for (const QString& label : axis->categoriesLabels()) axis->remove(label);
    const double span = data.xMax - data.xMin;
    const double xMin = data.xMin;
    const double xMax = std::max(data.xMax, xMin + 1e-6);
    axis->setMin(xMin);
    axis->setMax(xMax);
    axis->setStartValue(xMin);
    // About a dozen labels, on whole hours; the day at each midnight.
    double every = 1;
    for (double e : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0}) {
        every = e;
        if (span / e <= 12) break;
    }
    int n = 0;
    for (double x = std::ceil(xMin / every) * every; x <= xMax + 1e-9; x += every) {
        // At midnight the new day stands in place of 00:00.
        const bool midnight = std::fmod(x, 24.0) == 0.0;
        QString label = QString::fromStdString(midnight ? DayLabel(data, x) : HourLabel(data, x));
        // Category labels must differ; the same hour on another day gets an invisible mark.
        label += QString(n++, QChar(0x200B));
        axis->append(label, x);
    }
}

}  // namespace velnori
