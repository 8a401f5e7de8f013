// The Settings menu's editors of the station list, the frequencies and the time zone, from
// the main window: what they write, and what the main window takes from them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Calendar.h"
#include "FailingWrites.h"
#include "Form1.h"
#include "Form3.h"
#include "FrequencyEditor.h"
#include "OfferBar.h"
#include "PreferencesFile.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "StationDialog.h"
#include "StationEditor.h"
#include "StationLookup.h"
#include "TimeZoneEditor.h"

using namespace velnori;

namespace {

// Moments count in days and a day has 1440 minutes, so 7:00 adds 420 / 1440, about 0.2917. The
// date must be a real one, since the result of MomentOfDate is used without a test.
Moment Local(int y, int mo, int d, int h, int mi) { return *MomentOfDate(y, mo, d) + (h * 60 + mi) / 1440.0; }

// The example files with station 1 Home and station 2 Remote picked, frequency 1296.
const std::string Env = EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0);

// A station list as an older Windows tool keeps it: Shift_JIS, LF line ends, its own
// header, a name with a comma in quotes, and 大阪 (Osaka) in Shift_JIS bytes.
const std::string ShiftJisList =
    "Station,Lat,Lon\n"
    "Home,35.40,139.45\n"
    "\"Remote, VK\",-33.52,151.12\n"
    "\x91\xE5\x8D\xE3,34.41,135.30\n";

// Keeps one main window with its folder, clock and messages, and the helpers that work its editors
// as a user would. A test changes the files if it needs to, calls Start, opens an editor through
// its menu command, works its controls by object name, and then looks at the file, the program's
// data and the main window's boxes.
class Editors : public testing::Test {
protected:
    TempFolder folder;
    // The second value is UTC less local time in days: -9 / 24 = -0.375, the same sign as the -9
    // in time-zone.txt.
    SetClock clock{Local(2024, 6, 2, 7, 0), -0.375};  // the computer nine hours ahead of UTC
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    // Declared after the program, the clock and the notifier, so it is destroyed before them.
    std::unique_ptr<Form1> form;

    // Writes the files but does not start the window, so that a test can replace a file first.
    void SetUp() override { WriteExampleFiles(folder, Env); }

    // Can be called again for a second run on the same folder. Messages from the start are
    // cleared, so the counts in the tests cover just what the editors report.
    Form1& Start() {
        StartMainWindow(form, program, folder.path(), clock, notifier);
        notifier.messages.clear();
        return *form;
    }

    // Triggers the menu command and then finds the editor as a child of the main window by object
    // name. The QPointer turns null when the editor is deleted, which Closed relies on. A missing
    // command or editor is recorded as a failure, and the missing editor comes back as null.
    template <class T>
    QPointer<T> Opened(const char* action, const char* name) {
        QAction* command = form->menuBar()->findChild<QAction*>(action);
        EXPECT_NE(command, nullptr) << action;
        if (command) command->trigger();
        QApplication::processEvents();
        T* editor = form->findChild<T*>(name);
        EXPECT_NE(editor, nullptr) << name;
        EXPECT_TRUE(editor && editor->isVisible()) << name;
        return editor;
    }
    // The stations editor, whose imports record what they show and go on when `acceptImports`.
    QPointer<StationEditor> Stations() {
        // The confirmer belongs to one editor, so it is set at each opening. Summary and details
        // are joined into one text, and a test can look for a phrase in either.
        QPointer<StationEditor> editor = Opened<StationEditor>("EditStations", "StationEditor");
        if (editor) {
            editor->SetImportConfirmer([this](const QString& summary, const QString& details) {
                previews << summary + "\n" + details;
                return acceptImports;
            });
        }
        return editor;
    }
    // One entry for each import that asked for confirmation; an import with nothing to take in
    // must leave it as it was.
    QStringList previews;
    bool acceptImports = true;
    QPointer<FrequencyEditor> Frequencies() { return Opened<FrequencyEditor>("EditFrequencies", "FrequencyEditor"); }
    QPointer<TimeZoneEditor> Zone() { return Opened<TimeZoneEditor>("EditTimeZone", "TimeZoneEditor"); }

    // Finds a control by type and object name below a parent, and records a failure with the name
    // when there is none.
    template <class T>
    static T* In(QWidget* parent, const char* name) {
        T* w = parent->findChild<T*>(name);
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    // Events are processed after the click so that windows it opens or closes have done so before
    // the next check.
    static void Click(QWidget* parent, const char* button) {
        QTest::mouseClick(In<QPushButton>(parent, button), Qt::LeftButton);
        QApplication::processEvents();
    }
    // An editor that took its save closes and goes.
    template <class T>
    static bool Closed(const QPointer<T>& window) {
        // processEvents alone does not carry out deleteLater here, so the deferred deletions are
        // sent explicitly. A window counts as closed when it is deleted or merely hidden.
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !window || !window->isVisible();
    }

    QComboBox* Combo(const char* name) const { return form->findChild<QComboBox*>(name); }
    // The entries of a box in their order, to compare the whole list at once.
    QStringList Items(const char* name) const {
        QStringList items;
        for (int i = 0; i < Combo(name)->count(); ++i) items << Combo(name)->itemText(i);
        return items;
    }
    // The texts of the main table; tests keep a copy to show that an editor left the table alone
    // or changed it.
    QStringList Rows() const {
        QStringList rows;
        auto* list = form->findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
        return rows;
    }

    // Fills the station form opened by Add or Change.
    static QPointer<StationDialog> StationForm(StationEditor* editor) {
        // The form is found by name below the editor, so an earlier form must be gone before the
        // next is opened, or the search could find the old one.
        QApplication::processEvents();
        return In<StationDialog>(editor, "StationDialog");
    }
    // Change, Remove and the move buttons work on the selected row, so a test picks the row before
    // it clicks them.
    static void Pick(StationEditor* editor, int row) { In<QTableWidget>(editor, "StationTable")->selectRow(row); }
    static QString Cell(StationEditor* editor, int row, int column) {
        // A cell without an item reads as empty text.
        const QTableWidgetItem* item = In<QTableWidget>(editor, "StationTable")->item(row, column);
        return item ? item->text() : QString();
    }
};

TEST_F(Editors, SavingAnUnchangedShiftJisListWritesItBackByteForByte) {
    folder.Write("myqth.txt", ShiftJisList);
    Start();
    ASSERT_EQ(Items("Combo2"), (QStringList{"Home", "Remote, VK", "\u5927\u962A"}));
    // Taken before the editor opens, to compare after the save.
    const QStringList rows = Rows();
    QPointer<StationEditor> editor = Stations();
    EXPECT_TRUE(In<QLabel>(editor, "StationFileNote")->text().contains("Shift_JIS"));
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 3);
    EXPECT_EQ(Cell(editor, 2, 0), "\u5927\u962A");
    // The file's 34.41 means 34 degrees 41 minutes: 34 + 41 / 60 = 34.6833.
    EXPECT_EQ(Cell(editor, 2, 3), "34.6833") << "34 41' as the table computes it";
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
    // Encoding, LF line ends, the list's own heading and the quotes around the name with a comma
    // must survive a save; normalising any of them would change the user's file.
    EXPECT_EQ(folder.Read("myqth.txt"), ShiftJisList);
    EXPECT_EQ(Combo("Combo2")->currentText(), "Home");
    EXPECT_EQ(Combo("Combo3")->currentText(), "Remote, VK");
    EXPECT_EQ(Rows(), rows) << "the table is not computed anew";
}

TEST_F(Editors, AFailedSaveSaysWhyKeepsTheOldFileAndTheEditorsChanges) {
    folder.Write("myqth.txt", ShiftJisList);
    Start();
    QPointer<StationEditor> editor = Stations();
    Pick(editor, 1);
    // Removes "Remote, VK", the station selected as station 2, so the main window has something to
    // lose if it took the list too early.
    Click(editor, "RemoveStation");
    ASSERT_EQ(editor->List().Entries().size(), 2u);
    // Writes fail for as long as this object lives; full.reset() further down makes them work
    // again.
    auto full = std::make_unique<FailingWrites>();  // as on a full disk, also for root
    Click(editor, "SaveStations");
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("myqth.txt")) << notifier.messages[0].toStdString();
    EXPECT_TRUE(notifier.messages[0].contains(QString::fromStdString(folder.path())));
    EXPECT_EQ(folder.Read("myqth.txt"), ShiftJisList);
    // Closed also lets pending deletions run, so this shows that the editor was not about to go
    // away.
    ASSERT_FALSE(Closed(editor)) << "the editor stays open";
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 2) << "with the user's changes";
    EXPECT_EQ(Combo("Combo3")->currentText(), "Remote, VK") << "the main window keeps its list";
    EXPECT_EQ(Combo("Combo3")->count(), 3);

    // A name the list's encoding cannot hold, imported from a UTF-8 list, is named too.
    full.reset();
    // The name's UTF-8 bytes are split before the d because a hexadecimal escape takes in every
    // hex digit that follows: \xB3d would be read as one escape.
    folder.Write("other.txt",
                 "NAME,LAT,LON\r\n\xC5\x81\xC3\xB3"
                 "d\xC5\xBA,51.46,19.27\r\n");
    editor->ImportFile(QString::fromStdString(folder.path() + "/other.txt"), ImportMode::Append);
    // Leaves just the message of the save to be counted, whatever the import reported.
    notifier.messages.clear();
    Click(editor, "SaveStations");
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("\u0141\u00F3d\u017A")) << notifier.messages[0].toStdString();
    EXPECT_TRUE(notifier.messages[0].contains("Shift_JIS"));
    // The refusal must come before the file is touched, or the old list would be lost along with
    // the new one.
    EXPECT_EQ(folder.Read("myqth.txt"), ShiftJisList);
    ASSERT_FALSE(Closed(editor));

    // Without it the same edits are saved.
    Pick(editor, 2);
    // Row 2 is the imported name: the list stood at Home, Osaka and the import, as the earlier
    // removal was kept through both failed saves.
    Click(editor, "RemoveStation");
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    // The saved list keeps its heading, LF line ends and Shift_JIS bytes although its entries
    // changed.
    EXPECT_EQ(folder.Read("myqth.txt"), "Station,Lat,Lon\nHome,35.40,139.45\n\x91\xE5\x8D\xE3,34.41,135.30\n");
    EXPECT_EQ(Items("Combo3"), (QStringList{"Home", "\u5927\u962A"}));
    // With its station gone, the box shows nothing rather than moving to the station that took its
    // place in the list.
    EXPECT_EQ(Combo("Combo3")->currentIndex(), -1) << "the removed station was selected";
    EXPECT_EQ(Combo("Combo3")->currentText(), "");
}

TEST_F(Editors, AStationByLocatorIsWrittenAtItsSquaresCentreInDegreesAndMinutes) {
    Start();
    QPointer<StationEditor> editor = Stations();
    Click(editor, "AddStation");
    QPointer<StationDialog> station = StationForm(editor);
    In<QLineEdit>(station, "StationName")->setText("Malmo");
    In<QComboBox>(station, "PositionForm")->setCurrentIndex(0);  // grid locator
    // J and O give 0 E and 50 N, 6 and 5 add 12 and 5 degrees, m adds 12 steps of 5' and r adds 17
    // steps of 2.5'. Half a step more reaches the centre: 13 02.5' E and 55 43.75' N. Typed in
    // small letters, the locator is still shown as JO65mr.
    In<QLineEdit>(station, "LocatorBox")->setText("jo65mr");
    Click(station, "StationOk");
    ASSERT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 5);
    // JO65mr's centre, 55 43.75' N 13 02.5' E (worked from the grid's steps), to the minute.
    EXPECT_EQ(Cell(editor, 4, 1), "55.44");
    EXPECT_EQ(Cell(editor, 4, 2), "13.03");
    // Decimal degrees of the rounded position, 55 + 44 / 60 = 55.7333, not of the exact centre,
    // which would be 55.7292.
    EXPECT_EQ(Cell(editor, 4, 3), "55.7333");
    EXPECT_EQ(Cell(editor, 4, 5), "JO65mr");
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    // The line ends on both sides show that the station has a line of its own holding just name,
    // latitude and longitude.
    EXPECT_NE(folder.Read("myqth.txt").find("\r\nMalmo,55.44,13.03\r\n"), std::string::npos)
        << folder.Read("myqth.txt");
    // The station list has no column for the locator, so it is kept in the preferences under the
    // station's name.
    EXPECT_EQ(ExtrasNamed(LoadPreferences(folder.path()).preferences.stations, "Malmo").locator, "JO65mr");
    EXPECT_EQ(Items("Combo2").last(), "Malmo");
    EXPECT_EQ(Combo("Combo2")->currentText(), "Home");
}

TEST_F(Editors, TheLiveWindowShowsAStationsSavedPositionAtOnce) {
    Start();
    form->OpenRealTimeWindow();
    Form3* live = form->RealTimeWindow();
    // Fills the labels once, so that there is a text to compare with.
    live->RealTimeTick();
    const QString before = live->Label(4)->text();
    QPointer<StationEditor> editor = Stations();
    Pick(editor, 0);  // Home, station 1
    Click(editor, "ChangeStation");
    QPointer<StationDialog> station = StationForm(editor);
    In<QComboBox>(station, "PositionForm")->setCurrentIndex(0);  // grid locator
    In<QLineEdit>(station, "LocatorBox")->setText("JO65mr");
    Click(station, "StationOk");
    Click(editor, "SaveStations");
    ASSERT_TRUE(Closed(editor));
    // The test neither sets the clock on nor ticks the window again, so the changed label comes
    // from the new position.
    EXPECT_NE(live->Label(4)->text(), before) << "no tick in between";
}

TEST_F(Editors, AMalformedPositionIsRefusedSayingTheFormAndTheFormStaysOpen) {
    Start();
    QPointer<StationEditor> editor = Stations();
    // Each case gives one position in one of the three forms, the box that must have the focus
    // after the refusal, and a part of the message. Between them they cover a locator of five
    // characters, a first pair with S where the letters end at R, minutes of 60 or more, a comma
    // for the point, and a latitude past the pole.
    const struct {
        int form;  // 0 locator, 1 degrees.minutes, 2 decimal degrees
        const char* locator;
        const char* latitude;
        const char* longitude;
        const char* focused;
        const char* says;
    } cases[] = {
        {0, "JO65M", "", "", "LocatorBox", "4, 6 or 8 characters"},
        {0, "JS65", "", "", "LocatorBox", "for example JO65MR"},
        {1, "", "35.75", "139.45", "LatitudeBox", "75 minutes"},
        {1, "", "35.40", "139,45", "LongitudeBox", "not degrees and minutes"},
        {2, "", "95", "10", "LatitudeBox", "beyond 90 degrees"},
    };
    for (const auto& c : cases) {
        // Names the case in each failure message, as the cases share the same checks.
        SCOPED_TRACE(c.says);
        Click(editor, "AddStation");
        QPointer<StationDialog> station = StationForm(editor);
        // QApplication::focusWidget reports a widget of the active window, so without this the
        // focus check could fail for a form that works.
        station->activateWindow();
        In<QLineEdit>(station, "StationName")->setText("Nowhere");
        In<QComboBox>(station, "PositionForm")->setCurrentIndex(c.form);
        // The boxes of the other forms get empty texts; just the chosen form's values count.
        In<QLineEdit>(station, "LocatorBox")->setText(c.locator);
        In<QLineEdit>(station, "LatitudeBox")->setText(c.latitude);
        In<QLineEdit>(station, "LongitudeBox")->setText(c.longitude);
        Click(station, "StationOk");
        QLabel* refusal = In<QLabel>(station, "StationError");
        EXPECT_TRUE(refusal->isVisible());
        EXPECT_TRUE(refusal->text().contains(c.says)) << refusal->text().toStdString();
        // The focus goes to the box at fault, so the user can correct it straight away.
        EXPECT_EQ(QApplication::focusWidget(), In<QWidget>(station, c.focused));
        ASSERT_FALSE(Closed(station));
        EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 4) << "nothing added";
        // The form must be gone before the next case, because StationForm finds it by name.
        station->reject();
        ASSERT_TRUE(Closed(station));
    }
    // A name the list already has is refused as well.
    Click(editor, "AddStation");
    QPointer<StationDialog> station = StationForm(editor);
    In<QLineEdit>(station, "StationName")->setText("Home");
    // These values are valid both as degrees and minutes and as decimal degrees, so the name alone
    // is to blame for the refusal.
    In<QLineEdit>(station, "LatitudeBox")->setText("1.00");
    In<QLineEdit>(station, "LongitudeBox")->setText("2.00");
    Click(station, "StationOk");
    EXPECT_TRUE(In<QLabel>(station, "StationError")->text().contains("already has a station named \"Home\""));
    ASSERT_FALSE(Closed(station));
}

TEST_F(Editors, MovedStationsKeepTheMainWindowsSelections) {
    Start();
    const QStringList rows = Rows();
    const QString title = form->windowTitle();
    QPointer<StationEditor> editor = Stations();
    // The selection goes along with the moved station, so the second click on Move Down moves Home
    // again without a new pick.
    Pick(editor, 0);
    Click(editor, "MoveStationDown");  // Remote, Home, Reykjavik, 大阪
    Click(editor, "MoveStationDown");  // Remote, Reykjavik, Home, 大阪
    Pick(editor, 3);
    Click(editor, "MoveStationUp");  // Remote, Reykjavik, 大阪, Home
    EXPECT_EQ(Cell(editor, 3, 0), "Home");
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(Items("Combo2"), (QStringList{"Remote", "Reykjavik", "\u5927\u962A", "Home"}));
    // Home went from place 0 to 3 and Remote from 1 to 0. A box that kept its old index would now
    // show another station.
    EXPECT_EQ(Combo("Combo2")->currentIndex(), 3);
    EXPECT_EQ(Combo("Combo2")->currentText(), "Home");
    EXPECT_EQ(Combo("Combo3")->currentIndex(), 0);
    EXPECT_EQ(Combo("Combo3")->currentText(), "Remote");
    EXPECT_EQ(Rows(), rows) << "nothing else of the main window changes";
    EXPECT_EQ(form->windowTitle(), title);
    // CAL. computes the same table from the stations where they now stand.
    QTest::mouseClick(form->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_EQ(Rows(), rows);
    form->close();
    // env.txt stores the selections as places counted from 0, 3 for Home and 0 for Remote, so they
    // have to be written for the new order.
    EXPECT_NE(folder.Read("env.txt").find("[STN1]\r\n3\r\n[STN2]\r\n0\r\n"), std::string::npos)
        << "env.txt keeps the stations' new places";
}

TEST_F(Editors, ARenamedStationStaysSelectedAndATypedTextStaysTyped) {
    Start();
    Combo("Combo3")->setEditText("Rem");  // typed, not picked
    QPointer<StationEditor> editor = Stations();
    Pick(editor, 0);
    Click(editor, "ChangeStation");
    QPointer<StationDialog> station = StationForm(editor);
    // The form opens with the position as the file writes it, in degrees and minutes.
    EXPECT_EQ(In<QLineEdit>(station, "LatitudeBox")->text(), "35.40");
    In<QLineEdit>(station, "StationName")->setText("Tokyo");
    Click(station, "StationOk");
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(Combo("Combo2")->currentIndex(), 0);
    EXPECT_EQ(Combo("Combo2")->currentText(), "Tokyo");
    // "Rem" is the beginning of Remote, yet the refilled box must not complete it or pick that
    // station.
    EXPECT_EQ(Combo("Combo3")->currentIndex(), -1);
    EXPECT_EQ(Combo("Combo3")->currentText(), "Rem");
    EXPECT_NE(folder.Read("myqth.txt").find("\r\nTokyo,35.40,139.45\r\n"), std::string::npos);
}

TEST_F(Editors, TheStationsExtrasReachVelnoriIniUnderTheirNames) {
    // An array in the ini file as QSettings writes it: its size, then numbered entries. The
    // doubled backslash is one in the file, giving 1\name.
    folder.Write("velnori.ini", "[stations]\nsize=1\n1\\name=Remote\n1\\min_elevation_deg=3\n");
    Start();
    QPointer<StationEditor> editor = Stations();
    EXPECT_EQ(Cell(editor, 1, 6), "3.0");
    Pick(editor, 1);
    Click(editor, "ChangeStation");
    QPointer<StationDialog> station = StationForm(editor);
    EXPECT_EQ(In<QDoubleSpinBox>(station, "MinimumElevation")->value(), 3.0);
    // Renaming and changing the extras in one go shows that the extras are kept under the new
    // name, not left behind under the old one.
    In<QLineEdit>(station, "StationName")->setText("Sydney");
    In<QDoubleSpinBox>(station, "MinimumElevation")->setValue(12.5);
    In<QComboBox>(station, "StationZone")->setEditText("Australia/Sydney");
    // The ini file gives Remote no receiver temperature, so the form shows the default, and the
    // unset beamwidth reads as none.
    EXPECT_EQ(In<QDoubleSpinBox>(station, "ReceiverTemperature")->value(), 50.0) << "the default";
    EXPECT_EQ(In<QDoubleSpinBox>(station, "Beamwidth")->text(), "none");
    In<QDoubleSpinBox>(station, "ReceiverTemperature")->setValue(35.0);
    In<QDoubleSpinBox>(station, "Beamwidth")->setValue(8.5);
    Click(station, "StationOk");
    EXPECT_EQ(Cell(editor, 1, 7), "Australia/Sydney");
    EXPECT_EQ(Cell(editor, 1, 8), "35");
    EXPECT_EQ(Cell(editor, 1, 9), "8.5");
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    // Read from the folder afresh, to check what was written and not what the program holds in
    // memory.
    const PreferencesLoad ini = LoadPreferences(folder.path());
    EXPECT_TRUE(ini.problems.empty());
    EXPECT_EQ(ini.preferences.stations.count("Remote"), 0u) << "the old name goes";
    const StationExtras sydney = ExtrasNamed(ini.preferences.stations, "Sydney");
    EXPECT_EQ(sydney.minimumElevationDeg, 12.5) << "the extras go with the rename";
    EXPECT_EQ(sydney.zone, "Australia/Sydney");
    EXPECT_EQ(sydney.receiverTemperatureK, 35.0);
    EXPECT_EQ(sydney.beamwidthDeg, 8.5);
    // The running program needs the new extras too, as it does not read the file again before the
    // next start.
    EXPECT_EQ(ExtrasNamed(program->preferences.stations, "Sydney").minimumElevationDeg, 12.5)
        << "and are the program's now";
    EXPECT_EQ(Combo("Combo3")->currentText(), "Sydney");

    // A zone the database does not know is refused.
    editor = Stations();
    Pick(editor, 0);
    Click(editor, "ChangeStation");
    station = StationForm(editor);
    In<QComboBox>(station, "StationZone")->setEditText("Mars/Base");
    Click(station, "StationOk");
    // The form checks the zone's name itself, so an unknown one gets no further than the form.
    EXPECT_TRUE(In<QLabel>(station, "StationError")->text().contains("zone database"));
}

// At its first size the stations editor shows every column, however long a station's
// name or zone: those give way, whole in their tooltips.
TEST_F(Editors, EveryColumnOfTheStationsInView) {
    // A long zone name for Remote, to put the widths of the columns under strain.
    folder.Write("velnori.ini", "[stations]\nsize=1\n1\\name=Remote\n1\\zone=America/Argentina/Buenos_Aires\n");
    Start();
    QPointer<StationEditor> editor = Stations();
    auto* table = In<QTableWidget>(editor, "StationTable");
    QApplication::processEvents();
    const QHeaderView* header = table->horizontalHeader();
    // The last column as it stands on the screen; logicalIndex turns its place into the number
    // that the other calls expect.
    const int last = header->logicalIndex(header->count() - 1);
    // Left edge plus width is the column's right edge; past the viewport's width it would need
    // scrolling.
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last), table->viewport()->width())
        << table->horizontalHeaderItem(last)->text().toStdString() << " out of view";
    EXPECT_EQ(table->item(1, 7)->toolTip(), "America/Argentina/Buenos_Aires");
    // The column may cut its entries short but not its own heading.
    EXPECT_GE(header->sectionSize(7), header->fontMetrics().horizontalAdvance("Time zone"));
}

TEST_F(Editors, AnImportAppendsOrReplacesAndCancelForgetsIt) {
    // Home is in the list already, with another position, and Oslo is new, so the two import modes
    // must give different results.
    folder.Write("other.txt", "NAME,LAT,LON\r\nHome,1.00,2.00\r\nOslo,59.55,10.45\r\n");
    Start();
    const std::string before = folder.Read("myqth.txt");
    QPointer<StationEditor> editor = Stations();
    editor->SetFileChooser([this] { return QString::fromStdString(folder.path() + "/other.txt"); });
    editor->findChild<QAction*>("ImportAppend")->trigger();
    ASSERT_EQ(previews.size(), 1) << "shown before it is done";
    EXPECT_TRUE(previews[0].contains("1 station to add, 1 left as they are")) << previews[0].toStdString();
    // The four example stations and Oslo; the listed Home keeps its own position in this mode.
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 5);
    EXPECT_EQ(Cell(editor, 4, 0), "Oslo");
    EXPECT_TRUE(In<QLabel>(editor, "StationStatus")->text().contains("1 passed over")) << "Home is listed";
    Click(editor, "CancelStations");
    EXPECT_TRUE(Closed(editor));
    // An import changes the editor's list alone, so Cancel has nothing to undo in the file.
    EXPECT_EQ(folder.Read("myqth.txt"), before);
    EXPECT_EQ(Combo("Combo2")->count(), 4);

    editor = Stations();
    // The chooser was set on the editor that has closed; the new one needs its own.
    editor->SetFileChooser([this] { return QString::fromStdString(folder.path() + "/other.txt"); });
    editor->findChild<QAction*>("ImportReplace")->trigger();
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    // Replacing takes the file's position for Home as well, 1.00 and 2.00, where appending passed
    // over that line.
    EXPECT_EQ(folder.Read("myqth.txt"), "NAME,LAT,LON\r\nHome,1.00,2.00\r\nOslo,59.55,10.45\r\n");
    EXPECT_EQ(Items("Combo2"), (QStringList{"Home", "Oslo"}));
    // The new list has a Home too, but a selection belongs to the station it was made on and not
    // to an equal name.
    EXPECT_EQ(Combo("Combo2")->currentIndex(), -1) << "the stations of the old list are gone";

    // A file that cannot be read is named.
    editor = Stations();
    // Called with the path directly, as the chooser plays no part in what an unreadable file leads
    // to.
    editor->ImportFile(QString::fromStdString(folder.path() + "/missing.txt"), ImportMode::Append);
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("missing.txt"));
}

// An EME callsign list: what it adds and updates is shown first; taken in, each callsign is
// a station at its grid square's centre, a callsign the list has is updated, and the editor
// and the station boxes find a station by its callsign.
TEST_F(Editors, AnEmeCallsignListIsShownFirstThenFoundByCallsign) {
    folder.Write("CALL3.TXT",
                 "// EME callsigns\r\nK1JT,FN20QI,EME\r\nReykjavik,HP94\r\nDL7APV,JO62KK,EME\r\nNOGRID,,\r\n");
    folder.Write("myqth.txt", "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nK1JT,40.00,-70.00\r\n");
    Start();
    QPointer<StationEditor> editor = Stations();
    editor->SetFileChooser([this] { return QString::fromStdString(folder.path() + "/CALL3.TXT"); });
    // Taken for a station list, it gives no station: nothing bogus is added, and it is named.
    editor->findChild<QAction*>("ImportAppend")->trigger();
    EXPECT_TRUE(previews.isEmpty()) << "nothing to take in, nothing to confirm";
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("looks like an EME callsign list")) << notifier.messages[0].toStdString();
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 3);
    notifier.messages.clear();
    // The first pass declines the preview, to show that looking at it changes nothing.
    acceptImports = false;
    editor->findChild<QAction*>("ImportCallsigns")->trigger();
    ASSERT_EQ(previews.size(), 1);
    EXPECT_TRUE(previews[0].contains(": 1 station to add, 1 station to update; 2 lines give no station"))
        << previews[0].toStdString();
    // FN20qi has its centre at 40 21.25' N and 74 37.5' W. Rounded to the minute and written as
    // degrees and minutes, that is 40.21 and -74.38.
    EXPECT_TRUE(previews[0].contains("K1JT (FN20qi), from 40.00, -70.00 to 40.21, -74.38"))
        << previews[0].toStdString();
    EXPECT_TRUE(previews[0].contains("line 3: \"Reykjavik\" is not a callsign")) << previews[0].toStdString();
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 3) << "declined: nothing taken in";

    acceptImports = true;
    editor->findChild<QAction*>("ImportCallsigns")->trigger();
    // One more than before: DL7APV is added at the end, while K1JT keeps its row and takes the new
    // position.
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->rowCount(), 4);
    EXPECT_EQ(Cell(editor, 3, 0), "DL7APV");
    EXPECT_EQ(Cell(editor, 2, 1), "40.21") << "K1JT updated, not added";
    EXPECT_EQ(Cell(editor, 2, 5), "FN20qi");
    // Typed in small letters and not to the end; the editor selects the station as the text is
    // typed.
    QTest::keyClicks(In<QLineEdit>(editor, "StationFind"), "dl7");
    // Stops the test here when nothing was found, because front() needs a filled list.
    ASSERT_FALSE(In<QTableWidget>(editor, "StationTable")->selectedItems().isEmpty());
    EXPECT_EQ(In<QTableWidget>(editor, "StationTable")->selectedItems().front()->row(), 3);
    Click(editor, "SaveStations");
    EXPECT_TRUE(Closed(editor));
    // The callsign list gives positions by locator, but the file gets the same degrees and minutes
    // as its other lines: JO62KK becomes 52.26 and 12.53.
    EXPECT_EQ(
        folder.Read("myqth.txt"),
        "NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\nK1JT,40.21,-74.38\r\nDL7APV,52.26,12.53\r\n");

    // The station boxes find it by its callsign.
    QLineEdit* station2 = Combo("Combo3")->lineEdit();
    // Return makes the box look up the typed text; it then shows the station's name as the list
    // spells it.
    station2->setText("dl7apv");
    QTest::keyClick(station2, Qt::Key_Return);
    EXPECT_EQ(Combo("Combo3")->currentText(), "DL7APV");
    EXPECT_TRUE(notifier.messages.isEmpty()) << notifier.messages.join("\n").toStdString();
}

TEST_F(Editors, FrequenciesAreCheckedWrittenAndListedKeepingTheBoxsText) {
    Start();
    QPointer<FrequencyEditor> editor = Frequencies();
    QLineEdit* entry = In<QLineEdit>(editor, "FrequencyEntry");
    // A number with its unit is refused, and the list keeps its four entries.
    entry->setText("144 MHz");
    Click(editor, "AddFrequency");
    EXPECT_TRUE(In<QLabel>(editor, "FrequencyError")->text().contains("in MHz"));
    EXPECT_EQ(editor->Entries().size(), 4u);
    // The spaces around the number are not part of the entry, as the list further down shows.
    entry->setText(" 10368.1 ");
    QTest::keyClick(entry, Qt::Key_Return);  // adds, and does not save
    EXPECT_FALSE(Closed(editor));
    EXPECT_EQ(folder.Read("freq.txt"), "50.1\r\n144.1\r\n432.1\r\n1296\r\n");
    auto* list = In<QListWidget>(editor, "FrequencyList");
    // The steps run 50.1, 144.1, 432.1, 1296, 10368.1; without 50.1; 1296 moved above 432.1; then
    // 144.1 changed to 144.2.
    list->setCurrentRow(0);
    Click(editor, "RemoveFrequency");  // 50.1
    list->setCurrentRow(2);            // 1296
    Click(editor, "MoveFrequencyUp");
    list->setCurrentRow(0);  // 144.1
    entry->setText("144.2");
    Click(editor, "ChangeFrequency");
    EXPECT_EQ(editor->Entries(), (std::vector<std::string>{"144.2", "1296", "432.1", "10368.1"}));
    Click(editor, "SaveFrequencies");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("freq.txt"), "144.2\r\n1296\r\n432.1\r\n10368.1\r\n");
    EXPECT_EQ(Items("Combo1"), (QStringList{"144.2", "1296", "432.1", "10368.1"}));
    EXPECT_EQ(Combo("Combo1")->currentText(), "1296");
    // 1296 was the fourth entry and is now the second. The box follows the frequency, since a kept
    // index 3 would show 10368.1.
    EXPECT_EQ(Combo("Combo1")->currentIndex(), 1) << "the entry it showed, where it now stands";
    form->close();
    EXPECT_NE(folder.Read("env.txt").find("[FREQ]\r\n1\r\n"), std::string::npos);
}

TEST_F(Editors, AFrequencyListThatCannotBeSavedStaysInTheEditor) {
    // The second line is no frequency. It is loaded as it stands, and the check comes at the save.
    folder.Write("freq.txt", "1296\r\nabc\r\n");
    Start();
    Combo("Combo1")->setEditText("2304.1");  // typed
    QPointer<FrequencyEditor> editor = Frequencies();
    Click(editor, "SaveFrequencies");
    EXPECT_TRUE(In<QLabel>(editor, "FrequencyError")->text().contains("\"abc\""));
    // The faulty entry is made the current one, so the Remove below takes it without a pick of its
    // own.
    EXPECT_EQ(In<QListWidget>(editor, "FrequencyList")->currentRow(), 1);
    Click(editor, "RemoveFrequency");
    auto full = std::make_unique<FailingWrites>();
    Click(editor, "SaveFrequencies");
    // The failed write alone is reported through the notifier; the refusal before it was shown in
    // the editor.
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("freq.txt"));
    EXPECT_FALSE(Closed(editor));
    // Neither the refused save nor the failed one may change the file.
    EXPECT_EQ(folder.Read("freq.txt"), "1296\r\nabc\r\n");
    full.reset();
    Click(editor, "SaveFrequencies");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("freq.txt"), "1296\r\n");
    EXPECT_EQ(Combo("Combo1")->currentText(), "2304.1") << "a typed frequency stays";
    EXPECT_EQ(Combo("Combo1")->currentIndex(), -1);
}

TEST_F(Editors, ANamedZoneIsWrittenAndTakesEffectAtOnce) {
    Start();
    // Leaves out the row's first character and takes the next 25: local date, weekday and time,
    // then UTC date and time.
    EXPECT_EQ(Rows()[0].mid(1, 25), "0602 Sun 07:00 0601 22:00") << "nine hours ahead of UTC";
    QPointer<TimeZoneEditor> editor = Zone();
    EXPECT_TRUE(In<QRadioButton>(editor, "ZoneByHours")->isChecked());
    EXPECT_EQ(In<QLineEdit>(editor, "HoursBox")->text(), "-9");
    // The note has to spell the sign out, because the file's -9 stands for a clock ahead of UTC,
    // the reverse of the usual way of writing an offset.
    EXPECT_TRUE(In<QLabel>(editor, "HoursSign")->text().contains("-9 where clocks are nine hours ahead of UTC"));
    QTest::keyClicks(In<QLineEdit>(editor, "ZoneFilter"), "lond");
    auto* zones = In<QListWidget>(editor, "ZoneList");
    QListWidgetItem* london = nullptr;
    int shown = 0;
    for (int i = 0; i < zones->count(); ++i) {
        // The filter hides the zones that do not match and leaves them in the list, so hidden
        // items have to be skipped here.
        if (zones->item(i)->isHidden()) continue;
        ++shown;
        if (zones->item(i)->text() == "Europe/London") london = zones->item(i);
    }
    ASSERT_NE(london, nullptr);
    EXPECT_LE(shown, 3) << "the list shows the matches only";
    EXPECT_TRUE(In<QRadioButton>(editor, "ZoneByName")->isChecked()) << "typing a name picks that way";
    zones->setCurrentItem(london);
    Click(editor, "SaveTimeZone");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("time-zone.txt"), "Europe/London\r\n");
    // The computer's clock reads 07:00 nine hours ahead of UTC, so it is 22:00 UTC of June 1,
    // 23:00 in London (BST); the boxes' 2024/06/02 07:00 is now London's, 06:00 UTC.
    form->MainClockTick();
    EXPECT_EQ(form->findChild<QLabel*>("Label7")->text(), "23:00:00");
    EXPECT_EQ(Rows()[0].mid(1, 25), "0602 Sun 07:00 0602 06:00");
    EXPECT_EQ(program->data.TimeZoneName, "Europe/London");

    // Read so at the next start.
    form->close();
    Start();
    EXPECT_EQ(form->findChild<QLabel*>("Label7")->text(), "23:00:00");
}

// Save with no zone picked from the list takes the zone the find box names: exactly, or
// the one name that holds it (the list then shows that zone alone).
TEST_F(Editors, SaveTakesTheZoneTheFindBoxNames) {
    // "UTC" is taken because it matches a name exactly, though it is also part of others such as
    // Etc/UTC. "tokyo" and "america/new_y" each fit one name, in any case of letters. "Europe"
    // fits many and "Atlantis" none, so both are refused.
    const struct {
        const char* typed;
        const char* saved;  // empty: refused
    } cases[] = {{"tokyo", "Asia/Tokyo"},
                 {"UTC", "UTC"},
                 {"america/new_y", "America/New_York"},
                 {"Europe", ""},
                 {"Atlantis", ""}};
    for (const auto& c : cases) {
        // Each case runs on a window of its own, started from the zone file that the end of the
        // loop puts back.
        Start();
        QPointer<TimeZoneEditor> editor = Zone();
        QTest::keyClicks(In<QLineEdit>(editor, "ZoneFilter"), c.typed);
        Click(editor, "SaveTimeZone");
        if (*c.saved) {
            EXPECT_TRUE(Closed(editor)) << c.typed;
            EXPECT_EQ(folder.Read("time-zone.txt"), std::string(c.saved) + "\r\n") << c.typed;
        } else {
            EXPECT_FALSE(Closed(editor)) << c.typed;
            EXPECT_TRUE(In<QLabel>(editor, "ZoneError")->text().startsWith("Pick ")) << c.typed;
            EXPECT_EQ(folder.Read("time-zone.txt"), "-9\r\n");
            // A refused editor is still open, so it is cancelled before the main window closes.
            Click(editor, "CancelTimeZone");
        }
        form->close();
        // Puts the example's zone back; otherwise the refused cases would find the zone that an
        // earlier case had saved.
        folder.Write("time-zone.txt", "-9\r\n");
    }
}

TEST_F(Editors, HoursAndTheComputersZoneAreWrittenAndZeroIsRefused) {
    Start();
    QPointer<TimeZoneEditor> editor = Zone();
    QLineEdit* hours = In<QLineEdit>(editor, "HoursBox");
    // An offset of 0 is refused because the program would not read it as zero hours, as the
    // message says.
    hours->setText("0");
    Click(editor, "SaveTimeZone");
    EXPECT_TRUE(In<QLabel>(editor, "ZoneError")->text().contains("read as -9"));
    EXPECT_FALSE(Closed(editor));
    EXPECT_EQ(folder.Read("time-zone.txt"), "-9\r\n");
    hours->setText("-5.5");
    // Set before the first save, although that save stops at the warning and writes nothing: the
    // empty message list below shows this.
    auto full = std::make_unique<FailingWrites>();
    // The computer's clock is nine hours ahead of UTC: said once, and Save again keeps them.
    Click(editor, "SaveTimeZone");
    EXPECT_TRUE(In<QLabel>(editor, "ZoneError")
                    ->text()
                    .startsWith("time-zone.txt holds -5.5 (UTC is local time less 5.5 hours), but this computer's "
                                "clock is 9 hours ahead of UTC"))
        << In<QLabel>(editor, "ZoneError")->text().toStdString();
    EXPECT_TRUE(In<QLabel>(editor, "ZoneError")->text().contains("Save again to keep -5.5"));
    EXPECT_FALSE(Closed(editor));
    EXPECT_TRUE(notifier.messages.isEmpty());
    // The second save counts as the user's consent and goes on to the file, where the write fails.
    Click(editor, "SaveTimeZone");
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("time-zone.txt"));
    EXPECT_FALSE(Closed(editor));
    // A zone that could not be saved must not come into use, or the program and its file would
    // disagree. -0.375 is still -9 / 24.
    EXPECT_EQ(program->data.TimeZoneOffset, -0.375) << "the zone in use stays";
    full.reset();
    // The consent to -5.5 outlasts the failed write, so one click is enough now.
    Click(editor, "SaveTimeZone");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("time-zone.txt"), "-5.5\r\n");
    // The table still starts at 07:00 local, and 7:00 less 5:30 is 01:30 UTC on the same date.
    EXPECT_EQ(Rows()[0].mid(1, 25), "0602 Sun 07:00 0602 01:30") << "UTC is local time less 5.5 hours";
    EXPECT_FALSE(form->ZoneOffer()->isVisible()) << "kept in the editor, not offered against";
    // The consent is kept in the preferences, which is why no offer to change the hours appears.
    EXPECT_TRUE(program->preferences.keptZoneHours.kept);

    editor = Zone();
    EXPECT_EQ(In<QLineEdit>(editor, "HoursBox")->text(), "-5.5");
    In<QRadioButton>(editor, "ZoneSystem")->setChecked(true);
    EXPECT_TRUE(In<QRadioButton>(editor, "ZoneSystem")->text().contains("system ("));
    Click(editor, "SaveTimeZone");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("time-zone.txt"), "system\r\n");
    EXPECT_EQ(program->data.TimeZoneName, "system");
    // Stops the test if the name was taken without a zone behind it.
    ASSERT_NE(program->data.Zone, nullptr);

    // Cancel leaves the file and the zone.
    editor = Zone();
    In<QRadioButton>(editor, "ZoneByHours")->setChecked(true);
    // A value that a save would have to write, so that Cancel has something to discard.
    In<QLineEdit>(editor, "HoursBox")->setText("3");
    Click(editor, "CancelTimeZone");
    EXPECT_TRUE(Closed(editor));
    EXPECT_EQ(folder.Read("time-zone.txt"), "system\r\n");
    EXPECT_EQ(program->data.TimeZoneName, "system");
}

}  // namespace
