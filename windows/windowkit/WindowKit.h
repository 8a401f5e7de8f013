#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include "WindowGeometry.h"

class QMenuBar;
class QAction;
class QWidget;

namespace velnori {

// The colours of both windows, as red, green, blue.
namespace Colour {
inline const QColor Blue{0, 0, 255};
inline const QColor White{255, 255, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Cyan{0, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor LightGrey{192, 192, 192};
inline const QColor LightYellow{255, 255, 128};
}  // namespace Colour

// Twips (1/1440 inch) as device-independent pixels at a window's logical dots per inch.
class TwipsScale {
public:
    explicit TwipsScale(double dpiX = 96.0, double dpiY = 96.0) : dpiX_(dpiX), dpiY_(dpiY) {}
    static TwipsScale Of(const QWidget* widget);  // the DPI of the widget's screen

    int X(double twips) const;
    int Y(double twips) const;
    QRect Rect(double left, double top, double width, double height) const;
    double TwipsX(double pixels) const;
    double TwipsY(double pixels) const;

private:
    double dpiX_;
    double dpiY_;
};

// A font of the family at a size in points. The families are the ones the windows were
// designed with (Arial, Courier New); fontconfig puts their metric twins in their place
// (Liberation Sans, Liberation Mono) where they are not installed.
QFont PointFont(const QString& family, double points, bool bold = false);

// A bold font with Japanese glyphs at the largest size up to `points` whose line fits
// `heightPixels`, so a station name in kanji or kana shows whole in its label.
QFont JapaneseNameFont(double points, int heightPixels);

// Background and text colour of a widget (base and text for input boxes and lists).
void SetColours(QWidget* widget, const QColor& background, const QColor& text);

// A menu-bar command that acts at once when chosen: no drop-down.
QAction* AddMenuBarCommand(QMenuBar* bar, const QString& text);

// The frame a window manager puts around a top-level window: the difference between its
// outer and inner size. Known once some window of the program was shown; until then an
// estimate.
QSize FrameExtra(const QWidget* window);

// Moves a top-level window, given in twips, after keeping it on a screen: a place that
// would put it wholly or partly off every screen is moved onto the nearest one.
// centre: centre it on its screen by its outer size instead (the saved left edge was -1).
void PlaceWindow(QWidget* window, bool centre, double leftTwips, double topTwips);

// Where PlaceWindow would put the window, in twips, without moving it: the left and top
// edge of its outer frame.
QPoint PlannedPlaceTwips(const QWidget* window, bool centre, double leftTwips, double topTwips);

// The present left and top edge of a top-level window's outer frame, in twips.
QPointF WindowPlaceTwips(const QWidget* window);

// A resizable window's place (its outer frame's left and top edge) and inner size, in
// pixels, as "velnori.ini" keeps it.
WindowGeometry GeometryOf(const QWidget* window);
// Gives a window the size and place it had, kept on a screen as PlaceWindow keeps it; an
// unknown geometry leaves the window as it is.
void ApplyGeometry(QWidget* window, const WindowGeometry& geometry);

}  // namespace velnori
