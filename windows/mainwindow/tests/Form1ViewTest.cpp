#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "Calendar.h"
#include "Form1.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

Moment Local(int h, int mi, int s = 0) { return *MomentOfDate(2024, 6, 2) + (h * 3600 + mi * 60 + s) / 86400.0; }

// The main window's table as the user sees it: its size, its rows' colours, the view.
class TableView : public testing::Test {
protected:
    TempFolder folder;
    SetClock clock{Local(7, 0)};
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<Form1> form;

    void Start(int step = 10) {
        if (!folder.Exists("myqth.txt")) WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, step, 0));
        StartMainWindow(form, program, folder.path(), clock, notifier);
    }
    void Restart() {
        form->close();
        Start();
    }
    template <class T>
    T* Child(const char* name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QListWidget* List() const { return Child<QListWidget>("List1"); }
    QAction* Action(const char* name) const { return form->menuBar()->findChild<QAction*>(name); }
    void Tick(Moment local) {
        clock.Set(local);
        form->MainClockTick();
    }
    // The rows wholly in view.
    std::pair<int, int> RowsInView() const {
        const QRect view = List()->viewport()->rect();
        int first = -1, last = -1;
        for (int i = 0; i < List()->count(); ++i) {
            if (!view.contains(List()->visualItemRect(List()->item(i)))) continue;
            if (first < 0) first = i;
            last = i;
        }
        return {first, last};
    }
};

TEST_F(TableView, TheDesignedSizeIsTheLeastAndALargerWindowGivesTheTableItsRoom) {
    Start();
    EXPECT_EQ(form->size(), form->minimumSize()) << "it opens at its design";
    EXPECT_EQ(List()->parentWidget()->size(), QSize(619, 353)) << "the client area of 9285 x 5295 twips";
    EXPECT_GT(form->maximumWidth(), 2000) << "and may grow";
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    const int designRows = RowsInView().second - RowsInView().first + 1;
    const QRect calculate = Child<QPushButton>("Command3")->geometry();
    const QRect groups = Child<QLabel>("Label3")->geometry();

    form->resize(790, 590);  // within the offscreen screen
    QApplication::processEvents();
    const QWidget* client = List()->parentWidget();
    EXPECT_EQ(List()->geometry().right(), client->width() - 2) << "to 15 twips from the right";
    EXPECT_EQ(List()->geometry().bottom(), client->height() - 2) << "and from the bottom";
    EXPECT_EQ(Child<QLabel>("Label2")->width(), List()->width()) << "the header over the whole list";
    EXPECT_EQ(Child<QPushButton>("Command3")->geometry(), calculate) << "the boxes stay where they were designed";
    EXPECT_EQ(Child<QLabel>("Label3")->geometry(), groups);
    EXPECT_GE(RowsInView().second - RowsInView().first + 1, designRows + 10)
        << List()->geometry().height() << " " << List()->viewport()->height() << " " << form->height();

    // The next start opens as large as it was left; one left at its design keeps no size.
    Restart();
    EXPECT_EQ(form->size(), QSize(790, 590));
    EXPECT_NE(folder.Read("velnori.ini").find("width=790"), std::string::npos);
    form->resize(form->minimumSize());
    Restart();
    EXPECT_EQ(form->size(), form->minimumSize());
    EXPECT_EQ(folder.Read("velnori.ini").find("width="), std::string::npos);
}

// View -> Larger and Smaller scale the rows and both headings together, so every column
// keeps its heading; the window widens to show a row whole; the size is kept.
TEST_F(TableView, LargerAndSmallerScaleTheRowsAndTheirHeadings) {
    Start();
    const int designRow = List()->visualItemRect(List()->item(0)).height();
    const int designRowWidth = QFontMetrics(List()->font()).horizontalAdvance(List()->item(0)->text());
    const int designHeader =
        QFontMetrics(Child<QLabel>("Label2")->font()).horizontalAdvance(Child<QLabel>("Label2")->text());
    ASSERT_TRUE(Action("ViewLarger")->isEnabled());
    ASSERT_TRUE(Action("ViewSmaller")->isEnabled());

    const struct {
        const char* command;
        int percent;
    } steps[] = {{"ViewLarger", 115}, {"ViewLarger", 130}, {"ViewSmaller", 115}, {"ViewNormal", 100},
                 {"ViewSmaller", 90}, {"ViewSmaller", 80}, {"ViewSmaller", 80}};
    for (const auto& step : steps) {
        Action(step.command)->trigger();
        QApplication::processEvents();
        EXPECT_EQ(program->preferences.mainWindow.tableScalePercent, step.percent) << step.command;
        EXPECT_DOUBLE_EQ(List()->font().pointSizeF(), 8.25 * step.percent / 100.0) << step.percent;
        EXPECT_NEAR(Child<QLabel>("Label2")->font().pointSizeF(), 9.75 * step.percent / 100.0,
                    9.75 * step.percent / 1000.0)
            << step.percent;
        // The header's text and a row grow alike (within the fonts' whole pixels).
        const double rowGrowth =
            QFontMetrics(List()->font()).horizontalAdvance(List()->item(0)->text()) / double(designRowWidth);
        const double headerGrowth =
            QFontMetrics(Child<QLabel>("Label2")->font()).horizontalAdvance(Child<QLabel>("Label2")->text()) /
            double(designHeader);
        EXPECT_NEAR(rowGrowth, headerGrowth, 0.005)
            << step.percent << ": rows " << rowGrowth << ", header " << headerGrowth;
        EXPECT_EQ(List()->horizontalScrollBar()->maximum(), 0) << step.percent << ": the rows show whole";
        const int gap = List()->geometry().top() - Child<QLabel>("Label2")->geometry().bottom();
        EXPECT_TRUE(gap >= 1 && gap <= 2) << step.percent << ": " << gap;
    }
    EXPECT_FALSE(Action("ViewSmaller")->isEnabled()) << "the smallest";
    Action("ViewNormal")->trigger();
    EXPECT_EQ(List()->visualItemRect(List()->item(0)).height(), designRow);
    for (int i = 0; i < 12; ++i) Action("ViewLarger")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(program->preferences.mainWindow.tableScalePercent, 300);
    EXPECT_FALSE(Action("ViewLarger")->isEnabled()) << "the largest";
    EXPECT_GT(List()->visualItemRect(List()->item(0)).height(), 2 * designRow);
    EXPECT_LE(form->frameGeometry().width(), form->screen()->availableGeometry().width()) << "within the screen";

    Action("ViewSmaller")->trigger();  // 250
    Restart();
    EXPECT_EQ(program->preferences.mainWindow.tableScalePercent, 250) << "kept in velnori.ini";
    EXPECT_DOUBLE_EQ(List()->font().pointSizeF(), 8.25 * 2.5);
    EXPECT_NE(folder.Read("velnori.ini").find("table_scale_percent=250"), std::string::npos);
}

// The present row in the clock's colours, a row both stations see the Moon in tinted, a
// picked row in the selection's colours: each its own.
TEST_F(TableView, ThePresentAMutualAndAPickedRowEachLookTheirOwn) {
    Start();
    Tick(Local(8, 5));
    const int present = form->HighlightedRow();
    ASSERT_EQ(present, 6);
    EXPECT_EQ(List()->item(present)->background().color(), Colour::Blue);
    EXPECT_EQ(List()->item(present)->foreground().color(), Colour::Yellow);
    int marked = 0;
    for (int i = 0; i < List()->count(); ++i) {
        if (i == present) continue;
        const bool star = List()->item(i)->text().startsWith('*');
        marked += star;
        EXPECT_EQ(List()->item(i)->background().style() != Qt::NoBrush, star) << "row " << i;
        if (star) {
            EXPECT_EQ(List()->item(i)->background().color(), Colour::MutualRow) << "row " << i;
        }
    }
    ASSERT_GT(marked, 0) << "the example pair sees the Moon together in this table";
    EXPECT_EQ(List()->palette().color(QPalette::Highlight), Colour::Selection);
    EXPECT_EQ(List()->palette().color(QPalette::Inactive, QPalette::Highlight), Colour::Selection);
    // The present row moves on: the row it leaves looks as its mark says.
    Tick(Local(8, 10));
    EXPECT_EQ(List()->item(7)->background().color(), Colour::Blue);
    EXPECT_EQ(List()->item(6)->background().style() != Qt::NoBrush, List()->item(6)->text().startsWith('*'));
}

// With a step of a minute the present row moves every minute: a user reading ahead keeps
// the view for a minute after their last scroll.
TEST_F(TableView, TheViewFollowsThePresentRowOnlyAMinuteAfterTheUsersScroll) {
    Start(1);
    Tick(Local(7, 0));
    ASSERT_EQ(form->HighlightedRow(), 0);
    Tick(Local(7, 0, 10));
    List()->verticalScrollBar()->setValue(100);  // the user reads ahead
    const int readAhead = List()->verticalScrollBar()->value();
    Tick(Local(7, 1));  // 50 s after the scroll: the present row moves, the view stays
    EXPECT_EQ(form->HighlightedRow(), 1);
    EXPECT_EQ(List()->verticalScrollBar()->value(), readAhead);
    Tick(Local(7, 1, 30));
    List()->verticalScrollBar()->setValue(readAhead + 1);  // scrolled again: a minute anew
    Tick(Local(7, 2));
    EXPECT_EQ(List()->verticalScrollBar()->value(), readAhead + 1);
    Tick(Local(7, 3));  // 90 s after the last scroll: the view comes back
    EXPECT_EQ(form->HighlightedRow(), 3);
    const auto [first, last] = RowsInView();
    EXPECT_LE(first, 3);
    EXPECT_GE(last, 3);
    // Nobody scrolls: the view goes along with the present row.
    Tick(Local(8, 40));
    EXPECT_EQ(form->HighlightedRow(), 100);
    EXPECT_LE(RowsInView().first, 100);
    EXPECT_GE(RowsInView().second, 100);
}

// Another sky model computes the same moments anew: what the user picked and where the
// view was stay.
TEST_F(TableView, ASkyModelSwitchKeepsThePickedRowsAndTheView) {
    Start(1);
    List()->setCurrentRow(60);
    List()->item(61)->setSelected(true);
    List()->verticalScrollBar()->setValue(55);
    const QString classic = List()->item(60)->text();
    Action("SkyPrecise")->trigger();
    ASSERT_NE(List()->item(60)->text(), classic) << "computed anew";
    EXPECT_EQ(List()->currentRow(), 60);
    EXPECT_TRUE(List()->item(60)->isSelected());
    EXPECT_TRUE(List()->item(61)->isSelected());
    EXPECT_EQ(List()->selectedItems().size(), 2);
    EXPECT_EQ(List()->verticalScrollBar()->value(), 55);
    // The switch is no scroll of the user's: CAL. starts the view from the present again.
    Tick(Local(7, 0));
    EXPECT_EQ(List()->verticalScrollBar()->value(), 55) << "the user's scroll before the switch still holds";
}

// The dark pixels of a row of a widget's picture, its frame's sides left out.
int TextPixels(const QImage& image, int y) {
    int dark = 0;
    for (int x = 2; x < image.width() - 2; ++x) dark += qGray(image.pixel(x, y)) < 100;
    return dark;
}

// Each heading's line shows whole inside its frame, and the clock stands a blank from
// "Now" rather than running into it.
TEST_F(TableView, TheHeadingsShowTheirWholeLineAndTheClockStandsApartFromNow) {
    Start();
    for (const char* name : {"Label2", "Label3"}) {
        const QImage image = Child<QLabel>(name)->grab().toImage();
        int rowsWithText = 0;
        for (int y = 1; y < image.height() - 2; ++y) rowsWithText += TextPixels(image, y) > 0;
        EXPECT_GT(rowsWithText, 6) << name;
        EXPECT_EQ(TextPixels(image, image.height() - 2), 0) << name << ": the text reaches the bottom frame";
        EXPECT_EQ(TextPixels(image, 1), 0) << name << ": the text reaches the top frame";
    }
    QLabel* now = Child<QLabel>("Label8");
    QLabel* clockLabel = Child<QLabel>("Label7");
    const int nowEnds = now->x() + now->contentsRect().left() + QFontMetrics(now->font()).horizontalAdvance("Now");
    const int clockStarts = clockLabel->x() + clockLabel->contentsRect().left();
    EXPECT_GE(clockStarts - nowEnds, QFontMetrics(clockLabel->font()).horizontalAdvance(' ') - 1);
    EXPECT_LE(QFontMetrics(clockLabel->font()).horizontalAdvance("00:00:00"), clockLabel->contentsRect().width())
        << "the clock whole";
    // Both on one line: the clock's text stands as high as "Now".
    const QImage nowImage = now->grab().toImage();
    const QImage clockImage = clockLabel->grab().toImage();
    auto firstInk = [](const QImage& image, QColor background) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (QColor(image.pixel(x, y)) != background) return y;
            }
        }
        return -1;
    };
    EXPECT_EQ(firstInk(clockImage, Colour::Blue), firstInk(nowImage, Colour::Blue));
}

}  // namespace
