/*
 * Draws a pass table as a chart and keeps the picture in step with the table and the present
 * moment. The constructor builds what lasts: five line series, two axes, the view and the text
 * below it. SetTable then stores the rows, refills the curves, replaces the shading and midnight
 * lines and relabels the time axis. SetNow moves or hides the present line, and hovering is
 * answered from the same stored rows. SetTable leaves the present line where it was, so SetNow has
 * to follow it.
 */
#include "PassChartWindow.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <cmath>
#include <functional>

#include "AppIcon.h"

namespace velnori {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A chart view that reports where the mouse is, in chart values.
class HoverView : public QChartView {
public:
    HoverView(QChart* chart, std::function<QString(double)> tip) : QChartView(chart), tip_(std::move(tip)) {
        // Without tracking, move events would arrive only while a button is held down.
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        const QPointF value = chart()->mapToValue(event->position());
        // mapToValue also gives values for points on the margins, so only the plot area asks for a
        // tip; an empty text hides the last one.
        const QString text = chart()->plotArea().contains(event->position()) ? tip_(value.x()) : QString();
        if (text.isEmpty()) {
            QToolTip::hideText();
        } else {
            QToolTip::showText(event->globalPosition().toPoint(), text, this);
        }
        QChartView::mouseMoveEvent(event);
    }

private:
    std::function<QString(double)> tip_;
};

// The series has no owner until it is added to the chart, which then takes it over.
QLineSeries* Line(const QString& name, const QColor& colour, double width, Qt::PenStyle style = Qt::SolidLine) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(colour, width, style);
    s->setPen(pen);
    return s;
}

}  // namespace

PassChartWindow::PassChartWindow() {
    setObjectName("PassChart");
    setWindowTitle("Pass Chart");
    setWindowIcon(AppIcon());
    setWindowFlag(Qt::Window);
    resize(900, 520);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    moon1_ = Line("Moon at station 1", QColor(0, 0, 192), 2.2);
    moon2_ = Line("Moon at station 2", QColor(200, 0, 160), 2.2);
    sun_ = Line("Sun at station 1", QColor(230, 140, 0), 1.2, Qt::DashLine);
    horizon_ = Line("Horizon", Qt::black, 1.0);
    present_ = Line("Now", QColor(220, 0, 0), 1.6);
    for (QLineSeries* s : {moon1_, moon2_, sun_, horizon_, present_}) chart_->addSeries(s);

    xAxis_ = new QCategoryAxis;
    // A category axis centres a label within its category by default; here each label belongs at
    // its exact hour.
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis_->setTitleText("local time");
    yAxis_ = new QValueAxis;
    yAxis_->setRange(-90, 90);
    // Seven ticks over 180 degrees put one every 30, with the horizon's 0 among them.
    yAxis_->setTickCount(7);
    yAxis_->setLabelFormat("%d");
    yAxis_->setTitleText("elevation, degrees");
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    // A series can be attached only to an axis of the same chart, so this comes after both
    // addSeries and addAxis.
    for (QLineSeries* s : {moon1_, moon2_, sun_, horizon_, present_}) {
        s->attachAxis(xAxis_);
        s->attachAxis(yAxis_);
    }
    present_->setVisible(false);

    view_ = new HoverView(chart_, [this](double x) { return TooltipAt(x); });
    windows_ = new QLabel;
    windows_->setObjectName("MutualWindows");
    windows_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    windows_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(view_, 1);
    layout->addWidget(windows_);
}

// removeSeries hands ownership back to the caller, hence each delete. Deleting a band also deletes
// its two edge lines, which are its children.
void PassChartWindow::ClearExtras() {
    for (QAreaSeries* band : bands_) {
        chart_->removeSeries(band);
        delete band;
    }
    bands_.clear();
    for (QLineSeries* line : extras_) {
        chart_->removeSeries(line);
        delete line;
    }
    extras_.clear();
}

void PassChartWindow::BuildAxis() {
    // Old labels go first, since append refuses a label that is already there. categoriesLabels
    // returns a copy, so removing inside the loop is sound.
    for (const QString& label : xAxis_->categoriesLabels()) xAxis_->remove(label);
    const double span = data_.xMax - data_.xMin;
    const double xMin = data_.xMin;
    // A table whose ends coincide would give an axis of no width.
    const double xMax = std::max(data_.xMax, xMin + 1e-6);
    xAxis_->setMin(xMin);
    xAxis_->setMax(xMax);
    xAxis_->setStartValue(xMin);
    // About a dozen labels, on whole hours; the day at each midnight.
    double every = 1;
    // Takes the first step giving at most 12 intervals: a span of 48 hours passes over 1, 2 and 3
    // (48, 24 and 16 intervals) and stops at 6 with 8. Spans above 288 hours stay at 24. Each step
    // divides 24, so no midnight within the range is skipped.
    for (double e : {1.0, 2.0, 3.0, 6.0, 12.0, 24.0}) {
        every = e;
        if (span / e <= 12) break;
    }
    int n = 0;
    // Starts at the first multiple of the step inside the range: from 13.5 with step 6 that is 18.
    // The small allowance keeps a label that falls on the right end.
    for (double x = std::ceil(xMin / every) * every; x <= xMax + 1e-9; x += every) {
        // At midnight the new day stands in place of 00:00.
        const bool midnight = std::fmod(x, 24.0) == 0.0;
        QString label = midnight ? Q(DayLabel(data_, x)) : Q(HourLabel(data_, x));
        // Category labels must differ; the same hour on another day gets an invisible mark.
        label += QString(n++, QChar(0x200B));
        xAxis_->append(label, x);
    }
}

void PassChartWindow::SetTable(const PassTable& table, const QString& station1, const QString& station2) {
    table_ = table;
    station1_ = station1;
    station2_ = station2;
    // The bands, midnights, axis and tooltips below all read data_, so it is rebuilt before them
    // and together with table_.
    data_ = BuildChartData(table);
    setWindowTitle("Pass Chart \u2014 " + station1 + " / " + station2);
    moon1_->setName("Moon at " + station1);
    moon2_->setName("Moon at " + station2);
    sun_->setName("Sun at " + station1);

    QList<QPointF> m1, m2, sun;
    for (std::size_t i = 0; i < data_.x.size(); ++i) {
        m1 << QPointF(data_.x[i], data_.moon1[i]);
        m2 << QPointF(data_.x[i], data_.moon2[i]);
        sun << QPointF(data_.x[i], data_.sun[i]);
    }
    moon1_->replace(m1);
    moon2_->replace(m2);
    sun_->replace(sun);
    horizon_->replace({QPointF(data_.xMin, 0), QPointF(data_.xMax, 0)});

    ClearExtras();
    // Each band reaches half a step beyond its rows, so a window of one row shows too.
    const double pad = data_.stepHours / 2;
    for (const ChartBand& b : data_.bands) {
        auto* upper = new QLineSeries;
        auto* lower = new QLineSeries;
        // With rows 10 minutes apart the pad is 5 minutes, so one row is shaded for 10; the clamps
        // keep the shading within the table.
        const double x0 = std::max(data_.xMin, b.x0 - pad);
        const double x1 = std::min(data_.xMax, b.x1 + pad);
        *upper << QPointF(x0, 90) << QPointF(x1, 90);
        *lower << QPointF(x0, -90) << QPointF(x1, -90);
        auto* area = new QAreaSeries(upper, lower);
        // The area does not own its edge lines by itself; as children they are deleted with it in
        // ClearExtras.
        upper->setParent(area);
        lower->setParent(area);
        area->setName("Both see the Moon");
        area->setPen(Qt::NoPen);
        area->setBrush(QColor(0, 200, 0, 50));
        chart_->addSeries(area);
        area->attachAxis(xAxis_);
        area->attachAxis(yAxis_);
        bands_.push_back(area);
    }
    for (double midnight : data_.midnights) {
        QLineSeries* day = Line("Midnight", QColor(90, 90, 90), 1.0, Qt::DotLine);
        *day << QPointF(midnight, -90) << QPointF(midnight, 90);
        chart_->addSeries(day);
        day->attachAxis(xAxis_);
        day->attachAxis(yAxis_);
        extras_.push_back(day);
    }
    BuildAxis();

    QString list = "Both stations see the Moon:";
    if (data_.bands.empty()) list += " at no row of this table.";
    for (const ChartBand& b : data_.bands) list += "\n" + Q(b.text);
    windows_->setText(list);
    NameInLegend();
}

void PassChartWindow::SetNow(Moment localNow) {
    const std::optional<double> x = PresentX(data_, localNow);
    present_->setVisible(x.has_value());
    if (x) present_->replace({QPointF(*x, -90), QPointF(*x, 90)});
    NameInLegend();
}

void PassChartWindow::NameInLegend() {
    // The three curves and, once, the shading; a series shown again shows its marker again.
    for (QLegendMarker* marker : chart_->legend()->markers()) {
        QAbstractSeries* s = marker->series();
        // All bands carry the same name, so only the first keeps its marker. The horizon, midnight
        // and present lines get none.
        marker->setVisible(s == moon1_ || s == moon2_ || s == sun_ || (!bands_.empty() && s == bands_.front()));
    }
}

QString PassChartWindow::TooltipAt(double x) const {
    const std::optional<int> row = NearestRow(data_, x);
    if (!row) return {};
    // The row number comes from data_ but indexes table_, which holds only while both stem from
    // the same SetTable call.
    return Q(RowSummary(table_.rows[static_cast<std::size_t>(*row)], station1_.toStdString(), station2_.toStdString()));
}

}  // namespace velnori
