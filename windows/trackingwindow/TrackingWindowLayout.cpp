// The Tracking window's controls, and the settings shown in them.
#include <QCheckBox>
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

#include <charconv>
#include <cmath>

#include "FrequencyText.h"
#include "Preferences.h"
#include "TrackingWindow.h"

namespace velnori {
namespace {

// Builds the window's widgets and carries TrackingSettings into them and back out. BuildControls
// has to run first, because ShowSettings and SettingsShown dereference member pointers that are
// null until it has. The small makers before it give each widget its parent and the object name by
// which findChild reaches it. ShowSettings fills the widgets from a settings object; SettingsShown
// starts from the stored preferences and overwrites what the widgets hold, so fields without a
// widget survive the round trip. The combo boxes depend on one shared rule: an item's index is the
// number of its enum value.
QLabel* StateLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel("-", parent);
    label->setObjectName(name);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// An error, which may be long: wrapped within the width of its column, on up to three lines.
QLabel* ErrorLabel(QWidget* parent, const char* name) {
    // Starts from StateLabel and then undoes its "-", since an error label left blank means that
    // nothing went wrong.
    QLabel* label = StateLabel(parent, name);
    label->clear();
    label->setWordWrap(true);
    label->setMinimumWidth(260);
    // Reserves the height of three lines from the start, so the rows below do not jump when a
    // message arrives; at a line spacing of 17 pixels that is 51.
    label->setMinimumHeight(3 * label->fontMetrics().lineSpacing());
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Ignored makes the layout disregard the width the text would like, so a long message wraps
    // instead of widening the column; the minimum width set above still holds.
    label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return label;
}

// The special text replaces the number at the range's minimum only, so 0 reads "0: none" while
// value() still returns 0. A minimum other than 0 would move that text to another model.
QSpinBox* ModelBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, HighestHamlibModel);
    box->setSpecialValueText("0: none");
    box->setToolTip(tip);
    return box;
}

// Callers that set a special value text on the box give up the lowest value of the range for it,
// so least has to be chosen with that in mind.
QDoubleSpinBox* NumberBox(QWidget* parent, const char* name, double least, double most, int decimals,
                          const char* suffix, const char* tip) {
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    box->setRange(least, most);
    box->setDecimals(decimals);
    box->setSuffix(suffix);
    box->setToolTip(tip);
    // Without this, valueChanged would fire at each keystroke: typing 1296 would report 1, 12 and
    // 129 on the way. Now the value is reported once the entry is finished, by Enter or by leaving
    // the box.
    box->setKeyboardTracking(false);
    return box;
}

// A plain line of text, used for the horizon, the park position and the rehearsal's start as well
// as for ports. It checks nothing; whoever reads the text has to parse it.
QLineEdit* PortBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    return box;
}

// Returned empty: the caller adds the items, in the order of the enum they stand for.
QComboBox* ChoiceBox(QWidget* parent, const char* name, const char* tip) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setToolTip(tip);
    return box;
}

std::string Shown(double value) {
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}

// "AZ,EL" as the park box shows it; nothing for an empty box or one that is no such pair.
std::optional<Pointing> ReadPark(const QString& text) {
    // An empty text splits into one empty part, so it fails the count just as "180" does; a
    // decimal comma, as in "180,5,0", gives three parts and is refused too.
    const QStringList parts = text.split(',');
    if (parts.size() != 2) return std::nullopt;
    bool okAz = false, okEl = false;
    const double az = parts[0].trimmed().toDouble(&okAz);
    const double el = parts[1].trimmed().toDouble(&okEl);
    if (!okAz || !okEl || !std::isfinite(az) || !std::isfinite(el) || std::fabs(el) > 90.0 || std::fabs(az) > 720.0) {
        return std::nullopt;
    }
    return Pointing{az, el};
}

}  // namespace

// Meant to run once per window, as it installs the window's layout. The widgets have Qt parents,
// which delete them, so the member pointers own nothing. Values come later from ShowSettings,
// apart from the rehearsal speed, which is set here.
void TrackingWindow::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    stations_ = StateLabel(this, "Stations");
    sessionLabel_ = StateLabel(this, "Session");
    moon_ = StateLabel(this, "Moon");
    auto* top = new QFormLayout;
    top->addRow("Stations:", stations_);
    top->addRow("Tracking:", sessionLabel_);
    top->addRow("Target at station 1:", moon_);
    nextEvent_ = StateLabel(this, "NextEvent");
    nextEvent_->clear();
    top->addRow("Next:", nextEvent_);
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
    // The range begins one step below zero so that its minimum can stand for "auto" while 0.00
    // remains a deadband that can be chosen. SettingsShown and ShowSettings both compare with or
    // set minimum(), so the bound can change without touching them.
    step_ = NumberBox(rotatorBox_, "Deadband", -0.05, LargestRotatorStepDeg, 2, "\u00b0",
                      "The rotator is sent a new position once the target moved further than this from the one "
                      "sent; auto: a quarter of the beamwidth, or 1\u00b0 when it is not known.");
    // Equal to the distance from 0.00 to the minimum, so one step down from 0.00 lands on "auto".
    step_->setSingleStep(0.05);
    step_->setSpecialValueText("auto");
    beamwidth_ = NumberBox(rotatorBox_, "Beamwidth", 0.0, LargestBeamwidthDeg, 1, "\u00b0",
                           "The antenna's half-power beamwidth; the automatic deadband is a quarter of it.");
    // Here zero itself is the special value, and it is stored as 0.0, unlike the deadband, whose
    // "auto" is stored as an empty optional.
    beamwidth_->setSpecialValueText("not known");
    azimuthOffset_ = NumberBox(rotatorBox_, "AzimuthOffset", -LargestPointingOffsetDeg, LargestPointingOffsetDeg, 2,
                               "\u00b0", "Added to the azimuth sent: the dish's calibration.");
    elevationOffset_ = NumberBox(rotatorBox_, "ElevationOffset", -LargestPointingOffsetDeg, LargestPointingOffsetDeg, 2,
                                 "\u00b0", "Added to the elevation sent.");
    horizon_ = PortBox(rotatorBox_, "Horizon",
                       "The horizon profile, AZ:EL,AZ:EL,... in degrees, interpolated in azimuth: below it the "
                       "rotator waits. Empty: a flat horizon.");
    horizon_->setPlaceholderText("flat");
    park_ = PortBox(rotatorBox_, "Park", "AZ,EL the rotator is sent to when tracking ends; empty: never.");
    park_->setPlaceholderText("none");
    parkWhenSet_ = new QCheckBox("also when the target sets", rotatorBox_);
    parkWhenSet_->setObjectName("ParkWhenSet");
    rotatorState_ = StateLabel(rotatorBox_, "RotatorState");
    rotatorAt_ = StateLabel(rotatorBox_, "RotatorAt");
    rotatorSent_ = StateLabel(rotatorBox_, "RotatorSent");
    moonDown_ = StateLabel(rotatorBox_, "MoonDown");
    // Blank rather than "-": this row has no caption, so a dash would stand there unexplained.
    moonDown_->clear();
    rotatorError_ = ErrorLabel(rotatorBox_, "RotatorError");
    rotator->addRow("Model:", rotatorModel_);
    rotator->addRow("Port:", rotatorPort_);
    rotator->addRow("Minimum elevation:", minimumElevation_);
    rotator->addRow("Deadband:", step_);
    rotator->addRow("Beamwidth:", beamwidth_);
    rotator->addRow("Offsets az / el:", azimuthOffset_);
    rotator->addRow("", elevationOffset_);
    rotator->addRow("Horizon:", horizon_);
    rotator->addRow("Park at:", park_);
    rotator->addRow("", parkWhenSet_);
    rotator->addRow("State:", rotatorState_);
    rotator->addRow("Points at:", rotatorAt_);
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
    // The order of this list is the order of the items, and ShowSettings selects by the enum's
    // number. Sorting the box or putting an item in front would make the window show one mode and
    // store another.
    for (const DopplerModeInfo& m : DopplerModes()) {
        // Data and size are passed together, so the name needs no terminating zero.
        doppler_->addItem(QString::fromUtf8(m.name.data(), static_cast<qsizetype>(m.name.size())));
        doppler_->setItemData(doppler_->count() - 1, QString::fromStdString(DopplerModeSentence(m)), Qt::ToolTipRole);
    }
    doppler_->setToolTip("How the radio follows the Doppler shift of the path by way of the Moon.");
    // Six decimals of a megahertz are single hertz: 10368.100000 MHz is 10,368,100,000 Hz. Fewer
    // decimals would round the frequency on its way through the box.
    frequency_ = NumberBox(radioBox_, "Frequency", 0.0, MegahertzOfHertz(HighestTrackingFrequencyHz), 6, " MHz",
                           "The agreed frequency, before any Doppler correction, to the hertz.");
    frequency_->setSpecialValueText("none");
    // One click of the arrows is 0.001 MHz, which is 1 kHz.
    frequency_->setSingleStep(0.001);
    profile_ = ChoiceBox(radioBox_, "RadioProfile", "How the radio takes its two frequencies.");
    // Same rule as for the Doppler modes: the item's index has to match the enum's number.
    for (const RadioProfileInfo& p : RadioProfiles()) {
        profile_->addItem(QString::fromUtf8(p.name.data(), static_cast<qsizetype>(p.name.size())));
        profile_->setItemData(profile_->count() - 1,
                              QString::fromUtf8(p.description.data(), static_cast<qsizetype>(p.description.size())),
                              Qt::ToolTipRole);
    }
    radioState_ = StateLabel(radioBox_, "RadioState");
    offset_ = StateLabel(radioBox_, "Offset");
    offset_->clear();
    resetOffset_ = new QPushButton("Reset offset", radioBox_);
    resetOffset_->setObjectName("ResetOffset");
    resetOffset_->setToolTip(
        "A retune made on the radio is kept as an offset with the Doppler on top; this puts "
        "the radio back on the Doppler alone.");
    receive_ = StateLabel(radioBox_, "Receive");
    transmit_ = StateLabel(radioBox_, "Transmit");
    noSplit_ = StateLabel(radioBox_, "NoSplit");
    noSplit_->clear();
    radioError_ = ErrorLabel(radioBox_, "RadioError");
    radio->addRow("Model:", radioModel_);
    radio->addRow("Port:", radioPort_);
    radio->addRow("Doppler:", doppler_);
    radio->addRow("Frequency:", frequency_);
    radio->addRow("Profile:", profile_);
    radio->addRow("State:", radioState_);
    radio->addRow("Receive:", receive_);
    radio->addRow("Transmit:", transmit_);
    radio->addRow("", noSplit_);
    radio->addRow("Operator's offset:", offset_);
    radio->addRow("", resetOffset_);
    radio->addRow("Last error:", radioError_);
    devices->addWidget(radioBox_);
    layout->addLayout(devices);

    interval_ = NumberBox(this, "Interval", ShortestTrackingIntervalS, LongestTrackingIntervalS, 1, " s",
                          "Seconds between two updates of the devices.");

    target_ = ChoiceBox(this, "Target", "");
    // Set apart from ChoiceBox because the text is put together at run time, while that maker
    // takes a C string.
    target_->setToolTip(QString::fromStdString("What the antenna follows; the radio follows the Doppler of " +
                                               TargetsTheRadioFollows() + " only."));
    for (const TargetInfo& t : TargetKinds()) {
        target_->addItem(QString::fromUtf8(t.name.data(), static_cast<qsizetype>(t.name.size())));
        target_->setItemData(target_->count() - 1, QString::fromStdString(TargetSentence(t)), Qt::ToolTipRole);
    }
    auto* targetRow = new QHBoxLayout;
    targetRow->addWidget(new QLabel("Target:", this));
    targetRow->addWidget(target_);
    targetRow->addStretch();
    rehearseFrom_ = PortBox(this, "RehearseFrom",
                            "The moment the rehearsal's clock starts at, as RFC 3339 writes it: 2027-01-05T06:00Z.");
    rehearseSpeed_ = NumberBox(this, "RehearseSpeed", 1.0, HighestReplaySpeed, 0, "\u00d7",
                               "How many times as fast the rehearsal's clock runs; the interval counts its seconds.");
    // At 60 an hour of the pass takes one minute. Neither ShowSettings nor SettingsShown touches
    // the rehearsal's boxes, so a new window starts again from this value and an empty moment.
    rehearseSpeed_->setValue(60.0);
    rehearse_ = new QPushButton("Rehearse pass", this);
    rehearse_->setObjectName("Rehearse");
    rehearse_->setToolTip(
        "Drive the rotator through a pass before the contact: the clock runs from the moment given, "
        "as many times as fast as the box says.");
    targetRow->addWidget(new QLabel("Rehearse from:", this));
    targetRow->addWidget(rehearseFrom_);
    targetRow->addWidget(rehearseSpeed_);
    targetRow->addWidget(rehearse_);
    // The row is built after the device boxes but belongs above them: index 0 is the form at the
    // top, and inserting at 1 pushes the devices down to 2.
    layout->insertLayout(1, targetRow);

    log_ = ErrorLabel(this, "LogError");
    // Drops the three lines that ErrorLabel reserves, so the label leaves no such gap above the
    // buttons while there is nothing to tell.
    log_->setMinimumHeight(0);
    layout->addWidget(log_);
    auto* buttons = new QHBoxLayout;
    start_ = new QPushButton("Start", this);
    start_->setObjectName("Start");
    start_->setToolTip("Start tracking: the stations are those of the main window's boxes now.");
    stop_ = new QPushButton("Stop", this);
    stop_->setObjectName("Stop");
    stop_->setToolTip("Stop tracking; the rotator is parked when a park position is set, and the devices closed.");
    openLogButton_ = new QPushButton("Open log", this);
    openLogButton_->setObjectName("OpenLog");
    openLogButton_->setToolTip(
        "Show velnori-track.log, where every update writes what it sent, in a window of its own.");
    buttons->addWidget(start_);
    buttons->addWidget(stop_);
    buttons->addSpacing(12);
    buttons->addWidget(new QLabel("Interval:", this));
    buttons->addWidget(interval_);
    buttons->addStretch();
    buttons->addWidget(openLogButton_);
    layout->addLayout(buttons);
}

// The setters emit the widgets' change signals, so a slot already connected runs while the later
// widgets still hold old values. Spin boxes also clamp and round what they are given: a minimum
// elevation of 5.27 is shown as 5.3, and SettingsShown then returns 5.3.
void TrackingWindow::ShowSettings(const TrackingSettings& s) {
    rotatorModel_->setValue(s.rotator.model);
    rotatorPort_->setText(QString::fromStdString(s.rotator.device));
    minimumElevation_->setValue(s.rotator.minimumElevationDeg);
    // No deadband is shown as the box's minimum, which reads "auto"; SettingsShown makes the
    // reverse step.
    step_->setValue(s.rotator.deadbandDeg ? *s.rotator.deadbandDeg : step_->minimum());
    beamwidth_->setValue(s.rotator.beamwidthDeg);
    azimuthOffset_->setValue(s.rotator.azimuthOffsetDeg);
    elevationOffset_->setValue(s.rotator.elevationOffsetDeg);
    horizon_->setText(QString::fromStdString(HorizonText(s.rotator.horizon)));
    // A park position of 180 and 0 degrees is written "180,0", the form ReadPark takes apart
    // again; without one the box is emptied so that its placeholder shows.
    park_->setText(s.rotator.park ? QString::fromStdString(Shown(s.rotator.park->azimuthDeg) + "," +
                                                           Shown(s.rotator.park->elevationDeg))
                                  : QString());
    parkWhenSet_->setChecked(s.rotator.parkWhenSet);
    target_->setCurrentIndex(static_cast<int>(s.target.kind));  // TargetKinds() lists them in this order
    // This cast and the one for the Doppler mode hold only while RadioProfiles() and
    // DopplerModes() list their entries in the order of the enums.
    profile_->setCurrentIndex(static_cast<int>(s.radio.profile));
    radioModel_->setValue(s.radio.model);
    radioPort_->setText(QString::fromStdString(s.radio.device));
    doppler_->setCurrentIndex(static_cast<int>(s.radio.doppler));
    frequency_->setValue(MegahertzOfHertz(s.radio.frequencyHz));
    interval_->setValue(s.intervalSeconds);
}

// Reads the widgets without changing the preferences; the caller gets a copy and decides whether
// to keep it.
TrackingSettings TrackingWindow::SettingsShown() const {
    TrackingSettings s = program_.preferences.tracking;  // the timeout and retries, which are not shown
    s.rotator.model = rotatorModel_->value();
    // Spaces around a pasted address or device path would become part of the name, so they are cut
    // off.
    s.rotator.device = rotatorPort_->text().trimmed().toStdString();
    s.rotator.minimumElevationDeg = minimumElevation_->value();
    // Minimum means "auto" and clears the optional; 0.00 lies above it and is stored as a deadband
    // of zero, 0.25 as 0.25.
    if (step_->value() > step_->minimum()) {
        s.rotator.deadbandDeg = step_->value();
    } else {
        s.rotator.deadbandDeg.reset();
    }
    s.rotator.beamwidthDeg = beamwidth_->value();
    s.rotator.azimuthOffsetDeg = azimuthOffset_->value();
    s.rotator.elevationOffsetDeg = elevationOffset_->value();
    // Text that is no profile leaves the horizon copied from the preferences in place: with
    // 90:12,270:4 stored, typing "east:10" still returns 90:12,270:4.
    if (const auto horizon = ReadHorizon(horizon_->text().toStdString())) s.rotator.horizon = *horizon;
    // Assigned in either case, so emptying the box removes a stored park position.
    s.rotator.park = ReadPark(park_->text());
    s.rotator.parkWhenSet = parkWhenSet_->isChecked();
    // The way back from the casts in ShowSettings: the index of the chosen item is turned into the
    // enum again, here and for the profile and Doppler mode below.
    s.target.kind = TargetKindAt(target_->currentIndex());
    s.radio.profile = RadioProfileAt(profile_->currentIndex());
    s.radio.model = radioModel_->value();
    s.radio.device = radioPort_->text().trimmed().toStdString();
    s.radio.doppler = DopplerModeAt(doppler_->currentIndex());
    // The box holds megahertz and the settings hertz: 1296.05 becomes 1,296,050,000, and "none" is
    // 0.
    s.radio.frequencyHz = HertzOfMegahertz(frequency_->value());
    s.intervalSeconds = interval_->value();
    return s;
}

}  // namespace velnori
