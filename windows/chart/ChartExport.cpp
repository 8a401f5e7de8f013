#include "ChartExport.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QWidget>
#include <algorithm>

namespace velnori {

void PaintChartPage(QPainter& painter, const QRectF& page, QWidget& content, const QString& title) {
    painter.save();
    const double contentWidth = std::max(1, content.width());
    const double contentHeight = std::max(1, content.height());
    // The title as high as a line of the content, scaled as the content is.
    const double titleShare = 1.8 * content.fontMetrics().height() / contentHeight;
    const double scale = std::min(page.width() / contentWidth, page.height() / (contentHeight * (1.0 + titleShare)));
    const double titleHeight = titleShare * contentHeight * scale;
    QFont font = content.font();
    font.setPixelSize(std::max(1, static_cast<int>(titleHeight * 0.55)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    painter.translate(page.left(), page.top() + titleHeight);
    painter.scale(scale, scale);
    content.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    painter.restore();
}

QByteArray ChartPng(QWidget& content, const QString& title, double scale) {
    const double titleHeight = 1.8 * content.fontMetrics().height();
    const QSize size(static_cast<int>(content.width() * scale),
                     static_cast<int>((content.height() + titleHeight) * scale));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        PaintChartPage(painter, QRectF(QPointF(0, 0), QSizeF(size)), content, title);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray ChartPdf(QWidget& content, const QString& title) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setTitle(title);
        writer.setCreator("Velnori");
        QPainter painter(&writer);
        PaintChartPage(painter, QRectF(0, 0, writer.width(), writer.height()), content, title);
    }
    return bytes;
}

}  // namespace velnori
