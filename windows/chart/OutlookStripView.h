#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "OutlookStrip.h"

class QPainter;

namespace velnori {

// The strip below the pass chart: the mutual windows of the coming days as bars along
// the days, darker green for a higher score, the best ones marked with a red triangle,
// and the stretch the chart above shows in grey. Hovering over a bar shows its window.
class OutlookStripView : public QWidget {
    Q_OBJECT

public:
    OutlookStripView();

    // A new strip, its caption, and the hours (from the strip's origin) the chart shows.
    void SetStrip(const OutlookStrip& strip, const QString& caption, double shownFrom, double shownTo);
    const OutlookStrip& Strip() const { return strip_; }
    QString Caption() const { return caption_; }

    // Draws the strip into a rectangle of any painter: the widget, a picture, a page.
    void Paint(QPainter& painter, const QRectF& area) const;
    // The window whose bar lies under a point of the widget, if any.
    std::optional<std::size_t> WindowAt(const QPointF& point) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QRectF BarArea(const QRectF& area) const;
    double XOf(double hours, const QRectF& bar) const;

    OutlookStrip strip_;
    QString caption_;
    double shownFrom_ = 0.0;
    double shownTo_ = 0.0;
};

}  // namespace velnori
