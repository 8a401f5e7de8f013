/*
 * Draws a plain-text label that gives way to its layout instead of asking for room. ShownFont
 * picks the font size, ShownTextIn cuts the text in that font, and both measure against Room.
 * Painting and the tooltip use the same pair, so they agree on what is cut.
 */
#include "FittedLabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace velnori {

FittedLabel::FittedLabel(Fit fit, QWidget* parent) : QLabel(parent), fit_(fit) {
    setTextFormat(Qt::PlainText);
    // Layouts disregard the width hint; the height stays at the hint's.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

int FittedLabel::Room() const { return std::max(0, contentsRect().width() - 2 * margin()); }

// Tries sizes from the label's own downwards in half points, so a shrinking 12 point font goes 12,
// 11.5 and on to 6, and takes the first in which the text fits.
QFont FittedLabel::ShownFont() const {
    QFont shown = font();
    if (fit_ != Fit::Shrink) return shown;
    const double points = font().pointSizeF();
    for (double p = points; p >= points * ShrinkFloor; p -= 0.5) {
        shown.setPointSizeF(p);
        if (QFontMetrics(shown).horizontalAdvance(text()) <= Room()) return shown;
    }
    shown.setPointSizeF(points * ShrinkFloor);
    return shown;
}

QString FittedLabel::ShownTextIn(const QFont& shown) const {
    return QFontMetrics(shown).elidedText(text(), Qt::ElideRight, Room());
}

QString FittedLabel::ShownText() const { return ShownTextIn(ShownFont()); }

QSize FittedLabel::sizeHint() const {
    const QMargins m = contentsMargins();
    return QSize(QFontMetrics(font()).averageCharWidth() * 4 + m.left() + m.right(),
                 QFontMetrics(font()).height() + m.top() + m.bottom());
}

QSize FittedLabel::minimumSizeHint() const { return sizeHint(); }

bool FittedLabel::event(QEvent* event) {
    // The whole text as the tooltip while it is cut, unless the label has a tooltip of its own.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = ShownText();
        if (shown != text()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        } else {
            // A tooltip left from when the text was cut must not stay up.
            QToolTip::hideText();
        }
        return true;
    }
    return QLabel::event(event);
}

void FittedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawFrame(&painter);
    // Found once and passed on, so the size search does not run twice.
    const QFont shown = ShownFont();
    painter.setFont(shown);
    painter.setPen(palette().color(foregroundRole()));
    const int m = margin();
    painter.drawText(contentsRect().adjusted(m, m, -m, -m), static_cast<int>(alignment()), ShownTextIn(shown));
}

}  // namespace velnori
