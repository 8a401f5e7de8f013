/*
 * Drives a real main window, started on a temporary folder with a set clock, and checks the
 * outlook of coming windows for the two chosen stations. SetUp writes the settings and starts the
 * window. A test then opens the outlook by its menu command, waits on the Shown signal for a
 * result, and compares it with the clock, the station boxes, the computed table or velnori.ini.
 * Results arrive through the event loop, so a test must wait for Shown before it reads a new one.
 * The last test looks at the same settings through the pass chart instead.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "Calendar.h"
#include "DatePattern.h"
#include "Form1.h"
#include "OutlookStripView.h"
#include "OutlookWindow.h"
#include "PassChartWindow.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// Members are destroyed in reverse order, so form, declared last, goes before the program,
// notifier, clock and folder it was started with. TearDown drops it earlier still, while those are
// alive.
class Form1Outlook : public testing::Test {
protected:
    TempFolder folder;
    // Moments count in days, so 8.0 / 24.0 is 08:00 local on June 2, which is 23:00 UTC on June 1.
    SetClock clock{*MomentOfDate(2024, 6, 2) + 8.0 / 24.0};
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
        // Must be written before Start, since the window takes its settings at the start. The
        // values differ from one another (5 days, minimums of 10 and 5 degrees), so a mix-up of
        // stations shows in the tests.
        folder.Write("velnori.ini",
                     "[outlook]\ndays=5\n[stations]\n1\\name=Home\n1\\min_elevation_deg=10\n2\\name=Remote\n"
                     "2\\min_elevation_deg=5\nsize=2\n");
        Start();
    }
    // Kept apart from SetUp so that a test can start a second window on the same folder without
    // rewriting its files.
    void Start() { StartMainWindow(form, program, folder.path(), clock, notifier); }
    void TearDown() override { form.reset(); }
    QAction* Command(const char* name) const { return form->menuBar()->findChild<QAction*>(name); }
    // Opens the outlook from the menu bar and waits for its first result.
    OutlookWindow* OpenOutlook() {
        EXPECT_NE(Command("Outlook"), nullptr);
        Command("Outlook")->trigger();
        OutlookWindow* outlook = form->OutlookWindowOpen();
        EXPECT_NE(outlook, nullptr);
        // Waits only while a computation runs: the spy sees no signal sent before it was made, so
        // with a finished result it would wait the full 20 seconds and fail.
        if (outlook && outlook->Computing()) {
            QSignalSpy spy(outlook, &OutlookWindow::Shown);
            EXPECT_TRUE(spy.wait(20000));
        }
        return outlook;
    }
};

TEST_F(Form1Outlook, TheOutlookCommandOpensTheOutlookOfTheBoxesStations) {
    EXPECT_EQ(Command("Outlook")->text(), "Outlook(&O)");
    OutlookWindow* outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    EXPECT_TRUE(outlook->isVisible());
    EXPECT_TRUE(outlook->isWindow());
    ASSERT_TRUE(outlook->Result().outlook);
    EXPECT_EQ(outlook->Result().request.station1.name, "Home");
    EXPECT_EQ(outlook->Result().request.station2.name, "Remote");
    EXPECT_EQ(outlook->Result().request.station1.extras.minimumElevationDeg, 10.0);
    EXPECT_EQ(outlook->Result().request.days, 5);
    EXPECT_FALSE(outlook->Result().outlook->windows.empty());
    Command("Outlook")->trigger();
    EXPECT_EQ(form->OutlookWindowOpen(), outlook) << "chosen again, the same window";
}

// Today's outlook starts at the present minute, so no window that is already over is
// listed (one under way is clipped at its start); another day starts at its local midnight.
TEST_F(Form1Outlook, TodayStartsNowAnotherDayAtItsMidnight) {
    OutlookWindow* outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    const Moment now = *MomentOfDate(2024, 6, 1) + 23.0 / 24.0;  // 08:00 local, nine hours ahead
    EXPECT_NEAR(outlook->Result().request.startUtc, now, 1e-9);
    ASSERT_TRUE(outlook->Result().outlook);
    for (const MutualWindow& w : outlook->Result().outlook->windows) EXPECT_GE(w.endUtc, now);

    // The date is set before the spy is made, and the spy before Compute, so that the signal
    // awaited is the one for the new day.
    outlook->findChild<QDateEdit*>("OutlookFrom")->setDate(QDate(2024, 6, 3));
    QSignalSpy shown(outlook, &OutlookWindow::Shown);
    outlook->Compute();
    ASSERT_TRUE(shown.wait(20000));
    // 15:00 UTC on June 2 plus nine hours is 24:00, the midnight that begins June 3. The tolerance
    // of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(outlook->Result().request.startUtc, *MomentOfDate(2024, 6, 2) + 15.0 / 24.0, 1e-9)
        << "June 3, 00:00 local";
}

// The outlook follows the main window's pair; when the boxes name no pair it keeps the one
// it shows and says whose it is.
TEST_F(Form1Outlook, ItFollowsTheMainWindowsStations) {
    OutlookWindow* outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    QSignalSpy shown(outlook, &OutlookWindow::Shown);
    auto* station2 = form->findChild<QComboBox*>("Combo3");
    // Changing the box is enough to start a new computation; the test does not call Compute here.
    station2->setCurrentIndex(2);
    ASSERT_TRUE(shown.wait(20000));
    EXPECT_EQ(outlook->Result().request.station2.name, "Reykjavik");
    EXPECT_EQ(outlook->findChild<QLabel*>("OutlookStation2")->text(), "Reykjavik");

    // Clearing the index first leaves no list entry selected, so the typed name, which is none of
    // the list's, is all the box holds.
    station2->setCurrentIndex(-1);
    station2->setEditText("Mars");
    outlook->FollowStations();
    EXPECT_FALSE(outlook->Computing());
    EXPECT_EQ(outlook->Result().request.station2.name, "Reykjavik");
    EXPECT_TRUE(outlook->findChild<QLabel*>("OutlookStatus")
                    ->text()
                    .endsWith("This is still the outlook of Home and Reykjavik."))
        << outlook->findChild<QLabel*>("OutlookStatus")->text().toStdString();
}

// A double-click on a window puts its local start into the boxes and computes the table,
// whose first row is then that minute; a box a small button had marked is clean again.
TEST_F(Form1Outlook, ADoubleClickComputesTheTableAtTheWindow) {
    OutlookWindow* outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    auto* date = form->findChild<QLineEdit*>("Text1");
    // February 2024 has 29 days, so this text names no day and the button has something to mark.
    date->setText("2024/02/30");
    form->findChild<QPushButton*>("Command9")->click();  // marks the date box
    QTableWidget* table = outlook->findChild<QTableWidget*>("OutlookTable");
    ASSERT_GT(table->rowCount(), 2);
    // The rectangle is in the viewport's coordinates, which is why the clicks below go to the
    // viewport and not to the table itself.
    const QRect cell = table->visualItemRect(table->item(2, 1));
    // A double-click as the system gives it: a press and release, then the second press.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    // The row is turned into an index by WindowOfRow instead of using 2 directly. The reference
    // points into the outlook's result, so that result must stay in place until the last use of w.
    const MutualWindow& w = outlook->Result().outlook->windows[static_cast<std::size_t>(outlook->WindowOfRow(2))];
    EXPECT_EQ(date->text().toStdString(), FormatMoment(w.startLocal, "yyyy/mm/dd"));
    EXPECT_EQ(form->findChild<QLineEdit*>("Text2")->text().toStdString(), FormatMoment(w.startLocal, "hh:nn"));
    EXPECT_EQ(date->palette().color(QPalette::Base), Colour::Blue);
    ASSERT_EQ(form->Table().rows.size(), 144u);
    const std::string first(form->Table().rows[0].Field(Column::Local));
    // For a window starting June 3 at 05:20 the row must contain 0603, the short weekday name and
    // 05:20.
    EXPECT_NE(first.find(FormatMoment(w.startLocal, "mmdd ddd hh:nn")), std::string::npos) << first;
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
}

TEST_F(Form1Outlook, ItsPlaceSizeAndDaysAreKeptInVelnoriIni) {
    OutlookWindow* outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    outlook->resize(720, 430);
    outlook->move(70, 40);
    outlook->findChild<QSpinBox*>("OutlookDays")->setValue(9);
    // Lets the pending resize and move events be handled before the geometry is read.
    QApplication::processEvents();
    // Taken before closing, as the place really reached; the reopened window is compared with this
    // and not with 70, 40.
    const WindowGeometry left = GeometryOf(outlook);
    form->close();
    const std::string ini = folder.Read("velnori.ini");
    EXPECT_NE(ini.find("[outlook_window]"), std::string::npos) << ini;
    EXPECT_NE(ini.find("width=720"), std::string::npos) << ini;
    EXPECT_NE(ini.find("days=9"), std::string::npos) << ini;

    Start();
    // Fetched anew, because the earlier pointer came from the window that Start has replaced.
    outlook = OpenOutlook();
    ASSERT_NE(outlook, nullptr);
    EXPECT_EQ(outlook->size(), QSize(720, 430));
    EXPECT_EQ(outlook->frameGeometry().topLeft(), QPoint(left.left, left.top));
    EXPECT_EQ(outlook->findChild<QSpinBox*>("OutlookDays")->value(), 9);
}

// The chart draws the stations' minimums of velnori.ini and the strip of the coming days.
TEST_F(Form1Outlook, TheChartHasTheMinimumsAndTheStrip) {
    Command("Chart")->trigger();
    PassChartWindow* chart = form->ChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(chart->Data().minimum1, 10.0);
    EXPECT_EQ(chart->Data().minimum2, 5.0);
    EXPECT_EQ(chart->Minimum1Line()->at(0).y(), 10.0);
    const OutlookStripView* strip = chart->Strip();
    EXPECT_EQ(strip->Strip().originLocal, chart->Data().origin);
    // 14 days are 336 hours: the strip's length does not follow the outlook's days=5.
    EXPECT_NEAR(strip->Strip().hours, 14 * 24.0, 1e-6);
    EXPECT_GE(strip->Strip().windows.size(), 10u);
    EXPECT_TRUE(strip->Caption().startsWith("Home / Remote: both at or above their minimums, 14 days from 2024/06/02"))
        << strip->Caption().toStdString();
}

}  // namespace
