/*
 * Runs a whole main window on a temporary folder of example files and checks what can be taken out
 * of its table: the chart, the clipboard text, the CSV file and the settings kept between runs.
 * Tests trigger the commands by object name or text, then compare the outcome with the window's
 * own table or list. The fixture owns the clock and the notifier, so a test sets the present
 * minute itself, lets MainClockTick take it up, and reads messages from a list. Tests of saved
 * settings close the window before they read the files.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QAreaSeries>
#include <QChart>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <memory>

#include "Calendar.h"
#include "ChartData.h"
#include "Form1.h"
#include "IsoTime.h"
#include "NumberText.h"
#include "PassChartWindow.h"
#include "RecordingNotifier.h"
#include "SampleFolder.h"
#include "StartedMainWindow.h"
#include "TableText.h"
#include "WindowKit.h"

using namespace velnori;

namespace {

// Splits CSV text into records of fields: commas, line ends, and double quotes around a
// field that holds them, with doubled quotes inside.
std::vector<std::vector<std::string>> ReadCsv(const std::string& text) {
    // Starts with one empty record so that records.back() is valid from the first character. For
    // example a,"b,""c""" and a line end give one record with the fields a and b,"c".
    std::vector<std::vector<std::string>> records(1);
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // The doubled quote has to be tested before the single one: otherwise the first of the
            // pair would end the quoted part and a comma after it would split the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            records.back().push_back(field);
            field.clear();
        } else if (c == '\n') {
            // A line end stores the field being read and opens the next record; inside quotes the
            // branch above keeps it as text instead.
            records.back().push_back(field);
            field.clear();
            records.emplace_back();
        } else if (c != '\r') {
            // A carriage return outside quotes is dropped, so CRLF and LF texts read alike; inside
            // quotes it stays.
            field += c;
        }
    }
    // The last line end has opened a record that nothing filled. Fields are stored at a comma or a
    // line end, so the text is expected to end with a line end.
    if (records.back().empty()) records.pop_back();
    return records;
}

// The main window is built on the folder, clock, notifier and program declared before it. TearDown
// destroys it while these still exist.
class ChartAndExport : public testing::Test {
protected:
    TempFolder folder;
    // Moments count in days, so 8.0 / 24.0 is eight hours: the clock stands at 08:00 on 2 June
    // 2024.
    SetClock clock{*MomentOfDate(2024, 6, 2) + 8.0 / 24.0};
    RecordingNotifier notifier;
    std::unique_ptr<ProgramState> program;
    std::unique_ptr<Form1> form;

    void SetUp() override {
        // The files must be in the folder before Start, which builds the program from them. These
        // settings pick Home and Remote as the two stations.
        WriteExampleFiles(folder, EnvText(0, 0, -1, 0, 3, 0, 1, 10, 0));
        Start();
    }
    // Kept apart from SetUp so that a test can call it again after closing the window, as a second
    // run of the program on the same folder.
    void Start() { StartMainWindow(form, program, folder.path(), clock, notifier); }
    void TearDown() override { form.reset(); }
    QAction* Command(const char* name) const { return form->menuBar()->findChild<QAction*>(name); }
    QListWidget* List() const { return form->findChild<QListWidget*>("List1"); }
    // Looks the action up by its visible text among the list's own actions; a text that is not
    // there is recorded as a failure naming it.
    QAction* ListAction(const QString& text) const {
        for (QAction* a : List()->actions()) {
            if (a->text() == text) return a;
        }
        ADD_FAILURE() << text.toStdString();
        return nullptr;
    }
};

// The table has 144 rows ten minutes apart, 1440 minutes or one whole day, and the Moon and Sun
// lines have one point for each row.
TEST_F(ChartAndExport, TheChartCommandOpensTheChartOfTheTable) {
    ASSERT_NE(Command("Chart"), nullptr);
    EXPECT_EQ(Command("Chart")->text(), "Chart(&G)");
    Command("Chart")->trigger();
    PassChartWindow* chart = form->ChartWindow();
    ASSERT_NE(chart, nullptr);
    EXPECT_TRUE(chart->isVisible());
    EXPECT_FALSE(chart->isModal());
    // Equal minimum and maximum sizes would mean a window of fixed size.
    EXPECT_NE(chart->minimumSize(), chart->maximumSize()) << "resizable";
    EXPECT_FALSE(chart->windowIcon().isNull());
    const ChartData expected = BuildChartData(form->Table());
    ASSERT_EQ(chart->Moon1Series()->count(), 144);
    EXPECT_EQ(chart->Moon2Series()->count(), 144);
    EXPECT_EQ(chart->SunSeries()->count(), 144);
    for (int i = 0; i < 144; ++i) {
        EXPECT_EQ(chart->Moon1Series()->at(i).y(), expected.moon1[i]);
        EXPECT_EQ(chart->Moon2Series()->at(i).y(), expected.moon2[i]);
    }
    EXPECT_EQ(chart->Moon1Series()->name(), "Moon at Home");
    EXPECT_EQ(chart->Moon2Series()->name(), "Moon at Remote");
    ASSERT_EQ(chart->Bands().size(), expected.bands.size());
    ASSERT_FALSE(expected.bands.empty());
    EXPECT_TRUE(chart->WindowList()->text().contains(QString::fromStdString(expected.bands[0].text)));
    EXPECT_TRUE(chart->PresentLine()->isVisible()) << "08:00 lies in the table";
    // The horizontal axis counts hours, so the line for 08:00 stands at 8.0 and the one for 09:30
    // at 9.5.
    EXPECT_NEAR(chart->PresentLine()->at(0).x(), 8.0, 1e-9);
    EXPECT_TRUE(chart->TooltipAt(8.0).contains("0602 Sun 08:00 local, 0601 23:00 UTC"));
    // Chosen again, the same window comes to the front.
    Command("Chart")->trigger();
    // Comparing the pointers shows that the second trigger made no second chart window.
    EXPECT_EQ(form->ChartWindow(), chart);
}

TEST_F(ChartAndExport, CalRedrawsTheChartAndTheLineFollowsTheClock) {
    Command("Chart")->trigger();
    PassChartWindow* chart = form->ChartWindow();
    const double before = chart->Moon2Series()->at(0).y();
    // Item 2 is Reykjavik. Picking it changes the box alone; the chart keeps the old station's
    // values until the click on Command3 computes a new table.
    form->findChild<QComboBox*>("Combo3")->setCurrentIndex(2);
    EXPECT_EQ(chart->Moon2Series()->at(0).y(), before) << "not before CAL.";
    QTest::mouseClick(form->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    EXPECT_NE(chart->Moon2Series()->at(0).y(), before);
    EXPECT_EQ(chart->Moon2Series()->name(), "Moon at Reykjavik");
    // The present minute moves the line; outside the table it hides.
    clock.Set(*MomentOfDate(2024, 6, 2) + 9.5 / 24.0);
    form->MainClockTick();
    EXPECT_NEAR(chart->PresentLine()->at(0).x(), 9.5, 1e-9);
    // A week later lies far outside the day that the table covers, so there is no place for the
    // line.
    clock.Set(*MomentOfDate(2024, 6, 9));
    form->MainClockTick();
    EXPECT_FALSE(chart->PresentLine()->isVisible());
}

TEST_F(ChartAndExport, CopyTablePutsTheTitleTheHeaderAndTheRows) {
    ListAction("Copy table")->trigger();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One title, two heading lines and 144 rows make 147. SkipEmptyParts drops the empty piece
    // after a final line end, which would otherwise count as a line.
    ASSERT_EQ(lines.size(), 147);
    EXPECT_EQ(lines[0], "Velnori Ver.2 For Win95  Home / Remote");
    EXPECT_EQ(lines[1].toStdString(), std::string(TableGroupLine));
    EXPECT_EQ(lines[2].toStdString(), std::string(TableColumnLine));
    for (int i = 0; i < 144; ++i) EXPECT_EQ(lines[i + 3], List()->item(i)->text()) << i;
}

TEST_F(ChartAndExport, CopyRowsPutsTheSelectedRows) {
    clock.Set(*MomentOfDate(2024, 6, 2) + 9.0 / 24.0);
    form->MainClockTick();  // the table starts at 08:00: 09:00 is row 6
    ASSERT_EQ(form->HighlightedRow(), 6);
    // A known text on the clipboard makes it visible whether the command wrote anything; the
    // highlighted present row must not count as a selection.
    QApplication::clipboard()->setText("kept");
    ListAction("Copy rows")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), "kept") << "nothing picked, nothing copied";
    // The user's rows, not the present one, also after the clock ticked on.
    List()->setCurrentRow(30);
    form->MainClockTick();
    ListAction("Copy rows")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), List()->item(30)->text() + "\n");
    // The arrow key moves the pick from row 30 to 31 as a user would, and the tick after it must
    // not pull the selection back to the present row.
    QTest::keyClick(List(), Qt::Key_Down);
    form->MainClockTick();
    ListAction("Copy rows")->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), List()->item(31)->text() + "\n");
    EXPECT_EQ(ListAction("Copy rows")->shortcut(), QKeySequence(QKeySequence::Copy));
}

TEST_F(ChartAndExport, TheCsvReadsBackToTheTablesValues) {
    const std::string path = folder.path() + "/table.csv";
    // The chooser answers with a fixed path in place of a file dialog, which would wait for a
    // user.
    form->SetCsvFileChooser([&](const QString&) { return QString::fromStdString(path); });
    ListAction("Save as CSV...")->trigger();
    EXPECT_TRUE(notifier.messages.isEmpty());
    const auto records = ReadCsv(folder.Read("table.csv"));
    // The heading record and 144 rows.
    ASSERT_EQ(records.size(), 145u);
    EXPECT_EQ(records[0].size(), 14u);
    EXPECT_EQ(records[0][0], "utc");
    EXPECT_EQ(records[0][6], "station1_moon_azimuth_deg");
    const PassTable& table = form->Table();
    for (std::size_t r = 0; r < 144; ++r) {
        const PassRow& row = table.rows[r];
        ASSERT_EQ(records[r + 1].size(), 14u);
        EXPECT_EQ(records[r + 1][0], IsoUtcText(row.utc));
        EXPECT_EQ(records[r + 1][1], IsoLocalText(row.utc, row.local));
        EXPECT_EQ(records[r + 1][2], "Home");
        EXPECT_EQ(records[r + 1][3], "Remote");
        // The CSV puts the two station names after the two times and before the figures, so column
        // c of the table is field c + 2 of the record.
        for (auto c = static_cast<std::size_t>(Column::SunAzimuth); c < ColumnCount; ++c) {
            EXPECT_EQ(records[r + 1][c + 2], row.Field(static_cast<Column>(c))) << r << "," << c;
        }
        EXPECT_EQ(records[r + 1][13], row.marked ? "true" : "false");
    }
    // The same CSV as the table tool's, from the same code.
    EXPECT_EQ(folder.Read("table.csv"), TableCsv(table, "Home", "Remote"));
}

TEST_F(ChartAndExport, ACsvThatCannotBeWrittenIsReported) {
    // A file cannot be created in a folder that does not exist, whatever rights the user running
    // the test has, so the failure is certain.
    const std::string path = folder.path() + "/no-such-folder/table.csv";
    form->SetCsvFileChooser([&](const QString&) { return QString::fromStdString(path); });
    ListAction("Save as CSV...")->trigger();
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_TRUE(notifier.messages[0].contains("table.csv"));
    EXPECT_TRUE(notifier.messages[0].contains("No such file or directory"));
    // Cancelled: nothing happens.
    form->SetCsvFileChooser([](const QString&) { return QString(); });
    ListAction("Save as CSV...")->trigger();
    // Still the one message from the failed save: an empty path from the chooser counts as
    // cancelled and reports nothing.
    EXPECT_EQ(notifier.messages.size(), 1);
}

TEST_F(ChartAndExport, TheSettingsFileKeepsItsEighteenLines) {
    // Opening the chart gives the program one more window to remember; its place goes to
    // velnori.ini, and env.txt must not grow by it.
    Command("Chart")->trigger();
    form->close();
    const std::string env = folder.Read("env.txt");
    EXPECT_EQ(std::count(env.begin(), env.end(), '\n'), 18);
}

TEST_F(ChartAndExport, TheChartWindowComesBackWithItsPlaceAndSize) {
    Command("Chart")->trigger();
    PassChartWindow* chart = form->ChartWindow();
    chart->resize(720, 480);
    chart->move(60, 50);
    // Lets the resize and the move take effect before the geometry is read for the later
    // comparison.
    QApplication::processEvents();
    const WindowGeometry left = GeometryOf(chart);
    form->close();
    const std::string ini = folder.Read("velnori.ini");
    EXPECT_NE(ini.find("width=720"), std::string::npos) << ini;
    EXPECT_NE(ini.find("height=480"), std::string::npos) << ini;

    // Builds program and window anew from the folder, so the size and place below can come only
    // from the saved files.
    Start();
    Command("Chart")->trigger();
    chart = form->ChartWindow();
    EXPECT_EQ(chart->size(), QSize(720, 480));
    // The saved place is that of the window's frame, title bar included, hence frameGeometry and
    // not geometry.
    EXPECT_EQ(chart->frameGeometry().topLeft(), QPoint(left.left, left.top));
    // Closed by the user, the window's last place is kept for the next opening.
    chart->resize(700, 450);
    chart->close();
    QApplication::processEvents();
    Command("Chart")->trigger();
    // The window is asked for again instead of using chart, so the check holds whether it was
    // reused or built anew.
    EXPECT_EQ(form->ChartWindow()->size(), QSize(700, 450));
}

TEST_F(ChartAndExport, TheChartDrawsTheEmeFiguresWhenChosen) {
    Command("Chart")->trigger();
    PassChartWindow* chart = form->ChartWindow();
    ASSERT_NE(chart->DxDopplerChoice(), nullptr);
    // None of the further figures is drawn until its box is checked.
    EXPECT_TRUE(chart->FurtherSeries().empty());
    chart->DxDopplerChoice()->setChecked(true);
    ASSERT_EQ(chart->FurtherSeries().size(), 1u);
    EXPECT_EQ(chart->FurtherSeries()[0]->name(), "DX Doppler");
    EXPECT_EQ(chart->FurtherSeries()[0]->count(), 144);
    chart->PolarisationChoice()->setChecked(true);
    ASSERT_EQ(chart->FurtherSeries().size(), 2u);
    EXPECT_EQ(chart->FurtherSeries()[1]->name(), "Polarisation offset");
    // A new table keeps the choice and draws it anew.
    form->findChild<QComboBox*>("Combo3")->setCurrentIndex(2);
    // CAL. replaces the table while both boxes are checked, so the two further series must be
    // there again without a new choice.
    QTest::mouseClick(form->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    ASSERT_EQ(chart->FurtherSeries().size(), 2u);
    chart->DxDopplerChoice()->setChecked(false);
    chart->PolarisationChoice()->setChecked(false);
    EXPECT_TRUE(chart->FurtherSeries().empty());
    // The degradation, from the sky noise model the program found beside its executable.
    chart->DegradationChoice()->setChecked(true);
    ASSERT_EQ(chart->FurtherSeries().size(), 1u);
    EXPECT_EQ(chart->FurtherSeries()[0]->name(), "Degradation");
    EXPECT_EQ(chart->FurtherSeries()[0]->count(), 144);
}

}  // namespace
