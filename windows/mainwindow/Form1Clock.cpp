// The main window's clock and the highlight of the present row, the "Now" label, and the
// small buttons that move the start date, the start time and the step.
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolTip>

#include "Adjusters.h"
#include "BoxText.h"
#include "ClockHighlight.h"
#include "DatePattern.h"
#include "Form1.h"
#include "PassChartWindow.h"

namespace velnori {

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
    if (!row || *row >= tableList_->count() || *row == highlighted_) return;  // nothing new to draw
    const int before = highlighted_;
    highlighted_ = *row;
    // Painted on the rows themselves, so the user's own selection stays the user's.
    if (before >= 0) ShowRowLook(before);
    ShowRowLook(highlighted_);
    FollowPresentRow();
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
    // The event type first: a window being destroyed is no chart window any more.
    if (event->type() == QEvent::Close && watched == chartWindow_) {
        program_.preferences.chartWindow = GeometryOf(chartWindow_);
    }
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const bool inCombo = watched == frequencyBox_->lineEdit() || watched == stationBox1_->lineEdit() ||
                             watched == stationBox2_->lineEdit();
        if (inCombo && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            Command3Click();
            return true;
        }
    }
    if (watched == client_ && event->type() == QEvent::Resize) LayOutTable();
    if (watched == nowLabel_ && event->type() == QEvent::MouseButtonDblClick) {
        SetBoxText(timeBox_, FormatMoment(clock_.LocalNow(), "hh:nn"));
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace velnori
