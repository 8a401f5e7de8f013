// Opening the real-time window, and the end of the program: both windows' places, the
// settings and the preferences saved, then the program ends.
#include <QCloseEvent>
#include <QComboBox>
#include <QLineEdit>

#include "BoxText.h"
#include "Form1.h"
#include "Form3.h"
#include "Int16.h"
#include "Notifier.h"
#include "PassChartWindow.h"
#include "PreferencesFile.h"

namespace velnori {

Form3* Form1::RealTimeWindow() const { return realTimeWindow_.data(); }

void Form1::OpenRealTimeWindow() {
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
    if (saved_) return;
    saved_ = true;
    SettingsSlots& slots = program_.slots;
    const QPointF main = WindowPlaceTwips(this);
    slots[SettingsSlots::Form1Left] = ClampToInt16(main.x());
    slots[SettingsSlots::Form1Top] = ClampToInt16(main.y());
    const QPointF realTime = realTimeWindow_ ? WindowPlaceTwips(realTimeWindow_) : Form3::WouldOpenAt(program_, clock_);
    slots[SettingsSlots::Form3Left] = ClampToInt16(realTime.x());
    slots[SettingsSlots::Form3Top] = ClampToInt16(realTime.y());
    // A box that had no list to select from (its file was missing) keeps the selection
    // env.txt gave, so the next start with the file finds it again.
    auto selection = [&](const QComboBox* box, std::size_t slot) {
        return box->count() == 0 ? static_cast<int>(slots[slot]) : SelectedIndex(box);
    };
    // A typed frequency: env.txt keeps -1 for the box, velnori.ini the text.
    std::vector<std::string> entries;
    for (int i = 0; i < frequencyBox_->count(); ++i) entries.push_back(S(frequencyBox_->itemText(i)));
    const KeptFrequency frequency =
        FrequencyToKeep(entries, SelectedIndex(frequencyBox_), S(frequencyBox_->currentText()));
    program_.preferences.typedFrequency = frequency.typed;
    const SavedBoxes boxes{
        frequencyBox_->count() == 0 ? static_cast<int>(slots[SettingsSlots::Frequency]) : frequency.index,
        selection(stationBox1_, SettingsSlots::Station1), selection(stationBox2_, SettingsSlots::Station2),
        S(stepBox_->text())};
    if (!program_.readOnly) {
        const SaveOutcome outcome = SaveSettings(program_.folder, slots, boxes);
        if (!outcome.saved) notifier_.Warn(this, MessageTitle, Q(outcome.message));
        if (chartWindow_ && chartWindow_->isVisible()) program_.preferences.chartWindow = GeometryOf(chartWindow_);
        KeepSize();
        const std::string preferencesFailure = SavePreferences(program_.folder, program_.preferences);
        if (!preferencesFailure.empty()) notifier_.Warn(this, MessageTitle, Q(preferencesFailure));
    }
    clockTimer_.stop();
    endProgram_();
}

void Form1::closeEvent(QCloseEvent* event) {
    if (!saved_ && !MayEndTracking()) {
        event->ignore();
        return;
    }
    SaveAndExit();
    event->accept();
}

}  // namespace velnori
