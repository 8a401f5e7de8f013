#include "Form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>

#include "Adjusters.h"
#include "AppIcon.h"
#include "BoxText.h"
#include "ClockHighlight.h"
#include "DatePattern.h"
#include "DxStatusListener.h"
#include "Form3.h"
#include "Int16.h"
#include "LimitMarks.h"
#include "LoadedProgram.h"
#include "Notifier.h"
#include "PassChartWindow.h"
#include "PreferencesFile.h"
#include "StationLookup.h"
#include "TrackingWindow.h"
#include "WindowKit.h"

namespace velnori {

Form1::Form1(ProgramState& program, const Clock& clock, Notifier& notifier)
    : program_(program), systemClock_(clock), clock_(clock, program.data), notifier_(notifier), endProgram_([] {
          QCoreApplication::quit();
      }) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setWindowTitle(QString::fromLatin1(ProgramTitle.data(), ProgramTitle.size()));  // until the first table
    BuildControls();

    connect(calculate_, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(stepUp_, &QPushButton::clicked, this, [this] { SetStepText(StepUp(program_.ephemeris.StepMinutes)); });
    connect(stepDown_, &QPushButton::clicked, this, [this] { SetStepText(StepDown(program_.ephemeris.StepMinutes)); });
    connect(dayUp_, &QPushButton::clicked, this, [this] { ShiftDateBy(1); });
    connect(dayDown_, &QPushButton::clicked, this, [this] { ShiftDateBy(-1); });
    connect(minuteUp_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(1); });
    connect(minuteDown_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(-1); });
    connect(quitCommand_, &QAction::triggered, this, &Form1::Quit);
    connect(realTimeCommand_, &QAction::triggered, this, [this] {
        OpenRealTimeWindow();
        program_.slots[SettingsSlots::RealTime] = 1;
    });
    // A box marked for a date or minute button that could not read it is cleared by the
    // next edit.
    for (QLineEdit* box : {dateBox_, timeBox_, stepBox_}) box->setProperty(OwnToolTip, box->toolTip());
    for (QLineEdit* box : {dateBox_, timeBox_}) {
        connect(box, &QLineEdit::textEdited, this, [box] { ClearMark(box); });
    }
    // Return in any box computes the table, as CAL. does. A combo box's line edit passes
    // Return on to its combo box, which hands it to the line edit once more: there the key
    // is taken before either sees it, so it computes once.
    for (QLineEdit* box : {dateBox_, timeBox_, stepBox_}) {
        connect(box, &QLineEdit::returnPressed, this, &Form1::Command3Click);
    }
    for (QComboBox* box : {frequencyBox_, stationBox1_, stationBox2_}) box->lineEdit()->installEventFilter(this);
    for (QComboBox* box : {stationBox1_, stationBox2_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &Form1::StationsChanged);
    }
    connect(chartCommand_, &QAction::triggered, this, &Form1::OpenChartWindow);
    connect(trackingCommand_, &QAction::triggered, this, &Form1::OpenTrackingWindow);
    BuildExportActions();
    BuildViewMenu();
    BuildSettingsMenu();
    BuildHelpMenu();
    // A scroll of the user's holds the view where the user put it for a while.
    connect(tableList_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (!ownScroll_) follow_.UserScrolled(systemClock_.UtcNow());
    });
    connect(&clockTimer_, &QTimer::timeout, this, &Form1::MainClockTick);
    clockTimer_.start(100);
}

Form1::~Form1() {
    delete realTimeWindow_.data();
    delete chartWindow_.data();
    delete trackingWindow_.data();
}

void Form1::RunLoadSequence() {
    LoadedProgram loaded = LoadProgram(program_.folder, systemClock_);
    program_.slots = loaded.folder.slots;
    program_.data = std::move(loaded.folder.data);
    program_.preferences = loaded.preferences;
    program_.background = loaded.background;
    startProblems_ = std::move(loaded.folder.problems);
    UseSkyModel(program_, program_.preferences.skyModel);
    ShowSkyModelChoice();
    PlaceMainWindow();
    FillControls(loaded.folder.boxes, loaded.folder.frequencies);
    InitConstants(program_.ephemeris);
    startError_ = CalculateTable();
    if (program_.slots[SettingsSlots::RealTime] == 1) OpenRealTimeWindow();
    ListenForDx();
}

void Form1::ShowAfterLoad() {
    show();
    OfferZoneChoice();
    if (startProblems_.empty() && !startError_) return;
    // One message for all that start-up could not use: the files, then a box the table
    // could not be computed from, which then gets the focus.
    QTimer::singleShot(0, this, [this] {
        QString text;
        if (!startProblems_.empty()) {
            text = "Some files could not be read as they stand:\n";
            for (const FileProblem& problem : startProblems_) text += "\n\u2022 " + Q(problem.text);
        }
        if (startError_) {
            if (!text.isEmpty()) text += "\n\n";
            text += "The table could not be computed. " + Q(startError_->message);
        }
        notifier_.Warn(this, MessageTitle, text);
        if (startError_) FocusWholeText(BoxOf(startError_->box));
    });
}

void Form1::PlaceMainWindow() {
    LayOutTable();
    adjustSize();
    TakeSavedSize();
    const SettingsSlots& s = program_.slots;
    PlaceWindow(this, s[SettingsSlots::Form1Left] == -1, s[SettingsSlots::Form1Left], s[SettingsSlots::Form1Top]);
}

void Form1::FillControls(const StartupBoxes& f, const std::vector<std::string>& frequencies) {
    clockLabel_->setText(Q(f.clockText));
    shownClock_ = f.clockText;
    SetBoxText(dateBox_, f.dateText);
    SetBoxText(timeBox_, f.timeText);
    SetStepText(f.stepText);
    for (const std::string& entry : frequencies) frequencyBox_->addItem(Q(entry));
    for (int i = 0; i < program_.data.StationCount; ++i) {
        const QString name = Q(program_.data.StationTable[static_cast<std::size_t>(i)].name);
        stationBox1_->addItem(name);
        stationBox2_->addItem(name);
    }
    const std::pair<QComboBox*, int> selections[] = {
        {frequencyBox_, f.frequencyIndex}, {stationBox1_, f.station1Index}, {stationBox2_, f.station2Index}};
    for (const auto& [box, index] : selections) {
        box->setCurrentIndex(index);
        box->setEditText(index >= 0 ? box->itemText(index) : QString());
    }
    // A frequency typed at the end of the last run is there again.
    frequencyBox_->setEditText(Q(StartupFrequencyText(f, frequencies, program_.preferences.typedFrequency)));
}

void Form1::SetStepText(const std::string& text) {
    // " @@" of a step of three digits needs four characters: the blank gives way so the
    // number shows whole in the three-character box, and a longer one widens the limit.
    std::string shown = text;
    if (shown.size() > 3 && shown.front() == ' ') shown.erase(0, 1);
    stepBox_->setMaxLength(std::max(3, static_cast<int>(shown.size())));
    SetBoxText(stepBox_, shown);
}

InputBoxes Form1::Boxes() const {
    InputBoxes b;
    b.date = S(dateBox_->text());
    b.time = S(timeBox_->text());
    b.step = S(stepBox_->text());
    b.frequency = S(frequencyBox_->currentText());
    b.station1 = SelectedIndex(stationBox1_);
    b.station2 = SelectedIndex(stationBox2_);
    b.station1Text = S(stationBox1_->currentText());
    b.station2Text = S(stationBox2_->currentText());
    return b;
}

StationNames Form1::Names() const { return {S(stationBox1_->currentText()), S(stationBox2_->currentText())}; }

int Form1::SelectedIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void Form1::UpdateCaption() {
    std::string caption = CaptionText(S(stationBox1_->currentText()), S(stationBox2_->currentText()));
    // The table's own ephemeris once there is one (a table of 2070 takes ERFA's series).
    caption += table_.rows.empty() ? program_.sky->CaptionMark()
                                   : program_.sky->CaptionMark(table_.rows.front().utc, table_.rows.back().utc);
    if (program_.readOnly) caption += "  [read-only]";
    if (trackingWindow_ && trackingWindow_->Tracking()) caption += "  [" + trackingWindow_->TrackingCaption() + "]";
    setWindowTitle(Q(caption));
}

std::optional<InputError> Form1::CalculateTable() {
    auto request = ReadTableRequest(Boxes(), program_.data);
    if (!request) return request.error();
    *request = WithExtras(std::move(*request), program_.preferences.stations);
    auto table = BuildPassTable(*request, *program_.sky);
    if (!table) return table.error();
    table_ = std::move(*table);
    tableRequest_ = std::move(*request);
    tableStation1_ = tableRequest_->station1.name;
    tableStation2_ = tableRequest_->station2.name;
    UpdateCaption();
    ShowTable();
    ShowTableInChart();
    return std::nullopt;
}

void Form1::ShowTable() {
    QStringList rows;
    rows.reserve(static_cast<int>(table_.rows.size()));
    for (const PassRow& row : table_.rows) rows << Q(row.text);
    tableList_->setUpdatesEnabled(false);
    tableList_->clear();
    tableList_->addItems(rows);
    follow_.Forget();   // a list filled anew is at its top, which the user did not ask for
    highlighted_ = -1;  // the clock's next tick finds the present row
    rowMinutes_ = RowMinutes(table_);
    // Each row's tooltip says whether both stations see the Moon above their own limits,
    // which the "*" (both above 0 degrees) does not tell.
    const double limit1 = ExtrasNamed(program_.preferences.stations, tableStation1_).minimumElevationDeg;
    const double limit2 = ExtrasNamed(program_.preferences.stations, tableStation2_).minimumElevationDeg;
    for (int i = 0; i < tableList_->count(); ++i) {
        tableList_->item(i)->setToolTip(
            Q(RowLimitsText(table_.rows[static_cast<std::size_t>(i)], tableStation1_, limit1, tableStation2_, limit2)));
        ShowRowLook(i);  // a row both stations see the Moon in is tinted
    }
    tableList_->setUpdatesEnabled(true);
}

void Form1::Command3Click() {
    PickTypedStations();
    if (auto error = CalculateTable()) ShowInputError(*error);
}

void Form1::PickTypedStations() {
    // A typed name leaves the box's index stale: the station it finds is picked, so the box,
    // the live window and env.txt show the station itself.
    for (QComboBox* box : {stationBox1_, stationBox2_}) {
        if (SelectedIndex(box) >= 0) continue;
        const int found = FindStationByText(program_.data, S(box->currentText())).index;
        if (found < 0 || found >= box->count()) continue;
        box->setCurrentIndex(found);
        box->setEditText(box->itemText(found));
    }
}

QWidget* Form1::BoxOf(InputBox box) const {
    switch (box) {
        case InputBox::Date: return dateBox_;
        case InputBox::Time: return timeBox_;
        case InputBox::Step: return stepBox_;
        case InputBox::Frequency: return frequencyBox_;
        case InputBox::Station1: return stationBox1_;
        case InputBox::Station2: return stationBox2_;
    }
    return nullptr;
}

void Form1::ShowInputError(const InputError& error) {
    notifier_.Warn(this, MessageTitle, Q(error.message) + "\n\nThe table was not computed anew.");
    FocusWholeText(BoxOf(error.box));
}

void Form1::FocusWholeText(QWidget* box) {
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    // The whole text selected, so what the user types replaces it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

}  // namespace velnori
