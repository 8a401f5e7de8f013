#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Clock.h"
#include "ProgramState.h"
#include "ReadInputs.h"
#include "TrackingDisplay.h"
#include "TrackingSettings.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTimer;

namespace velnori {

class Notifier;
class TrackingLogWindow;
class TrackingSession;

// "Tracking": the rotator pointed at the Moon and the radio kept on the Doppler-shifted
// frequencies through Hamlib, for the stations of the main window's boxes. It shows the
// state of both devices (connected, last sent, last error), the Moon, "Moon is down" and
// "no split", and holds the tracking settings, which it saves to velnori.ini when one
// changes. The session runs on a thread of its own and hands each report over through the
// event loop, and stopping waits on another thread, so no device call holds the window up.
// Closing the window while tracking asks whether to stop; it hides either way. The window
// follows the main window's stations as they change, asking before it switches a running
// session to them. "Rehearse pass" runs a session on a program clock of its own, from a
// moment it is given and many times as fast, so a pass can be tried on the rotator first.
class TrackingWindow : public QWidget {
    Q_OBJECT

public:
    using BoxesSource = std::function<InputBoxes()>;

    // clock is the program's (its UTC is the session's "now"); boxes gives the main
    // window's boxes: the stations at Start, and the frequency the window starts with when
    // velnori.ini keeps none.
    TrackingWindow(ProgramState& program, const Clock& clock, Notifier& notifier, BoxesSource boxes);
    ~TrackingWindow() override;

    // Reads the stations, builds the session from the settings and starts it; false after
    // a message naming what kept it from starting.
    bool StartTracking();
    // Asks the session to stop; the window shows "stopping" until it has.
    void StopTracking();
    // A dry run of a pass: the session's clock from the "from" box's RFC 3339 moment at the
    // speed box's pace; false after a message naming what kept it from starting.
    bool RehearsePass();
    // The main window's stations changed: shown, and a running session on other stations
    // is switched to them when the user says so.
    void FollowStations();
    // The operator's offsets of the radio are forgotten at the session's next update.
    void ResetOffsets();
    // Whether a session runs (or is stopping), and on what, for the main window's caption.
    bool Tracking() const { return phase_ != TrackingPhase::Stopped; }
    std::string TrackingCaption() const;
    TrackingPhase Phase() const { return phase_; }
    const TrackingDisplay& Display() const { return display_; }

    QString LogPath() const;
    // Shows the log in a window of its own (TrackingLogWindow), or says why it cannot.
    void OpenLog();
    TrackingLogWindow* LogWindow() const;

Q_SIGNALS:
    // A session started or stopped.
    void TrackingChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildControls();
    void ShowSettings(const TrackingSettings& settings);
    TrackingSettings SettingsShown() const;
    void SaveSettings();
    void Take(const TrackingReport& report);
    void FinishStop();
    void ShowTexts();
    void Warn(const QString& text);
    void KeepGeometry();
    bool Begin(const Clock& clock, double speed);
    void SetPhase(TrackingPhase phase);

    ProgramState& program_;
    const Clock& clock_;
    Notifier& notifier_;
    BoxesSource boxes_;
    QPointer<TrackingLogWindow> logWindow_;

    QLabel* stations_ = nullptr;
    QLabel* sessionLabel_ = nullptr;
    QLabel* moon_ = nullptr;
    QGroupBox* rotatorBox_ = nullptr;
    QSpinBox* rotatorModel_ = nullptr;
    QLineEdit* rotatorPort_ = nullptr;
    QDoubleSpinBox* minimumElevation_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QDoubleSpinBox* beamwidth_ = nullptr;
    QDoubleSpinBox* azimuthOffset_ = nullptr;
    QDoubleSpinBox* elevationOffset_ = nullptr;
    QLineEdit* horizon_ = nullptr;
    QLineEdit* park_ = nullptr;
    QCheckBox* parkWhenSet_ = nullptr;
    QComboBox* target_ = nullptr;
    QLabel* nextEvent_ = nullptr;
    QLabel* rotatorAt_ = nullptr;
    QLabel* rotatorState_ = nullptr;
    QLabel* rotatorSent_ = nullptr;
    QLabel* moonDown_ = nullptr;
    QLabel* rotatorError_ = nullptr;
    QGroupBox* radioBox_ = nullptr;
    QSpinBox* radioModel_ = nullptr;
    QLineEdit* radioPort_ = nullptr;
    QComboBox* doppler_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;  // MHz
    QComboBox* profile_ = nullptr;
    QLabel* offset_ = nullptr;
    QPushButton* resetOffset_ = nullptr;
    QLabel* radioState_ = nullptr;
    QLabel* receive_ = nullptr;
    QLabel* transmit_ = nullptr;
    QLabel* noSplit_ = nullptr;
    QLabel* radioError_ = nullptr;
    QDoubleSpinBox* interval_ = nullptr;  // s
    QLabel* log_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* stop_ = nullptr;
    QPushButton* openLogButton_ = nullptr;
    QPushButton* rehearse_ = nullptr;
    QLineEdit* rehearseFrom_ = nullptr;
    QDoubleSpinBox* rehearseSpeed_ = nullptr;
    QTimer* countdown_ = nullptr;  // the next event's countdown, every second while tracking

    std::unique_ptr<Clock> replay_;  // the program clock of a rehearsal, while it runs
    const Clock* sessionClock_ = nullptr;
    std::string sessionStations_;    // "North / Remote": what the running session tracks
    bool restartAfterStop_ = false;  // the stations changed: start again once stopped
    std::unique_ptr<TrackingSession> session_;
    std::thread stopper_;  // waits for the session to stop
    TrackingPhase phase_ = TrackingPhase::Stopped;
    std::uint64_t generation_ = 0;  // counts the sessions started
    TrackingDisplay display_;
    QString saveFailure_;  // told once until a save succeeds again
};

}  // namespace velnori
