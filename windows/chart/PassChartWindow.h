#pragma once

#include <QMargins>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "ChartData.h"
#include "Expected.h"
#include "Moment.h"
#include "OutlookStrip.h"
#include "PassTable.h"

class QAbstractAxis;
class QAbstractSeries;
class QAreaSeries;
class QCategoryAxis;
class QChart;
class QChartView;
class QCheckBox;
class QLabel;
class QLineSeries;
class QPrinter;
class QValueAxis;

namespace velnori {

class Notifier;
class OutlookStripView;

// "Pass Chart": the table the main window shows as a picture. Above, the Moon's elevation
// at both stations and the Sun's at station 1 over the table's moments, the horizon, the
// stations' minimum elevations as lines, the mutual windows shaded (green: both see the
// Moon, as the table marks it; hatched: both at or above their minimums) and listed, the
// day boundaries and a line at the present minute; below, the same moments' azimuths
// (which can be hidden), then a strip with the mutual windows of the coming days. Hovering
// shows a row's values. The elevation panel can show 0 to 90 degrees only. The chart can
// be saved as PNG or PDF and printed. Further curves (the pair's polarisation offset, its
// DX Doppler) can be handed in, each with an axis of its own. It draws from what it is
// handed and nothing else.
class PassChartWindow : public QWidget {
    Q_OBJECT

public:
    explicit PassChartWindow(Notifier& notifier);

    // A new table and the stations' minimum elevations (degrees): everything is drawn anew
    // from its rows, and further curves of the last table are taken away.
    void SetTable(const PassTable& table, const QString& station1, const QString& station2, double minimum1Deg = 0.0,
                  double minimum2Deg = 0.0);
    // The present local moment: the line moves there, or hides outside the table.
    void SetNow(Moment localNow);
    // The strip of the coming days' windows, with a caption saying what it shows.
    void SetOutlookStrip(const OutlookStrip& strip, const QString& caption);
    // Further curves over the table's moments, drawn on the elevation panel, each with its
    // name in the legend and an axis of its own on the right, titled and ranged on round
    // ticks over its values (NiceTicks), cut where it folds back; they replace the ones
    // handed in before. A curve CurvePieces refuses is left out; the reasons are given, one
    // a line (empty when every curve was drawn). The two panels keep their time axes one
    // above the other however many axes stand beside the elevations.
    QString SetFurtherCurves(const std::vector<ChartCurve>& curves);
    // Where the EME curves the user chooses come from: given the choice (the DX Doppler,
    // the polarisation offset, the libration spreads, the degradation), the curves over the
    // present table, or why there are none. Asked when a choice changes and with every new
    // table.
    using EmeCurveSource = std::function<Expected<std::vector<ChartCurve>, std::string>(
        bool dxDoppler, bool polarisationOffset, bool spread, bool degradation)>;
    void SetEmeCurveSource(EmeCurveSource source) { emeCurves_ = std::move(source); }
    QCheckBox* DxDopplerChoice() const { return showDx_; }
    QCheckBox* PolarisationChoice() const { return showPolarisation_; }
    QCheckBox* SpreadChoice() const { return showSpread_; }
    QCheckBox* DegradationChoice() const { return showDegradation_; }

    void ShowAzimuth(bool shown);
    void ShowAboveHorizonOnly(bool only);
    // The save commands: ask for a file, then write it whole or not at all, telling the user
    // why it could not be written.
    void SavePng();
    void SavePdf();
    // The print command: the print dialog, then the chart on one page.
    void Print();
    void PrintTo(QPrinter& printer);
    // Asks where to save, given a caption, a suggested file name and a filter; empty when
    // cancelled. And the print dialog: false when cancelled.
    void SetFileChooser(std::function<QString(const QString&, const QString&, const QString&)> choose) {
        chooseFile_ = std::move(choose);
    }
    void SetPrintDialog(std::function<bool(QPrinter&)> dialog) { printDialog_ = std::move(dialog); }
    // What a page and a file are headed with: the stations and the table's first and last
    // local moments.
    QString PageTitle() const;

    QChart* Chart() const { return chart_; }
    QChart* AzimuthChart() const { return azimuthChart_; }
    QLineSeries* Moon1Series() const { return moon1_; }
    QLineSeries* Moon2Series() const { return moon2_; }
    QLineSeries* SunSeries() const { return sun_; }
    QLineSeries* PresentLine() const { return present_; }
    QLineSeries* Minimum1Line() const { return minimum1_; }
    QLineSeries* Minimum2Line() const { return minimum2_; }
    QValueAxis* ElevationAxis() const { return yAxis_; }
    const std::vector<QAreaSeries*>& Bands() const { return bands_; }
    const std::vector<QAreaSeries*>& LimitBands() const { return limitBands_; }
    // The azimuth panel's curves, each cut where it wraps: Moon 1, Moon 2, Sun.
    const std::vector<std::vector<QLineSeries*>>& AzimuthCurves() const { return azimuthCurves_; }
    // The further curves, one series each (its first piece, named in the legend), and the
    // pieces after the first of those cut where they fold back.
    const std::vector<QLineSeries*>& FurtherSeries() const { return further_; }
    const std::vector<QLineSeries*>& FurtherPieces() const { return furtherPieces_; }
    QLabel* WindowList() const { return windows_; }
    OutlookStripView* Strip() const { return strip_; }
    QWidget* Content() const { return content_; }
    const ChartData& Data() const { return data_; }
    // What hovering at chart position x shows.
    QString TooltipAt(double x) const;

private:
    void ClearExtras();
    void ClearFurther();
    void ShowEmeCurves();
    void NameInLegend();
    void Attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* y);
    void DrawAzimuths();
    void SaveFile(const QString& kind, const QString& extension, const QByteArray& bytes);
    void AlignTimeAxes();

    Notifier& notifier_;
    QChart* chart_ = nullptr;
    QChartView* view_ = nullptr;
    QChart* azimuthChart_ = nullptr;
    QChartView* azimuthView_ = nullptr;
    QLineSeries* moon1_ = nullptr;
    QLineSeries* moon2_ = nullptr;
    QLineSeries* sun_ = nullptr;
    QLineSeries* horizon_ = nullptr;
    QLineSeries* present_ = nullptr;
    QLineSeries* azimuthPresent_ = nullptr;
    QLineSeries* minimum1_ = nullptr;
    QLineSeries* minimum2_ = nullptr;
    std::vector<QAreaSeries*> bands_;
    std::vector<QAreaSeries*> limitBands_;
    std::vector<std::vector<QLineSeries*>> azimuthCurves_;
    std::vector<QAbstractSeries*> extras_;  // the day boundaries and the azimuth panel's shading, both panels
    std::vector<QLineSeries*> further_;
    EmeCurveSource emeCurves_;
    QCheckBox* showDx_ = nullptr;
    QCheckBox* showPolarisation_ = nullptr;
    QCheckBox* showSpread_ = nullptr;
    QCheckBox* showDegradation_ = nullptr;
    std::vector<QLineSeries*> furtherPieces_;  // the further curves' pieces after their first
    std::vector<QCategoryAxis*> furtherAxes_;
    QCategoryAxis* xAxis_ = nullptr;
    QValueAxis* yAxis_ = nullptr;
    QCategoryAxis* azimuthXAxis_ = nullptr;
    QValueAxis* azimuthYAxis_ = nullptr;
    QCheckBox* showAzimuth_ = nullptr;
    QCheckBox* aboveHorizon_ = nullptr;
    QWidget* content_ = nullptr;
    OutlookStripView* strip_ = nullptr;
    QLabel* windows_ = nullptr;
    ChartData data_;
    PassTable table_;
    QString station1_;
    QString station2_;
    std::function<QString(const QString&, const QString&, const QString&)> chooseFile_;
    std::function<bool(QPrinter&)> printDialog_;
    // The margins each panel was made with, and what each has beyond them on the left and
    // the right so both plot areas stand one above the other.
    QMargins elevationMargins_;
    QMargins azimuthMargins_;
    int extra_[2][2] = {{0, 0}, {0, 0}};
    bool aligning_ = false;
};

}  // namespace velnori
