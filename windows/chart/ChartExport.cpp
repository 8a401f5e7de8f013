#include "ChartExport.h"

#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>
#include <QPicture>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace velnori {
namespace {

// The share of the page's height the title line takes.
constexpr double TitleShare = 0.05;

// Lays a widget out at another size on white for as long as it lives, then as it was: the
// chart is drawn on paper in the page's shape rather than the window's, without the
// window's grey.
class LaidOutAt {
public:
    LaidOutAt(QWidget& widget, QSize size) : widget_(widget), before_(widget.size()), palette_(widget.palette()) {
        QPalette paper = palette_;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base}) paper.setColor(role, Qt::white);
        widget_.setPalette(paper);
        Resize(size);
    }
    ~LaidOutAt() {
        Resize(before_);
        widget_.setPalette(palette_);
    }
    LaidOutAt(const LaidOutAt&) = delete;
    LaidOutAt& operator=(const LaidOutAt&) = delete;

private:
    void Resize(QSize size) {
        if (widget_.size() == size) return;
        widget_.resize(size);
        if (widget_.layout()) widget_.layout()->activate();
        // The charts lay themselves out on a posted request: theirs only, not the window's,
        // which would put the widget back in its place. A few rounds, as one chart's new
        // plot area moves the other's margins (their time axes stay aligned).
        for (int round = 0; round < 4; ++round) {
            for (QChartView* view : widget_.findChildren<QChartView*>()) {
                QCoreApplication::sendPostedEvents(view->chart(), QEvent::LayoutRequest);
            }
        }
    }

    QWidget& widget_;
    QSize before_;
    QPalette palette_;
};

// The content in the shape of the page less its title line, at least as wide and as high
// as on the screen, so nothing of it is squeezed.
QSize PageShaped(QSize content, const QRectF& page, double titleHeight) {
    const double aspect = page.width() / std::max(1.0, page.height() - titleHeight);
    const double width = std::max({1.0, double(content.width()), content.height() * aspect});
    return QSize(static_cast<int>(std::lround(width)), std::max(1, static_cast<int>(std::lround(width / aspect))));
}

// The title in a line of `titleHeight` at the top of the page, the content below it, scaled
// to the page's width or to the height left, whichever is tighter. The content is drawn
// first into a picture at the screen's resolution, so every text of the charts (their
// legends too) is laid out as on the screen, then onto the page as lines and text.
void Paint(QPainter& painter, const QRectF& page, QWidget& content, const QString& title, double titleHeight) {
    painter.save();
    QPicture picture;
    {
        QPainter recorder(&picture);
        content.render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const double scale = std::min(page.width() / std::max(1, content.width()),
                                  (page.height() - titleHeight) / std::max(1, content.height()));
    QFont font = content.font();
    font.setPixelSize(std::max(1, static_cast<int>(titleHeight * 0.55)));
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     title);
    painter.translate(page.left(), page.top() + titleHeight);
    // A picture is played at the device's resolution over its own: undone, so the scale holds.
    const double played = static_cast<double>(picture.logicalDpiX()) / painter.device()->logicalDpiX();
    const double playedY = static_cast<double>(picture.logicalDpiY()) / painter.device()->logicalDpiY();
    painter.scale(scale * played, scale * playedY);
    painter.drawPicture(0, 0, picture);
    painter.restore();
}

}  // namespace

void PaintChartPage(QPainter& painter, const QRectF& page, QWidget& content, const QString& title) {
    const double titleHeight = page.height() * TitleShare;
    const LaidOutAt shaped(content, PageShaped(content.size(), page, titleHeight));
    Paint(painter, page, content, title, titleHeight);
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
        Paint(painter, QRectF(QPointF(0, 0), QSizeF(size)), content, title, titleHeight * scale);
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
