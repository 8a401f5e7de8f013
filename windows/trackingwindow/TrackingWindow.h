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

class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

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
// Closing the window hides it; tracking goes on until Stop or the end of the program.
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
    TrackingPhase Phase() const { return phase_; }
    const TrackingDisplay& Display() const { return display_; }

    QString LogPath() const;
    // Shows the log in a window of its own (TrackingLogWindow), or says why it cannot.
    void OpenLog();
    TrackingLogWindow* LogWindow() const;

protected:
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
    QLabel* rotatorState_ = nullptr;
    QLabel* rotatorSent_ = nullptr;
    QLabel* moonDown_ = nullptr;
    QLabel* rotatorError_ = nullptr;
    QGroupBox* radioBox_ = nullptr;
    QSpinBox* radioModel_ = nullptr;
    QLineEdit* radioPort_ = nullptr;
    QComboBox* doppler_ = nullptr;
    QDoubleSpinBox* frequency_ = nullptr;  // MHz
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

    std::unique_ptr<TrackingSession> session_;
    std::thread stopper_;  // waits for the session to stop
    TrackingPhase phase_ = TrackingPhase::Stopped;
    std::uint64_t generation_ = 0;  // counts the sessions started
    TrackingDisplay display_;
    QString saveFailure_;  // told once until a save succeeds again
};

}  // namespace velnori
