/*
 * Drives the program's main window as a user would, with mouse clicks, typed keys and menu
 * actions, and checks what it shows and what it leaves in its files. The fixture holds a temporary
 * folder, a clock set by hand and a recorder for messages, so a start is repeatable and no dialog
 * waits for an answer. A test usually writes the example files, starts the window, changes boxes
 * or the clock, and compares the rows with a table computed separately. Tests of saving close the
 * window, then read the files back or start again on the same folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

#include "Calendar.h"
#include "ClassicSky.h"
#include "De405.h"
#include "FailingWrites.h"
#include "Form1.h"
#include "Form3.h"
#include "OfferBar.h"
#include "PreciseSky.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "TableRequest.h"
#include "TableText.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// A Moment counts in days, so the time of day is added as a fraction: 08:05:00 is 29100 seconds,
// or 29100 / 86400 = 0.3368 of a day. The result of MomentOfDate is dereferenced unchecked, so the
// date must exist in the calendar.
Moment Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

// The arguments stand in the order of the lines in env.txt: main window left and top, real-time
// window left and top, the frequency, station 1 and station 2 indexes, the step in minutes and the
// real-time flag. Here that selects 1296, Home and Remote with a step of 10, and -1 means the
// real-time window has no saved place.
const std::string DefaultEnv = EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0);

// The order of the members matters. They are destroyed in reverse, so the form goes before the
// program state, the notifier, the clock and the folder it was started with.
class MainWindow : public testing::Test {
protected:
    TempFolder folder;
    // The second value is UTC minus local time in days: -0.375 * 24 is -9 hours, so 07:00 on 2
    // June is 22:00 UTC on 1 June.
    SetClock clock{Local(2024, 6, 2, 7, 0, 0), -0.375};  // the computer nine hours ahead of UTC, as time-zone.txt says
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<Form1> form;
    // Counts the calls of the window's end callback. Start does not reset it, so a test that
    // closes more than one window and checks the count sets it back itself.
    int ended = 0;

    // Can be called again within a test to act as the next start of the program. With writeFiles
    // false the folder is used just as the test or the last window left it, and env is ignored.
    // Messages from earlier starts stay in the notifier until a test clears them.
    Form1& Start(const std::string& env = DefaultEnv, bool writeFiles = true) {
        // The old window must go first, while the program state it was started with still exists
        // and before its files are written anew.
        form.reset();
        if (writeFiles) WriteExampleFiles(folder, env);
        StartMainWindow(form, program, folder.path(), clock, notifier, [this] { ++ended; });
        return *form;
    }

    // A missing child is recorded as a failure under its name, but null is still returned: gtest's
    // ASSERT macros cannot be used in a function that returns a value.
    template <class T>
    T* Child(const char* name) const {
        T* w = form->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QLineEdit* Box(const char* name) const { return Child<QLineEdit>(name); }
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(name); }
    QListWidget* List() const { return Child<QListWidget>("List1"); }
    // Sends a real press and release instead of calling the slot, so a disabled button would do
    // nothing here, as for the user.
    void Click(const char* button) const { QTest::mouseClick(Child<QPushButton>(button), Qt::LeftButton); }
    // Searches the menu bar only and records no failure, so a wrong name gives null to the caller.
    QAction* Action(const char* name) const { return form->menuBar()->findChild<QAction*>(name); }

    std::vector<std::string> ListRows() const {
        std::vector<std::string> rows;
        for (int i = 0; i < List()->count(); ++i) rows.push_back(List()->item(i)->text().toStdString());
        return rows;
    }

    // Computes the rows the window should show, with a constants state and a classic sky of its
    // own, so the window's ephemeris state is neither used nor changed. It reads the stations and
    // time zone from program->data, so Start must have run. The request is dereferenced unchecked:
    // pass only boxes that can be read. If no table can be built, the failure is recorded and the
    // rows are empty.
    std::vector<std::string> Expected(const InputBoxes& boxes) const {
        EphemerisState state;
        InitConstants(state);
        ClassicSky sky(state, {});
        const auto table = BuildPassTable(*ReadTableRequest(boxes, program->data), sky);
        EXPECT_TRUE(table);
        std::vector<std::string> rows;
        if (table)
            for (const PassRow& r : table->rows) rows.push_back(r.text);
        return rows;
    }

    QPoint PlaceOf(int leftTwips, int topTwips) const { return QPoint(leftTwips / 15, topTwips / 15); }
    std::string EnvAfter() const { return folder.Read("env.txt"); }
};

// The clock stands at 07:00 and the step is 10 minutes, so the 144 rows cover 144 * 10 = 1440
// minutes, one whole day, from 07:00 to 06:50 the next morning.
TEST_F(MainWindow, StartUpFillsTheBoxesTheTitleAndTheTable) {
    Start();
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
    EXPECT_EQ(form->windowTitle(), "Velnori Ver.2 For Win95  Home / Remote");
    EXPECT_EQ(Box("Text1")->text(), "2024/06/02");
    EXPECT_EQ(Box("Text2")->text(), "07:00");
    // The step is padded on the left to three characters, so comparisons need the leading blank.
    EXPECT_EQ(Box("Text3")->text(), " 10");
    EXPECT_EQ(Child<QLabel>("Label7")->text(), "07:00:00");
    EXPECT_EQ(Combo("Combo1")->currentText(), "1296");
    EXPECT_EQ(Combo("Combo1")->count(), 4);
    EXPECT_EQ(Combo("Combo2")->count(), 4);
    ASSERT_EQ(List()->count(), 144);
    // The boxes are the date, time, step and frequency as text, then the indexes of the two
    // stations and their typed names. The names may stay empty here because the indexes decide.
    EXPECT_EQ(ListRows(), Expected(InputBoxes{"2024/06/02", "07:00", " 10", "1296", 0, 1, "", ""}));
    EXPECT_EQ(Child<QLabel>("Label2")->text().toStdString(), std::string(ColumnHeaderText));
    EXPECT_EQ(Child<QLabel>("Label3")->text(), "--  Solar --    ----------  Lunar -----------");
    EXPECT_TRUE(form->isVisible());
    // The highlight is set by the clock's tick, so the test makes one tick by hand instead of
    // waiting for a timer.
    form->MainClockTick();
    EXPECT_EQ(form->HighlightedRow(), 0) << "the present minute is the first row";
}

// The expected numbers are pixels. The design counts in twips, 15 to a pixel, so a change of any
// size here must be converted before it is compared with the design.
TEST_F(MainWindow, TheLayoutInTwips) {
    Start();
    EXPECT_EQ(form->centralWidget()->size(), QSize(619, 353));
    EXPECT_EQ(List()->geometry(), QRect(1, 70, 617, 282));
    EXPECT_EQ(Child<QPushButton>("Command3")->geometry(), QRect(8, 7, 52, 16));
    EXPECT_EQ(Child<QPushButton>("Command5")->geometry(), QRect(392, 0, 9, 15));
    EXPECT_EQ(Box("Text1")->maxLength(), 10);
    EXPECT_EQ(Box("Text2")->maxLength(), 8);
    EXPECT_EQ(Box("Text3")->maxLength(), 3);
    EXPECT_TRUE(Child<QPushButton>("Command9")->text().isEmpty());
    EXPECT_EQ(Action("quit")->text(), "Quit(&Q)");
    EXPECT_EQ(Action("OPTION_MAIN")->text(), "RealTime(&R)");
    EXPECT_EQ(Action("quit")->menu(), nullptr) << "a command, not a drop-down";
    EXPECT_EQ(form->size(), form->minimumSize()) << "the design is its least size (Form1ViewTest: it may grow)";
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form->windowIcon().isNull());
    EXPECT_TRUE(QFontInfo(List()->font()).fixedPitch());
}

TEST_F(MainWindow, StepWithFiveAndThreeDigits) {
    Start(EnvText(0, 0, -1, 0, 3, 0, 1, 5, 0));
    EXPECT_EQ(Box("Text3")->text(), "  5");
    Start(EnvText(0, 0, -1, 0, 3, 0, 1, 100, 0));
    EXPECT_EQ(Box("Text3")->text(), "100") << "shows whole in the three-character box";
    // The second row is one step after 07:00, and 100 minutes later is 08:40. The local time takes
    // five characters from column 10 of a row, after the mark, the date and the weekday.
    EXPECT_EQ(List()->item(1)->text().mid(10, 5), "08:40");
}

// Saved places are in twips: 1500 / 15 = 100 and 750 / 15 = 50 pixels. A left of -1 stands for no
// saved place and centres the window both ways, so the top of 5000 beside it is ignored.
TEST_F(MainWindow, PlacedCentredOrAtTheSavedPlace) {
    Start(EnvText(-1, 5000, -1, 0, 3, 0, 1, 10, 0));
    // Kept as a copy, since the later starts destroy the window it was asked from.
    const QRect screen = form->screen()->geometry();
    EXPECT_EQ(form->pos(), QPoint((screen.width() - form->frameGeometry().width()) / 2,
                                  (screen.height() - form->frameGeometry().height()) / 2));
    Start(EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    Start(EnvText(1500, 750, -1, 0, 3, 0, 1, 10, 0));
    EXPECT_EQ(form->pos(), QPoint(100, 50));
    // Off every screen: onto the nearest one, whole.
    Start(EnvText(30000, -3000, -1, 0, 3, 0, 1, 10, 0));
    // 30000 and -3000 twips are the pixel place (2000, -200). The whole frame is checked, not just
    // the corner, so the title bar stays within reach of the mouse.
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->pos().x() << "," << form->pos().y();
}

// Picking an entry changes neither the title nor the rows. Both follow the last computed table, so
// the title always names the stations the rows belong to.
TEST_F(MainWindow, APickedStationCountsOnlyAfterCal) {
    Start();
    const std::vector<std::string> before = ListRows();
    Combo("Combo2")->setCurrentIndex(2);
    EXPECT_EQ(form->windowTitle(), "Velnori Ver.2 For Win95  Home / Remote");
    EXPECT_EQ(ListRows(), before);
    Click("Command3");
    EXPECT_EQ(form->windowTitle(), "Velnori Ver.2 For Win95  Reykjavik / Remote");
    EXPECT_EQ(ListRows(), Expected(InputBoxes{"2024/06/02", "07:00", " 10", "1296", 2, 1, "", ""}));
}

// 10368.1 is in no list entry, so the text of the box has to reach the computation and not the
// index of an entry.
TEST_F(MainWindow, ATypedFrequencyIsUsed) {
    Start();
    Combo("Combo1")->setEditText("10368.1");
    Click("Command3");
    EXPECT_EQ(ListRows(), Expected(InputBoxes{"2024/06/02", "07:00", " 10", "10368.1", 0, 1, "", ""}));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// One box at a time is spoilt after a fresh start, and CAL. must then name that box in a single
// message, leave the old rows and title standing and put the focus into the box.
TEST_F(MainWindow, ABoxThatCannotBeReadIsNamedAndChangesNothing) {
    Start();
    form->activateWindow();
    // Qt gives a widget the focus only while its window is active, so without this wait the focus
    // check at the end of each case could fail by timing alone.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // These rows serve for every case below, because the clock stands still and each start uses
    // the same files.
    const std::vector<std::string> rows = ListRows();
    const QString title = form->windowTitle();
    const struct {
        const char* box;
        const char* text;
        const char* named;
    } cases[] = {
        {"Text1", "2024/13/40", "start date"}, {"Text2", "25:00", "start time"},   {"Text3", "0", "step"},
        {"Combo1", "0", "frequency"},          {"Combo2", "Nowhere", "station 1"}, {"Combo3", "", "station 2"}};
    for (const auto& c : cases) {
        Start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        notifier.messages.clear();
        QWidget* box = form->findChild<QWidget*>(c.box);
        if (auto* edit = qobject_cast<QLineEdit*>(box)) edit->setText(c.text);
        if (auto* combo = qobject_cast<QComboBox*>(box)) combo->setEditText(c.text);
        // The focus is first put somewhere else, so that finding it in the bad box proves the
        // window moved it there. Combo2 is itself one of the cases, and then Combo3 takes the
        // focus.
        Combo("Combo2")->setFocus();
        if (std::string(c.box) == "Combo2") Combo("Combo3")->setFocus();
        Click("Command3");
        ASSERT_EQ(notifier.messages.size(), 1) << c.box;
        EXPECT_TRUE(notifier.messages[0].contains(c.named, Qt::CaseInsensitive)) << notifier.messages[0].toStdString();
        EXPECT_EQ(ListRows(), rows) << c.box;
        EXPECT_EQ(form->windowTitle(), title) << c.box;
        EXPECT_TRUE(box->hasFocus()) << c.box;
    }
}

TEST_F(MainWindow, StartUpNamesWhatItCouldNotReadInOneMessage) {
    WriteExampleFiles(folder, DefaultEnv);
    // The last line has no longitude, so Broken is left out and the two good stations before it
    // are still loaded. The change must come after WriteExampleFiles, which would write the
    // example stations over it.
    folder.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nBroken,12");
    std::filesystem::remove(folder.path() + "/time-zone.txt");
    // Starting without writing keeps the damaged station file and the missing zone file as they
    // were just prepared.
    Start(DefaultEnv, false);
    // Both problems share one message, so the user has one box to close at the start and not one
    // per file.
    ASSERT_EQ(notifier.messages.size(), 1) << notifier.messages.join("\n").toStdString();
    const QString text = notifier.messages[0];
    EXPECT_TRUE(text.contains("myqth.txt")) << text.toStdString();
    EXPECT_TRUE(text.contains("time-zone.txt"));
    EXPECT_TRUE(text.contains(QString::fromStdString(folder.path())));
    EXPECT_EQ(List()->count(), 144) << "the window still starts with what could be read";
    EXPECT_EQ(Combo("Combo2")->count(), 2);
}

// A step of 0 can give no table. The window still opens, with an empty list, a title without
// stations and a message that names the step.
TEST_F(MainWindow, AStartUpThatCannotComputeLeavesTheTableEmptyAndSaysWhy) {
    Start(EnvText(0, 0, -1, 0, 3, 0, 1, 0, 0));  // no step saved
    EXPECT_EQ(List()->count(), 0);
    EXPECT_EQ(form->windowTitle(), "Velnori Ver.2 For Win95") << "no stations named without a table";
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("step", Qt::CaseInsensitive));
}

// The frequency list and the station lists have four entries, so 9 and 50 lie past their ends.
// They are treated like the saved -1: no entry, empty text and therefore no table, instead of
// being moved to the nearest entry.
TEST_F(MainWindow, ASavedIndexPastTheListSelectsNothing) {
    Start(EnvText(0, 0, -1, 0, 9, 50, -1, 10, 0));
    for (const char* name : {"Combo1", "Combo2", "Combo3"}) {
        EXPECT_EQ(Combo(name)->currentIndex(), -1) << name;
        EXPECT_EQ(Combo(name)->currentText(), "") << name;
    }
    EXPECT_EQ(List()->count(), 0);
}

TEST_F(MainWindow, AFirstStartUsesTheDefaults) {
    WriteExampleFiles(folder, "");
    Start("", false);
    // The default differs from the 1296 that DefaultEnv selects, so this also shows that no saved
    // setting was taken over.
    EXPECT_EQ(Combo("Combo1")->currentText(), "50.1");
    EXPECT_EQ(Combo("Combo2")->currentText(), "Home");
    EXPECT_EQ(Combo("Combo3")->currentText(), "Remote");
    EXPECT_EQ(Box("Text3")->text(), " 10");
    EXPECT_EQ(List()->count(), 144);
    EXPECT_EQ(form->RealTimeWindow(), nullptr);
}

// The real-time window from the main window.

TEST_F(MainWindow, RealTimeOpensBesideAUsableMainWindow) {
    // Opening the window sets the real-time slot to 1 and must not block the main window: a
    // station is picked and computed while it is open. Choosing the menu entry again gives the
    // same object, not a second window.
    Start();
    Action("OPTION_MAIN")->trigger();
    Form3* rt = form->RealTimeWindow();
    ASSERT_NE(rt, nullptr);
    EXPECT_TRUE(rt->isVisible());
    EXPECT_FALSE(rt->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(program->slots[SettingsSlots::RealTime], 1);
    EXPECT_EQ(rt->windowTitle(), "Real Time Moon");
    Combo("Combo2")->setCurrentIndex(2);
    Click("Command3");
    EXPECT_EQ(form->windowTitle(), "Velnori Ver.2 For Win95  Reykjavik / Remote") << "the main window stays usable";
    // Chosen again, the same window comes to the front.
    Action("OPTION_MAIN")->trigger();
    EXPECT_EQ(form->RealTimeWindow(), rt);
}

// Closing by the window's own menu entry and by its frame must behave alike. Both store the place
// in twips, 300 * 15 = 4500 and 200 * 15 = 3000, and set the flag to 0 so that the next start
// leaves the window shut.
TEST_F(MainWindow, ClosingTheRealTimeWindowKeepsItsPlace) {
    for (const bool byBack : {true, false}) {
        Start();
        Action("OPTION_MAIN")->trigger();
        Form3* rt = form->RealTimeWindow();
        ASSERT_NE(rt, nullptr);
        rt->move(300, 200);
        if (byBack) {
            rt->menuBar()->findChild<QAction*>("back")->trigger();
        } else {
            rt->close();
        }
        QApplication::processEvents();
        // processEvents alone does not carry out deletions asked for with deleteLater at this
        // level, so they are sent by hand before the pointer is checked.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(form->RealTimeWindow(), nullptr);
        EXPECT_EQ(program->slots[SettingsSlots::Form3Left], 4500);
        EXPECT_EQ(program->slots[SettingsSlots::Form3Top], 3000);
        EXPECT_EQ(program->slots[SettingsSlots::RealTime], 0);
        // Reopened, it comes back where it was.
        Action("OPTION_MAIN")->trigger();
        ASSERT_NE(form->RealTimeWindow(), nullptr);
        EXPECT_EQ(form->RealTimeWindow()->pos(), QPoint(300, 200));
    }
}

// Only the saved value 1 opens the window. The value 2 is tried as well as 0, so a test for
// anything but zero would fail here.
TEST_F(MainWindow, StartUpOpensTheRealTimeWindowOnlyWhenItWasOpen) {
    Start(EnvText(0, 0, 1500, 1500, 3, 0, 1, 10, 1));
    ASSERT_NE(form->RealTimeWindow(), nullptr);
    EXPECT_TRUE(form->RealTimeWindow()->isVisible());
    EXPECT_EQ(form->RealTimeWindow()->pos(), QPoint(100, 100));
    for (int real : {0, 2}) {
        Start(EnvText(0, 0, 1500, 1500, 3, 0, 1, 10, real));
        EXPECT_EQ(form->RealTimeWindow(), nullptr) << real;
    }
}

// The real-time window asks for the main window's boxes as it ticks, so a station picked there is
// followed at the next tick without CAL., unlike the table, which waits for it.
TEST_F(MainWindow, TheRealTimeWindowShowsTheMainWindowsStations) {
    Start();
    Action("OPTION_MAIN")->trigger();
    Form3* rt = form->RealTimeWindow();
    rt->RealTimeTick();
    EXPECT_EQ(rt->Label(8)->text(), "Home");
    EXPECT_EQ(rt->Label(9)->text(), "Remote");
    EXPECT_EQ(rt->Label(4)->text().trimmed(), "162.2");
    EXPECT_EQ(rt->Label(7)->text().trimmed(), "51.3");
    Combo("Combo3")->setCurrentIndex(3);  // picked, not yet computed in the main window
    // One second in days, so that the second tick sees a new moment, as it would with a running
    // clock.
    clock.Advance(1.0 / 86400.0);
    rt->RealTimeTick();
    // The bytes are the UTF-8 form of the entry at index 3. QString reads a char array as UTF-8
    // when comparing, so the name has to come from the station file to the label undamaged.
    EXPECT_EQ(rt->Label(9)->text(), "\xE5\xA4\xA7\xE9\x98\xAA");
    EXPECT_NE(rt->Label(6)->text().trimmed(), "356.8");
}

// The clock, the adjusters and shutdown.

TEST_F(MainWindow, TheClockHighlightsThePresentRow) {
    // The highlighted row is the last one whose time is not later than the clock. At 08:05, 65
    // minutes after the first row, that is row 65 / 10 = 6, the 08:00 row, and at exactly 08:10 it
    // is row 7.
    Start();
    clock.Set(Local(2024, 6, 2, 8, 5, 0));
    form->MainClockTick();
    EXPECT_EQ(Child<QLabel>("Label7")->text(), "08:05:00");
    EXPECT_EQ(form->HighlightedRow(), 6);
    // The colour comes from the same function the window draws with, so a new colour scheme does
    // not break the test.
    const QColor present = PassRowLook(true, false).background;
    EXPECT_EQ(List()->item(6)->background().color(), present);
    clock.Set(Local(2024, 6, 2, 8, 10, 0));
    form->MainClockTick();
    EXPECT_EQ(form->HighlightedRow(), 7);
    EXPECT_EQ(List()->item(7)->background().color(), present);
    EXPECT_NE(List()->item(6)->background().color(), present) << "the old row is drawn as its mark says again";
    // A row the user picks stays picked, the view stays where the user put it, and the
    // present row keeps its colours.
    List()->setCurrentRow(20);
    // Row 7 is now out of view. If a tick scrolled to the present row or made it current, the
    // scroll bar or the picked row would change during the five ticks below.
    List()->scrollToItem(List()->item(100));
    const int scrolled = List()->verticalScrollBar()->value();
    for (int tick = 0; tick < 5; ++tick) form->MainClockTick();
    EXPECT_EQ(List()->currentRow(), 20);
    EXPECT_TRUE(List()->item(20)->isSelected());
    EXPECT_EQ(List()->verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(form->HighlightedRow(), 7);
    // Ten days later every row is in the past, and the highlight rests on the last one, 143.
    clock.Set(Local(2024, 6, 12, 0, 0, 0));
    form->MainClockTick();
    EXPECT_EQ(form->HighlightedRow(), 143);
    // Before the table nothing qualifies.
    Click("Command3");
    clock.Set(Local(2024, 6, 2, 6, 0, 0));
    form->MainClockTick();
    // The table was computed again from boxes that still say 07:00, so at 06:00 no row has begun
    // and -1 stands for none.
    EXPECT_EQ(form->HighlightedRow(), -1);
    EXPECT_EQ(List()->currentRow(), -1) << "a new table has no row picked";
}

// The two step buttons count from the step last used in a computation and write only the box. The
// table used 10, so the typed 30 is passed over and 11 appears.
TEST_F(MainWindow, StepButtonsStartFromTheLastComputedStep) {
    Start();
    Box("Text3")->setText("30");
    Click("Command5");
    EXPECT_EQ(Box("Text3")->text(), " 11") << "the table's step, not the typed one";
    Box("Text3")->setText("30");
    Action("OPTION_MAIN")->trigger();
    form->RealTimeWindow()->RealTimeTick();  // its recompute reads the step box
    Click("Command5");
    // The tick has computed with the box's 30, and that changes the shared step, so the same
    // button now gives 31.
    EXPECT_EQ(Box("Text3")->text(), " 31");
    // Set directly to reach the ends of the buttons' range: at 60 the up button stays at 60, and
    // below at 1 the down button stays at 1. The limit belongs to the buttons, since a saved step
    // of 100 is accepted.
    program->ephemeris.StepMinutes = 60;
    Click("Command5");
    EXPECT_EQ(Box("Text3")->text(), " 60");
    program->ephemeris.StepMinutes = 1;
    Click("Command6");
    EXPECT_EQ(Box("Text3")->text(), "  1");
}

// The date buttons follow the calendar: 2024 is a leap year, so 28 February leads to the 29th and
// then to 1 March, and the day before 1 January 2000 is in 1999. The minute buttons wrap around
// midnight within the time box and do not carry into the date.
TEST_F(MainWindow, DateAndMinuteButtons) {
    Start();
    Box("Text1")->setText("2024/02/28");
    Box("Text2")->setText("23:59");
    Click("Command9");
    EXPECT_EQ(Box("Text1")->text(), "2024/02/29");
    Click("Command9");
    EXPECT_EQ(Box("Text1")->text(), "2024/03/01");
    EXPECT_EQ(Box("Text2")->text(), "23:59");
    Box("Text1")->setText("2000/01/01");
    Click("Command10");
    EXPECT_EQ(Box("Text1")->text(), "1999/12/31");
    Click("Command7");
    EXPECT_EQ(Box("Text2")->text(), "00:00:00");
    EXPECT_EQ(Box("Text1")->text(), "1999/12/31") << "the date box keeps its date past midnight";
    Click("Command8");
    EXPECT_EQ(Box("Text2")->text(), "23:59:00");
    // The seconds are cut off before the minute is counted, not rounded: 12:34:45 counts as 12:34,
    // so forward gives 12:35:00 and back gives 12:33:00.
    Box("Text2")->setText("12:34:45");
    Click("Command7");
    EXPECT_EQ(Box("Text2")->text(), "12:35:00");
    Box("Text2")->setText("12:34:45");
    Click("Command8");
    EXPECT_EQ(Box("Text2")->text(), "12:33:00");
}

// A minute button reads the date box too, so an impossible date stops it and neither box changes.
// The problem is shown on the box itself, by its tooltip, instead of in a message.
TEST_F(MainWindow, AButtonThatCannotReadABoxMarksIt) {
    Start();
    Box("Text1")->setText("2024/02/30");
    Click("Command7");
    EXPECT_EQ(Box("Text1")->text(), "2024/02/30");
    EXPECT_EQ(Box("Text2")->text(), "07:00");
    EXPECT_FALSE(Box("Text1")->toolTip().isEmpty());
    EXPECT_TRUE(notifier.messages.isEmpty()) << "no dialog for a button";
    QTest::keyClick(Box("Text1"), Qt::Key_Backspace);
    // The box keeps its usual tooltip in a property while the mark's text replaces it, and gets it
    // back from there.
    EXPECT_EQ(Box("Text1")->toolTip(), Box("Text1")->property("velnoriOwnToolTip").toString())
        << "the next edit clears the mark";
}

// The mark has to go when the program writes a box as well as when the user types in it. It is
// seen in two places, the background, (160, 0, 0) when marked and (0, 0, 255) otherwise, and the
// tooltip, so both have to be put back.
TEST_F(MainWindow, TheMarkGoesWhenTheBoxIsWrittenAnew) {
    Start();
    const QString ownTip = Box("Text2")->toolTip();
    Box("Text1")->setText("2024/02/30");
    Click("Command7");  // cannot read the date: the date box is marked
    ASSERT_NE(Box("Text1")->toolTip(), Box("Text1")->property("velnoriOwnToolTip").toString());
    Box("Text2")->setText("7 o'clock");
    Box("Text1")->setText("2024/06/02");
    // The date buttons read the time box as well, which is why the unreadable time is what stops
    // this one although the date is good again.
    Click("Command9");  // cannot read the time: the time box is marked
    EXPECT_EQ(Box("Text2")->palette().color(QPalette::Base), QColor(160, 0, 0));
    QTest::mouseDClick(Child<QLabel>("Label8"), Qt::LeftButton);  // "Now" writes the time box
    EXPECT_EQ(Box("Text2")->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(Box("Text2")->toolTip(), ownTip);
    // The same after a minute button that succeeds.
    Box("Text1")->setText("2024/02/30");
    Click("Command7");
    Box("Text1")->setText("2024/06/02");
    Click("Command9");  // writes the date box
    EXPECT_EQ(Box("Text1")->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(Box("Text1")->toolTip(), Box("Text1")->property("velnoriOwnToolTip").toString());
    // The date buttons stop at the calendar's ends, with the mark.
    Box("Text1")->setText("9999/12/31");
    // There is no day after 9999/12/31 for the box, so the date stays as it is and the box is
    // marked like one that could not be read.
    Click("Command9");
    EXPECT_EQ(Box("Text1")->text(), "9999/12/31");
    EXPECT_EQ(Box("Text1")->palette().color(QPalette::Base), QColor(160, 0, 0));
}

TEST_F(MainWindow, TypedTextStaysAsTypedAndAStationIsFoundByAnyPartOfItsName) {
    Start();
    QLineEdit* frequency = Combo("Combo1")->lineEdit();
    frequency->clear();
    // Typed key by key, because Qt's completion acts on typing and not on setText, and an inline
    // completion would change the text just here.
    QTest::keyClicks(frequency, "432");
    EXPECT_EQ(Combo("Combo1")->currentText(), "432") << "no completion to 432.1";
    QTest::keyClick(frequency, Qt::Key_Return);  // Return computes the table, as CAL. does
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_EQ(ListRows(), Expected(InputBoxes{"2024/06/02", "07:00", " 10", "432", 0, 1, "", ""}));

    QLineEdit* station = Combo("Combo3")->lineEdit();
    station->clear();
    QTest::keyClicks(station, "kjav");
    EXPECT_EQ(Combo("Combo3")->currentText(), "kjav");
    QCompleter* completer = Combo("Combo3")->completer();
    ASSERT_NE(completer, nullptr);
    // The text sits in the middle of the name, so a completer that matched only beginnings would
    // find nothing.
    EXPECT_EQ(completer->completionCount(), 1);
    EXPECT_EQ(completer->currentCompletion(), "Reykjavik");
}

// A name typed into a station box and Return: the box's index is stale, so the text is
// looked up by name (exactly, then but for the letter case, then the one name holding it)
// and that station is picked; a text several names hold is named in the message.
TEST_F(MainWindow, ATypedStationNameAndReturnPicksTheStation) {
    // The last case is refused because the letter e is in Home, Remote and Reykjavik, which are
    // the three stations the message counts. The case "remote" differs from the entry only in its
    // capital letter.
    const struct {
        const char* typed;
        const char* picked;  // empty: refused
    } cases[] = {{"Reykjavik", "Reykjavik"}, {"remote", "Remote"}, {"kjav", "Reykjavik"}, {"e", ""}};
    for (const auto& c : cases) {
        Start();
        notifier.messages.clear();
        QLineEdit* station = Combo("Combo3")->lineEdit();
        // Writing the line edit leaves the combo box's index on the old entry, which is the state
        // the window has to see through when Return is pressed.
        station->setText(c.typed);
        QTest::keyClick(station, Qt::Key_Return);
        if (*c.picked) {
            EXPECT_TRUE(notifier.messages.isEmpty()) << c.typed << ": " << notifier.messages.join("\n").toStdString();
            EXPECT_EQ(Combo("Combo3")->currentText(), c.picked) << c.typed;
            // The index has to be right as well as the text, since the index is what is saved in
            // env.txt.
            EXPECT_EQ(Form1::SelectedIndex(Combo("Combo3")), Combo("Combo3")->findText(c.picked)) << c.typed;
            EXPECT_EQ(form->windowTitle(), QString("Velnori Ver.2 For Win95  Home / ") + c.picked);
        } else {
            ASSERT_EQ(notifier.messages.size(), 1) << c.typed << notifier.messages.join("\n|").toStdString();
            EXPECT_TRUE(notifier.messages[0].contains("fits 3 stations")) << notifier.messages[0].toStdString();
            EXPECT_EQ(Combo("Combo3")->currentText(), c.typed) << "a text that finds none stays as typed";
        }
    }
}

// A plain text box and the line edit inside a combo box are both tried, since the window has to
// reach the text of each in a different way.
TEST_F(MainWindow, AfterAMessageTheBoxsWholeTextIsSelected) {
    for (const char* name : {"Text3", "Combo2"}) {
        Start();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        notifier.messages.clear();
        QLineEdit* box = std::string(name) == "Text3" ? Box("Text3") : Combo("Combo2")->lineEdit();
        box->setText("x15");
        Click("Command3");
        ASSERT_EQ(notifier.messages.size(), 1) << name;
        EXPECT_EQ(box->selectedText(), "x15") << name;
        // Text3 holds three characters and is full with x15, so unless the whole text is selected
        // these keys could not be entered at all.
        QTest::keyClicks(box, "15");
        EXPECT_EQ(box->text(), "15") << "typing replaces the text";
    }
}

// A minute button writes eight characters where the box held five: 07:00 becomes 07:01:00. The box
// has to use a smaller font for the longer text, and go back to 9.75 points when a short one
// returns.
TEST_F(MainWindow, TheTimeBoxShowsWhatTheMinuteButtonsWriteWhole) {
    Start();
    for (const char* text : {"07:00", "23:58:00"}) {
        Box("Text2")->setText(text);
        Click("Command7");
        QLineEdit* box = Box("Text2");
        // Measured with the font the box has now, so the check holds whichever fonts are
        // installed.
        const int shown = QFontMetrics(box->font()).horizontalAdvance(box->text());
        EXPECT_LE(shown, box->contentsRect().width()) << box->text().toStdString();
    }
    EXPECT_EQ(Box("Text2")->text(), "23:59:00") << "what the table reads stays the same";
    Box("Text2")->setText("07:00");
    EXPECT_EQ(Box("Text2")->font().pointSizeF(), 9.75) << "a short text keeps the window's size";
}

// Without their files the lists are empty and nothing can be selected in them. Closing must write
// back the saved 2 and 3, not the empty selection, or one start without the files would lose the
// user's choice.
TEST_F(MainWindow, AMissingListKeepsItsSavedSelection) {
    WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 2, 3, 1, 10, 0));
    std::remove((folder.path() + "/myqth.txt").c_str());
    std::remove((folder.path() + "/freq.txt").c_str());
    Start(EnvText(0, 0, -1, 0, 2, 3, 1, 10, 0), false);
    form->close();
    const std::string env = EnvAfter();
    EXPECT_NE(env.find("[FREQ]\r\n2\r\n"), std::string::npos) << env;
    EXPECT_NE(env.find("[STN1]\r\n3\r\n"), std::string::npos) << env;
    EXPECT_NE(env.find("[STN2]\r\n1\r\n"), std::string::npos) << env;
}

// The list names labels, buttons and boxes alike. They can all be asked for as QWidget, which is
// where Qt keeps the tooltip. A new control needs its name added here to be covered.
TEST_F(MainWindow, EveryControlSaysWhatItDoes) {
    Start();
    for (const char* name :
         {"Command3", "Label8", "Label7", "Text1", "Command9", "Command10", "Text2", "Command7", "Command8", "Text3",
          "Command5", "Command6", "Combo1", "Combo2", "Combo3", "Label3", "Label2", "List1"}) {
        EXPECT_FALSE(Child<QWidget>(name)->toolTip().isEmpty()) << name;
    }
    EXPECT_TRUE(Child<QWidget>("Label8")->toolTip().contains("Double-click"));
    EXPECT_TRUE(Child<QWidget>("Text3")->toolTip().contains("minutes"));
    EXPECT_TRUE(Child<QWidget>("Combo1")->toolTip().contains("MHz"));
}

// Both windows must open without a loop of their own: the test goes on right after each trigger,
// and a blocking dialog would never return from it.
TEST_F(MainWindow, TheHelpMenuHasAGuideAndAnAboutBox) {
    Start();
    QAction* guide = Action("Guide");
    QAction* about = Action("About");
    ASSERT_NE(guide, nullptr);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(form->menuBar()->findChild<QMenu*>("Help")->title(), "Help(&H)");
    guide->trigger();
    auto* text = form->findChild<QTextBrowser*>("GuideText");
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("CAL.")) << "the README's guide";
    about->trigger();
    auto* aboutText = form->findChild<QLabel*>("AboutText");
    ASSERT_NE(aboutText, nullptr);
    EXPECT_TRUE(aboutText->text().contains("2.0"));
    EXPECT_TRUE(aboutText->text().contains("MIT"));
    EXPECT_TRUE(aboutText->text().contains(QString::fromStdString(folder.path())));
    EXPECT_TRUE(aboutText->text().contains(QString::fromStdString(folder.path()) + "/velnori-track.log"));
    // The path is part of the expected text, so this passes only where the DE405 file is installed
    // at that place.
    EXPECT_TRUE(aboutText->text().contains("JPL DE405, from /usr/share/casacore/data/ephemerides/DE405"));
    EXPECT_TRUE(aboutText->text().contains("17 U.S.C. 403")) << "DE405's public-domain notice";
    EXPECT_TRUE(aboutText->text().contains("Global Sky Model 2016")) << "the sky noise model";
    EXPECT_TRUE(aboutText->text().contains("Copyright (c) 2016 Jeff Zheng")) << "its MIT notice";
    EXPECT_TRUE(aboutText->text().contains("Permission is hereby granted"));
}

// The guide is the whole user's guide, and its links lead to its headings: every "#..."
// link names a heading's anchor, clicking one scrolls its heading to the top, and Back
// returns.
TEST_F(MainWindow, TheGuidesLinksLeadToItsHeadings) {
    // The test walks the guide's document once to gather headings and links, checks each link
    // against the headings, and then follows one link and returns with the Back button.
    Start();
    Action("Guide")->trigger();
    auto* text = form->findChild<QTextBrowser*>("GuideText");
    ASSERT_NE(text, nullptr);
    const QString plain = text->toPlainText();
    EXPECT_TRUE(plain.startsWith("The first evening")) << "the contents first";
    for (const char* part :
         {"Station 1, the upper station box, is you", "Tracking", "Accuracy", "When something goes wrong"})
        EXPECT_TRUE(plain.contains(part, Qt::CaseInsensitive)) << part;
    EXPECT_FALSE(plain.contains("For developers")) << "no developer's note";
    EXPECT_FALSE(plain.contains("DEVELOPING.md"));

    std::map<QString, QTextBlock> headings;
    QTextFragment trackingLink;
    std::vector<QString> links;
    // An anchor's name and a link's target both belong to the character format of a piece of text,
    // so each fragment of each block is looked at. The target is stored without its leading '#',
    // to match the anchor names.
    for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            for (const QString& name : format.anchorNames()) headings[name] = block;
            if (format.anchorHref().startsWith('#')) links.push_back(format.anchorHref().mid(1));
            if (format.anchorHref() == "#tracking" && !trackingLink.isValid()) trackingLink = it.fragment();
        }
    }
    // Guards the loop below, which would pass without checking anything if no links were found.
    ASSERT_GT(links.size(), 10u);
    for (const QString& link : links) EXPECT_TRUE(headings.count(link)) << link.toStdString() << " leads nowhere";
    ASSERT_TRUE(headings.count("tracking"));
    ASSERT_TRUE(trackingLink.isValid());

    // A fixed, small size makes the guide longer than its view. Without something to scroll, the
    // link could not move the scroll bar and the check would fail for the wrong reason.
    text->window()->resize(640, 520);
    QApplication::processEvents();
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    QTextCursor onLink(text->document());
    // One character past the start of the fragment is inside the link. cursorRect answers in the
    // coordinates of the viewport, so the click is sent to the viewport and not to the browser
    // itself.
    onLink.setPosition(trackingLink.position() + 1);
    const QPoint at = text->cursorRect(onLink).center();
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
    EXPECT_GT(text->verticalScrollBar()->value(), 0);
    // cursorRect allows for the scrolling, so a top between 0 and 39 means the heading now stands
    // at the upper edge of the view.
    const QRect heading = text->cursorRect(QTextCursor(headings["tracking"]));
    EXPECT_GE(heading.top(), 0);
    EXPECT_LT(heading.top(), 40) << "the Tracking heading at the top of the view";

    // Back returns to where the link was.
    auto* back = text->window()->findChild<QPushButton*>("GuideBack");
    ASSERT_NE(back, nullptr);
    ASSERT_TRUE(back->isEnabled());
    QTest::mouseClick(back, Qt::LeftButton);
    EXPECT_EQ(text->verticalScrollBar()->value(), 0);
    // The way back is used up after one step, and the button shows it by being disabled.
    EXPECT_FALSE(back->isEnabled());
}

// Compares two pictures of the same button, without and with the focus. The window has to be
// active first, or the button would not really have the focus and both pictures could be alike.
TEST_F(MainWindow, CalShowsAFocusFrame) {
    Start();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* cal = Child<QPushButton>("Command3");
    Box("Text1")->setFocus();
    const QImage plain = cal->grab().toImage();
    cal->setFocus();
    ASSERT_TRUE(cal->hasFocus());
    EXPECT_NE(cal->grab().toImage(), plain);
}

// Choosing a model computes the table again at once, without CAL., changes the caption of both
// windows and is kept in velnori.ini for the next start. The real-time window is open throughout,
// to show that it changes over too.
TEST_F(MainWindow, TheSkyModelIsChosenUsedAndRemembered) {
    Start();
    const std::vector<std::string> classic = ListRows();
    Action("OPTION_MAIN")->trigger();
    Form3* live = form->RealTimeWindow();
    live->RealTimeTick();
    EXPECT_EQ(live->Label(4)->text().trimmed(), "162.2");

    Action("SkyPrecise")->trigger();
    EXPECT_TRUE(Action("SkyPrecise")->isChecked());
    EXPECT_FALSE(Action("SkyClassic")->isChecked());
    const InputBoxes boxes{"2024/06/02", "07:00", " 10", "1296", 0, 1, "Home", "Remote"};
    // The expected rows are built here and not by Expected, which computes with the classic sky.
    PreciseSky sky(WithDe405());  // the start-up found Debian's DE405
    const auto precise = BuildPassTable(*ReadTableRequest(boxes, program->data), sky);
    ASSERT_TRUE(precise);
    std::vector<std::string> expected;
    for (const PassRow& r : precise->rows) expected.push_back(r.text);
    EXPECT_EQ(ListRows(), expected);
    EXPECT_NE(ListRows(), classic);
    EXPECT_TRUE(form->windowTitle().endsWith("[precise sky, JPL DE405]")) << form->windowTitle().toStdString();
    EXPECT_EQ(live->windowTitle(), "Real Time Moon (precise sky, JPL DE405)");
    const QString azimuth = live->Label(4)->text().trimmed();
    // From the point to the end there are three characters, the point and two digits, where the
    // classic model shows one digit. The azimuth itself may differ from the classic 162.2 by up to
    // half a degree.
    EXPECT_EQ(azimuth.size() - azimuth.indexOf('.'), 3) << "two decimals: " << azimuth.toStdString();
    EXPECT_NEAR(azimuth.toDouble(), 162.2, 0.5);
    // A table past DE405's years takes ERFA's series, and the caption says so.
    Box("Text1")->setText("2070/06/02");
    Click("Command3");
    EXPECT_TRUE(form->windowTitle().endsWith("[precise sky, ERFA Moon98/Epv00]")) << form->windowTitle().toStdString();
    Box("Text1")->setText("2024/06/02");
    Click("Command3");
    // The source is chosen anew for each table, so a year within DE405 gives the first rows again
    // after one outside it.
    EXPECT_EQ(ListRows(), expected);

    form->close();
    EXPECT_NE(folder.Read("velnori.ini").find("model=precise"), std::string::npos);
    // The example files are written again with the saved env.txt, but velnori.ini stays in the
    // folder, and the model is read from there.
    Start(EnvAfter());
    EXPECT_TRUE(Action("SkyPrecise")->isChecked());
    EXPECT_EQ(ListRows(), expected) << "the next start computes in the chosen model";
    Action("SkyClassic")->trigger();
    EXPECT_EQ(ListRows(), classic);
    EXPECT_FALSE(form->windowTitle().contains("precise"));
}

TEST_F(MainWindow, ARowsTooltipTellsTheStationsOwnLimits) {
    // Written before the start, since the window reads it then. The layout is that of a QSettings
    // array, whose entries count from 1, and the doubled backslash is a single one in the file.
    // The limit of 60 degrees is high enough that the first row falls below it.
    folder.Write("velnori.ini", "[stations]\nsize=1\n1\\name=Home\n1\\min_elevation_deg=60\n");
    Start();
    EXPECT_TRUE(List()->item(0)->toolTip().contains("below the limit of Home"))
        << List()->item(0)->toolTip().toStdString();
    EXPECT_TRUE(List()->item(0)->toolTip().contains("Home 60")) << List()->item(0)->toolTip().toStdString();
}

// time-zone.txt naming a zone: the program's local time is the present moment in that
// zone, whatever the computer's, and the UTC column follows it.
TEST_F(MainWindow, ANamedZoneGivesTheProgramsLocalTime) {
    // The computer's 07:00 on 2 June, less its nine hours, is 22:00 on Saturday 1 June in UTC. The
    // boxes, the clock, the rows and the real-time window must all show that, and with the zone
    // UTC the local and UTC columns agree.
    WriteExampleFiles(folder, DefaultEnv);
    folder.Write("time-zone.txt", "UTC\r\n");
    clock = SetClock(Local(2024, 6, 2, 7, 0, 0), -0.375);  // the computer nine hours ahead of UTC
    Start(DefaultEnv, false);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
    EXPECT_EQ(Box("Text1")->text(), "2024/06/01");
    EXPECT_EQ(Box("Text2")->text(), "22:00");
    EXPECT_EQ(ListRows()[0].substr(1, 25), "0601 Sat 22:00 0601 22:00");
    form->MainClockTick();
    EXPECT_EQ(Child<QLabel>("Label7")->text(), "22:00:00");
    EXPECT_EQ(form->HighlightedRow(), 0);
    Action("OPTION_MAIN")->trigger();
    form->RealTimeWindow()->RealTimeTick();
    EXPECT_EQ(form->RealTimeWindow()->Label(3)->text(), "Local  24/06/01 Sat 22:00:00");
    EXPECT_EQ(form->RealTimeWindow()->Label(10)->text(), "UTC    24/06/01 Sat 22:00:00");
}

// Hours in time-zone.txt that the computer's clock contradicts shift every UTC time: at the
// start the window says so once, under the table, and offers the computer's zone of the
// zone database or "system"; kept, it is said no more while both stand.
TEST_F(MainWindow, HoursTheComputerContradictsAreSaidOnceWithTheZonesOffered) {
    // The file says UTC is local time less one hour while the computer keeps UTC, so the two
    // disagree by an hour. The test takes both ways out of the offer: changing the file to
    // "system", and keeping the hours as they are.
    WriteExampleFiles(folder, DefaultEnv);
    folder.Write("time-zone.txt", "-1\r\n");
    clock = SetClock(Local(2024, 6, 2, 7, 0, 0), 0.0);  // the computer keeps UTC
    // ... and names its zone as Debian does, which the zone database lists as UTC.
    const char* tz = std::getenv("TZ");
    // Copied before the variable is changed, because setenv may invalidate the text getenv pointed
    // to.
    const std::string tzBefore = tz ? tz : "";
    ::setenv("TZ", "Etc/UTC", 1);
    Start(DefaultEnv, false);
    // Put back right after the start, before any assertion can leave the test, so that later tests
    // see the zone they expect. A variable that was not set is removed again, since an empty TZ is
    // not the same as none.
    if (tz) {
        ::setenv("TZ", tzBefore.c_str(), 1);
    } else {
        ::unsetenv("TZ");
    }
    OfferBar* offer = form->ZoneOffer();
    ASSERT_TRUE(offer->isVisible());
    EXPECT_TRUE(notifier.messages.isEmpty()) << "an offer, not a message box";
    EXPECT_TRUE(
        offer->Text().startsWith("time-zone.txt holds -1 (UTC is local time less 1 hour), but this "
                                 "computer's clock keeps UTC: the UTC column, the real-time window and "
                                 "tracking are 1 hour off."))
        << offer->Text().toStdString();
    ASSERT_NE(offer->findChild<QPushButton*>("UseComputerZone"), nullptr);
    EXPECT_EQ(offer->findChild<QPushButton*>("UseComputerZone")->text(), "Use UTC");
    EXPECT_NE(offer->findChild<QPushButton*>("UseSystemZone"), nullptr);
    EXPECT_EQ(offer->findChild<QPushButton*>("KeepHours")->text(), "Keep -1");
    // Until the user answers, the program goes on with the file's hours: 07:00 less 1 hour gives
    // 06:00 in the UTC column.
    EXPECT_EQ(ListRows()[0].substr(1, 25), "0602 Sun 07:00 0602 06:00") << "an hour off until it is taken";

    QTest::mouseClick(offer->findChild<QPushButton*>("UseSystemZone"), Qt::LeftButton);
    EXPECT_FALSE(offer->isVisible());
    EXPECT_EQ(folder.Read("time-zone.txt"), "system\r\n");
    // The answer has to reach the running program as well as the file, or the hour would stay
    // wrong until the next start.
    EXPECT_EQ(program->data.TimeZoneName, "system");
    form->close();
    Start(DefaultEnv, false);
    EXPECT_FALSE(form->ZoneOffer()->isVisible()) << "the zone now takes UTC from the computer";

    // Kept: not said at the next start, said again once the computer's zone changes.
    folder.Write("time-zone.txt", "-1\r\n");
    // Started without writing the example files, which would replace the -1 under test.
    Start(DefaultEnv, false);
    QTest::mouseClick(form->ZoneOffer()->findChild<QPushButton*>("KeepHours"), Qt::LeftButton);
    EXPECT_FALSE(form->ZoneOffer()->isVisible());
    form->close();
    Start(DefaultEnv, false);
    EXPECT_FALSE(form->ZoneOffer()->isVisible());
    EXPECT_EQ(folder.Read("time-zone.txt"), "-1\r\n");
    form->close();
    // The offset of -2 / 24 of a day puts the computer two hours ahead of UTC. The answer was kept
    // for the hours together with the computer's offset, so a change of either one asks again.
    clock = SetClock(Local(2024, 6, 2, 7, 0, 0), -2.0 / 24.0);
    Start(DefaultEnv, false);
    EXPECT_TRUE(form->ZoneOffer()->Text().contains("2 hours ahead of UTC")) << form->ZoneOffer()->Text().toStdString();
}

// The clock is at 07:05:40 and the box gets 07:05, so the seconds are dropped and not rounded up.
TEST_F(MainWindow, NowPutsThePresentMinuteIntoTheTimeBox) {
    Start();
    clock.Set(Local(2024, 6, 2, 7, 5, 40));
    QTest::mouseClick(Child<QLabel>("Label8"), Qt::LeftButton);
    EXPECT_EQ(Box("Text2")->text(), "07:00") << "a single click does nothing";
    QTest::mouseDClick(Child<QLabel>("Label8"), Qt::LeftButton);
    EXPECT_EQ(Box("Text2")->text(), "07:05");
    EXPECT_EQ(Box("Text1")->text(), "2024/06/02");
}

// The menu entry and the window's frame must save the same nine headings with their nine values
// and end the program exactly once. The boxes are saved as they stand, without CAL.: the picked
// station 2 and the typed step 7.5 are there although no table used them. The moved window is
// saved as 200 * 15 = 3000 and 100 * 15 = 1500 twips, and the unopened real-time window keeps its
// old place.
TEST_F(MainWindow, BothWaysOfClosingSaveTheEighteenLines) {
    for (const bool byQuit : {true, false}) {
        Start(EnvText(1500, 750, 3000, 1500, 3, 0, 1, 10, 0));
        Combo("Combo2")->setCurrentIndex(2);
        Combo("Combo1")->setEditText("10368.1");  // typed: no selected entry
        Box("Text3")->setText("7.5");
        form->move(200, 100);
        if (byQuit) {
            Action("quit")->trigger();
        } else {
            form->close();
        }
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(EnvAfter(),
                  "[FORM1POSX]\r\n3000\r\n[FORM1POSY]\r\n1500\r\n[FORM2POSX]\r\n3000\r\n[FORM2POSY]\r\n1500\r\n"
                  "[FREQ]\r\n-1\r\n[STN1]\r\n2\r\n[STN2]\r\n1\r\n[STEP]\r\n7.5\r\n[REAL]\r\n0\r\n");
        ended = 0;
    }
}

// A typed frequency is not lost: env.txt keeps -1 for the box (its 18 lines stay as they
// are), velnori.ini the text, and the next start shows it and computes the table with it.
TEST_F(MainWindow, ATypedFrequencyIsThereAtTheNextStart) {
    // Three starts on one folder: the first types a frequency, the second must show it and compute
    // with it, and the third must show a picked entry in its place.
    Start();
    Combo("Combo1")->setEditText("10368.1");
    form->close();
    EXPECT_NE(EnvAfter().find("[FREQ]\r\n-1\r\n"), std::string::npos);
    notifier.messages.clear();
    Start(std::string(), false);
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
    EXPECT_EQ(Combo("Combo1")->currentText(), "10368.1");
    EXPECT_EQ(ListRows(), Expected(InputBoxes{"2024/06/02", "07:00", " 10", "10368.1", 0, 1, "", ""}));

    // Picked from the list again: the list's entry, and nothing typed kept.
    Combo("Combo1")->setCurrentIndex(1);
    form->close();
    // With an entry selected the index is saved again. The typed text of the earlier run must not
    // win over it at the next start.
    EXPECT_NE(EnvAfter().find("[FREQ]\r\n1\r\n"), std::string::npos);
    Start(std::string(), false);
    EXPECT_EQ(Combo("Combo1")->currentText(), "144.1");
}

// With no saved place, the real-time window is saved where it would stand if centred, not as -1.
// The saved top of 777 counts for nothing beside a left of -1.
TEST_F(MainWindow, ANeverOpenedRealTimeWindowSavesItsCentredPlace) {
    Start(EnvText(0, 0, -1, 777, 3, 0, 1, 10, 0));
    form->close();
    SettingsSlots saved;
    LoadSettings(folder.path(), saved);
    // Built only to learn the size of such a window and its screen, so its two callbacks may
    // return empty values.
    Form3 probe(
        *program, clock, [] { return InputBoxes{}; }, [] { return StationNames{}; });
    const QRect screen = probe.screen()->geometry();
    // Halved in whole pixels first and then turned into twips: a difference of 601 pixels gives
    // 300 * 15 = 4500, not 4507. Another order of the steps would miss by a few twips on odd
    // sizes.
    EXPECT_EQ(saved[SettingsSlots::Form3Left], (screen.width() - probe.frameGeometry().width()) / 2 * 15);
    EXPECT_EQ(saved[SettingsSlots::Form3Top], (screen.height() - probe.frameGeometry().height()) / 2 * 15);
    EXPECT_NE(saved[SettingsSlots::Form3Left], -1);
}

// Quitting with the real-time window open keeps the flag at 1, unlike closing that window by
// itself, which sets it to 0. Its place is taken as it stands at that moment: 250 * 15 = 3750 and
// 150 * 15 = 2250.
TEST_F(MainWindow, AnOpenRealTimeWindowIsSavedAndReopensThere) {
    Start();
    Action("OPTION_MAIN")->trigger();
    form->RealTimeWindow()->move(250, 150);
    Action("quit")->trigger();
    SettingsSlots saved;
    LoadSettings(folder.path(), saved);
    EXPECT_EQ(saved[SettingsSlots::RealTime], 1);
    EXPECT_EQ(saved[SettingsSlots::Form3Left], 3750);
    EXPECT_EQ(saved[SettingsSlots::Form3Top], 2250);
    Start(EnvAfter(), false);
    ASSERT_NE(form->RealTimeWindow(), nullptr);
    EXPECT_EQ(form->RealTimeWindow()->pos(), QPoint(250, 150));
}

TEST_F(MainWindow, AFailedSaveIsReportedAndTheOldFileStays) {
    Start();
    const std::string old = EnvAfter();
    // Made only after the start, which has to write the example files itself, and in force until
    // the test ends, so both files fail when the window closes.
    FailingWrites full;  // as on a full disk, also for root
    form->close();
    EXPECT_EQ(ended, 1) << "the program still ends";
    EXPECT_EQ(EnvAfter(), old);
    // Each file that could not be written is named, with the folder.
    ASSERT_EQ(notifier.messages.size(), 2);
    EXPECT_TRUE(notifier.messages[0].contains("env.txt"));
    EXPECT_TRUE(notifier.messages[0].contains(QString::fromStdString(folder.path())));
    EXPECT_TRUE(notifier.messages[1].contains("velnori.ini"));
}

// A folder another program holds, opened read-only: it shows the same, says so in its
// title, edits no file and saves nothing when it ends.
TEST_F(MainWindow, ReadOnlyItSavesNothing) {
    WriteExampleFiles(folder, DefaultEnv);
    const std::string env = EnvAfter();
    // Called directly because Start has no argument for the read-only mode, which is the last one
    // here. The files were written beforehand.
    StartMainWindow(
        form, program, folder.path(), clock, notifier, [this] { ++ended; }, true);
    EXPECT_TRUE(form->windowTitle().endsWith("  [read-only]")) << form->windowTitle().toStdString();
    EXPECT_EQ(List()->count(), 144);
    for (const char* editor : {"EditStations", "EditFrequencies", "EditTimeZone"}) {
        EXPECT_FALSE(Child<QAction>(editor)->isEnabled()) << editor;
    }
    // The move gives the window something to save. Without it an unchanged env.txt would not prove
    // that nothing was written.
    form->move(400, 300);
    form->close();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(EnvAfter(), env);
    EXPECT_FALSE(folder.Exists("velnori.ini"));
    EXPECT_TRUE(notifier.messages.isEmpty());
}

// 3000 pixels are 45000 twips, more than the 32767 a signed 16-bit number holds, so the largest
// value is saved instead of one wrapped to a negative place. The top, 10 * 15 = 150, is not
// affected.
TEST_F(MainWindow, APositionBeyondSixteenBitsIsClamped) {
    Start();
    form->move(3000, 10);  // 45000 twips
    form->close();
    SettingsSlots saved;
    LoadSettings(folder.path(), saved);
    EXPECT_EQ(saved[SettingsSlots::Form1Left], 32767);
    EXPECT_EQ(saved[SettingsSlots::Form1Top], 150);
}

}  // namespace
