/*
 * Runs the main window: it loads settings and data, fills the input boxes, computes the pass table
 * from them and writes the settings back on the way out. The constructor builds and connects the
 * controls, but the boxes are filled only by RunLoadSequence, and ShowAfterLoad then reports what
 * that left behind. CalculateTable reads the boxes through Boxes(), replaces the table on success
 * and redraws the list. A 100 ms timer moves the clock text and the highlighted row. Both ways
 * out, the menu and closing the window, meet in SaveAndExit.
 */
#include "Form1.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>

#include "Adjusters.h"
#include "AppIcon.h"
#include "ClockHighlight.h"
#include "DatePattern.h"
#include "Form3.h"
#include "Int16.h"
#include "LimitMarks.h"
#include "LoadedProgram.h"
#include "Notifier.h"
#include "PassChartWindow.h"
#include "PreferencesFile.h"
#include "WindowKit.h"

namespace velnori {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

const char* const Title = "Velnori";

// The red mark of a box that a small button could not read, and its reason in the tooltip;
// whatever sets the box's text anew takes the mark away.
const char* const OwnToolTip = "velnoriOwnToolTip";

// The box's original tooltip was stored as a property by the constructor, so it can come back
// after MarkBox has overwritten it. A box without the property keeps its present tooltip and only
// gets its colours reset.
void ClearMark(QLineEdit* box) {
    const QVariant own = box->property(OwnToolTip);
    if (own.isValid()) box->setToolTip(own.toString());
    SetColours(box, Colour::Blue, Colour::Yellow);
}

// A text the program writes into a box, shown from its start.
void SetBoxText(QLineEdit* box, const std::string& text) {
    // Needed here because setText does not emit textEdited, so the constructor's connection that
    // clears a mark does not run for text the program writes.
    ClearMark(box);
    box->setText(Q(text));
    box->setCursorPosition(0);
}

}  // namespace

// BuildControls must come before the connections, since these use the widgets and menu commands
// directly. endProgram_ holds the call that ends the program and is used once, at the end of
// SaveAndExit.
Form1::Form1(ProgramState& program, const Clock& clock, Notifier& notifier)
    : program_(program), clock_(clock), notifier_(notifier), endProgram_([] { QCoreApplication::quit(); }) {
    // CustomizeWindowHint switches off the default title bar hints, so the wanted ones are named
    // one by one; there is no maximize button among them.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setWindowTitle(QString::fromLatin1(ProgramTitle.data(), ProgramTitle.size()));  // until the first table
    BuildControls();

    connect(calculate_, &QPushButton::clicked, this, &Form1::Command3Click);
    // Both step buttons start from the step held in the ephemeris, not from text typed into the
    // step box since.
    connect(stepUp_, &QPushButton::clicked, this, [this] { SetStepText(StepUp(program_.ephemeris.StepMinutes)); });
    connect(stepDown_, &QPushButton::clicked, this, [this] { SetStepText(StepDown(program_.ephemeris.StepMinutes)); });
    connect(dayUp_, &QPushButton::clicked, this, [this] { ShiftDateBy(1); });
    connect(dayDown_, &QPushButton::clicked, this, [this] { ShiftDateBy(-1); });
    connect(minuteUp_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(1); });
    connect(minuteDown_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(-1); });
    connect(quitCommand_, &QAction::triggered, this, &Form1::SaveAndExit);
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
    // Return in any box computes the table, as CAL. does.
    for (QLineEdit* box : {dateBox_, timeBox_, stepBox_, frequencyBox_->lineEdit(), stationBox1_->lineEdit(),
                           stationBox2_->lineEdit()}) {
        connect(box, &QLineEdit::returnPressed, this, &Form1::Command3Click);
    }
    connect(chartCommand_, &QAction::triggered, this, &Form1::OpenChartWindow);
    BuildExportActions();
    BuildSettingsMenu();
    BuildHelpMenu();
    connect(&clockTimer_, &QTimer::timeout, this, &Form1::MainClockTick);
    // Ten ticks a second keep the shown second within about a tenth of a second of the clock;
    // MainClockTick redraws only what has changed.
    clockTimer_.start(100);
}

// The real-time window holds callbacks into this form, so both windows are deleted here, while the
// form's members still exist. A window already gone leaves a null pointer, and deleting that does
// nothing.
Form1::~Form1() {
    delete realTimeWindow_.data();
    delete chartWindow_.data();
}

// The order matters: slots, data and preferences are stored first because placing the window,
// filling the station lists and computing the table read them. The boxes must be filled before
// CalculateTable, which takes its input from them. An error is kept in startError_ rather than
// shown, as the window is not up yet.
void Form1::RunLoadSequence() {
    LoadedProgram loaded = LoadProgram(program_.folder, clock_.LocalNow());
    program_.slots = loaded.folder.slots;
    program_.data = std::move(loaded.folder.data);
    program_.preferences = loaded.preferences;
    startProblems_ = std::move(loaded.folder.problems);
    ShowSkyModelChoice();
    PlaceMainWindow();
    FillControls(loaded.folder.boxes, loaded.folder.frequencies);
    InitConstants(program_.ephemeris);
    startError_ = CalculateTable();
    if (program_.slots[SettingsSlots::RealTime] == 1) OpenRealTimeWindow();
}

void Form1::ShowAfterLoad() {
    show();
    // The zero timer puts the message off until the event loop runs, so the window is shown before
    // the message appears over it.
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
        notifier_.Warn(this, Title, text);
        if (startError_) FocusWholeText(BoxOf(startError_->box));
    });
}

void Form1::PlaceMainWindow() {
    adjustSize();
    const SettingsSlots& s = program_.slots;
    PlaceWindow(this, s[SettingsSlots::Form1Left] == -1, s[SettingsSlots::Form1Left], s[SettingsSlots::Form1Top]);
}

void Form1::FillControls(const StartupBoxes& f, const std::vector<std::string>& frequencies) {
    clockLabel_->setText(Q(f.clockText));
    // Recorded as already shown, so the first tick leaves the label alone if the second has not
    // changed.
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
        // Adding the first item to an empty combo box selects it, so the index is set even when it
        // is -1, which means no selection. The edit text is then emptied to match.
        box->setCurrentIndex(index);
        box->setEditText(index >= 0 ? box->itemText(index) : QString());
    }
}

void Form1::SetStepText(const std::string& text) {
    // " @@" of a step of three digits needs four characters: the blank gives way so the
    // number shows whole in the three-character box, and a longer one widens the limit.
    std::string shown = text;
    if (shown.size() > 3 && shown.front() == ' ') shown.erase(0, 1);
    // The limit is set before the text because a line edit cuts text to its maximum length. " 60"
    // stays as it is with a limit of 3, " 120" becomes "120" with a limit of 3, and "1440" raises
    // the limit to 4.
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

// Typing into an editable combo box can leave its current index on the old item. The index
// therefore counts only while the text still equals that item's; otherwise the result is -1, and
// the typed name travels separately in the text fields of InputBoxes.
int Form1::SelectedIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void Form1::UpdateCaption() {
    std::string caption = CaptionText(S(stationBox1_->currentText()), S(stationBox2_->currentText()));
    if (program_.preferences.skyModel == SkyModelChoice::Precise) caption += "  [precise sky]";
    setWindowTitle(Q(caption));
}

std::optional<InputError> Form1::CalculateTable() {
    auto table = BuildTableInModel(program_.preferences.skyModel, Boxes(), program_.data, program_.ephemeris,
                                   program_.preferences.sky);
    // Returning here leaves table_, its station names, the list and the caption as they were, so
    // the previous table stays on view after an error.
    if (!table) return table.error();
    table_ = std::move(*table);
    // The names are kept with the table, so the limits in the row tooltips belong to the stations
    // it was computed for, even if the boxes are edited later. They must be set before ShowTable,
    // which reads them.
    tableStation1_ = S(stationBox1_->currentText());
    tableStation2_ = S(stationBox2_->currentText());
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
    // Each row's tooltip says whether both stations see the Moon above their own limits,
    // which the "*" (both above 0 degrees) does not tell.
    const double limit1 = ExtrasOf(program_.preferences, tableStation1_).minimumElevationDeg;
    const double limit2 = ExtrasOf(program_.preferences, tableStation2_).minimumElevationDeg;
    for (int i = 0; i < tableList_->count(); ++i) {
        tableList_->item(i)->setToolTip(
            Q(RowLimitsText(table_.rows[static_cast<std::size_t>(i)], tableStation1_, limit1, tableStation2_, limit2)));
    }
    tableList_->setUpdatesEnabled(true);
    rowMinutes_ = RowMinutes(table_, program_.data.TimeZoneOffset);
    // Clearing the list also dropped the painted row, so the old row number is forgotten. Without
    // this, a present row with the same number as before would be taken as already painted.
    highlighted_ = -1;
}

void Form1::PaintHighlight(int row, bool on) {
    QListWidgetItem* item = tableList_->item(row);
    if (!item) return;
    // The present row wears the selection's colours, painted on the row itself, so the
    // user's own selection stays the user's.
    item->setBackground(on ? palette().brush(QPalette::Highlight) : QBrush());
    item->setForeground(on ? palette().brush(QPalette::HighlightedText) : QBrush());
}

void Form1::Command3Click() {
    if (auto error = CalculateTable()) ShowInputError(*error);
}

// Gives null for a value outside the listed cases; FocusWholeText and MarkBox both accept that and
// do nothing.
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
    notifier_.Warn(this, Title, Q(error.message) + "\n\nThe table was not computed anew.");
    FocusWholeText(BoxOf(error.box));
}

void Form1::FocusWholeText(QWidget* box) {
    if (!box) return;
    box->setFocus(Qt::OtherFocusReason);
    // The whole text selected, so what the user types replaces it.
    if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
    if (auto* combo = qobject_cast<QComboBox*>(box); combo && combo->lineEdit()) combo->lineEdit()->selectAll();
}

// Used by the date and minute buttons in place of a message window: the box turns red and its
// reason pops up just below it. Only line edits can be marked; for a combo box the cast gives null
// and nothing happens.
void Form1::MarkBox(const InputError& error) {
    auto* box = qobject_cast<QLineEdit*>(BoxOf(error.box));
    if (!box) return;
    SetColours(box, QColor(160, 0, 0), Colour::Yellow);
    box->setToolTip(Q(error.message));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), Q(error.message), box);
}

void Form1::ShiftDateBy(int days) {
    std::string text;
    // On an error the box keeps the user's text and is only marked; on success SetBoxText also
    // removes an earlier mark.
    if (auto error = ShiftDate(Boxes(), days, text)) return MarkBox(*error);
    SetBoxText(dateBox_, text);
}

void Form1::ShiftMinuteBy(int minutes) {
    std::string text;
    if (auto error = ShiftMinute(Boxes(), minutes, text)) return MarkBox(*error);
    SetBoxText(timeBox_, text);
}

void Form1::MainClockTick() {
    const Moment now = clock_.LocalNow();
    const CalendarFields fields = FieldsOf(now);
    static const DatePattern clockPattern("hh:nn:ss");
    std::string clockText;
    clockPattern.AssignTo(clockText, fields);
    if (clockText != shownClock_) {
        shownClock_ = clockText;
        clockLabel_->setText(Q(clockText));
    }
    const std::string minute = NowRowText(fields);
    if (chartWindow_ && minute != shownMinute_) {  // the chart's line moves once a minute
        shownMinute_ = minute;
        chartWindow_->SetNow(now);
    }
    const std::optional<int> row = CurrentRow(rowMinutes_, MinuteOf(fields));
    // A table shorter than the row found, a time with no present row and an unchanged row all end
    // here, so the list scrolls only on a real move and the user can browse it in between.
    if (!row || *row >= tableList_->count() || *row == highlighted_) return;  // nothing new to draw
    if (highlighted_ >= 0) PaintHighlight(highlighted_, false);
    highlighted_ = *row;
    PaintHighlight(highlighted_, true);
    // The view follows the present row only when it moves to another row.
    tableList_->scrollToItem(tableList_->item(highlighted_));
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The place is read while the chart window still exists. The event is not consumed, so the
    // close goes on as usual.
    if (watched == chartWindow_ && event->type() == QEvent::Close) {
        program_.preferences.chartWindow = GeometryOf(chartWindow_);
    }
    if (watched == nowLabel_ && event->type() == QEvent::MouseButtonDblClick) {
        SetBoxText(timeBox_, FormatMoment(clock_.LocalNow(), "hh:nn"));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

Form3* Form1::RealTimeWindow() const { return realTimeWindow_.data(); }

void Form1::OpenRealTimeWindow() {
    // The window deletes itself when closed, which empties the pointer, so a later call makes a
    // new one. While it is open, the same window is brought to the front. Its callbacks read the
    // boxes at the time of the call, not as they stood when it was opened.
    if (!realTimeWindow_) {
        realTimeWindow_ = new Form3(
            program_, clock_, [this] { return Boxes(); }, [this] { return Names(); });
        realTimeWindow_->setAttribute(Qt::WA_DeleteOnClose);
    }
    realTimeWindow_->show();
    realTimeWindow_->raise();
    realTimeWindow_->activateWindow();
}

void Form1::SaveAndExit() {
    // Ending the program can close this window and so come back here through closeEvent; the flag
    // makes the second call do nothing.
    if (saved_) return;
    saved_ = true;
    SettingsSlots& slots = program_.slots;
    const QPointF main = WindowPlaceTwips(this);
    slots[SettingsSlots::Form1Left] = ClampToInt16(main.x());
    slots[SettingsSlots::Form1Top] = ClampToInt16(main.y());
    // With no real-time window open, the place where it would open is stored instead.
    const QPointF realTime = realTimeWindow_ ? WindowPlaceTwips(realTimeWindow_) : Form3::WouldOpenAt(program_, clock_);
    slots[SettingsSlots::Form3Left] = ClampToInt16(realTime.x());
    slots[SettingsSlots::Form3Top] = ClampToInt16(realTime.y());
    // A box that had no list to select from (its file was missing) keeps the selection
    // env.txt gave, so the next start with the file finds it again.
    auto selection = [&](const QComboBox* box, std::size_t slot) {
        return box->count() == 0 ? static_cast<int>(slots[slot]) : SelectedIndex(box);
    };
    const SavedBoxes boxes{selection(frequencyBox_, SettingsSlots::Frequency),
                           selection(stationBox1_, SettingsSlots::Station1),
                           selection(stationBox2_, SettingsSlots::Station2), S(stepBox_->text())};
    const SaveOutcome outcome = SaveSettings(program_.folder, slots, boxes);
    // A failed save is reported but does not stop the exit, and the preferences are still written
    // after it.
    if (!outcome.saved) notifier_.Warn(this, Title, Q(outcome.message));
    // A chart still open has had no close event, so its geometry is taken here; for one closed
    // earlier, eventFilter has already stored it.
    if (chartWindow_ && chartWindow_->isVisible()) program_.preferences.chartWindow = GeometryOf(chartWindow_);
    const std::string preferencesFailure = SavePreferences(program_.folder, program_.preferences);
    if (!preferencesFailure.empty()) notifier_.Warn(this, Title, Q(preferencesFailure));
    clockTimer_.stop();
    endProgram_();
}

void Form1::closeEvent(QCloseEvent* event) {
    SaveAndExit();
    event->accept();
}

}  // namespace velnori
