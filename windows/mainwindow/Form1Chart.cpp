// The main window's pass chart: opened from the menu, fed the table, the stations'
// minimums, the EME curves and the outlook strip of the coming days.
#include "ClockHighlight.h"
#include "EmeCurves.h"
#include "Form1.h"
#include "OutlookStrip.h"
#include "PassChartWindow.h"
#include "StationLookup.h"
#include "WindowKit.h"

namespace velnori {

// Opens the pass chart on request and feeds it from the main window's last computed table. The
// chart deletes itself on closing, which empties the guarded pointer, so the next opening builds
// and connects a fresh one, while opening it again when it exists only brings it to the front.
// ShowTableInChart pushes table, outlook strip and present time; the EME curves are instead pulled
// by the chart through a callback.
PassChartWindow* Form1::ChartWindow() const { return chartWindow_.data(); }

void Form1::OpenChartWindow() {
    if (!chartWindow_) {
        chartWindow_ = new PassChartWindow(notifier_);
        chartWindow_->setAttribute(Qt::WA_DeleteOnClose);
        chartWindow_->installEventFilter(this);  // its place is kept when it closes
        // The callback reads the request, sky model and table when it is called, so its curves
        // belong to the table held at that moment.
        chartWindow_->SetEmeCurveSource([this](bool dx, bool offset, bool spread,
                                               bool degradation) -> Expected<std::vector<ChartCurve>, std::string> {
            if (!tableRequest_) return std::vector<ChartCurve>{};  // no table, nothing to draw over
            return EmeChartCurves(*tableRequest_, *program_.sky, table_, {dx, offset, spread, degradation});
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
        // Must follow SetTable, because the strip starts at the origin read back from the chart's
        // data. The stations are those the table was computed for, not what the boxes hold now.
        const PairStrip shown =
            PairOutlookStrip(program_.data, program_.preferences.stations, tableStation1_, tableStation2_,
                             chartWindow_->Data().origin, ChartStripDays, *program_.sky,
                             tableRequest_ ? std::optional<double>(tableRequest_->frequencyMHz) : std::nullopt);
        chartWindow_->SetOutlookStrip(shown.strip, QString::fromStdString(shown.caption));
    }
    const Moment now = clock_.LocalNow();
    // Remembering this minute keeps MainClockTick from sending it again: a chart filled at 10:05
    // is next moved at 10:06.
    shownMinute_ = NowRowText(now);
    chartWindow_->SetNow(now);
}

}  // namespace velnori
