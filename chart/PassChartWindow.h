#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "ChartData.h"
#include "Moment.h"
#include "PassTable.h"

class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QLabel;
class QLineSeries;
class QValueAxis;

namespace velnori {

// "Pass Chart": the table the main window shows as a picture. The Moon's elevation at
// both stations and the Sun's at station 1 over the table's moments, the horizon, the
// mutual windows shaded and listed, the day boundaries, and a line at the present minute.
// Hovering shows a row's values. It draws from the rows it is handed and nothing else.
class PassChartWindow : public QWidget {
    Q_OBJECT

public:
    PassChartWindow();

    // A new table: everything is drawn anew from its rows.
    void SetTable(const PassTable& table, const QString& station1, const QString& station2);
    // The present local moment: the line moves there, or hides outside the table.
    void SetNow(Moment localNow);

    QChart* Chart() const { return chart_; }
    QLineSeries* Moon1Series() const { return moon1_; }
    QLineSeries* Moon2Series() const { return moon2_; }
    QLineSeries* SunSeries() const { return sun_; }
    QLineSeries* PresentLine() const { return present_; }
    const std::vector<QAreaSeries*>& Bands() const { return bands_; }
    QLabel* WindowList() const { return windows_; }
    const ChartData& Data() const { return data_; }
    // What hovering at chart position x shows.
    QString TooltipAt(double x) const;

private:
    void ClearExtras();
    void NameInLegend();
    void BuildAxis();

    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QLineSeries* moon1_ = nullptr;
    QLineSeries* moon2_ = nullptr;
    QLineSeries* sun_ = nullptr;
    QLineSeries* horizon_ = nullptr;
    QLineSeries* present_ = nullptr;
    std::vector<QAreaSeries*> bands_;
    std::vector<QLineSeries*> extras_;  // the bands' edges and the day boundaries
    QCategoryAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QLabel* windows_ = nullptr;
    ChartData data_;
    PassTable table_;
    QString station1_;
    QString station2_;
};

}  // namespace velnori
