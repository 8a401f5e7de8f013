#include "AppIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace velnori {

QImage PaintAppIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);  // drawn on a 64 x 64 grid

    // Night sky, a rounded square.
    QLinearGradient sky(0, 0, 0, 64);
    sky.setColorAt(0, QColor(10, 20, 70));
    sky.setColorAt(1, QColor(0, 0, 160));
    p.setPen(Qt::NoPen);
    p.setBrush(sky);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 10, 10);

    // The Moon, upper right, with a few maria.
    QRadialGradient moon(QPointF(42, 18), 15, QPointF(38, 14));
    moon.setColorAt(0, QColor(255, 255, 220));
    moon.setColorAt(1, QColor(225, 220, 150));
    p.setBrush(moon);
    p.drawEllipse(QPointF(44, 19), 13, 13);
    p.setBrush(QColor(190, 185, 130));
    p.drawEllipse(QPointF(40, 15), 3.2, 2.6);
    p.drawEllipse(QPointF(48, 22), 2.4, 2.2);
    p.drawEllipse(QPointF(43, 25), 1.8, 1.5);

    // The path of the signal, dish to Moon.
    QPen wave(QColor(255, 255, 0), 1.6, Qt::DashLine, Qt::RoundCap);
    p.setPen(wave);
    p.drawLine(QPointF(28.5, 35.5), QPointF(35, 29));

    // The dish: a parabola tilted toward the Moon, its feed, and the mount.
    p.save();
    p.translate(22, 42);
    p.rotate(45);  // the bowl's axis toward the Moon, up and to the right
    QPainterPath dish;
    dish.moveTo(-14, -2);
    dish.quadTo(0, 14, 14, -2);
    dish.quadTo(0, 8, -14, -2);
    p.setPen(QPen(QColor(40, 40, 60), 0.8));
    p.setBrush(QColor(235, 235, 245));
    p.drawPath(dish);
    p.setPen(QPen(QColor(235, 235, 245), 1.4));
    p.drawLine(QPointF(0, 6), QPointF(0, -6));
    p.setBrush(QColor(255, 80, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(0, -6.5), 1.6, 1.6);
    p.restore();
    p.setPen(QPen(QColor(200, 200, 215), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 47), QPointF(18, 57));
    p.drawLine(QPointF(10, 57), QPointF(26, 57));
    return image;
}

QIcon AppIcon() {
    static const QIcon icon = [] {
        QIcon i;
        for (int size : {16, 24, 32, 48, 64, 128, 256}) i.addPixmap(QPixmap::fromImage(PaintAppIcon(size)));
        return i;
    }();
    return icon;
}

}  // namespace velnori
