/*
 * Edits the tracking settings and runs one tracking session at a time from them, live or as a
 * rehearsal on a replay clock. Both starts meet in Begin, which moves the phase from Stopped to
 * Running; StopTracking sets Stopping and stops the session on a thread of its own, and
 * FinishStop, back on the window's thread, frees it and sets Stopped. The session's reports are
 * queued from its worker thread to display_, and ShowTexts turns display_ and the phase into
 * labels and enabled controls. The session reads its clock by reference, so a replay clock is
 * freed after it.
 */
#include "TrackingWindow.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <initializer_list>

#include "AppIcon.h"
#include "DataFiles.h"
#include "HamlibRadio.h"
#include "HamlibRotator.h"
#include "IsoTime.h"
#include "Notifier.h"
#include "Preferences.h"
#include "PreferencesFile.h"
#include "ReplayClock.h"
#include "TrackingLogWindow.h"
#include "TrackingSession.h"
#include "TrackingStart.h"
#include "TrackingTarget.h"
#include "WindowKit.h"

namespace velnori {
namespace {

const char* const Title = "Tracking";

QString Q(const std::string& s) { return QString::fromStdString(s); }

void SetText(QLabel* label, const std::string& text) {
    const QString shown = Q(text);
    if (label->text() != shown) label->setText(shown);
}

// A device's state in colour while it has a fault.
void ShowFault(QLabel* label, bool fault) {
    // A new style sheet makes Qt restyle the label, and ShowTexts comes here every second, so it
    // is set just when the fault comes or goes.
    const QString style = fault ? "color: #c00000; font-weight: bold;" : "";
    if (label->styleSheet() != style) label->setStyleSheet(style);
}

// Also serves as the identity of a session's stations: FollowStations compares this text with the
// one stored at the start.
std::string StationsText(const InputBoxes& boxes) { return boxes.station1Text + " / " + boxes.station2Text; }

}  // namespace

TrackingWindow::TrackingWindow(ProgramState& program, const Clock& clock, Notifier& notifier, BoxesSource boxes)
    : program_(program), clock_(clock), notifier_(notifier), boxes_(std::move(boxes)) {
    setWindowTitle(Title);
    setWindowIcon(AppIcon());
    BuildControls();

    const InputBoxes shown = boxes_();
    const TrackingSettings settings = TrackingSettingsShownFirst(program_.preferences.tracking, shown);
    // Done before the boxes are connected. Otherwise each box filled here would call SaveSettings,
    // which would keep a mixture of new values and ones not yet shown.
    ShowSettings(settings);
    stations_->setText(Q(shown.station1Text) + " / " + Q(shown.station2Text));

    for (QSpinBox* box : {rotatorModel_, radioModel_}) {
        connect(box, &QSpinBox::valueChanged, this, &TrackingWindow::SaveSettings);
    }
    for (QDoubleSpinBox* box :
         {minimumElevation_, step_, frequency_, interval_, beamwidth_, azimuthOffset_, elevationOffset_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &TrackingWindow::SaveSettings);
    }
    // Text boxes are saved when editing ends and not at each key, so a half-typed horizon is not
    // refused.
    for (QLineEdit* box : {rotatorPort_, radioPort_, horizon_, park_}) {
        connect(box, &QLineEdit::editingFinished, this, &TrackingWindow::SaveSettings);
    }
    for (QComboBox* box : {doppler_, target_, profile_}) {
        connect(box, &QComboBox::currentIndexChanged, this, &TrackingWindow::SaveSettings);
    }
    connect(parkWhenSet_, &QCheckBox::toggled, this, &TrackingWindow::SaveSettings);
    connect(start_, &QPushButton::clicked, this, &TrackingWindow::StartTracking);
    connect(rehearse_, &QPushButton::clicked, this, &TrackingWindow::RehearsePass);
    connect(resetOffset_, &QPushButton::clicked, this, &TrackingWindow::ResetOffsets);
    countdown_ = new QTimer(this);
    countdown_->setInterval(1000);
    // Refreshes the texts between reports, so times counted from the session's clock keep moving.
    // SetPhase starts and stops it.
    connect(countdown_, &QTimer::timeout, this, &TrackingWindow::ShowTexts);
    rehearseFrom_->setText(Q(IsoUtcMinuteText(clock_.UtcNow())));
    connect(stop_, &QPushButton::clicked, this, &TrackingWindow::StopTracking);
    connect(openLogButton_, &QPushButton::clicked, this, &TrackingWindow::OpenLog);
    ShowTexts();
    adjustSize();
}

TrackingWindow::~TrackingWindow() {
    // The stopper thread uses the session through a bare pointer, so it has to end before the
    // session is freed.
    if (stopper_.joinable()) stopper_.join();
    session_.reset();  // stops it, closing the devices
}

QString TrackingWindow::LogPath() const { return Q(TrackingLogPath(program_)); }

void TrackingWindow::SaveSettings() {
    // A horizon that cannot be read is replaced by the kept one before SettingsShown reads the
    // boxes, so the other changes are still saved. Setting the text from code does not emit
    // editingFinished, so this does not call itself again.
    if (const auto horizon = ReadHorizon(horizon_->text().toStdString()); !horizon) {
        Warn("The horizon \"" + horizon_->text() + "\" is not kept: " + Q(horizon.error()) + ".");
        horizon_->setText(Q(HorizonText(program_.preferences.tracking.rotator.horizon)));
    }
    const TrackingSettings shown = SettingsShown();
    TrackingSettings& kept = program_.preferences.tracking;
    if (shown == kept) return;
    kept = shown;
    if (program_.readOnly) return;  // kept for this run only
    const QString failure = Q(SavePreferences(program_.folder, program_.preferences));
    // An empty text means the file was written. The same failure is told once, not at every step
    // of a spin box; a successful save clears it, so a later failure is told again.
    if (!failure.isEmpty() && failure != saveFailure_) Warn(failure);
    saveFailure_ = failure;
}

bool TrackingWindow::StartTracking() { return Begin(clock_, 1.0); }

bool TrackingWindow::RehearsePass() {
    // Begin checks this too, but by then replay_ would have been replaced, and a running rehearsal
    // would lose the clock it reads.
    if (phase_ != TrackingPhase::Stopped) return false;
    const auto from = ReadIsoUtc(rehearseFrom_->text().trimmed().toStdString());
    if (!from) {
        Warn("The rehearsal could not start: the time \"" + rehearseFrom_->text() + "\" " + Q(from.error()) + ".");
        return false;
    }
    auto replay = std::make_unique<ReplayClock>(clock_, *from, rehearseSpeed_->value());
    // The reference stays good after the move below, which passes on ownership and leaves the
    // clock where it is.
    const Clock& clock = *replay;
    // Set before Begin, because the texts shown as the phase changes look at replay_ to say
    // "rehearsal". It is dropped again when Begin fails, or the next live session would be called
    // one.
    replay_ = std::move(replay);
    if (Begin(clock, rehearseSpeed_->value())) return true;
    replay_.reset();
    return false;
}

// Keeps the new session in a local until Start succeeds, so a failure on the way frees it and
// leaves the phase Stopped. The clock must outlive the session.
bool TrackingWindow::Begin(const Clock& clock, double speed) {
    if (phase_ != TrackingPhase::Stopped) return false;
    SaveSettings();
    // A copy, so that switching Doppler off for want of a radio does not alter the user's kept
    // choice.
    TrackingSettings settings = program_.preferences.tracking;
    if (settings.radio.model == 0) settings.radio.doppler = DopplerMode::None;  // no radio: no Doppler to follow
    const InputBoxes boxes = boxes_();
    stations_->setText(Q(StationsText(boxes)));
    const DopplerMode needed = TracksRadio(settings) ? settings.radio.doppler : DopplerMode::None;
    const auto moon = TrackingMoonOfBoxes(boxes, program_.data, needed, program_.sky, program_.preferences.stations);
    if (!moon) {
        Warn(Q(moon.error()));
        return false;
    }
    const auto target = TrackingTargetOfBoxes(boxes, program_.data, settings, program_.sky, clock.UtcNow(),
                                              program_.preferences.stations);
    if (!target) {
        Warn(Q(target.error()));
        return false;
    }

    auto session = std::make_unique<TrackingSession>(settings, MakeHamlibRotator(settings), MakeHamlibRadio(settings),
                                                     *moon, clock, LogPath().toStdString());
    session->SetSpeed(speed);
    if (target->source) session->SetTarget(*target->source, target->chosen);
    TrackingSession* running = session.get();
    // Numbers the sessions: a report queued by session 3 carries 3 and is dropped once session 4
    // has raised the count to 4.
    const std::uint64_t generation = ++generation_;
    // On the worker thread: the report goes to the window through its event loop.
    session->SetReportListener([this, running, generation](const TrackingReport& report) {
        // The log error is read now, on the worker thread, and travels with the report: by the
        // time the window handles it, the session may be gone.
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
    sessionClock_ = &clock;
    sessionStations_ = StationsText(boxes);
    // Reports made since Start wait in the event loop until this method returns, so the display is
    // reset before it takes the first of them. SetPhase comes last because it shows the display.
    display_.Start();
    SetPhase(TrackingPhase::Running);
    return true;
}

// Stopping leaves the countdown as it is, so the texts stay current until the devices are let go.
// The signal goes out after the phase and texts agree.
void TrackingWindow::SetPhase(TrackingPhase phase) {
    phase_ = phase;
    if (phase == TrackingPhase::Running) {
        countdown_->start();
    } else if (phase == TrackingPhase::Stopped) {
        countdown_->stop();
    }
    ShowTexts();
    Q_EMIT TrackingChanged();
}

std::string TrackingWindow::TrackingCaption() const {
    if (!Tracking()) return "";
    // Drops the first four characters of the target's phrase. A phrase shorter than that would
    // make substr throw.
    return "tracking " + TargetPhrase(program_.preferences.tracking.target.kind).substr(4) +
           (replay_ ? " (rehearsal)" : "") + " at " + sessionStations_;
}

void TrackingWindow::FollowStations() {
    const InputBoxes boxes = boxes_();
    const std::string now = StationsText(boxes);
    if (phase_ == TrackingPhase::Stopped) {
        stations_->setText(Q(now));
        return;
    }
    // Asks nothing when the stations are the session's own, when a restart is already due, or
    // while a stop is under way.
    if (now == sessionStations_ || restartAfterStop_ || phase_ != TrackingPhase::Running) return;
    const bool rehearsal = replay_ != nullptr;
    if (!notifier_.Ask(this, Title,
                       "The main window now has the stations " + Q(now) + "; tracking runs for " + Q(sessionStations_) +
                           ". Stop it and track the new stations?")) {
        return;
    }
    // Set before the stop, for FinishStop to find. A rehearsal is stopped but not restarted, since
    // the restart goes through StartTracking and would run live.
    restartAfterStop_ = !rehearsal;
    StopTracking();
}

void TrackingWindow::ResetOffsets() {
    if (session_) session_->ResetOffsets();
}

void TrackingWindow::closeEvent(QCloseEvent* event) {
    if (phase_ == TrackingPhase::Running &&
        notifier_.Ask(this, Title,
                      "Tracking runs. Stop it as the window closes? (No: it goes on, and the main window says "
                      "so.)")) {
        // Returns once the stop has begun, so closing the window does not wait for the devices.
        StopTracking();
    }
    event->accept();
}

void TrackingWindow::StopTracking() {
    if (phase_ != TrackingPhase::Running) return;
    // The phase changes before the thread is made, so a second call returns above; assigning to a
    // thread that is still joinable would end the program.
    SetPhase(TrackingPhase::Stopping);
    stopper_ = std::thread([this, session = session_.get()] {
        session->Stop();
        // Queued to the window's thread, since FinishStop joins this one and a thread cannot join
        // itself.
        QMetaObject::invokeMethod(this, &TrackingWindow::FinishStop, Qt::QueuedConnection);
    });
}

void TrackingWindow::FinishStop() {
    if (stopper_.joinable()) stopper_.join();
    // Read before the session is freed; it is empty when there is nothing to tell.
    const std::string letGo = session_ ? session_->State().letGo : std::string();
    session_.reset();
    replay_.reset();
    // Cleared before the warning: the countdown still calls ShowTexts until the phase is Stopped,
    // and must not read a replay clock that is gone. The phase stays Stopping meanwhile, so Begin
    // refuses a new start.
    sessionClock_ = nullptr;
    if (!letGo.empty()) Warn("Tracking stopped; the " + Q(letGo) + ".");
    SetPhase(TrackingPhase::Stopped);
    if (restartAfterStop_) {
        // Cleared first, so a later stop does not start tracking again, even if this start fails.
        restartAfterStop_ = false;
        StartTracking();
    } else {
        stations_->setText(Q(StationsText(boxes_())));
    }
}

void TrackingWindow::ShowTexts() {
    // A rehearsal's replay clock gives the moment here, so its countdowns run in rehearsed time.
    // With no session there is no moment.
    const std::optional<Moment> now = sessionClock_ ? std::optional(sessionClock_->UtcNow()) : std::nullopt;
    const TrackingTexts t = display_.Texts(phase_, now);
    SetText(sessionLabel_, replay_ && phase_ != TrackingPhase::Stopped ? "rehearsal, " + t.session : t.session);
    SetText(moon_, t.moon);
    SetText(nextEvent_, t.nextEvent);
    SetText(rotatorAt_, t.rotatorAt);
    SetText(offset_, t.offset);
    ShowFault(rotatorState_, t.rotatorFault);
    ShowFault(radioState_, t.radioFault);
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
    rehearse_->setEnabled(stopped);
    stop_->setEnabled(phase_ == TrackingPhase::Running);
    // Needs a running session and an offset on display.
    resetOffset_->setEnabled(phase_ == TrackingPhase::Running && !t.offset.empty());
    // The settings are the session's while it runs; they count again at the next start.
    for (QWidget* w : std::initializer_list<QWidget*>{rotatorModel_, rotatorPort_, minimumElevation_, step_, beamwidth_,
                                                      azimuthOffset_, elevationOffset_, horizon_, park_, parkWhenSet_,
                                                      target_, radioModel_, radioPort_, doppler_, frequency_, profile_,
                                                      interval_, rehearseFrom_, rehearseSpeed_}) {
        w->setEnabled(stopped);
    }
}

TrackingLogWindow* TrackingWindow::LogWindow() const { return logWindow_.data(); }

void TrackingWindow::OpenLog() {
    const QString path = LogPath();
    if (!QFileInfo::exists(path)) {
        Warn("There is no log yet: \"" + path + "\" is written from the first update of a tracking session on.");
        return;
    }
    // A window of its own: no desktop program is needed to read it.
    if (!logWindow_) logWindow_ = new TrackingLogWindow(path, this);
    // Read before showing, so a log that cannot be read gives a warning and not an empty window.
    if (auto reason = logWindow_->Reload()) {
        Warn(*reason);
        return;
    }
    logWindow_->show();
    logWindow_->raise();
    logWindow_->activateWindow();
}

void TrackingWindow::Warn(const QString& text) { notifier_.Warn(this, Title, text); }

void TrackingWindow::KeepGeometry() {
    // Moves and sizes set before the window is shown, such as adjustSize in the constructor, must
    // not overwrite the remembered place. This changes the preferences in memory and writes no
    // file.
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
