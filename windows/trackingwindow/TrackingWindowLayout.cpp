// The Tracking window's controls, and the settings shown in them.
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "FrequencyText.h"
#include "Preferences.h"
#include "TrackingWindow.h"

namespace velnori {
namespace {

QLabel* StateLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel("-", parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// An error, which may be long: wrapped within the width of its column, on up to three lines.
QLabel* ErrorLabel(QWidget* parent, const char* name) {
    QLabel* label = StateLabel(parent, name);
    label->clear();
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    label->setMinimumHeight(3 * label->fontMetrics().lineSpacing());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

QSpinBox* ModelBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, HighestHamlibModel);
    box->setSpecialValueText("0: none");
    box->setToolTip(tip);
    return box;
}

QDoubleSpinBox* NumberBox(QWidget* parent, const char* name, double least, double most, int decimals,
                          const char* suffix, const char* tip) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(least, most);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setToolTip(tip);
    box->setKeyboardTracking(false);
    return box;
}

QLineEdit* PortBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    return box;
}

}  // namespace

void TrackingWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    stations_ = StateLabel(this, "Stations");
    sessionLabel_ = StateLabel(this, "Session");
    moon_ = StateLabel(this, "Moon");
    auto* top = new QFormLayout;
    top->addRow("Stations:", stations_);
    top->addRow("Tracking:", sessionLabel_);
    top->addRow("Moon at station 1:", moon_);
    layout->addLayout(top);

    rotatorBox_ = new QGroupBox("Rotator", this);
    auto* rotator = new QFormLayout(rotatorBox_);
    rotatorModel_ = ModelBox(rotatorBox_, "RotatorModel",
                             "Hamlib's rotator model: 2 is a rotctld on the network, 1 Hamlib's dummy, 0 no rotator. "
                             "rotctl --list names the others.");
    rotatorPort_ = PortBox(rotatorBox_, "RotatorPort",
                           "HOST:PORT of the rotctld for model 2 (127.0.0.1:4533), else the rotator's serial "
                           "device (/dev/ttyUSB0); empty: the model's own default.");
    minimumElevation_ = NumberBox(rotatorBox_, "MinimumElevation", -90.0, 90.0, 1, "\u00b0",
                                  "Below this elevation the rotator is left where it is: the Moon is down.");
    step_ = NumberBox(rotatorBox_, "Deadband", -0.05, LargestRotatorStepDeg, 2, "\u00b0",
                      "The rotator is sent a new position once the target moved further than this from the one "
                      "sent; auto: a quarter of the beamwidth, or 1\u00b0 when it is not known.");
    step_->setSingleStep(0.05);
    step_->setSpecialValueText("auto");
    rotatorState_ = StateLabel(rotatorBox_, "RotatorState");
    rotatorSent_ = StateLabel(rotatorBox_, "RotatorSent");
    moonDown_ = StateLabel(rotatorBox_, "MoonDown");
    moonDown_->clear();
    rotatorError_ = ErrorLabel(rotatorBox_, "RotatorError");
    rotator->addRow("Model:", rotatorModel_);
    rotator->addRow("Port:", rotatorPort_);
    rotator->addRow("Minimum elevation:", minimumElevation_);
    rotator->addRow("Deadband:", step_);
    rotator->addRow("State:", rotatorState_);
    rotator->addRow("Last sent:", rotatorSent_);
    rotator->addRow("", moonDown_);
    rotator->addRow("Last error:", rotatorError_);
    auto* devices = new QHBoxLayout;
    devices->addWidget(rotatorBox_);

    radioBox_ = new QGroupBox("Radio", this);
    auto* radio = new QFormLayout(radioBox_);
    radioModel_ = ModelBox(radioBox_, "RadioModel",
                           "Hamlib's radio model: 2 is a rigctld on the network, 1 Hamlib's dummy, 0 no radio. "
                           "rigctl --list names the others.");
    radioPort_ = PortBox(radioBox_, "RadioPort",
                         "HOST:PORT of the rigctld for model 2 (127.0.0.1:4532), else the radio's serial device "
                         "(/dev/ttyUSB0); empty: the model's own default.");
    doppler_ = new QComboBox(radioBox_);
    doppler_->setObjectName("Doppler");
    for (const DopplerModeInfo& m : DopplerModes()) {
        doppler_->addItem(QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size())));
        doppler_->setItemData(doppler_->count() - 1, QString::fromStdString(DopplerModeSentence(m)), Qt::ToolTipRole);
    }
    doppler_->setToolTip("How the radio follows the Doppler shift of the path by way of the Moon.");
    frequency_ = NumberBox(radioBox_, "Frequency", 0.0, MegahertzOfHertz(HighestTrackingFrequencyHz), 6, " MHz",
                           "The agreed frequency, before any Doppler correction, to the hertz.");
    frequency_->setSpecialValueText("none");
    frequency_->setSingleStep(0.001);
    radioState_ = StateLabel(radioBox_, "RadioState");
    receive_ = StateLabel(radioBox_, "Receive");
    transmit_ = StateLabel(radioBox_, "Transmit");
    noSplit_ = StateLabel(radioBox_, "NoSplit");
    noSplit_->clear();
    radioError_ = ErrorLabel(radioBox_, "RadioError");
    radio->addRow("Model:", radioModel_);
    radio->addRow("Port:", radioPort_);
    radio->addRow("Doppler:", doppler_);
    radio->addRow("Frequency:", frequency_);
    radio->addRow("State:", radioState_);
    radio->addRow("Receive:", receive_);
    radio->addRow("Transmit:", transmit_);
    radio->addRow("", noSplit_);
    radio->addRow("Last error:", radioError_);
    devices->addWidget(radioBox_);
    layout->addLayout(devices);

    interval_ = NumberBox(this, "Interval", ShortestTrackingIntervalS, LongestTrackingIntervalS, 1, " s",
                          "Seconds between two updates of the devices.");

    log_ = ErrorLabel(this, "LogError");
    log_->setMinimumHeight(0);
    layout->addWidget(log_);
    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton("Start", this);
    start_->setObjectName("Start");
    start_->setToolTip("Start tracking: the stations are those of the main window's boxes now.");
    stop_ = new QPushButton("Stop", this);
    stop_->setObjectName("Stop");
    stop_->setToolTip("Stop tracking; the devices are left where they are and closed.");
    openLogButton_ = new QPushButton("Open log", this);
    openLogButton_->setObjectName("OpenLog");
    openLogButton_->setToolTip("Open velnori-track.log, where every update writes what it sent.");
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel("Interval:", this));
    buttons->addWidget(interval_);
    buttons->addStretch();
    buttons->addWidget(openLogButton_);
    layout->addLayout(buttons);
}

void TrackingWindow::ShowSettings(const TrackingSettings& s) {
    rotatorModel_->setValue(s.rotator.model);
    rotatorPort_->setText(QString::fromStdString(s.rotator.device));
    minimumElevation_->setValue(s.rotator.minimumElevationDeg);
    step_->setValue(s.rotator.deadbandDeg ? *s.rotator.deadbandDeg : step_->minimum());
    radioModel_->setValue(s.radio.model);
    radioPort_->setText(QString::fromStdString(s.radio.device));
    doppler_->setCurrentIndex(static_cast<int>(s.radio.doppler));
    frequency_->setValue(MegahertzOfHertz(s.radio.frequencyHz));
    interval_->setValue(s.intervalSeconds);
}

TrackingSettings TrackingWindow::SettingsShown() const {
    TrackingSettings s = program_.preferences.tracking;  // the timeout and retries, which are not shown
    s.rotator.model = rotatorModel_->value();
    s.rotator.device = rotatorPort_->text().trimmed().toStdString();
    s.rotator.minimumElevationDeg = minimumElevation_->value();
    if (step_->value() > step_->minimum()) {
        s.rotator.deadbandDeg = step_->value();
    } else {
        s.rotator.deadbandDeg.reset();
    }
    s.radio.model = radioModel_->value();
    s.radio.device = radioPort_->text().trimmed().toStdString();
    s.radio.doppler = DopplerModeAt(doppler_->currentIndex());
    s.radio.frequencyHz = HertzOfMegahertz(frequency_->value());
    s.intervalSeconds = interval_->value();
    return s;
}

}  // namespace velnori
