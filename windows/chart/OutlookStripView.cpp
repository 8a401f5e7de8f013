/*
 * Draws scored time windows as bars along a strip of days and tells which bar lies under the
 * mouse. SetStrip stores the data and asks for a repaint; paintEvent then hands the widget's
 * rectangle to Paint, which can also draw into another painter's area. Paint and WindowAt both get
 * their positions from BarArea and XOf, so the bars that are hit are the bars that are seen. A
 * change to the geometry belongs in those two methods.
 */
#include "OutlookStripView.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>
#include <algorithm>

namespace velnori {
namespace {

constexpr double LabelRows = 2.0;  // the caption above the bar, the days below it

// A window's colour: pale for a low score, deep green for 100.
QColor ScoreColour(double score) {
    // Scores outside 0 to 100 take the colour of the nearer end; 50 gives s = 0.5 and red, green,
    // blue of 0.475, 0.775, 0.325.
    const double s = std::clamp(score / 100.0, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(0.85 - 0.75 * s), static_cast<float>(0.95 - 0.35 * s),
                            static_cast<float>(0.55 - 0.45 * s));
}

}  // namespace

OutlookStripView::OutlookStripView() {
    setObjectName("OutlookStrip");
    setMouseTracking(true);
    // Four text lines, matching the four rows (LabelRows + 2) BarArea divides the height into.
    setMinimumHeight(QFontMetrics(font()).height() * 4);
}

void OutlookStripView::SetStrip(const OutlookStrip& strip, const QString& caption, double shownFrom, double shownTo) {
    strip_ = strip;
    caption_ = caption;
    shownFrom_ = shownFrom;
    shownTo_ = shownTo;
    update();
}

// An area 80 high has rows of 20: the bar runs from 24 to 56, with the caption above it and 24
// left below for the days.
QRectF OutlookStripView::BarArea(const QRectF& area) const {
    const double line = area.height() / (LabelRows + 2.0);
    return QRectF(area.left() + 4.0, area.top() + line * 1.2, area.width() - 8.0, line * 1.6);
}

// Hours beyond the strip stop at the bar's ends, and a strip without length puts everything at the
// left end instead of dividing by zero.
double OutlookStripView::XOf(double hours, const QRectF& bar) const {
    if (strip_.hours <= 0.0) return bar.left();
    return bar.left() + std::clamp(hours / strip_.hours, 0.0, 1.0) * bar.width();
}

void OutlookStripView::Paint(QPainter& painter, const QRectF& area) const {
    painter.save();
    const QRectF bar = BarArea(area);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, static_cast<int>(area.height() / (LabelRows + 2.0) * 0.8)));
    painter.setFont(font);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QRectF(area.left() + 4.0, area.top(), area.width() - 8.0, bar.top() - area.top()),
                     Qt::AlignLeft | Qt::AlignVCenter, caption_);
    painter.fillRect(bar, QColor(250, 250, 250));
    painter.fillRect(QRectF(QPointF(XOf(shownFrom_, bar), bar.top()), QPointF(XOf(shownTo_, bar), bar.bottom())),
                     QColor(215, 215, 215));
    for (const StripWindow& w : strip_.windows) {
        const QRectF r(QPointF(XOf(w.x0, bar), bar.top() + 2.0), QPointF(XOf(w.x1, bar), bar.bottom() - 2.0));
        // A bar narrower than 1.5 grows to the right, so a short window stays visible: 0.4 wide
        // gets 1.1 more.
        painter.fillRect(r.adjusted(0, 0, std::max(0.0, 1.5 - r.width()), 0), ScoreColour(w.score));
        if (!w.best) continue;
        // The best: a triangle pointing down at the top of the bar's middle.
        const double mid = (r.left() + r.right()) / 2.0;
        const double size = bar.height() * 0.35;
        QPainterPath mark;
        mark.moveTo(mid - size, bar.top());
        mark.lineTo(mid + size, bar.top());
        mark.lineTo(mid, bar.top() + size * 1.2);
        mark.closeSubpath();
        painter.fillPath(mark, QColor(200, 0, 0));
    }
    painter.setPen(QPen(QColor(90, 90, 90), 1.0));
    painter.drawRect(bar);
    const QFontMetricsF metrics(font);
    double lastLabelEnd = -1e9;
    for (const StripDay& day : strip_.days) {
        const double x = XOf(day.x, bar);
        painter.drawLine(QPointF(x, bar.top()), QPointF(x, bar.bottom() + 3.0));
        const QString label = QString::fromStdString(day.label);
        // The day's line is drawn already; just its label is left out when it would run into the
        // one before.
        if (x < lastLabelEnd) continue;  // days too narrow for every label
        painter.drawText(QPointF(x + 2.0, bar.bottom() + metrics.ascent() + 2.0), label);
        lastLabelEnd = x + metrics.horizontalAdvance(label) + 6.0;
    }
    painter.restore();
}

std::optional<std::size_t> OutlookStripView::WindowAt(const QPointF& point) const {
    const QRectF bar = BarArea(QRectF(rect()));
    if (point.y() < bar.top() || point.y() > bar.bottom()) return std::nullopt;
    // Where the widened bars of two windows meet, the earlier one in the list wins.
    for (std::size_t i = 0; i < strip_.windows.size(); ++i) {
        const StripWindow& w = strip_.windows[i];
        // Narrow bars are hit within two pixels.
        if (point.x() >= XOf(w.x0, bar) - 2.0 && point.x() <= XOf(w.x1, bar) + 2.0) return i;
    }
    return std::nullopt;
}

void OutlookStripView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    Paint(painter, QRectF(rect()));
}

void OutlookStripView::mouseMoveEvent(QMouseEvent* event) {
    const auto window = WindowAt(event->position());
    if (window) {
        QToolTip::showText(event->globalPosition().toPoint(), QString::fromStdString(strip_.windows[*window].text),
                           this);
    } else {
        QToolTip::hideText();
    }
    QWidget::mouseMoveEvent(event);
}

}  // namespace velnori
