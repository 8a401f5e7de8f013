// The main window's pass chart and the export of its table: copy the selected rows or the
// whole table as fixed-pitch text, and save it as CSV.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QListWidget>

#include "BoxText.h"
#include "ClockHighlight.h"
#include "DatePattern.h"
#include "EmeCurves.h"
#include "FileAccess.h"
#include "Form1.h"
#include "Notifier.h"
#include "Outlook.h"
#include "OutlookScore.h"
#include "OutlookStrip.h"
#include "PassChartWindow.h"
#include "ProgramZone.h"
#include "ReadInputs.h"
#include "StationLookup.h"
#include "TableText.h"
#include "WindowKit.h"

namespace velnori {
namespace {

// The days the chart's strip looks ahead.
constexpr int ChartStripDays = 14;

// The strip under the chart: the mutual windows of the table's pair over the coming days,
// from the local midnight the chart starts at, with the stations' own minimums.
void ShowOutlookInChart(PassChartWindow& chart, const ProgramState& program, const std::string& name1,
                        const std::string& name2, double minimum1, double minimum2) {
    const DataFiles& data = program.data;
    auto one = StationOfBox(data, ListIndexOfName(data, name1), name1, InputBox::Station1);
    auto two = StationOfBox(data, ListIndexOfName(data, name2), name2, InputBox::Station2);
    if (!one || !two) {
        return chart.SetOutlookStrip({}, QString::fromStdString(!one ? one.error().message : two.error().message));
    }
    OutlookRequest request;
    request.station1 = *one;
    request.station2 = *two;
    request.station1.extras.minimumElevationDeg = minimum1;
    request.station2.extras.minimumElevationDeg = minimum2;
    const std::shared_ptr<const ZoneRule> zone = ProgramZone(data);
    const Moment origin = chart.Data().origin;
    request.startUtc = UtcOfLocal(origin, zone->OffsetForLocal(origin));
    request.days = ChartStripDays;
    const auto outlook = FindOutlook(request, *program.sky, *zone);
    if (!outlook) return chart.SetOutlookStrip({}, QString::fromStdString(outlook.error().message));
    std::string caption = name1 + " / " + name2 + ": both at or above their minimums, " +
                          std::to_string(ChartStripDays) + " days from " + FormatMoment(origin, "yyyy/mm/dd") +
                          " (\u25B2 the best days)";
    if (outlook->windows.empty()) caption = NoWindowText(request, *outlook);
    chart.SetOutlookStrip(BuildOutlookStrip(*outlook, BestWindows(outlook->windows)), QString::fromStdString(caption));
}

}  // namespace

void Form1::BuildExportActions() {
    auto* copyRows = new QAction("Copy rows", tableList_);
    copyRows->setShortcut(QKeySequence::Copy);
    copyRows->setShortcutContext(Qt::WidgetShortcut);
    auto* copyTable = new QAction("Copy table", tableList_);
    auto* saveCsv = new QAction("Save as CSV...", tableList_);
    connect(copyRows, &QAction::triggered, this, &Form1::CopyRows);
    connect(copyTable, &QAction::triggered, this, &Form1::CopyTable);
    connect(saveCsv, &QAction::triggered, this, &Form1::SaveCsv);
    tableList_->addActions({copyRows, copyTable, saveCsv});
    tableList_->setContextMenuPolicy(Qt::ActionsContextMenu);
    chooseCsvFile_ = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, "Save the table as CSV", suggested, "CSV files (*.csv)");
    };
}

void Form1::CopyRows() {
    QStringList rows;
    for (int i = 0; i < tableList_->count(); ++i) {
        if (tableList_->item(i)->isSelected()) rows << tableList_->item(i)->text();
    }
    if (!rows.isEmpty()) QApplication::clipboard()->setText(rows.join('\n') + '\n');
}

void Form1::CopyTable() {
    if (table_.rows.empty()) return;
    const std::string text = TableWithHeaderText(table_, CaptionText(tableStation1_, tableStation2_));
    QApplication::clipboard()->setText(QString::fromStdString(text));
}

void Form1::SaveCsv() {
    if (table_.rows.empty()) return;
    const QString suggested =
        QString::fromStdString(program_.folder) + "/velnori-" +
        QString::fromStdString(std::string(table_.rows.front().Field(Column::Local)).substr(0, 4)) + ".csv";
    const QString path = chooseCsvFile_(suggested);
    if (path.isEmpty()) return;
    const std::string reason =
        ReplaceFileAtomically(path.toStdString(), TableCsv(table_, tableStation1_, tableStation2_));
    if (!reason.empty()) {
        notifier_.Warn(this, MessageTitle,
                       "The table could not be saved to \"" + path + "\": " + QString::fromStdString(reason) + ".");
    }
}

PassChartWindow* Form1::ChartWindow() const { return chartWindow_.data(); }

void Form1::OpenChartWindow() {
    if (!chartWindow_) {
        chartWindow_ = new PassChartWindow(notifier_);
        chartWindow_->setAttribute(Qt::WA_DeleteOnClose);
        chartWindow_->installEventFilter(this);  // its place is kept when it closes
        chartWindow_->SetEmeCurveSource([this](bool dx, bool offset) -> Expected<std::vector<ChartCurve>, std::string> {
            if (!tableRequest_) return std::vector<ChartCurve>{};  // no table, nothing to draw over
            return EmeChartCurves(*tableRequest_, *program_.sky, table_, {dx, offset});
        });
        ApplyGeometry(chartWindow_, program_.preferences.chartWindow);
        ShowTableInChart();
    }
    chartWindow_->show();
    chartWindow_->raise();
    chartWindow_->activateWindow();
}

void Form1::ShowTableInChart() {
    if (!chartWindow_) return;
    const double minimum1 = ExtrasNamed(program_.preferences.stations, tableStation1_).minimumElevationDeg;
    const double minimum2 = ExtrasNamed(program_.preferences.stations, tableStation2_).minimumElevationDeg;
    chartWindow_->SetTable(table_, QString::fromStdString(tableStation1_), QString::fromStdString(tableStation2_),
                           minimum1, minimum2);
    if (table_.rows.empty()) {
        chartWindow_->SetOutlookStrip({}, "No table yet.");
    } else {
        ShowOutlookInChart(*chartWindow_, program_, tableStation1_, tableStation2_, minimum1, minimum2);
    }
    const Moment now = clock_.LocalNow();
    shownMinute_ = NowRowText(now);
    chartWindow_->SetNow(now);
}

}  // namespace velnori
