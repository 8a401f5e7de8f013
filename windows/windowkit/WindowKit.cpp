/*
 * Places and sizes windows, fits table columns, and builds fonts and colours for them. PlaceWindow
 * and WindowPlaceTwips speak twips, converted by a TwipsScale made from the window's screen, while
 * GeometryOf and ApplyGeometry keep pixels. PlaceWindow takes its spot from PlannedPlaceTwips,
 * which needs FrameExtra for the outer size; the last frame seen is shared, so one window's frame
 * serves the next. KeepColumnsFitted runs FitColumnsToWidth again as a table's width changes,
 * whereas WidenToShowColumns grows the window instead.
 */
#include "WindowKit.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <memory>
#include <vector>

#include "Twips.h"
#include "WindowPlacement.h"

namespace velnori {
namespace {

// The frame of the last window seen with one; a title bar and thin borders until then.
QSize& KnownFrame() {
    // A negative width means no frame has been seen yet; FrameExtra tests for it.
    static QSize frame(-1, -1);
    return frame;
}

ScreenRect ToScreenRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// Can still be null when there is no screen, so callers check the result.
QScreen* ScreenOf(const QWidget* window) {
    QScreen* s = window->screen();
    return s ? s : QGuiApplication::primaryScreen();
}

}  // namespace

// Without a widget the primary screen decides; without a screen the default scale is used.
TwipsScale TwipsScale::Of(const QWidget* widget) {
    const QScreen* s = widget ? ScreenOf(widget) : QGuiApplication::primaryScreen();
    if (!s) return TwipsScale();
    return TwipsScale(s->logicalDotsPerInchX(), s->logicalDotsPerInchY());
}

// A twip is 1/1440 inch, so at 96 dpi a pixel is 15 twips and 1500 twips make 100 pixels. Each
// axis has its own dpi.
int TwipsScale::X(double twips) const { return TwipsToPixels(twips, dpiX_); }
int TwipsScale::Y(double twips) const { return TwipsToPixels(twips, dpiY_); }
// Width and height are converted on their own, so the right edge can differ by a pixel from X(left
// + width).
QRect TwipsScale::Rect(double left, double top, double width, double height) const {
    return QRect(X(left), Y(top), X(width), Y(height));
}
double TwipsScale::TwipsX(double pixels) const { return PixelsToTwips(pixels, dpiX_); }
double TwipsScale::TwipsY(double pixels) const { return PixelsToTwips(pixels, dpiY_); }

QFont PointFont(const QString& family, double points, bool bold) {
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleHint(family.contains("Courier") ? QFont::TypeWriter : QFont::SansSerif);
    if (family.contains("Courier")) font.setFixedPitch(true);
    return font;
}

// Spreads the missing width over the gaps between words: a text 80 pixels wide with two gaps,
// wanted at 100, gets 10 more pixels in each. A text that is too wide gets negative spacing, and
// one without blanks is returned unspaced.
QFont SpacedToWidth(QFont font, const QString& text, double pixels) {
    // Spacing already in the font would otherwise count in the measured width.
    font.setWordSpacing(0.0);
    // Word spacing widens each run of blanks once, however long it is.
    int runs = 0;
    // Counts a run at its first blank, so "A  B C" has two runs.
    for (qsizetype i = 0; i < text.size(); ++i) runs += text[i] == ' ' && (i == 0 || text[i - 1] != ' ');
    if (runs == 0) return font;
    const double miss = pixels - QFontMetricsF(font).horizontalAdvance(text);
    font.setWordSpacing(miss / runs);
    return font;
}

QFont JapaneseNameFont(double points, int heightPixels) {
    QFont font;
    font.setFamilies({"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Droid Sans Japanese", "VL Gothic"});
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    // Steps down by quarter points until a line fits the height. If none fits, the last size tried
    // stays, and the line is taller than asked.
    for (double p = points; p >= 6.0; p -= 0.25) {
        font.setPointSizeF(p);
        if (QFontMetrics(font).height() <= heightPixels) break;
    }
    return font;
}

void SetColours(QWidget* widget, const QColor& background, const QColor& text) {
    QPalette p = widget->palette();
    // Different widgets paint their background from different roles, so one call serves labels,
    // lists and buttons alike.
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button}) {
        p.setColor(role, background);
    }
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(role, text);
    }
    widget->setPalette(p);
    widget->setAutoFillBackground(true);
}

// Present wins when both flags are set; with neither, the row keeps the default look.
RowLook PassRowLook(bool present, bool mutual) {
    if (present) return {Colour::Blue, Colour::Yellow};
    if (mutual) return {Colour::MutualRow, Colour::Black};
    return {};
}

void TableSelectionColours(QWidget* list) {
    QPalette p = list->palette();
    // Inactive is set too, so the selection keeps its colours when another window has the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Highlight, Colour::Selection);
        p.setColor(group, QPalette::HighlightedText, Colour::White);
    }
    list->setPalette(p);
}

// Remembers rows by number, not by content, so after a refill the same positions are selected,
// whatever they now hold.
ListViewState ListViewStateOf(const QListWidget* list) {
    ListViewState state;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->isSelected()) state.selected.push_back(i);
    }
    state.current = list->currentRow();
    state.scrolledTo = list->verticalScrollBar()->value();
    return state;
}

void RestoreListView(QListWidget* list, const ListViewState& state) {
    // The current row first: setting it selects it, so the picked rows are set after.
    if (state.current >= 0 && state.current < list->count()) {
        list->setCurrentRow(state.current, QItemSelectionModel::NoUpdate);
    }
    list->clearSelection();
    for (int row : state.selected) {
        if (row >= 0 && row < list->count()) list->item(row)->setSelected(true);
    }
    // Last, because setting the current row can scroll the list.
    list->verticalScrollBar()->setValue(state.scrolledTo);
}

// Sizes columns to their contents, then takes what does not fit from the giving columns, the
// widest first. With 200, 150 and 100 and an excess of 80, the first loses 50 to meet the second;
// the two then lose a pixel in turn and end at 135 each.
void FitColumnsToWidth(QTableView* table, const std::vector<int>& giving) {
    QHeaderView* header = table->horizontalHeader();
    const bool stretch = header->stretchLastSection();
    header->setStretchLastSection(false);  // its contents' width, not the room left
    table->resizeColumnsToContents();
    const int room = table->viewport()->width();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) total += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
    int excess = total - room;
    // The least a giving column keeps: its title.
    auto least = [&](int c) {
        const QString title = table->model()->headerData(c, Qt::Horizontal).toString();
        // The section's own size caps this, so a column already narrower than its title gives
        // nothing and is not widened.
        return std::min(header->sectionSize(c), header->fontMetrics().horizontalAdvance(title) + 16);
    };
    while (excess > 0) {
        // The widest column that can still give, and the width of the next one.
        int widest = -1;
        int second = 0;
        for (int c : giving) {
            // Skips numbers the table lacks, columns at their least, and hidden ones, whose size
            // is 0.
            if (c < 0 || c >= header->count() || header->sectionSize(c) <= least(c)) continue;
            if (widest < 0 || header->sectionSize(c) > header->sectionSize(widest)) {
                if (widest >= 0) second = std::max(second, header->sectionSize(widest));
                widest = c;
            } else {
                second = std::max(second, header->sectionSize(c));
            }
        }
        if (widest < 0) break;  // all at their least: the table scrolls
        const int floor = std::max(least(widest), second);
        // Cuts no further than the next widest column. When two are equally wide that would be 0,
        // so at least one pixel goes and the loop still ends.
        const int cut = std::max(1, std::min(excess, header->sectionSize(widest) - floor));
        header->resizeSection(widest, header->sectionSize(widest) - cut);
        excess -= cut;
    }
    // With stretching back on, the last column takes up any room left over.
    header->setStretchLastSection(stretch);
}

void WidenWindowBy(QWidget* window, int grow) {
    if (grow <= 0) return;
    const QScreen* screen = ScreenOf(window);
    const int room = screen ? screen->availableGeometry().width() - FrameExtra(window).width() : window->width() + grow;
    // Stops at the screen's usable width but never shrinks: a window of 800 asked to grow by 300,
    // with room for 998, becomes 998, and one already wider than the room stays as it is.
    const int wanted = std::min(window->width() + grow, std::max(room, window->width()));
    if (wanted > window->width()) window->resize(wanted, window->height());
}

// Grows the window by what the columns lack in the table's view. Columns of 620 in a view of 500,
// with a hidden scroll bar of 14, ask for 134. This counts on the table receiving the width the
// window gains.
void WidenToShowColumns(QWidget* window, QTableView* table) {
    QHeaderView* header = table->horizontalHeader();
    const bool stretch = header->stretchLastSection();
    header->setStretchLastSection(false);
    table->resizeColumnsToContents();
    int total = 0;
    for (int c = 0; c < header->count(); ++c) total += header->isSectionHidden(c) ? 0 : header->sectionSize(c);
    header->setStretchLastSection(stretch);
    // With room for a vertical scroll bar, which a longer table will show.
    const int scrollBar = table->verticalScrollBar()->isVisible()
                              ? 0
                              : table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    WidenWindowBy(window, total + scrollBar - table->viewport()->width());
}

namespace {

// Fits the columns again when the table's view changes its width.
class ColumnFitter : public QObject {
public:
    // The table is the parent, so the fitter is destroyed with it.
    ColumnFitter(QTableView* table, std::vector<int> giving)
        : QObject(table), table_(table), giving_(std::move(giving)) {
        table->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched == table_->viewport()) {
            const int width = table_->viewport()->width();
            if (width != fittedWidth_) {
                // Stored before fitting, so a resize set off by the fit itself does not start
                // another at the same width. Changes of height alone are passed over.
                fittedWidth_ = width;
                FitColumnsToWidth(table_, giving_);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableView* table_;
    std::vector<int> giving_;
    int fittedWidth_ = -1;
};

}  // namespace

// The first fit comes with the next resize of the view, not with this call. New rows or texts do
// not cause one.
void KeepColumnsFitted(QTableView* table, std::vector<int> giving) { new ColumnFitter(table, std::move(giving)); }

QAction* AddMenuBarCommand(QMenuBar* bar, const QString& text) { return bar->addAction(text); }

// Width and height the frame adds to the inner size, from the surest source down: this window's
// visible frame, the platform's margins, the last frame seen, then a guess.
QSize FrameExtra(const QWidget* window) {
    if (window->isVisible() && window->frameGeometry() != window->geometry()) {
        KnownFrame() = window->frameGeometry().size() - window->geometry().size();
        return KnownFrame();
    }
    // Some platforms know the frame before the window is shown.
    if (QWindow* handle = window->windowHandle()) {
        const QMargins m = handle->frameMargins();
        if (!m.isNull()) return QSize(m.left() + m.right(), m.top() + m.bottom());
    }
    if (KnownFrame().width() >= 0) return KnownFrame();
    // A guess until a window manager told: a title bar and thin borders.
    return QSize(2, 24);
}

// Works in pixels on the outer size and returns whole twips. Centring uses the full screen, while
// a given place is fitted to the usable areas of the screens. Without a screen the place is kept
// as asked.
QPoint PlannedPlaceTwips(const QWidget* window, bool centre, double leftTwips, double topTwips) {
    const TwipsScale scale = TwipsScale::Of(window);
    const QScreen* screen = ScreenOf(window);
    const QSize outer = window->size() + FrameExtra(window);
    ScreenRect wanted{scale.X(leftTwips), scale.Y(topTwips), outer.width(), outer.height()};
    if (screen) {
        if (centre) {
            wanted = CentredOn(ToScreenRect(screen->geometry()), outer.width(), outer.height());
        } else {
            std::vector<ScreenRect> screens;
            for (const QScreen* s : QGuiApplication::screens()) screens.push_back(ToScreenRect(s->availableGeometry()));
            wanted = OntoNearestScreen(wanted, screens);
        }
    }
    return QPoint(static_cast<int>(std::lround(scale.TwipsX(wanted.left))),
                  static_cast<int>(std::lround(scale.TwipsY(wanted.top))));
}

void PlaceWindow(QWidget* window, bool centre, double leftTwips, double topTwips) {
    // Creating it now gives FrameExtra a window handle to ask for margins.
    window->winId();  // the platform window, which may know its frame already
    const TwipsScale scale = TwipsScale::Of(window);
    const QPoint twips = PlannedPlaceTwips(window, centre, leftTwips, topTwips);
    window->move(scale.X(twips.x()), scale.Y(twips.y()));
    // A window manager may take a place given before the window is shown as its inner
    // corner, and tells the frame only once it is shown. So once the frame is known the
    // frame is put where it belongs, once: a saved place then comes back the same at every
    // start instead of creeping by the frame, and a centred window is centred by its real
    // outer size.
    auto* timer = new QTimer(window);
    // Shared, because the lambda's own captures are constant and the count must last between
    // ticks.
    auto tries = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, window, [window, timer, tries, centre, leftTwips, topTwips] {
        if (window->isVisible() && window->frameGeometry() != window->geometry()) {
            FrameExtra(window);  // remember the frame for later windows
            const TwipsScale s = TwipsScale::Of(window);
            // Planned again from the place first asked for, not from where the window now stands,
            // since the outer size may have changed with the real frame.
            const QPoint again = PlannedPlaceTwips(window, centre, leftTwips, topTwips);
            const QPoint wanted(s.X(again.x()), s.Y(again.y()));
            if (window->frameGeometry().topLeft() != wanted) window->move(wanted);
            timer->deleteLater();
        } else if (++*tries > 40) {
            timer->deleteLater();
        }
    });
    timer->start(50);
}

// The frame's corner, which is also what PlaceWindow positions, so the result can be handed back
// to it.
QPointF WindowPlaceTwips(const QWidget* window) {
    const TwipsScale scale = TwipsScale::Of(window);
    const QPoint p = window->frameGeometry().topLeft();
    return QPointF(scale.TwipsX(p.x()), scale.TwipsY(p.y()));
}

// The corner is the frame's but the size is the inner one, matching what move and resize take in
// ApplyGeometry.
WindowGeometry GeometryOf(const QWidget* window) {
    const QPoint frame = window->frameGeometry().topLeft();
    return {true, frame.x(), frame.y(), window->width(), window->height()};
}

void ApplyGeometry(QWidget* window, const WindowGeometry& g) {
    // An unknown or empty geometry leaves the window as it is.
    if (!g.known || g.width <= 0 || g.height <= 0) return;
    // Resized first, because the placing reckons with the window's size.
    window->resize(g.width, g.height);
    const TwipsScale scale = TwipsScale::Of(window);
    PlaceWindow(window, false, scale.TwipsX(g.left), scale.TwipsY(g.top));
}

}  // namespace velnori
