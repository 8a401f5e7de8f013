// The main window's Settings menu: the sky model the table, the chart and the real-time
// window are computed in, and the editors of the station list, the frequencies and the
// time zone, whose saved lists and zone the window takes in.
#include <QActionGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>

#include "BoxText.h"
#include "EntryChecks.h"
#include "Form1.h"
#include "Form3.h"
#include "FrequencyEditor.h"
#include "SkyModels.h"
#include "StationEditor.h"
#include "TimeZoneEditor.h"
#include "WindowKit.h"
#include "ZoneHoursCheck.h"

namespace velnori {

void Form1::BuildSettingsMenu() {
    QMenu* settings = menuBar()->addMenu("Settings(&S)");
    settings->setObjectName("Settings");
    QMenu* sky = settings->addMenu("Sky model(&M)");
    sky->setObjectName("SkyModel");
    auto* models = new QActionGroup(sky);
    for (const SkyModelEntry& entry : SkyModels) {
        QAction* action = sky->addAction(QString::fromUtf8(entry.menuText.data(), entry.menuText.size()));
        const QString tip = QString::fromUtf8(entry.menuTip.data(), entry.menuTip.size());
        action->setObjectName(QString::fromUtf8(entry.menuName.data(), entry.menuName.size()));
        action->setToolTip(tip);
        action->setStatusTip(tip);
        action->setCheckable(true);
        models->addAction(action);
        const SkyModelChoice model = entry.model;
        connect(action, &QAction::triggered, this, [this, model] { ChooseSkyModel(model); });
    }
    sky->setToolTipsVisible(true);
    skyModelMenu_ = sky;
    ShowSkyModelChoice();

    settings->addSeparator();
    const struct {
        const char* name;
        const char* text;
        void (Form1::*open)();
    } editors[] = {
        {"EditStations", "Stations...(&T)", &Form1::OpenStationEditor},
        {"EditFrequencies", "Frequencies...(&F)", &Form1::OpenFrequencyEditor},
        {"EditTimeZone", "Time zone...(&Z)", &Form1::OpenTimeZoneEditor},
    };
    for (const auto& e : editors) {
        QAction* action = settings->addAction(QString::fromUtf8(e.text));
        action->setObjectName(e.name);
        // Another program holds the folder: its files are not edited here.
        action->setEnabled(!program_.readOnly);
        connect(action, &QAction::triggered, this, e.open);
    }
    settings->addSeparator();
    QAction* follow = settings->addAction("Follow the digital-mode program's DX...(&D)");
    follow->setObjectName("FollowDx");
    connect(follow, &QAction::triggered, this, &Form1::OpenDxFollowDialog);
}

void Form1::ShowSkyModelChoice() {
    const std::string_view shown = program_.sky->Entry().menuName;
    for (QAction* action : skyModelMenu_->actions()) action->setChecked(S(action->objectName()) == shown);
}

void Form1::ChooseSkyModel(SkyModelChoice model) {
    UseSkyModel(program_, model);
    ShowSkyModelChoice();
    // The table is computed anew in the chosen model, as CAL. computes it, over the same
    // moments: the rows the user picked stay picked and the view stays where it was.
    const ListViewState view = ListViewStateOf(tableList_);
    const PresentRowFollow follow = follow_;
    Command3Click();
    ownScroll_ = true;
    RestoreListView(tableList_, view);
    ownScroll_ = false;
    follow_ = follow;
    if (realTimeWindow_) realTimeWindow_->SkyModelChanged();
}

void Form1::OpenStationEditor() {
    auto* editor = new StationEditor(
        this, program_.folder, program_.preferences, notifier_,
        [this](const SavedStationList& saved) { TakeStationList(saved.records, saved.newIndexOfSaved); });
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void Form1::OpenFrequencyEditor() {
    std::vector<std::string> entries;
    for (int i = 0; i < frequencyBox_->count(); ++i) entries.push_back(S(frequencyBox_->itemText(i)));
    auto* editor = new FrequencyEditor(this, program_.folder, entries, notifier_,
                                       [this](const std::vector<std::string>& saved) { TakeFrequencyList(saved); });
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void Form1::OpenTimeZoneEditor() {
    auto* editor = new TimeZoneEditor(this, program_.folder, program_.data, systemClock_, notifier_,
                                      [this](const EntryZone& zone) { TakeTimeZone(zone); });
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->open();
}

void Form1::TakeStationList(std::vector<StationRecord> records, const std::vector<int>& newIndexOfSaved) {
    SetStationTable(program_.data, std::move(records));
    const int count = program_.data.StationCount;
    for (QComboBox* box : {stationBox1_, stationBox2_}) {
        const int selected = SelectedIndex(box);
        const QString typed = box->currentText();
        int now = selected >= 0 && selected < static_cast<int>(newIndexOfSaved.size())
                      ? newIndexOfSaved[static_cast<std::size_t>(selected)]
                      : -1;
        if (now >= count) now = -1;
        box->clear();
        for (int i = 0; i < count; ++i) box->addItem(Q(program_.data.StationTable[static_cast<std::size_t>(i)].name));
        box->setCurrentIndex(now);
        // A selection follows its station; a typed text stays as typed.
        box->setEditText(now >= 0 ? box->itemText(now) : selected >= 0 ? QString() : typed);
    }
    // The live window shows the saved positions at once, not at its next ten seconds.
    if (realTimeWindow_) realTimeWindow_->RecomputeNow();
}

void Form1::TakeFrequencyList(const std::vector<std::string>& entries) {
    const QString text = frequencyBox_->currentText();
    frequencyBox_->clear();
    for (const std::string& entry : entries) frequencyBox_->addItem(Q(entry));
    frequencyBox_->setCurrentIndex(frequencyBox_->findText(text, Qt::MatchExactly));
    frequencyBox_->setEditText(text);
}

void Form1::TakeTimeZone(const EntryZone& zone) {
    UseZone(program_.data, zone);
    // Hours saved although the computer's clock says otherwise were confirmed in the
    // editor: they are not offered against again while both stand.
    if (const auto mismatch = ProgramZoneAgainstComputer(program_.data, systemClock_)) {
        program_.preferences.keptZoneHours = KeptOf(*mismatch);
    }
    OfferZoneChoice();
    Command3Click();
    MainClockTick();
}

}  // namespace velnori
