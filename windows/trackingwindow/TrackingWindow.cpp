#include "TrackingWindow.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUrl>
#include <initializer_list>

#include "AppIcon.h"
#include "DataFiles.h"
#include "HamlibRadio.h"
#include "HamlibRotator.h"
#include "Notifier.h"
#include "Preferences.h"
#include "PreferencesFile.h"
#include "TrackingSession.h"
#include "TrackingStart.h"
#include "WindowKit.h"

namespace velnori {
namespace {

const char* const Title = "Tracking";

QString Q(const std::string& s) { return QString::fromStdString(s); }

void SetText(QLabel* label, const std::string& text) {
    const QString shown = Q(text);
    if (label->text() != shown) label->setText(shown);
}

}  // namespace

TrackingWindow::TrackingWindow(ProgramState& program, const Clock& clock, Notifier& notifier, BoxesSource boxes)
    : program_(program),
      clock_(clock),
      notifier_(notifier),
      boxes_(std::move(boxes)),
      openLog_([](const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }) {
    setWindowTitle(Title);
    setWindowIcon(AppIcon());
    BuildControls();

    const InputBoxes shown = boxes_();
    const TrackingSettings settings = TrackingSettingsShownFirst(program_.preferences.tracking, shown);
    ShowSettings(settings);
    stations_->setText(Q(shown.station1Text) + " / " + Q(shown.station2Text));

    for (QSpinBox* box : {rotatorModel_, radioModel_}) {
        connect(box, &QSpinBox::valueChanged, this, &TrackingWindow::SaveSettings);
    }
    for (QDoubleSpinBox* box : {minimumElevation_, step_, frequency_, interval_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &TrackingWindow::SaveSettings);
    }
    for (QLineEdit* box : {rotatorPort_, radioPort_}) {
        connect(box, &QLineEdit::editingFinished, this, &TrackingWindow::SaveSettings);
    }
    connect(doppler_, &QComboBox::currentIndexChanged, this, &TrackingWindow::SaveSettings);
    connect(start_, &QPushButton::clicked, this, &TrackingWindow::StartTracking);
    connect(stop_, &QPushButton::clicked, this, &TrackingWindow::StopTracking);
    connect(openLogButton_, &QPushButton::clicked, this, &TrackingWindow::OpenLog);
    ShowTexts();
    adjustSize();
}

TrackingWindow::~TrackingWindow() {
    if (stopper_.joinable()) stopper_.join();
    session_.reset();  // stops it, closing the devices
}

QString TrackingWindow::LogPath() const { return Q(TrackingLogPath(program_)); }

void TrackingWindow::SaveSettings() {
    const TrackingSettings shown = SettingsShown();
    TrackingSettings& kept = program_.preferences.tracking;
    if (shown == kept) return;
    kept = shown;
    if (program_.readOnly) return;  // kept for this run only
    const QString failure = Q(SavePreferences(program_.folder, program_.preferences));
    if (!failure.isEmpty() && failure != saveFailure_) Warn(failure);
    saveFailure_ = failure;
}

bool TrackingWindow::StartTracking() {
    if (phase_ != TrackingPhase::Stopped) return false;
    SaveSettings();
    const TrackingSettings settings = program_.preferences.tracking;
    const InputBoxes boxes = boxes_();
    stations_->setText(Q(boxes.station1Text) + " / " + Q(boxes.station2Text));
    const auto moon = TrackingMoonOfBoxes(boxes, program_.data, settings.radio.doppler, program_.sky);
    if (!moon) {
        Warn(Q(moon.error()));
        return false;
    }

    auto session = std::make_unique<TrackingSession>(settings, MakeHamlibRotator(settings), MakeHamlibRadio(settings),
                                                     *moon, clock_, LogPath().toStdString());
    TrackingSession* running = session.get();
    const std::uint64_t generation = ++generation_;
    // On the worker thread: the report goes to the window through its event loop.
    session->SetReportListener([this, running, generation](const TrackingReport& report) {
        QMetaObject::invokeMethod(
            this,
            [this, generation, report, logError = running->State().logError] {
                if (generation != generation_) return;  // a report of a session that ended
                display_.Take(report, logError);
                ShowTexts();
            },
            Qt::QueuedConnection);
    });
    if (auto problem = session->Start()) {
        Warn("Tracking could not start: " + Q(*problem) + ".");
        return false;
    }
    session_ = std::move(session);
    display_.Start();
    phase_ = TrackingPhase::Running;
    ShowTexts();
    return true;
}

void TrackingWindow::StopTracking() {
    if (phase_ != TrackingPhase::Running) return;
    phase_ = TrackingPhase::Stopping;
    ShowTexts();
    stopper_ = std::thread([this, session = session_.get()] {
        session->Stop();
        QMetaObject::invokeMethod(this, &TrackingWindow::FinishStop, Qt::QueuedConnection);
    });
}

void TrackingWindow::FinishStop() {
    if (stopper_.joinable()) stopper_.join();
    const std::string letGo = session_ ? session_->State().letGo : std::string();
    session_.reset();
    if (!letGo.empty()) Warn("Tracking stopped; the " + Q(letGo) + ".");
    phase_ = TrackingPhase::Stopped;
    ShowTexts();
}

void TrackingWindow::ShowTexts() {
    const TrackingTexts t = display_.Texts(phase_);
    SetText(sessionLabel_, t.session);
    SetText(moon_, t.moon);
    SetText(rotatorState_, t.rotator);
    SetText(rotatorSent_, t.rotatorSent);
    SetText(moonDown_, t.moonDown);
    SetText(rotatorError_, t.rotatorError);
    SetText(radioState_, t.radio);
    SetText(receive_, t.receive);
    SetText(transmit_, t.transmit);
    SetText(noSplit_, t.noSplit);
    SetText(radioError_, t.radioError);
    SetText(log_, t.log);
    const bool stopped = phase_ == TrackingPhase::Stopped;
    start_->setEnabled(stopped);
    stop_->setEnabled(phase_ == TrackingPhase::Running);
    // The settings are the session's while it runs; they count again at the next start.
    for (QWidget* w : std::initializer_list<QWidget*>{rotatorModel_, rotatorPort_, minimumElevation_, step_,
                                                      radioModel_, radioPort_, doppler_, frequency_, interval_}) {
        w->setEnabled(stopped);
    }
}

void TrackingWindow::OpenLog() {
    const QString path = LogPath();
    if (!QFileInfo::exists(path)) {
        Warn("There is no log yet: \"" + path + "\" is written from the first update of a tracking session on.");
        return;
    }
    if (!openLog_(path)) Warn("The log \"" + path + "\" could not be opened for reading.");
}

void TrackingWindow::Warn(const QString& text) { notifier_.Warn(this, Title, text); }

void TrackingWindow::KeepGeometry() {
    if (isVisible()) program_.preferences.trackingWindow = GeometryOf(this);
}

void TrackingWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    KeepGeometry();
}

void TrackingWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    KeepGeometry();
}

}  // namespace velnori
