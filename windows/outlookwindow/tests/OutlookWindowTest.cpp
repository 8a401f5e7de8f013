/*
 * Drives the outlook window through its named child widgets and checks what it lists, says, sorts
 * and remembers. Each test gets a fresh program state, a clock set to 2024-06-02 08:00 local, and
 * a station pick that the window reads through a callback, so a test can change the pick and
 * compute again. The outlook comes from a worker thread, so tests wait for the Shown signal before
 * they read the table. Expected listings come from calling FindOutlook directly with the same
 * inputs, and WindowOfRow ties a sorted row back to its window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <memory>

#include "Calendar.h"
#include "DataFolderSetup.h"
#include "ExampleStations.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "OutlookWindow.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// These are the table's logical columns. OutlookColumn c stands at StartLocalColumn + c, so column
// 13 holds the value numbered 12. Moving a column on screen leaves its logical number as it is.
constexpr int BestColumn = 0;
constexpr int StartLocalColumn = 1;
constexpr int MinutesColumn = 5;
constexpr int DegradationColumn = 11;
constexpr int ScoreColumn = 13;

class OutlookWindowTest : public testing::Test {
protected:
    ProgramState program;
    // The offset is in days and is added to local time to give UTC: 08:00 local minus 0.375 day
    // (nine hours) is 23:00 UTC on June 1.
    SetClock clock{*MomentOfDate(2024, 6, 2) + 8.0 / 24.0, -0.375};  // local, nine hours ahead of UTC
    StationPick pick{0, 1, "Home", "Remote"};
    std::vector<Moment> shown;  // what double-clicks put into the main table
    // Declared last so that it is destroyed first: the window refers to program and clock, and its
    // callbacks read pick and write shown.
    std::unique_ptr<OutlookWindow> window;

    // The preferences must be in place before Open, because the window fills its minimum and days
    // boxes from them as it is built.
    void SetUp() override {
        program.data = ExampleStations();
        program.preferences.stations["Home"].minimumElevationDeg = 10.0;
        program.preferences.stations["Remote"].minimumElevationDeg = 5.0;
        program.preferences.outlook.days = 7;
        Open();
    }
    // Also used by tests to reopen the window on the same program state, which is how they see
    // what was remembered. The events are processed so that the ones from showing are delivered
    // before a test acts.
    void Open() {
        window = std::make_unique<OutlookWindow>(
            program, clock, [this] { return pick; }, [this](Moment local) { shown.push_back(local); });
        window->show();
        QApplication::processEvents();
    }
    template <class T>
    T* Find(const char* name) const {
        T* w = window->findChild<T*>(name);
        // An ASSERT needs a function returning void, so a missing widget is reported here by its
        // name and null goes back to the caller.
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Computes and waits until the outlook is shown.
    void ComputeAndWait() {
        // The spy has to exist before Compute, or a Shown sent early would be missed. Its wait
        // runs the event loop, which the worker's result needs to reach the window.
        QSignalSpy spy(window.get(), &OutlookWindow::Shown);
        window->Compute();
        ASSERT_TRUE(spy.wait(20000));
    }
    QTableWidget* Table() const { return Find<QTableWidget>("OutlookTable"); }
    // What the core finds for Home and Remote from the present, 2024-06-02 08:00 local, with
    // these minimums.
    Outlook Expected(int days, double minimum1, double minimum2) const {
        OutlookRequest r;
        // The coordinates must be those ExampleStations gives Home and Remote, or the comparison
        // with the table fails. Degrees and minutes become decimals: 35 + 40/60 is 35.667.
        r.station1 = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, minimum1);
        r.station2 = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, minimum2);
        // The same moment as the fixture's clock, in UTC. A start date of today begins at the
        // present minute and not at midnight, so the 08:00 has to be included.
        r.startUtc = *MomentOfDate(2024, 6, 2) + 8.0 / 24.0 - 0.375;
        r.days = days;
        return *FindOutlook(r, PreciseSky({}), FixedZone(-0.375));
    }
};

// The boxes are checked before any Compute, which shows that opening alone fills them; the table
// is then compared cell by cell with the core's own outlook.
TEST_F(OutlookWindowTest, TheMainWindowsStationsTheirMinimumsTodayAndTheSavedDays) {
    EXPECT_EQ(window->windowTitle(), "Outlook");
    EXPECT_EQ(Find<QLabel>("OutlookStation1")->text(), "Home");
    EXPECT_EQ(Find<QLabel>("OutlookStation2")->text(), "Remote");
    EXPECT_EQ(Find<QDoubleSpinBox>("OutlookMinEl1")->value(), 10.0);
    EXPECT_EQ(Find<QDoubleSpinBox>("OutlookMinEl2")->value(), 5.0);
    EXPECT_EQ(Find<QDateEdit>("OutlookFrom")->date(), QDate(2024, 6, 2));
    EXPECT_EQ(Find<QSpinBox>("OutlookDays")->value(), 7);

    ComputeAndWait();
    const Outlook expected = Expected(7, 10.0, 5.0);
    const std::vector<bool> best = BestWindows(expected.windows);
    QTableWidget* table = Table();
    ASSERT_EQ(table->rowCount(), static_cast<int>(expected.windows.size()));
    // Keeps the loop below from passing on an empty or nearly empty table.
    ASSERT_GT(table->rowCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        const auto i = static_cast<std::size_t>(row);
        EXPECT_EQ(window->WindowOfRow(row), row) << "in time order at first";
        for (std::size_t c = 0; c < OutlookColumnCount; ++c) {
            // Before any sorting, row i is window i, so the cell can be compared with the window
            // of the same index.
            EXPECT_EQ(table->item(row, StartLocalColumn + static_cast<int>(c))->text().toStdString(),
                      OutlookCell(expected.windows[i], static_cast<OutlookColumn>(c)))
                << row << ", " << c;
        }
        EXPECT_EQ(table->item(row, BestColumn)->text(), best[i] ? "*" : "");
        EXPECT_EQ(table->item(row, ScoreColumn)->font().bold(), best[i]);
    }
    EXPECT_TRUE(Find<QLabel>("OutlookStatus")->text().contains("windows of Home and Remote in 7 days"));
}

// Sorted by number, not by text ("93.6" before "100.0", "92" after "678"), and a row still
// knows its window.
// The degradation at the main window's frequency, in the program's sky noise model; a
// frequency box that cannot be read leaves the windows without one, and the status says so.
TEST_F(OutlookWindowTest, TheDegradationAtTheMainWindowsFrequency) {
    // The fixture sets no sky background, so this test adds one and applies the saved sky model
    // again before the first degradation is asked for.
    program.background = InstalledSkyBackground();
    UseSkyModel(program, program.preferences.skyModel);
    // Changed after the window was opened: Compute asks the callback again, so the new text takes
    // effect without reopening.
    pick.frequency = "432";
    ComputeAndWait();
    QTableWidget* table = Table();
    ASSERT_GT(table->rowCount(), 3);
    EXPECT_EQ(table->horizontalHeaderItem(DegradationColumn)->text(), "Dgrd dB");
    const Outlook& result = *window->Result().outlook;
    // On failure the outlook's own reason for having no degradation is printed. Row 0 is window 0
    // here, as nothing has been sorted.
    ASSERT_TRUE(result.windows[0].degradationDb) << result.noDegradation;
    EXPECT_EQ(window->Result().request.frequencyMHz, 432.0);
    EXPECT_EQ(table->item(0, DegradationColumn)->text().toStdString(),
              OutlookCell(result.windows[0], OutlookColumn::Degradation));
    EXPECT_TRUE(Find<QLabel>("OutlookStatus")->text().contains("Degradation at 432 MHz."))
        << Find<QLabel>("OutlookStatus")->text().toStdString();

    // Unreadable text does not stop the outlook: the windows are still listed, with "---" for the
    // degradation.
    pick.frequency = "x";
    ComputeAndWait();
    EXPECT_FALSE(window->Result().outlook->windows[0].degradationDb);
    EXPECT_EQ(table->item(0, DegradationColumn)->text(), "---");
    EXPECT_TRUE(Find<QLabel>("OutlookStatus")->text().contains("No degradation (no frequency was given)"));
}

// Each column is sorted both ways and neighbouring rows are compared by OutlookValue, the number
// behind the text. A text sort would put "100.0" before "93.6" and fail. Equal neighbours are
// allowed.
TEST_F(OutlookWindowTest, SortableByAnyColumn) {
    ComputeAndWait();
    QTableWidget* table = Table();
    const Outlook& outlook = *window->Result().outlook;
    for (const int column : {ScoreColumn, MinutesColumn, StartLocalColumn}) {
        for (const Qt::SortOrder order : {Qt::DescendingOrder, Qt::AscendingOrder}) {
            table->horizontalHeader()->setSortIndicator(column, order);
            for (int row = 0; row < table->rowCount(); ++row) {
                const MutualWindow& w = outlook.windows[static_cast<std::size_t>(window->WindowOfRow(row))];
                // Checks that WindowOfRow follows the sorting: the start shown in the row must be
                // that of the window it names.
                EXPECT_EQ(table->item(row, StartLocalColumn)->text().toStdString(),
                          OutlookCell(w, OutlookColumn::StartLocal));
                if (row == 0) continue;
                const MutualWindow& before = outlook.windows[static_cast<std::size_t>(window->WindowOfRow(row - 1))];
                // Turns the table column back into the outlook's own: MinutesColumn 5 becomes 4,
                // since the mark takes column 0.
                const auto c = static_cast<OutlookColumn>(column - StartLocalColumn);
                if (order == Qt::AscendingOrder) {
                    EXPECT_LE(OutlookValue(before, c), OutlookValue(w, c)) << column << ", row " << row;
                } else {
                    EXPECT_GE(OutlookValue(before, c), OutlookValue(w, c)) << column << ", row " << row;
                }
            }
        }
    }
}

// The minimums are this outlook's; another station brings its own.
TEST_F(OutlookWindowTest, TheMinimumsAreEditableForThisOutlook) {
    Find<QDoubleSpinBox>("OutlookMinEl1")->setValue(60.0);
    ComputeAndWait();
    const Outlook& high = *window->Result().outlook;
    EXPECT_EQ(Table()->rowCount(), static_cast<int>(Expected(7, 60.0, 5.0).windows.size()));
    // A window needs the Moon above the minimum at both stations, so none listed may peak below 60
    // degrees at Home.
    for (const MutualWindow& w : high.windows) EXPECT_GE(w.maxElevation1Deg, 60.0);
    EXPECT_EQ(program.preferences.stations["Home"].minimumElevationDeg, 10.0) << "not saved";

    // Only station 2 changes, so the typed 60 for Home must survive while West brings its saved
    // 2.5.
    pick = {0, 2, "Home", "West"};
    program.preferences.stations["West"].minimumElevationDeg = 2.5;
    ComputeAndWait();
    EXPECT_EQ(Find<QLabel>("OutlookStation2")->text(), "West");
    EXPECT_EQ(Find<QDoubleSpinBox>("OutlookMinEl2")->value(), 2.5);
    EXPECT_EQ(Find<QDoubleSpinBox>("OutlookMinEl1")->value(), 60.0) << "the same station keeps what was typed";
    EXPECT_EQ(window->Result().request.station2.name, "West");
}

TEST_F(OutlookWindowTest, ADoubleClickPutsTheWindowIntoTheTable) {
    ComputeAndWait();
    QTableWidget* table = Table();
    // Sorting by score first means the top row need not be the earliest window, so the click has
    // to go through the row's window and not its row number.
    table->horizontalHeader()->setSortIndicator(ScoreColumn, Qt::DescendingOrder);
    // The rectangle is in the viewport's coordinates, which is why the clicks go to the viewport
    // and not to the table.
    const QRect cell = table->visualItemRect(table->item(0, MinutesColumn));
    // A double-click as the system gives it: a press and release, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // The single click before the double-click must not count: one gesture gives one call.
    ASSERT_EQ(shown.size(), 1u);
    const MutualWindow& top = window->Result().outlook->windows[static_cast<std::size_t>(window->WindowOfRow(0))];
    EXPECT_EQ(shown[0], top.startLocal);
}

TEST_F(OutlookWindowTest, NoWindowAndNoStationAreSaid) {
    // Home lies at 35.7 degrees north, where the Moon never stands at the zenith, so a minimum of
    // 90 leaves no window and the status gives the height it does reach.
    Find<QDoubleSpinBox>("OutlookMinEl1")->setValue(90.0);
    ComputeAndWait();
    EXPECT_EQ(Table()->rowCount(), 0);
    const QString status = Find<QLabel>("OutlookStatus")->text();
    EXPECT_TRUE(status.startsWith("No window in these 7 days: at Home it reaches at most")) << status.toStdString();

    // Index -1 with a text that matches no station. No outlook is started and no Shown would come,
    // so this calls Compute directly and checks at once instead of waiting.
    pick = {-1, 1, "Mars", "Remote"};
    window->Compute();
    EXPECT_FALSE(window->Computing());
    EXPECT_TRUE(Find<QLabel>("OutlookStatus")->text().contains("\"Mars\", which matches no station"));
}

// A year's outlook runs beside the event loop: the window answers while it is computed,
// and a Compute asked for meanwhile follows it.
TEST_F(OutlookWindowTest, ALongOutlookLeavesTheWindowFree) {
    Find<QSpinBox>("OutlookDays")->setValue(366);
    EXPECT_EQ(program.preferences.outlook.days, 366) << "the days are remembered";
    QSignalSpy spy(window.get(), &OutlookWindow::Shown);
    window->Compute();
    EXPECT_TRUE(window->Computing());
    EXPECT_FALSE(Find<QPushButton>("OutlookCompute")->isEnabled());
    int ticks = 0;
    QTimer timer;
    // The ticks can only be counted if this thread's event loop turns while the worker computes.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(1);
    // Asked for while the first is still running, so it is kept and started when that one ends;
    // two Shown signals must follow in all.
    window->Compute();
    ASSERT_TRUE(spy.wait(30000));
    EXPECT_GT(ticks, 0) << "the event loop ran while the year was computed";
    // The second signal may have arrived during the first wait. Waiting again then would run into
    // the timeout, so the count is looked at first.
    ASSERT_TRUE(spy.count() == 2 || spy.wait(30000));
    EXPECT_EQ(spy.count(), 2);
    // The two stations share about one window a day, so a year gives well over 300.
    EXPECT_GT(Table()->rowCount(), 300);
    EXPECT_TRUE(Find<QPushButton>("OutlookCompute")->isEnabled());
}

TEST_F(OutlookWindowTest, ItsPlaceAndSizeAreKept) {
    window->resize(700, 400);
    window->move(40, 30);
    // Delivers the move and resize events, in which the window stores its geometry.
    QApplication::processEvents();
    // A copy, so the reopened window is compared with what was kept at this point, whatever is
    // written later.
    const WindowGeometry kept = program.preferences.outlookWindow;
    EXPECT_TRUE(kept.known);
    EXPECT_EQ(kept.width, 700);
    EXPECT_EQ(kept.height, 400);
    window->close();
    Open();
    EXPECT_EQ(window->size(), QSize(700, 400));
    // The kept left and top are those of the frame, title bar included, not of the window's
    // contents.
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(kept.left, kept.top));
}

// The score stands beside the mark of the best days and, at the window's first width,
// every column is in view as far as the screen allows: the window widens for them, the
// notes give way.
TEST_F(OutlookWindowTest, TheScoreAndEveryColumnInView) {
    ComputeAndWait();
    EXPECT_EQ(Table()->horizontalHeader()->visualIndex(ScoreColumn), BestColumn + 1);
    EXPECT_EQ(Table()->horizontalHeaderItem(ScoreColumn)->text(), "Score");
    // A column is in view when its left edge is not scrolled off and its right edge lies within
    // the viewport.
    auto inView = [&](int column) {
        const QHeaderView* header = Table()->horizontalHeader();
        return header->sectionViewportPosition(column) >= 0 &&
               header->sectionViewportPosition(column) + header->sectionSize(column) <= Table()->viewport()->width();
    };
    EXPECT_TRUE(inView(ScoreColumn));
    const int screen = window->screen()->availableGeometry().width();
    bool all = true;
    for (int c = 0; c < Table()->columnCount(); ++c) all = all && inView(c);
    // On a screen too narrow for all the columns it is enough that the window has taken the whole
    // width, give or take a pixel.
    EXPECT_TRUE(all || window->frameGeometry().width() >= screen - 1)
        << "the window widened to " << window->width() << " of " << screen;
    // A width the user gave stays theirs.
    window->resize(720, 400);
    // Closing and opening again brings the stored 720 back as the user's own width, so the next
    // outlook must not widen the window. The score still shows because it stands second.
    window->close();
    Open();
    ComputeAndWait();
    EXPECT_EQ(window->width(), 720);
    EXPECT_TRUE(inView(ScoreColumn));
}

}  // namespace
