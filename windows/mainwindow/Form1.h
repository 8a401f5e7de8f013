#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CalcInputs.h"
#include "Clock.h"
#include "DataFiles.h"
#include "DxFollow.h"
#include "PassTable.h"
#include "ProgramClock.h"
#include "ProgramState.h"
#include "ReadInputs.h"
#include "RealTimeTick.h"
#include "StartupBoxes.h"
#include "TableRequest.h"
#include "TableView.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;

namespace velnori {

class DxStatusListener;
class Form3;
class Notifier;
class OfferBar;
class OutlookWindow;
class PassChartWindow;
class TrackingWindow;
struct EntryZone;

// The main window: the start date, time and step, the frequency and the two stations,
// the 144-row pass table with its marks, the clock with the present row highlighted, and
// the menu-bar commands. Its slots read the boxes, call one operation of the core and put
// the result into the widgets.
class Form1 : public QMainWindow {
    Q_OBJECT

public:
    Form1(ProgramState& program, const Clock& clock, Notifier& notifier);
    ~Form1() override;

    // The start-up: settings, the window's place, the data files, the boxes, the
    // constants, the title and the table, and the real-time window when it was open.
    void RunLoadSequence();
    // Shows the window, then names in one message what start-up could not read.
    void ShowAfterLoad();

    // What ends the program after the settings are saved (the event loop's quit).
    void SetEndProgram(std::function<void()> end) { endProgram_ = std::move(end); }
    // Asks where to save the CSV, given a suggested file name; empty when cancelled.
    void SetCsvFileChooser(std::function<QString(const QString&)> choose) { chooseCsvFile_ = std::move(choose); }

    // The boxes as ReadInputs reads them, and the station boxes' edit texts.
    InputBoxes Boxes() const;
    StationNames Names() const;
    // The list index of the entry a combo box shows, -1 when its text was typed.
    static int SelectedIndex(const QComboBox* box);

    void Command3Click();  // "CAL."
    void MainClockTick();
    void OpenRealTimeWindow();
    void SaveAndExit();
    // The Quit command: asks first while tracking runs (MayEndTracking), then SaveAndExit.
    void Quit();
    // True when nothing is tracked, or the user says to stop it.
    bool MayEndTracking();

    Form3* RealTimeWindow() const;
    const PassTable& Table() const { return table_; }
    // The row drawn as the present minute's, -1 for none.
    int HighlightedRow() const { return highlighted_; }
    // View -> Larger, Smaller and Normal size: the table's rows and headings one size up or
    // down (TableScalesPercent), or at their designed size, kept in velnori.ini. Larger
    // widens the window, as far as the screen allows, until the rows show whole.
    void ShowTableLarger();
    void ShowTableSmaller();
    void ShowTableAt(int scalePercent);

    // The pass chart and the export of the table.
    void OpenChartWindow();
    PassChartWindow* ChartWindow() const;
    // The Tracking window, created at its first opening and kept, with its session, until
    // the main window goes.
    void OpenTrackingWindow();
    TrackingWindow* TrackingWindowShown() const;
    void CopyRows();
    // The outlook of the coming days for the two stations of the boxes.
    void OpenOutlookWindow();
    OutlookWindow* OutlookWindowOpen() const;
    // Puts a local moment into the date and time boxes ("yyyy/mm/dd", "hh:nn") and
    // computes the table, as CAL. does, with this window brought to the front.
    void ShowTableFrom(Moment local);
    // The Help menu's guide and About box, each in a window of its own.
    void ShowGuide();
    // The sky model of the table, the chart and the real-time window, remembered in
    // velnori.ini; the table is computed anew in it.
    void ChooseSkyModel(SkyModelChoice model);
    void ShowAbout();
    void CopyTable();
    void SaveCsv();

    // The Settings menu's editors of the station list, the frequencies and the time zone.
    void OpenStationEditor();
    void OpenFrequencyEditor();
    void OpenTimeZoneEditor();
    // A station list the stations editor saved: the station boxes list it; a station that
    // was selected stays selected where it moved to, or none when it was removed; a typed
    // text stays. Nothing else of the window changes.
    void TakeStationList(std::vector<StationRecord> records, const std::vector<int>& newIndexOfSaved);
    // A frequency list saved: the frequency box lists it and keeps its text.
    void TakeFrequencyList(const std::vector<std::string>& entries);
    // A time zone saved: the program's from now on, for the clock and the date and time
    // boxes; the table is computed anew as CAL. computes it.
    void TakeTimeZone(const EntryZone& zone);
    // The strip under the table that offers, without stopping the user, the zone database's
    // zone or "system" when time-zone.txt's hours contradict the computer's clock.
    OfferBar* ZoneOffer() const { return zoneOffer_; }

    // Following a digital-mode program's DX: the listener as velnori.ini's settings say
    // (none unless asked for), its Status messages taken as they come (TakeDxStatus), the
    // offers in a strip of their own under the table.
    void ListenForDx();
    // Takes the settings of the Follow-the-DX dialog and listens anew; empty when they are
    // in force, else why the listener could not start (the settings are kept either way).
    std::string ApplyDxFollow(const DxFollowSettings& settings);
    // A Status: a new DX that the list has is offered as station 2 or made station 2 (as
    // the settings say), one the list lacks is offered to be added at its grid; station 2
    // then changes as a pick in its box does, and the table is computed anew.
    void TakeDxStatus(const DigitalModeStatus& status);
    void OpenDxFollowDialog();
    OfferBar* DxOffer() const { return dxOffer_; }
    DxStatusListener* DxListener() const { return dxListener_.get(); }

Q_SIGNALS:
    // A station box picked another station of the list, or none (a pick, a typed name found
    // at Return, a saved station list): the windows that follow the pair take it.
    void StationsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildControls();
    void AddToolTips(QWidget* client);
    void BuildHelpMenu();
    void BuildViewMenu();
    void MeasureTable();
    void LayOutTable();
    void WidenToShowRows();
    void TakeSavedSize();
    void KeepSize();
    void ShowRowLook(int row);
    void FollowPresentRow();
    void BuildSettingsMenu();
    void ShowSkyModelChoice();
    void PlaceMainWindow();
    void FillControls(const StartupBoxes& boxes, const std::vector<std::string>& frequencies);
    void UpdateCaption();
    void PickTypedStations();
    std::optional<InputError> CalculateTable();
    void ShowTable();
    void ShowInputError(const InputError& error);
    void FocusWholeText(QWidget* box);
    QWidget* BoxOf(InputBox box) const;
    void MarkBox(const InputError& error);
    void SetStepText(const std::string& text);
    void ShiftDateBy(int days);
    void ShiftMinuteBy(int minutes);
    void BuildExportActions();
    void ShowTableInChart();
    void OfferZoneChoice();
    void UseZoneEntry(const std::string& entry);
    std::string StartDxListener();
    void PickStation2(const std::string& name);
    void AddDxStation(const std::string& call, const std::string& locator);

    ProgramState& program_;
    const Clock& systemClock_;
    ProgramClock clock_;  // the program's local time and UTC, in the zone of time-zone.txt
    Notifier& notifier_;
    std::function<void()> endProgram_;

    QPushButton* calculate_ = nullptr;
    QPushButton* stepUp_ = nullptr;
    QPushButton* stepDown_ = nullptr;
    QPushButton* minuteUp_ = nullptr;
    QPushButton* minuteDown_ = nullptr;
    QPushButton* dayUp_ = nullptr;
    QPushButton* dayDown_ = nullptr;
    QLabel* clockLabel_ = nullptr;
    QLabel* nowLabel_ = nullptr;
    QLineEdit* dateBox_ = nullptr;
    QLineEdit* timeBox_ = nullptr;
    QLineEdit* stepBox_ = nullptr;
    QComboBox* frequencyBox_ = nullptr;
    QComboBox* stationBox1_ = nullptr;
    QComboBox* stationBox2_ = nullptr;
    QWidget* client_ = nullptr;
    QLabel* groupHeading_ = nullptr;
    QLabel* columnHeader_ = nullptr;
    QListWidget* tableList_ = nullptr;
    QAction* quitCommand_ = nullptr;
    QAction* realTimeCommand_ = nullptr;
    QAction* chartCommand_ = nullptr;
    QAction* trackingCommand_ = nullptr;
    QAction* outlookCommand_ = nullptr;
    QMenu* skyModelMenu_ = nullptr;
    QAction* largerCommand_ = nullptr;
    QAction* smallerCommand_ = nullptr;
    OfferBar* zoneOffer_ = nullptr;
    OfferBar* dxOffer_ = nullptr;
    std::unique_ptr<DxStatusListener> dxListener_;
    DxFollower dxFollower_;
    QTimer clockTimer_;

    PassTable table_;
    std::optional<TableRequest> tableRequest_;  // what the table was computed from
    std::vector<FileProblem> startProblems_;
    std::optional<InputError> startError_;
    QPointer<Form3> realTimeWindow_;
    QPointer<PassChartWindow> chartWindow_;
    QPointer<TrackingWindow> trackingWindow_;
    QPointer<OutlookWindow> outlookWindow_;
    std::function<QString(const QString&)> chooseCsvFile_;
    std::string tableStation1_;  // the last table's stations, as its request names them
    std::string tableStation2_;
    std::string shownMinute_;  // the present minute the chart last saw
    std::string shownClock_;
    std::vector<std::int64_t> rowMinutes_;  // each row's local minute, for the highlight
    int highlighted_ = -1;                  // the row of the present minute, -1 for none
    PresentRowFollow follow_;               // whether the view may move to the present row
    bool ownScroll_ = false;                // the window, not the user, moves the view
    TableMeasures tableMeasures_;           // the headings' fonts at their designed sizes
    double designRowPixels_ = 0.0;          // a row's text at the designed size of the rows
    double designHeaderPixels_ = 0.0;       // the column header's at its designed size
    bool saved_ = false;
};

}  // namespace velnori
