#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

#include "WindowGeometry.h"

class QMenuBar;
class QAction;
class QListWidget;
class QTableView;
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
// The pass table's rows beside their list's cyan: the present minute's in the clock's
// yellow on blue, a picked one in the selection's colours, one in which both stations see
// the Moon tinted green.
inline const QColor Selection{48, 140, 198};
inline const QColor MutualRow{150, 240, 150};
}  // namespace Colour

// How a row of the pass table is drawn: the present minute's row in the clock's colours
// (yellow on blue), a row in which both stations see the Moon (marked "*") tinted, any
// other in the list's own colours (invalid colours). A row the user picks wears the list's
// selection colours (TableSelectionColours) over any of these.
struct RowLook {
    QColor background;
    QColor text;
};
RowLook PassRowLook(bool present, bool mutual);
// Gives a list the selection colours of the pass table, in focus or not, so a picked row
// never looks like the present one.
void TableSelectionColours(QWidget* list);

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

// The font with its runs of blanks widened or narrowed so `text` is `pixels` wide: a heading set
// in a proportional font then keeps the width of the fixed-pitch columns below it at any
// size, whatever whole pixels the two fonts round to. A text without blanks keeps its font.
QFont SpacedToWidth(QFont font, const QString& text, double pixels);

// A bold font with Japanese glyphs at the largest size up to `points` whose line fits
// `heightPixels`, so a station name in kanji or kana shows whole in its label.
QFont JapaneseNameFont(double points, int heightPixels);

// Background and text colour of a widget (base and text for input boxes and lists).
void SetColours(QWidget* widget, const QColor& background, const QColor& text);

// What the user made of a list's view: the rows picked, the current row and how far it is
// scrolled. Given back to a list of as many rows (the same table computed anew), it shows
// them the same; given to a list of another length, only what still fits.
struct ListViewState {
    std::vector<int> selected;
    int current = -1;
    int scrolledTo = 0;  // the vertical scroll bar's value
};
ListViewState ListViewStateOf(const QListWidget* list);
void RestoreListView(QListWidget* list, const ListViewState& state);

// Sizes a table's columns to their contents and, where they would not all show in its
// width, narrows the columns that can give (the longest texts: a name, a zone, notes),
// widest first and as far as their titles, so every column stands in view; a cut text ends
// in "…". KeepColumnsFitted does it again whenever the table changes its width.
void FitColumnsToWidth(QTableView* table, const std::vector<int>& giving);
void KeepColumnsFitted(QTableView* table, std::vector<int> giving);
// Widens a window by `grow` pixels, or as far as its screen allows; never narrows it.
void WidenWindowBy(QWidget* window, int grow);
// Widens a window, as far as its screen allows, until its table shows every column at its
// contents' width.
void WidenToShowColumns(QWidget* window, QTableView* table);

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
