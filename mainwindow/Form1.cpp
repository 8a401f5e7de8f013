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

#include "AppIcon.h"
#include "DatePattern.h"
#include "Form3.h"
#include "Int16.h"
#include "MainWindowLogic.h"
#include "Notifier.h"
#include "PassChartWindow.h"
#include "WindowKit.h"

namespace velnori {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

const char* const Title = "Velnori";

// A text the program writes into a box, shown from its start: where "hh:nn:00" is wider
// than the time box, the hour and minute stay in view.
void SetBoxText(QLineEdit* box, const std::string& text) {
    box->setText(Q(text));
    box->setCursorPosition(0);
}

}  // namespace

Form1::Form1(ProgramState& program, const Clock& clock, Notifier& notifier)
    : program_(program), clock_(clock), notifier_(notifier), endProgram_([] { QCoreApplication::quit(); }) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(AppIcon());
    setWindowTitle(QString::fromLatin1(ProgramTitle.data(), ProgramTitle.size()));  // until the first table
    BuildControls();

    connect(command3_, &QPushButton::clicked, this, &Form1::Command3Click);
    connect(command5_, &QPushButton::clicked, this, [this] { SetStepText(StepUp(program_.ephemeris.StepMinutes)); });
    connect(command6_, &QPushButton::clicked, this, [this] { SetStepText(StepDown(program_.ephemeris.StepMinutes)); });
    connect(command9_, &QPushButton::clicked, this, [this] { ShiftDateBy(1); });
    connect(command10_, &QPushButton::clicked, this, [this] { ShiftDateBy(-1); });
    connect(command7_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(1); });
    connect(command8_, &QPushButton::clicked, this, [this] { ShiftMinuteBy(-1); });
    connect(quit_, &QAction::triggered, this, &Form1::SaveAndExit);
    connect(optionMain_, &QAction::triggered, this, [this] {
        OpenRealTimeWindow();
        program_.slots[SettingsSlots::RealTime] = 1;
    });
    // A box marked for a date or minute button that could not read it is cleared by the
    // next edit.
    for (QLineEdit* box : {text1_, text2_}) {
        connect(box, &QLineEdit::textEdited, this, [box] {
            box->setToolTip({});
            SetColours(box, Colour::Blue, Colour::Yellow);
        });
    }
    connect(chartCommand_, &QAction::triggered, this, &Form1::OpenChartWindow);
    BuildExportActions();
    connect(&timer1_, &QTimer::timeout, this, &Form1::MainClockTick);
    timer1_.start(100);
}

Form1::~Form1() {
    delete form3_.data();
    delete chart_.data();
}

void Form1::RunLoadSequence() {
    ProgramState& p = program_;
    const SettingsLoad settings = LoadSettings(p.folder, p.slots);
    PlaceMainWindow();
    const DataFilesLoad files = LoadDataFiles(p.folder, p.data);
    if (settings.firstStart) AdjustFirstStartStations(p.slots, p.data.StationCount);
    startProblems_ = settings.problems;
    startProblems_.insert(startProblems_.end(), files.problems.begin(), files.problems.end());
    FillControls(files.frequencies);
    InitConstants(p.ephemeris);
    startError_ = CalculateTable();
    if (p.slots[SettingsSlots::RealTime] == 1) OpenRealTimeWindow();
}

void Form1::ShowAfterLoad() {
    show();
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
        if (startError_) {
            if (QWidget* box = BoxOf(startError_->box)) box->setFocus(Qt::OtherFocusReason);
        }
    });
}

void Form1::PlaceMainWindow() {
    adjustSize();
    const SettingsSlots& s = program_.slots;
    PlaceWindow(this, s[SettingsSlots::Form1Left] == -1, s[SettingsSlots::Form1Left], s[SettingsSlots::Form1Top]);
}

void Form1::FillControls(const std::vector<std::string>& frequencies) {
    const FilledControls f = FillControlsValues(program_.slots, static_cast<int>(frequencies.size()),
                                                program_.data.StationCount, clock_.LocalNow());
    label7_->setText(Q(f.clockText));
    shownClock_ = f.clockText;
    SetBoxText(text1_, f.dateText);
    SetBoxText(text2_, f.timeText);
    SetStepText(f.stepText);
    for (const std::string& entry : frequencies) combo1_->addItem(Q(entry));
    for (int i = 0; i < program_.data.StationCount; ++i) {
        const QString name = Q(program_.data.StationTable[static_cast<std::size_t>(i)].name);
        combo2_->addItem(name);
        combo3_->addItem(name);
    }
    const std::pair<QComboBox*, int> selections[] = {
        {combo1_, f.frequencyIndex}, {combo2_, f.station1Index}, {combo3_, f.station2Index}};
    for (const auto& [box, index] : selections) {
        box->setCurrentIndex(index);
        box->setEditText(index >= 0 ? box->itemText(index) : QString());
    }
}

void Form1::SetStepText(const std::string& text) {
    // " @@" of a step of three digits needs four characters: the blank gives way so the
    // number shows whole in the three-character box, and a longer one widens the limit.
    std::string shown = text;
    if (shown.size() > 3 && shown.front() == ' ') shown.erase(0, 1);
    text3_->setMaxLength(std::max(3, static_cast<int>(shown.size())));
    SetBoxText(text3_, shown);
}

InputBoxes Form1::Boxes() const {
    InputBoxes b;
    b.date = S(text1_->text());
    b.time = S(text2_->text());
    b.step = S(text3_->text());
    b.frequency = S(combo1_->currentText());
    b.station1 = SelectedIndex(combo2_);
    b.station2 = SelectedIndex(combo3_);
    return b;
}

StationNames Form1::Names() const { return {S(combo2_->currentText()), S(combo3_->currentText())}; }

int Form1::SelectedIndex(const QComboBox* box) {
    const int index = box->currentIndex();
    return index >= 0 && box->itemText(index) == box->currentText() ? index : -1;
}

void Form1::UpdateCaption() { setWindowTitle(Q(CaptionText(S(combo2_->currentText()), S(combo3_->currentText())))); }

std::optional<InputError> Form1::CalculateTable() {
    auto table = BuildPassTable(Boxes(), program_.data, program_.ephemeris);
    if (!table) return table.error();
    table_ = std::move(*table);
    tableStation1_ = S(combo2_->currentText());
    tableStation2_ = S(combo3_->currentText());
    UpdateCaption();
    ShowTable();
    ShowTableInChart();
    return std::nullopt;
}

void Form1::ShowTable() {
    QStringList rows;
    rows.reserve(static_cast<int>(table_.rows.size()));
    for (const PassRow& row : table_.rows) rows << Q(row.text);
    list1_->setUpdatesEnabled(false);
    list1_->clear();
    list1_->addItems(rows);
    list1_->setUpdatesEnabled(true);
    lastHighlight_ = -1;
}

void Form1::Command3Click() {
    if (auto error = CalculateTable()) ShowInputError(*error);
}

QWidget* Form1::BoxOf(InputBox box) const {
    switch (box) {
        case InputBox::Date: return text1_;
        case InputBox::Time: return text2_;
        case InputBox::Step: return text3_;
        case InputBox::Frequency: return combo1_;
        case InputBox::Station1: return combo2_;
        case InputBox::Station2: return combo3_;
    }
    return nullptr;
}

void Form1::ShowInputError(const InputError& error) {
    notifier_.Warn(this, Title, Q(error.message) + "\n\nThe table was not computed anew.");
    if (QWidget* box = BoxOf(error.box)) box->setFocus(Qt::OtherFocusReason);
}

void Form1::MarkBox(const InputError& error) {
    auto* box = qobject_cast<QLineEdit*>(BoxOf(error.box));
    if (!box) return;
    SetColours(box, QColor(160, 0, 0), Colour::Yellow);
    box->setToolTip(Q(error.message));
    QToolTip::showText(box->mapToGlobal(QPoint(0, box->height())), Q(error.message), box);
}

void Form1::ShiftDateBy(int days) {
    std::string text;
    if (auto error = ShiftDate(Boxes(), days, text)) return MarkBox(*error);
    SetBoxText(text1_, text);
}

void Form1::ShiftMinuteBy(int minutes) {
    std::string text;
    if (auto error = ShiftMinute(Boxes(), minutes, text)) return MarkBox(*error);
    SetBoxText(text2_, text);
}

void Form1::MainClockTick() {
    const Moment now = clock_.LocalNow();
    const CalendarFields fields = FieldsOf(now);
    static const DatePattern clockPattern("hh:nn:ss");
    std::string clockText;
    clockPattern.AssignTo(clockText, fields);
    if (clockText != shownClock_) {
        shownClock_ = clockText;
        label7_->setText(Q(clockText));
    }
    const std::string minute = NowRowText(fields);
    if (chart_ && minute != shownMinute_) {  // the chart's line moves once a minute
        shownMinute_ = minute;
        chart_->SetNow(now);
    }
    const std::optional<int> row = CurrentRow(table_, minute);
    if (!row || *row >= list1_->count()) return;  // nothing qualifies: the selection stays
    QListWidgetItem* item = list1_->item(*row);
    if (list1_->currentRow() != *row || !item->isSelected()) list1_->setCurrentRow(*row);
    if (*row != lastHighlight_) {
        lastHighlight_ = *row;
        list1_->scrollToItem(item);
    }
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label8_ && event->type() == QEvent::MouseButtonDblClick) {
        SetBoxText(text2_, FormatMoment(clock_.LocalNow(), "hh:nn"));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

Form3* Form1::RealTimeWindow() const { return form3_.data(); }

void Form1::OpenRealTimeWindow() {
    if (!form3_) {
        form3_ = new Form3(
            program_, clock_, [this] { return Boxes(); }, [this] { return Names(); });
        form3_->setAttribute(Qt::WA_DeleteOnClose);
    }
    form3_->show();
    form3_->raise();
    form3_->activateWindow();
}

void Form1::SaveAndExit() {
    if (saved_) return;
    saved_ = true;
    SettingsSlots& slots = program_.slots;
    const QPointF main = WindowPlaceTwips(this);
    slots[SettingsSlots::Form1Left] = ClampToInt16(main.x());
    slots[SettingsSlots::Form1Top] = ClampToInt16(main.y());
    const QPointF realTime = form3_ ? WindowPlaceTwips(form3_) : Form3::WouldOpenAt(program_, clock_);
    slots[SettingsSlots::Form3Left] = ClampToInt16(realTime.x());
    slots[SettingsSlots::Form3Top] = ClampToInt16(realTime.y());
    const SavedBoxes boxes{SelectedIndex(combo1_), SelectedIndex(combo2_), SelectedIndex(combo3_), S(text3_->text())};
    const SaveOutcome outcome = SaveSettings(program_.folder, slots, boxes);
    if (!outcome.saved) notifier_.Warn(this, Title, Q(outcome.message));
    timer1_.stop();
    endProgram_();
}

void Form1::closeEvent(QCloseEvent* event) {
    SaveAndExit();
    event->accept();
}

}  // namespace velnori
