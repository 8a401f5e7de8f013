/*
 * Shows a pass table as an elevation chart and an azimuth chart over the same hours, with an
 * outlook strip and a text list below, and saves or prints them as one page. SetTable turns the
 * table into data_, refills the lasting series, replaces those made for the table before and ends
 * by redrawing the chosen EME curves. SetNow and SetOutlookStrip place their marks by data_, so
 * they are to be called again after a new table. A layout change in either chart runs
 * AlignTimeAxes, which keeps the two plot areas in line. Exports draw content_, which leaves the
 * buttons and check boxes out.
 */
#include "PassChartWindow.h"

#include <QAreaSeries>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <functional>

#include "AppIcon.h"
#include "ChartExport.h"
#include "ChartSeries.h"
#include "DatePattern.h"
#include "FileAccess.h"
#include "Notifier.h"
#include "NumberPattern.h"
#include "OutlookStripView.h"

namespace velnori {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

const QColor Moon1Colour(0, 0, 192);
const QColor Moon2Colour(200, 0, 160);
const QColor SunColour(230, 140, 0);
const QColor BandColour(0, 200, 0, 50);
const QBrush LimitBandBrush(QColor(0, 90, 0, 150), Qt::BDiagPattern);
// Taken in turn by SetFurtherCurves; a fifth curve would start again at the first colour.
const QColor FurtherColours[] = {QColor(0, 140, 140), QColor(120, 70, 0), QColor(90, 0, 160), QColor(100, 100, 100)};

// A chart view that reports where the mouse is, in chart values.
class HoverView : public QChartView {
public:
    // The function gets the hour under the mouse and returns the tooltip's text; an empty text
    // hides the tooltip.
    HoverView(QChart* chart, std::function<QString(double)> tip) : QChartView(chart), tip_(std::move(tip)) {
        setMouseTracking(true);
        setRenderHint(QPainter::Antialiasing);
    }

protected:
    void mouseMoveEvent(QMouseEvent* event) override {
        // Just the x value is used: the elevation chart can carry several y axes at once, but its
        // series share one time axis, so x means the same for each of them.
        const QPointF value = chart()->mapToValue(event->position());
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

QString Degrees(double value) { return Q(FormatFixed(value, 1)) + "\u00B0"; }

QPushButton* Button(const char* name, const QString& text, const QString& tip) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setToolTip(tip);
    button->setAutoDefault(false);
    return button;
}

// A piece of a curve as the chart's points.
QList<QPointF> PointsOf(const ChartPiece& piece) {
    // The loop runs over x alone, so y must have at least as many values.
    QList<QPointF> points;
    for (std::size_t i = 0; i < piece.x.size(); ++i) points << QPointF(piece.x[i], piece.y[i]);
    return points;
}

}  // namespace

PassChartWindow::PassChartWindow(Notifier& notifier) : notifier_(notifier) {
    setObjectName("PassChart");
    setWindowTitle("Pass Chart");
    setWindowIcon(AppIcon());
    setWindowFlag(Qt::Window);
    resize(900, 760);

    chart_ = new QChart;
    chart_->legend()->setAlignment(Qt::AlignBottom);
    QFont legendFont = chart_->legend()->font();
    legendFont.setPointSizeF(legendFont.pointSizeF() * 0.9);
    chart_->legend()->setFont(legendFont);
    moon1_ = ChartLine("Moon at station 1", Moon1Colour, 2.2);
    moon2_ = ChartLine("Moon at station 2", Moon2Colour, 2.2);
    sun_ = ChartLine("Sun at station 1", SunColour, 1.2, Qt::DashLine);
    horizon_ = ChartLine("Horizon", Qt::black, 1.0);
    present_ = ChartLine("Now", QColor(220, 0, 0), 1.6);
    minimum1_ = ChartLine("Minimum at station 1", Moon1Colour, 1.2, Qt::DashDotLine);
    minimum2_ = ChartLine("Minimum at station 2", Moon2Colour, 1.2, Qt::DashDotLine);
    xAxis_ = new QCategoryAxis;
    // A category axis puts its labels between the category limits unless told otherwise; the hours
    // belong at their own positions.
    xAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    xAxis_->setTitleText("local time");
    yAxis_ = new QValueAxis;
    yAxis_->setLabelFormat("%d");
    yAxis_->setTitleText("elevation, degrees");
    // The axes join the chart before the first Attach: Qt attaches a series to an axis only when
    // both belong to the same chart.
    chart_->addAxis(xAxis_, Qt::AlignBottom);
    chart_->addAxis(yAxis_, Qt::AlignLeft);
    for (QLineSeries* s : {moon1_, moon2_, sun_, horizon_, present_, minimum1_, minimum2_}) Attach(chart_, s, yAxis_);
    // Hidden until SetNow finds the present within the table.
    present_->setVisible(false);

    azimuthChart_ = new QChart;
    azimuthChart_->legend()->hide();
    azimuthXAxis_ = new QCategoryAxis;
    azimuthXAxis_->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    azimuthYAxis_ = new QValueAxis;
    azimuthYAxis_->setRange(0, 360);
    // Five ticks over 0 to 360 put a label at each 90 degrees.
    azimuthYAxis_->setTickCount(5);
    azimuthYAxis_->setLabelFormat("%d");
    azimuthYAxis_->setTitleText("azimuth, degrees");
    azimuthChart_->addAxis(azimuthXAxis_, Qt::AlignBottom);
    azimuthChart_->addAxis(azimuthYAxis_, Qt::AlignLeft);
    azimuthPresent_ = ChartLine("Now", QColor(220, 0, 0), 1.6);
    Attach(azimuthChart_, azimuthPresent_, azimuthYAxis_);
    azimuthPresent_->setVisible(false);

    // Both panels share one lookup, so the same hour gives the same text in either.
    auto tip = [this](double x) { return TooltipAt(x); };
    view_ = new HoverView(chart_, tip);
    view_->setObjectName("ElevationView");
    azimuthView_ = new HoverView(azimuthChart_, tip);
    azimuthView_->setObjectName("AzimuthView");
    strip_ = new OutlookStripView;
    windows_ = new QLabel;
    windows_->setObjectName("MutualWindows");
    windows_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    windows_->setWordWrap(true);
    windows_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The list scrolls within a few lines, so the panels keep their room in a small window.
    auto* list = new QScrollArea;
    list->setObjectName("MutualWindowsList");
    list->setWidget(windows_);
    list->setWidgetResizable(true);
    list->setFrameShape(QFrame::NoFrame);
    const int line = windows_->fontMetrics().lineSpacing();
    list->setMinimumHeight(2 * line);
    list->setMaximumHeight(6 * line);
    view_->setMinimumHeight(120);
    azimuthView_->setMinimumHeight(80);
    // Holds what goes on paper and into files: the two panels, the strip and the list. A widget
    // added to the window's own layout instead stays out of the exports.
    content_ = new QWidget;
    content_->setObjectName("ChartContent");
    auto* panels = new QVBoxLayout(content_);
    panels->setContentsMargins(0, 0, 0, 0);
    // Spare height is shared 3 to 2 between elevation and azimuth; the strip and the list have no
    // stretch factor, so they take no part in that share.
    panels->addWidget(view_, 3);
    panels->addWidget(azimuthView_, 2);
    panels->addWidget(strip_);
    panels->addWidget(list);

    showAzimuth_ = new QCheckBox("Azimuth");
    showAzimuth_->setObjectName("ShowAzimuth");
    showAzimuth_->setToolTip("Show the azimuths of the Moon at both stations and of the Sun below the elevations.");
    showAzimuth_->setChecked(true);
    aboveHorizon_ = new QCheckBox("0\u201390\u00B0 only");
    aboveHorizon_->setObjectName("AboveHorizonOnly");
    aboveHorizon_->setToolTip("Show elevations from the horizon to the zenith only.");
    QPushButton* png = Button("SavePng", "PNG...", "Save the chart as a PNG picture.");
    QPushButton* pdf = Button("SavePdf", "PDF...", "Save the chart as a PDF page.");
    QPushButton* print = Button("PrintChart", "Print...", "Print the chart on one page.");
    showDx_ = new QCheckBox("DX Doppler");
    showDx_->setObjectName("ShowDxDoppler");
    showDx_->setToolTip(
        "Draw the Doppler of the other station's signal as heard, Hz, over the table's moments "
        "(precise model), on an axis of its own.");
    showPolarisation_ = new QCheckBox("Polarisation offset");
    showPolarisation_->setObjectName("ShowPolarisationOffset");
    showPolarisation_->setToolTip(
        "Draw the polarisation offset of the two stations, degrees, over the table's "
        "moments (precise model), on an axis of its own.");
    showSpread_ = new QCheckBox("Libration spread");
    showSpread_->setObjectName("ShowSpread");
    showSpread_->setToolTip(
        "Draw the spread of station 1's own echo and of the other station's signal over the Moon's disc, Hz, "
        "limb to limb, over the table's moments (precise model), each on an axis of its own.");
    showDegradation_ = new QCheckBox("Degradation");
    showDegradation_->setObjectName("ShowDegradation");
    showDegradation_->setToolTip(
        "Draw the pair's degradation, dB, over the table's moments: the path loss above perigee and both "
        "stations' rise of the noise above the coldest sky (the sky noise model behind the Moon, the receiver "
        "temperatures and beamwidths of velnori.ini), on an axis of its own.");
    auto* controls = new QHBoxLayout;
    controls->addWidget(showAzimuth_);
    controls->addWidget(aboveHorizon_);
    controls->addStretch(1);
    for (QPushButton* b : {png, pdf, print}) controls->addWidget(b);
    // The EME figures that can be drawn over the table, in a row of their own.
    auto* emeChoices = new QHBoxLayout;
    emeChoices->addWidget(showDx_);
    emeChoices->addWidget(showPolarisation_);
    emeChoices->addWidget(showSpread_);
    emeChoices->addWidget(showDegradation_);
    emeChoices->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addLayout(emeChoices);
    layout->addWidget(content_, 1);

    // Taken before the signals below are connected, so these are the margins without any
    // alignment. AlignTimeAxes adds to them each time; reading the margins later would count its
    // own additions as part of the base.
    elevationMargins_ = chart_->margins();
    azimuthMargins_ = azimuthChart_->margins();
    connect(chart_, &QChart::plotAreaChanged, this, &PassChartWindow::AlignTimeAxes);
    connect(azimuthChart_, &QChart::plotAreaChanged, this, &PassChartWindow::AlignTimeAxes);
    connect(showAzimuth_, &QCheckBox::toggled, this, &PassChartWindow::ShowAzimuth);
    connect(showDx_, &QCheckBox::toggled, this, &PassChartWindow::ShowEmeCurves);
    connect(showPolarisation_, &QCheckBox::toggled, this, &PassChartWindow::ShowEmeCurves);
    connect(showSpread_, &QCheckBox::toggled, this, &PassChartWindow::ShowEmeCurves);
    connect(showDegradation_, &QCheckBox::toggled, this, &PassChartWindow::ShowEmeCurves);
    connect(aboveHorizon_, &QCheckBox::toggled, this, &PassChartWindow::ShowAboveHorizonOnly);
    connect(png, &QPushButton::clicked, this, &PassChartWindow::SavePng);
    connect(pdf, &QPushButton::clicked, this, &PassChartWindow::SavePdf);
    connect(print, &QPushButton::clicked, this, &PassChartWindow::Print);
    // The dialogs are called through function members, so SaveFile and Print know only their
    // results. An empty path means cancelled, as getSaveFileName returns it.
    chooseFile_ = [this](const QString& caption, const QString& suggested, const QString& filter) {
        return QFileDialog::getSaveFileName(this, caption, suggested, filter);
    };
    printDialog_ = [this](QPrinter& printer) {
        QPrintDialog dialog(&printer, this);
        return dialog.exec() == QDialog::Accepted;
    };
    // The box is already unchecked, so this call is here for the y axis: it sets the first range
    // and tick count.
    ShowAboveHorizonOnly(false);
}

// Adds the series to the chart unless it is in one already, then ties it to the chart's time axis
// and to the given y axis. The chart owns the series from then on, until removeSeries gives it
// back. The y axis must have been added to this same chart before.
void PassChartWindow::Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* y) {
    if (!series->chart()) chart->addSeries(series);
    series->attachAxis(chart == chart_ ? static_cast<QAbstractAxis*>(xAxis_) : azimuthXAxis_);
    series->attachAxis(y);
}

// Removes what SetTable and DrawAzimuths made for one table; the curves, horizon, minimums and
// present line stay and are refilled. The series lie in two charts (extras_ mixes both), so each
// is taken out of the chart it reports. removeSeries hands ownership back, hence the delete. The
// lists are emptied afterwards, as NameInLegend reads bands_ and limitBands_ and must not meet a
// deleted series.
void PassChartWindow::ClearExtras() {
    auto remove = [](QAbstractSeries* s) {
        s->chart()->removeSeries(s);
        delete s;
    };
    for (QAreaSeries* band : bands_) remove(band);
    for (QAreaSeries* band : limitBands_) remove(band);
    for (QAbstractSeries* s : extras_) remove(s);
    for (const auto& pieces : azimuthCurves_) {
        for (QLineSeries* piece : pieces) remove(piece);
    }
    bands_.clear();
    limitBands_.clear();
    extras_.clear();
    azimuthCurves_.clear();
    ClearFurther();
}

// The series go before their axes, so no series is still attached to an axis that is being
// deleted. As with the series, removeAxis gives the axis back to the caller, who has to delete it.
void PassChartWindow::ClearFurther() {
    for (const auto* series : {&further_, &furtherPieces_}) {
        for (QLineSeries* s : *series) {
            chart_->removeSeries(s);
            delete s;
        }
    }
    for (QCategoryAxis* axis : furtherAxes_) {
        chart_->removeAxis(axis);
        delete axis;
    }
    further_.clear();
    furtherPieces_.clear();
    furtherAxes_.clear();
}

void PassChartWindow::SetTable(const PassTable& table, const QString& station1, const QString& station2,
                               double minimum1Deg, double minimum2Deg) {
    // Kept beside data_ for the tooltips: TooltipAt finds a row number in data_ and uses it as an
    // index into table_.rows, so the two must be replaced together.
    table_ = table;
    station1_ = station1;
    station2_ = station2;
    data_ = BuildChartData(table, minimum1Deg, minimum2Deg);
    setWindowTitle("Pass Chart \u2014 " + station1 + " / " + station2);
    // The names are set before DrawAzimuths runs, which copies them to the azimuth pieces.
    moon1_->setName("Moon at " + station1);
    moon2_->setName("Moon at " + station2);
    sun_->setName("Sun at " + station1);
    minimum1_->setName("Minimum at " + station1 + ", " + Degrees(minimum1Deg));
    minimum2_->setName("Minimum at " + station2 + ", " + Degrees(minimum2Deg));

    QList<QPointF> m1, m2, sun;
    for (std::size_t i = 0; i < data_.x.size(); ++i) {
        m1 << QPointF(data_.x[i], data_.moon1[i]);
        m2 << QPointF(data_.x[i], data_.moon2[i]);
        sun << QPointF(data_.x[i], data_.sun[i]);
    }
    // Each curve is exchanged in one call, so the chart doesn't update once for each point.
    moon1_->replace(m1);
    moon2_->replace(m2);
    sun_->replace(sun);
    horizon_->replace({QPointF(data_.xMin, 0), QPointF(data_.xMax, 0)});
    minimum1_->replace({QPointF(data_.xMin, minimum1Deg), QPointF(data_.xMax, minimum1Deg)});
    minimum2_->replace({QPointF(data_.xMin, minimum2Deg), QPointF(data_.xMax, minimum2Deg)});

    ClearExtras();
    // Each band reaches half a step beyond its rows, so a window of one row shows too; the
    // azimuth panel is shaded the same, without names of its own.
    const double pad = data_.stepHours / 2;
    // The elevation band goes into the list passed in, whose first entry NameInLegend shows in the
    // legend. Its twin in the azimuth chart goes into extras_, which serves just to remove it with
    // the next table.
    const auto shade = [&](const std::vector<ChartBand>& from, std::vector<QAreaSeries*>& into, const QString& name,
                           const QBrush& brush) {
        for (const ChartBand& b : from) {
            const double x0 = std::max(data_.xMin, b.x0 - pad);
            const double x1 = std::min(data_.xMax, b.x1 + pad);
            into.push_back(ChartBandArea(x0, x1, -90, 90, name, brush));
            Attach(chart_, into.back(), yAxis_);
            extras_.push_back(ChartBandArea(x0, x1, 0, 360, name, brush));
            Attach(azimuthChart_, extras_.back(), azimuthYAxis_);
        }
    };
    shade(data_.bands, bands_, "Both see the Moon", BandColour);
    shade(data_.limitBands, limitBands_, "Both above their minimums", LimitBandBrush);
    for (double midnight : data_.midnights) {
        for (QChart* chart : {chart_, azimuthChart_}) {
            QLineSeries* day = ChartLine("Midnight", QColor(90, 90, 90), 1.0, Qt::DotLine);
            // The line spans the whole height of its panel: -90 to 90 for elevations, 0 to 360 for
            // azimuths.
            const bool elevation = chart == chart_;
            *day << QPointF(midnight, elevation ? -90 : 0) << QPointF(midnight, elevation ? 90 : 360);
            Attach(chart, day, elevation ? static_cast<QAbstractAxis*>(yAxis_) : azimuthYAxis_);
            extras_.push_back(day);
        }
    }
    DrawAzimuths();
    BuildTimeAxis(xAxis_, data_);
    BuildTimeAxis(azimuthXAxis_, data_);

    QString list = "Both stations see the Moon:";
    if (data_.bands.empty()) list += " at no row of this table.";
    for (const ChartBand& b : data_.bands) list += "\n" + Q(b.text);
    list += "\nBoth at or above their minimums (the dash-dot lines: " + station1 + " " + Degrees(minimum1Deg) + ", " +
            station2 + " " + Degrees(minimum2Deg) + "):";
    if (data_.limitBands.empty()) list += " at no row of this table.";
    for (const ChartBand& b : data_.limitBands) list += "\n" + Q(b.text);
    windows_->setText(list);
    NameInLegend();
    ShowEmeCurves();  // the chosen figures over the new table's moments
}

// Draws the azimuths of the Moon at both stations and of the Sun, each with the name and pen of
// its elevation curve. AzimuthPieces returns a curve in pieces and each becomes a series of its
// own, because a single line series would join the end of one piece to the start of the next. It
// only adds to azimuthCurves_, so ClearExtras has to run first.
void PassChartWindow::DrawAzimuths() {
    const struct {
        const std::vector<double>* azimuth;
        QLineSeries* like;
    } curves[] = {{&data_.moon1Azimuth, moon1_}, {&data_.moon2Azimuth, moon2_}, {&data_.sunAzimuth, sun_}};
    for (const auto& c : curves) {
        std::vector<QLineSeries*> pieces;
        for (const ChartPiece& piece : AzimuthPieces(data_.x, *c.azimuth)) {
            auto* s = ChartLine(c.like->name(), c.like->pen().color(), c.like->pen().widthF(), c.like->pen().style());
            s->replace(PointsOf(piece));
            Attach(azimuthChart_, s, azimuthYAxis_);
            pieces.push_back(s);
        }
        azimuthCurves_.push_back(pieces);
    }
}

// Takes local time, like the table's hours. When PresentX has no place for it, the red line
// disappears from both panels and its old points are left as they are.
void PassChartWindow::SetNow(Moment localNow) {
    const std::optional<double> x = PresentX(data_, localNow);
    present_->setVisible(x.has_value());
    azimuthPresent_->setVisible(x.has_value());
    if (x) {
        present_->replace({QPointF(*x, -90), QPointF(*x, 90)});
        azimuthPresent_->replace({QPointF(*x, 0), QPointF(*x, 360)});
    }
    // Making the line visible brings its legend marker back, so the markers are chosen anew.
    NameInLegend();
}

void PassChartWindow::SetOutlookStrip(const OutlookStrip& strip, const QString& caption) {
    // The strip starts at the local midnight the chart starts at, so both share their hours.
    const double shift = (data_.origin - strip.originLocal) * HoursPerDay;
    // Moments count days, so the difference of the origins is turned into hours. It is 0 when both
    // start at the same midnight; for a chart starting one day later it is 24, and the chart's
    // hours 0 to 24 are marked at 24 to 48 of the strip.
    strip_->SetStrip(strip, caption, data_.xMin + shift, data_.xMax + shift);
}

// Asks emeCurves_ for the ticked figures and draws them. It runs on each change of the four boxes
// and at the end of SetTable, since the curves belong to the moments of one table.
void PassChartWindow::ShowEmeCurves() {
    const bool dx = showDx_->isChecked();
    const bool offset = showPolarisation_->isChecked();
    const bool spread = showSpread_->isChecked();
    const bool degradation = showDegradation_->isChecked();
    // Without a source of curves, or with nothing ticked, the curves and axes drawn before are
    // taken away.
    if (!emeCurves_ || (!dx && !offset && !spread && !degradation)) {
        SetFurtherCurves({});
        return;
    }
    const auto curves = emeCurves_(dx, offset, spread, degradation);
    const QString problem = curves ? SetFurtherCurves(*curves) : Q(curves.error());
    // On an error nothing has been cleared yet, and curves from an earlier choice or table would
    // stay on the chart.
    if (!curves) SetFurtherCurves({});
    for (QCheckBox* box : {showDx_, showPolarisation_, showSpread_, showDegradation_}) {
        // The part before the first blank line is the box's own text; an earlier reason after it
        // is cut off, so reasons don't pile up. The fixed tooltips must therefore hold no blank
        // line themselves.
        box->setToolTip(problem.isEmpty() ? box->toolTip().section("\n\n", 0, 0)
                                          : box->toolTip().section("\n\n", 0, 0) + "\n\nNot drawn: " + problem);
    }
}

// Replaces the further curves, each with an axis of its own on the right. A curve that can't be
// cut into pieces is skipped and its reason collected, while the others are still drawn. Returns
// the reasons, one to a line, or an empty text if there were none.
QString PassChartWindow::SetFurtherCurves(const std::vector<ChartCurve>& curves) {
    ClearFurther();
    QStringList problems;
    for (const ChartCurve& curve : curves) {
        auto pieces = CurvePieces(data_, curve);
        if (!pieces) {
            problems << Q(pieces.error());
            continue;
        }
        if (pieces->empty()) pieces->emplace_back();  // no values: named in the legend all the same
        // further_ holds one series for each curve drawn so far, however many pieces it has, so
        // neither a skipped curve nor a cut one uses up an extra colour.
        const QColor colour = FurtherColours[further_.size() % std::size(FurtherColours)];
        // Its own axis on the right, over what it draws, without grid lines of its own
        // across the elevations.
        const ChartTicks ticks = CurveTicks(curve, *pieces);
        auto* axis = new QCategoryAxis;
        axis->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
        axis->setRange(ticks.min, ticks.max);
        axis->setStartValue(ticks.min);
        // The values must rise and the labels must differ: QCategoryAxis leaves out an entry that
        // breaks either rule.
        for (std::size_t k = 0; k < ticks.values.size(); ++k) axis->append(Q(ticks.labels[k]), ticks.values[k]);
        axis->setGridLineVisible(false);
        axis->setTitleText(Q(curve.axisTitle));
        axis->setLinePenColor(colour);
        axis->setLabelsColor(colour);
        axis->setTitleBrush(colour);
        chart_->addAxis(axis, Qt::AlignRight);
        // Cut where it folds back (the polarisation offset at +-90 degrees): no line across.
        for (const ChartPiece& piece : *pieces) {
            // The first piece goes into further_, which NameInLegend shows, and the rest into
            // furtherPieces_. A curve cut in three thus has three lines but one name in the
            // legend.
            QLineSeries* s = ChartLine(Q(curve.name), colour, 1.6);
            s->replace(PointsOf(piece));
            Attach(chart_, s, axis);
            (&piece == &pieces->front() ? further_ : furtherPieces_).push_back(s);
        }
        furtherAxes_.push_back(axis);
    }
    NameInLegend();
    return problems.join('\n');
}

// Gives both charts the same left and right edge of the plot, so an hour stands at the same place
// in each. If their own plots ran from 50 to 880 and from 62 to 870, the first would get 12 more
// margin on the left and 10 on the right, the second none. The next call subtracts these again,
// finds 50 and 880 and changes nothing, so the layout settles.
void PassChartWindow::AlignTimeAxes() {
    // Setting margins can move a plot area, whose signal calls this method again; the flag ends
    // that inner call before it works on half-updated values.
    if (aligning_) return;
    aligning_ = true;
    // Each plot area as its own axes would have it, without what was added before; then
    // each gets as much more margin as puts both between the inner of their edges.
    // Only while both are laid out and shown; else each has its own margins.
    const QRectF plots[2] = {chart_->plotArea(), azimuthChart_->plotArea()};
    // isHidden asks whether the panel itself was hidden; isVisible would also be false as long as
    // the window has not been shown.
    const bool both = !azimuthView_->isHidden() && plots[0].width() > 0 && plots[1].width() > 0;
    double left[2], right[2];
    for (int i = 0; i < 2; ++i) {
        left[i] = plots[i].left() - extra_[i][0];
        right[i] = plots[i].right() + extra_[i][1];
    }
    const double commonLeft = std::max(left[0], left[1]);
    const double commonRight = std::min(right[0], right[1]);
    QChart* charts[2] = {chart_, azimuthChart_};
    const QMargins base[2] = {elevationMargins_, azimuthMargins_};
    for (int i = 0; i < 2; ++i) {
        extra_[i][0] = both ? static_cast<int>(std::lround(commonLeft - left[i])) : 0;
        extra_[i][1] = both ? static_cast<int>(std::lround(right[i] - commonRight)) : 0;
        // Built from the base margins, not the present ones, so repeated calls don't add up. An
        // unchanged result is not set again, which spares a needless new layout.
        const QMargins wanted = base[i] + QMargins(extra_[i][0], 0, extra_[i][1], 0);
        if (charts[i]->margins() != wanted) charts[i]->setMargins(wanted);
    }
    aligning_ = false;
}

void PassChartWindow::ShowAzimuth(bool shown) {
    // setChecked emits toggled only on a real change. A call from the box therefore ends here, and
    // a call from code comes back through the signal just once.
    showAzimuth_->setChecked(shown);
    azimuthView_->setVisible(shown);
    // With the azimuth panel hidden the extra margins fall back to zero; shown again, they are
    // worked out anew.
    AlignTimeAxes();
}

void PassChartWindow::ShowAboveHorizonOnly(bool only) {
    aboveHorizon_->setChecked(only);
    yAxis_->setRange(only ? 0 : -90, 90);
    // Seven ticks make six steps, so the labels are whole degrees in both ranges: every 30 from
    // -90 to 90, every 15 from 0 to 90.
    yAxis_->setTickCount(7);
}

void PassChartWindow::NameInLegend() {
    // The curves and, once each, the two kinds of shading (the minimums' lines wear their
    // Moon's colour and are named in the list below); a series shown again shows its
    // marker again.
    for (QLegendMarker* marker : chart_->legend()->markers()) {
        QAbstractSeries* s = marker->series();
        const bool further = std::find(further_.begin(), further_.end(), s) != further_.end();
        // Whatever is not listed loses its marker: the horizon, the present line, the minimums,
        // the midnights, the further bands of each kind and the later pieces of a cut curve. The
        // empty checks come first, as front() of an empty list is undefined.
        marker->setVisible(s == moon1_ || s == moon2_ || s == sun_ || further ||
                           (!bands_.empty() && s == bands_.front()) ||
                           (!limitBands_.empty() && s == limitBands_.front()));
    }
}

// Names both stations and the span of the table's local times. The earliest and latest are
// searched for, so the rows need not be in order; an empty table gives the stations alone.
QString PassChartWindow::PageTitle() const {
    QString title = station1_ + " / " + station2_;
    if (!data_.local.empty()) {
        const auto [first, last] = std::minmax_element(data_.local.begin(), data_.local.end());
        title += ", " + Q(FormatMoment(*first, "yyyy/mm/dd hh:nn")) + " to " +
                 Q(FormatMoment(*last, "yyyy/mm/dd hh:nn")) + " local";
    }
    return title;
}

// The bytes are drawn before the file dialog opens, so the file holds the chart as it was at the
// click; a cancelled dialog just drops them.
void PassChartWindow::SaveFile(const QString& kind, const QString& extension, const QByteArray& bytes) {
    const QString path = chooseFile_("Save the chart as " + kind, Q(ChartFileStem(data_)) + "." + extension,
                                     kind + " files (*." + extension + ")");
    if (path.isEmpty()) return;
    const std::string reason = ReplaceFileAtomically(path.toStdString(), bytes.toStdString());
    // ReplaceFileAtomically reports failure by its text; an empty one means the file was written.
    if (!reason.empty()) {
        notifier_.Warn(this, "Pass Chart",
                       "The chart could not be saved to \"" + path + "\": " + Q(reason) + ". No file was written.");
    }
}

// Drawn in the window's present shape with twice its pixels each way, whereas SavePdf and PrintTo
// lay the content out anew for the page.
void PassChartWindow::SavePng() { SaveFile("PNG", "png", ChartPng(*content_, PageTitle(), 2.0)); }

void PassChartWindow::SavePdf() { SaveFile("PDF", "pdf", ChartPdf(*content_, PageTitle())); }

void PassChartWindow::Print() {
    QPrinter printer(QPrinter::HighResolution);
    // The orientation and the name are set before the dialog opens, so it starts from them and the
    // user can still change the printer's settings.
    printer.setPageOrientation(QPageLayout::Landscape);
    // The print dialog offers the document's name as the file to print to: no slashes.
    printer.setDocName(Q(ChartFileStem(data_)));
    if (!printDialog_(printer)) return;
    PrintTo(printer);
}

void PassChartWindow::PrintTo(QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) {
        notifier_.Warn(this, "Pass Chart", "The chart could not be printed: the printer could not be opened.");
        return;
    }
    // For the time of the drawing content_ itself is resized to the page's shape and then put
    // back. The charts' plot areas change on the way, so AlignTimeAxes runs then too and the
    // panels are in line on paper.
    PaintChartPage(painter, QRectF(0, 0, printer.width(), printer.height()), *content_, PageTitle());
}

// Without a nearest row the text is empty, which HoverView takes as no tooltip.
QString PassChartWindow::TooltipAt(double x) const {
    const std::optional<int> row = NearestRow(data_, x);
    if (!row) return {};
    return Q(RowSummary(table_.rows[static_cast<std::size_t>(*row)], station1_.toStdString(), station2_.toStdString()));
}

}  // namespace velnori
