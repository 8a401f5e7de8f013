#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QScrollBar>
#include <QTableWidget>

#include "FittedLabel.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// The present row, a picked row and a row both stations see the Moon in each look
// different, and none like a plain row.
TEST(PassRowLook, ThePresentAPickedAndAMutualRowEachHaveTheirOwn) {
    const struct {
        bool present, mutual;
        QColor background, text;
    } cases[] = {
        {false, false, QColor(), QColor()},               // the list's own
        {false, true, Colour::MutualRow, Colour::Black},  // tinted beside the "*"
        {true, false, Colour::Blue, Colour::Yellow},      // the clock's colours
        {true, true, Colour::Blue, Colour::Yellow},       // the present wins
    };
    for (const auto& c : cases) {
        const RowLook look = PassRowLook(c.present, c.mutual);
        EXPECT_EQ(look.background, c.background) << c.present << c.mutual;
        EXPECT_EQ(look.text, c.text) << c.present << c.mutual;
    }
    QListWidget list;
    SetColours(&list, Colour::Cyan, Colour::Black);
    TableSelectionColours(&list);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor picked = list.palette().color(group, QPalette::Highlight);
        EXPECT_EQ(picked, Colour::Selection);
        for (const QColor& other : {Colour::Blue, Colour::MutualRow, Colour::Cyan}) {
            // Far apart, not a shade apart as 48,140,198 and 48,141,199 were.
            const int distance = std::abs(picked.red() - other.red()) + std::abs(picked.green() - other.green()) +
                                 std::abs(picked.blue() - other.blue());
            EXPECT_GT(distance, 150) << other.name().toStdString();
        }
    }
}

TEST(FittedLabel, ALongTextStaysWithinItsWidth) {
    QWidget window;
    FittedLabel name(FittedLabel::Fit::Elide, &window);
    name.setFont(PointFont("Arial", 12));
    name.setGeometry(0, 0, 120, 20);
    name.setText("Home");
    EXPECT_EQ(name.ShownText(), "Home") << "what fits is shown whole";
    const QSize hint = name.sizeHint();
    name.setText("Remote Club Station of the Southern Hemisphere");
    EXPECT_EQ(name.sizeHint(), hint) << "a longer text asks for no more room";
    EXPECT_TRUE(name.ShownText().endsWith(QChar(0x2026))) << name.ShownText().toStdString();
    EXPECT_LE(QFontMetrics(name.font()).horizontalAdvance(name.ShownText()), 120);
    EXPECT_EQ(name.text(), "Remote Club Station of the Southern Hemisphere") << "the text itself stays whole";

    FittedLabel figure(FittedLabel::Fit::Shrink, &window);
    figure.setFont(PointFont("Arial", 24));
    figure.setGeometry(0, 0, 150, 40);
    figure.setText("+241 Hz");
    EXPECT_EQ(figure.ShownFont().pointSizeF(), 24.0) << "fits at its own size";
    figure.setText("+12541 Hz \u00B1120 Hz");
    EXPECT_LT(figure.ShownFont().pointSizeF(), 24.0) << "a smaller font first";
    EXPECT_GE(figure.ShownFont().pointSizeF(), 12.0);
    EXPECT_EQ(figure.ShownText(), figure.text()) << "and whole";
    EXPECT_LE(QFontMetrics(figure.ShownFont()).horizontalAdvance(figure.ShownText()), 150);
}

// The same table computed anew (another sky model) keeps what the user picked and where
// the view was.
TEST(ListViewState, ComesBackOnAListOfTheSameRows) {
    QListWidget list;
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    list.resize(200, 100);
    auto fill = [&list](int rows) {
        list.clear();
        for (int i = 0; i < rows; ++i) list.addItem(QString("row %1").arg(i));
    };
    fill(144);
    list.show();
    list.setCurrentRow(40);
    list.item(41)->setSelected(true);
    list.verticalScrollBar()->setValue(90);
    const ListViewState kept = ListViewStateOf(&list);
    EXPECT_EQ(kept.selected, (std::vector<int>{40, 41}));
    fill(144);
    ASSERT_EQ(list.currentRow(), -1) << "a list filled anew forgets";
    RestoreListView(&list, kept);
    EXPECT_EQ(list.currentRow(), 40);
    EXPECT_TRUE(list.item(40)->isSelected());
    EXPECT_TRUE(list.item(41)->isSelected());
    EXPECT_EQ(list.selectedItems().size(), 2);
    EXPECT_EQ(list.verticalScrollBar()->value(), 90);
    fill(10);
    RestoreListView(&list, kept);  // another length: nothing out of range
    EXPECT_TRUE(list.selectedItems().isEmpty());
}

// The column header in Arial over rows in Courier New: at each size of the rows, the
// header's text as wide as the rows want it.
TEST(SpacedToWidth, TheTextIsAsWideAsAsked) {
    const QString text = "      DATE Local      DATE UTC     AZ        EL       AZ";
    for (double factor : {0.8, 0.9, 1.0, 1.15, 1.5, 2.0, 3.0}) {
        const QFont plain = PointFont("Arial", 9.75 * factor);
        const double wanted = QFontMetricsF(PointFont("Arial", 9.75)).horizontalAdvance(text) * factor;
        const QFont spaced = SpacedToWidth(plain, text, wanted);
        EXPECT_NEAR(QFontMetricsF(spaced).horizontalAdvance(text), wanted, 1.0) << factor;
        EXPECT_EQ(spaced.pointSizeF(), plain.pointSizeF()) << "the letters keep their size";
    }
    const QFont word = SpacedToWidth(PointFont("Arial", 9.75), "DOP", 100);
    EXPECT_EQ(word.wordSpacing(), 0.0) << "no blank to widen";
}

// Every column in view: the long texts give way, the short columns keep their contents.
TEST(FitColumnsToWidth, EveryColumnStandsInView) {
    QTableWidget table(3, 5);
    table.setHorizontalHeaderLabels({"Name", "Lat.", "Lon.", "Time zone", "K"});
    const QStringList row = {"Remote Club Station of the Southern Hemisphere", "-33.52", "151.12",
                             "America/Argentina/Buenos_Aires", "120"};
    for (int c = 0; c < 5; ++c) table.setItem(0, c, new QTableWidgetItem(row[c]));
    table.horizontalHeader()->setStretchLastSection(true);
    table.resize(420, 200);
    table.show();
    QApplication::processEvents();
    table.resizeColumnsToContents();
    const int latitude = table.columnWidth(1);
    const int zone = table.columnWidth(3);
    KeepColumnsFitted(&table, {0, 3});
    FitColumnsToWidth(&table, {0, 3});
    auto rightEdge = [&table] { return table.horizontalHeader()->sectionViewportPosition(4) + table.columnWidth(4); };
    EXPECT_LE(rightEdge(), table.viewport()->width()) << "the last column in view";
    EXPECT_EQ(table.columnWidth(1), latitude) << "a short column keeps its contents' width";
    EXPECT_LT(table.columnWidth(3), zone) << "the zone gives";
    EXPECT_TRUE(table.horizontalHeader()->stretchLastSection()) << "as it was";

    table.resize(900, 200);  // room for all: each as wide as its contents
    QApplication::processEvents();
    EXPECT_EQ(table.columnWidth(3), zone);
    table.resize(150, 200);  // too narrow for even the titles: the giving ones at their titles
    QApplication::processEvents();
    EXPECT_GE(table.columnWidth(0), QFontMetrics(table.horizontalHeader()->font()).horizontalAdvance("Name"));
    EXPECT_EQ(table.columnWidth(1), latitude);
}

}  // namespace
