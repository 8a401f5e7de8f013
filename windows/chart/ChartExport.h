#pragma once

#include <QByteArray>
#include <QRectF>
#include <QString>

class QPainter;
class QWidget;

namespace velnori {

// The pass chart on paper and in files: what the window shows (its panels and strip,
// without the buttons) under a title line.

// Paints the title at the top of the page and the content widget below it, scaled to the
// page's width or to the height left, whichever is tighter, keeping its proportions; drawn
// through the painter, so a PDF or a printer gets lines and text, not a picture.
void PaintChartPage(QPainter& painter, const QRectF& page, QWidget& content, const QString& title);

// The chart as a PNG image at `scale` times its size on the screen (2: twice as many pixels
// each way), on white.
QByteArray ChartPng(QWidget& content, const QString& title, double scale);

// The chart as a one-page PDF, A4 landscape with 10 mm margins.
QByteArray ChartPdf(QWidget& content, const QString& title);

}  // namespace velnori
