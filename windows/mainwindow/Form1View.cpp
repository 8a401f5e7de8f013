// The main window's View menu and the look of its table: the size of the rows and headings,
// the table taking the room of a larger window, the colours of the present row and of the
// rows in which both stations see the Moon, and the view following the present row.
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>

#include "Form1.h"
#include "WindowKit.h"

namespace velnori {

void Form1::BuildViewMenu() {
    QMenu* view = menuBar()->addMenu("View(&V)");
    view->setObjectName("View");
    largerCommand_ = view->addAction("Larger(&L)");
    largerCommand_->setObjectName("ViewLarger");
    largerCommand_->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    largerCommand_->setStatusTip("The table's rows and headings one size larger.");
    smallerCommand_ = view->addAction("Smaller(&S)");
    smallerCommand_->setObjectName("ViewSmaller");
    smallerCommand_->setShortcut(QKeySequence::ZoomOut);
    smallerCommand_->setStatusTip("The table's rows and headings one size smaller.");
    QAction* normal = view->addAction("Normal size(&N)");
    normal->setObjectName("ViewNormal");
    normal->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    normal->setStatusTip("The table's rows and headings at their designed size.");
    connect(largerCommand_, &QAction::triggered, this, &Form1::ShowTableLarger);
    connect(smallerCommand_, &QAction::triggered, this, &Form1::ShowTableSmaller);
    connect(normal, &QAction::triggered, this, [this] { ShowTableAt(DesignTableScalePercent); });
}

void Form1::ShowTableLarger() { ShowTableAt(LargerTableScale(program_.preferences.mainWindow.tableScalePercent)); }

void Form1::ShowTableSmaller() { ShowTableAt(SmallerTableScale(program_.preferences.mainWindow.tableScalePercent)); }

void Form1::ShowTableAt(int scalePercent) {
    program_.preferences.mainWindow.tableScalePercent = NearestTableScale(scalePercent);
    LayOutTable();
    WidenToShowRows();
}

void Form1::MeasureTable() {
    const TwipsScale s = TwipsScale::Of(this);
    const QFontMetrics group(PointFont("Arial", 13.5));
    const QFontMetrics header(PointFont("Arial", 9.75));
    tableMeasures_.groupTextWidth = s.TwipsX(group.horizontalAdvance(groupHeading_->text()));
    tableMeasures_.groupLine = s.TwipsY(group.height() + 2 * groupHeading_->frameWidth());
    tableMeasures_.headerLine = s.TwipsY(header.height() + 2 * columnHeader_->frameWidth());
    designRowPixels_ = QFontMetricsF(PointFont("Courier New", 8.25)).horizontalAdvance(QString(85, '0'));
    designHeaderPixels_ = QFontMetricsF(PointFont("Arial", 9.75)).horizontalAdvance(columnHeader_->text());
}

void Form1::LayOutTable() {
    const TwipsScale s = TwipsScale::Of(this);
    const int scale = program_.preferences.mainWindow.tableScalePercent;
    const TableLayout t =
        MainTableLayout(s.TwipsX(client_->width()), s.TwipsY(client_->height()), scale, tableMeasures_);
    // The column header grows as wide as the rows grow, so each heading stays over its
    // column, whatever whole pixels the two fonts round to; at the design, as designed.
    const QFont rows = PointFont("Courier New", 8.25 * t.scale);
    const double rowsPixels = QFontMetricsF(rows).horizontalAdvance(QString(85, '0'));
    const QFont header = t.scale == 1.0 ? PointFont("Arial", 9.75)
                                        : SpacedToWidth(PointFont("Arial", 9.75 * t.scale), columnHeader_->text(),
                                                        designHeaderPixels_ * rowsPixels / designRowPixels_);
    const struct {
        QWidget* widget;
        const TwipsBox& box;
        QFont font;
    } parts[] = {
        {groupHeading_, t.groupHeading, PointFont("Arial", 13.5 * t.groupScale)},
        {columnHeader_, t.columnHeader, header},
        {tableList_, t.list, rows},
    };
    for (const auto& p : parts) {
        if (p.widget->font() != p.font) p.widget->setFont(p.font);
        // By its edges, so the parts keep their gaps whatever the rounding.
        const QRect place(QPoint(s.X(p.box.left), s.Y(p.box.top)),
                          QPoint(s.X(p.box.left + p.box.width) - 1, s.Y(p.box.top + p.box.height) - 1));
        if (p.widget->geometry() != place) p.widget->setGeometry(place);
    }
    largerCommand_->setEnabled(LargerTableScale(scale) != scale);
    smallerCommand_->setEnabled(SmallerTableScale(scale) != scale);
}

void Form1::WidenToShowRows() {
    const TwipsScale s = TwipsScale::Of(this);
    // The widest row, with the list's frame, the vertical scroll bar and the rows' margins.
    const QFontMetrics rows(tableList_->font());
    int widest = rows.horizontalAdvance(QString(85, '0'));  // a row of the classic table
    for (int i = 0; i < tableList_->count(); ++i) {
        widest = std::max(widest, rows.horizontalAdvance(tableList_->item(i)->text()));
    }
    const QStyle* style = tableList_->style();
    const int rowPixels = widest + 2 * tableList_->frameWidth() + style->pixelMetric(QStyle::PM_ScrollBarExtent) +
                          2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 2;
    WidenWindowBy(this, s.X(ClientWidthForRows(s.TwipsX(rowPixels))) - client_->width());
}

void Form1::TakeSavedSize() {
    const MainWindowOptions& kept = program_.preferences.mainWindow;
    if (kept.width > 0 && kept.height > 0) {
        const QSize least = minimumSizeHint();
        resize(std::max(kept.width, least.width()), std::max(kept.height, least.height()));
    } else {
        WidenToShowRows();
    }
}

void Form1::KeepSize() {
    // Kept only once the user made it larger than its design.
    const QSize now = isMaximized() || isFullScreen() ? normalGeometry().size() : size();
    const QSize least = minimumSizeHint();
    MainWindowOptions& kept = program_.preferences.mainWindow;
    const bool larger = now.width() > least.width() || now.height() > least.height();
    kept.width = larger ? now.width() : 0;
    kept.height = larger ? now.height() : 0;
}

void Form1::ShowRowLook(int row) {
    QListWidgetItem* item = tableList_->item(row);
    if (!item || row >= static_cast<int>(table_.rows.size())) return;
    const RowLook look = PassRowLook(row == highlighted_, table_.rows[static_cast<std::size_t>(row)].marked);
    item->setBackground(look.background.isValid() ? QBrush(look.background) : QBrush());
    item->setForeground(look.text.isValid() ? QBrush(look.text) : QBrush());
}

void Form1::FollowPresentRow() {
    // Not while the user reads elsewhere: the view stays where the user scrolled it.
    if (!follow_.MayFollow(systemClock_.UtcNow())) return;
    ownScroll_ = true;
    tableList_->scrollToItem(tableList_->item(highlighted_));
    ownScroll_ = false;
}

}  // namespace velnori
