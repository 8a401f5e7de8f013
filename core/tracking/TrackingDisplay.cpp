/*
 * Builds the label texts of a tracking session from its reports. Start clears the session, Take
 * folds in one report at a time, and Texts composes a full set of labels from what is stored
 * without changing it. Two kinds of state meet here: the latest report, replaced at each Take, and
 * values that outlive it, such as the last sent position and frequencies and the last errors.
 * Device states come from RotatorState and RadioState, so the fault colouring agrees with the JSON
 * line.
 */
#include "TrackingDisplay.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "FrequencyText.h"

namespace velnori {
namespace {

const char* const Nothing = "-";

std::string Degrees(double value) {
    if (!std::isfinite(value)) return "?";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return ec == std::errc() ? std::string(buffer, end) + "\u00b0" : std::string("?");
}

std::string AzEl(double azimuthDeg, double elevationDeg) {
    return "az " + Degrees(azimuthDeg) + ", el " + Degrees(elevationDeg);
}

std::string Megahertz(const std::optional<std::int64_t>& hz) { return hz ? MegahertzText(*hz) + " MHz" : Nothing; }

// to_string writes the minus itself, so only a positive value needs a sign added: 500 gives "+500
// Hz", 0 gives "0 Hz".
std::string SignedHertz(std::int64_t hz) { return (hz > 0 ? "+" : "") + std::to_string(hz) + " Hz"; }

}  // namespace

std::string CountdownText(double seconds) {
    // Written as a negation so that NaN also ends here and never reaches llround.
    if (!(seconds > 0.0)) return "now";
    // Rounded before the unit is chosen: 59.6 s becomes 60 and reads "1 min 00 s", not "60 s".
    const auto whole = static_cast<long long>(std::llround(seconds));
    char text[48];
    if (whole < 60) {
        std::snprintf(text, sizeof text, "%lld s", whole);
    } else if (whole < 3600) {
        std::snprintf(text, sizeof text, "%lld min %02lld s", whole / 60, whole % 60);
    } else {
        // Leftover seconds are dropped, not rounded: 21790 s reads "6 h 03 min".
        std::snprintf(text, sizeof text, "%lld h %02lld min", whole / 3600, (whole % 3600) / 60);
    }
    return text;
}

void TrackingDisplay::Start() { *this = TrackingDisplay{}; }

void TrackingDisplay::Take(const TrackingReport& report, const std::string& logError) {
    latest_ = report;
    ++updates_;
    // Overwritten only when this update sent something, so a held or waiting update leaves the
    // earlier position on show.
    if (report.rotator.sent) sentPosition_ = report.rotator.sent;
    if (report.radio.sentRxHz) sentRxHz_ = report.radio.sentRxHz;
    if (report.radio.sentTxHz) sentTxHz_ = report.radio.sentTxHz;
    // A park report leaves the planned event as it was; an update without one clears it.
    if (report.event == TrackingEvent::Update) next_ = report.next;
    const std::string when = UtcText(report.utc) + ": ";
    // Errors stay, stamped with their moment, until a newer one replaces them; the log error below
    // follows each update and clears when empty.
    if (!report.rotator.error.empty()) rotatorError_ = when + report.rotator.error;
    if (!report.radio.error.empty()) radioError_ = when + report.radio.error;
    logError_ = logError;
}

TrackingTexts TrackingDisplay::Texts(TrackingPhase phase, std::optional<Moment> nowUtc) const {
    TrackingTexts t;
    const std::string count = std::to_string(updates_) + (updates_ == 1 ? " update" : " updates");
    switch (phase) {
        case TrackingPhase::Stopped: t.session = updates_ == 0 ? "stopped" : "stopped after " + count; break;
        case TrackingPhase::Stopping: t.session = "stopping: waiting for the devices"; break;
        case TrackingPhase::Running:
            t.session = latest_ ? "tracking: " + count + ", the latest at " + UtcText(latest_->utc)
                                : "tracking: the first update is under way";
            break;
    }
    t.rotator = t.radio = t.rotatorAt = Nothing;
    t.rotatorSent = sentPosition_ ? AzEl(sentPosition_->azimuthDeg, sentPosition_->elevationDeg) : Nothing;
    t.receive = Megahertz(sentRxHz_);
    t.transmit = Megahertz(sentTxHz_);
    t.rotatorError = rotatorError_;
    t.radioError = radioError_;
    t.log = logError_;
    // Everything below reads the latest report; before the first one the placeholders set above
    // stand.
    if (!latest_) return t;

    const RotatorStatus& rotator = latest_->rotator;
    const RadioStatus& radio = latest_->radio;
    if (latest_->event == TrackingEvent::Update) {
        t.moon =
            TargetTitle(latest_->target) + " " + AzEl(latest_->targetAt.azimuthDeg, latest_->targetAt.elevationDeg);
        if (latest_->chosen) t.moon += " (" + ColdSkyPointText(*latest_->chosen) + ")";
    }
    if (next_ && phase == TrackingPhase::Running) {
        // Indexed by NextEvent::Kind, so the order must match that enum.
        static const char* const kinds[] = {"rise", "set", "set and park"};
        const Moment now = nowUtc.value_or(latest_->utc);
        // Moments count days, hence the factor: 0.25 days ahead gives 21600 s, "6 h 00 min".
        t.nextEvent = std::string(kinds[static_cast<int>(next_->kind)]) + " at " + UtcText(next_->utc) + ", in " +
                      CountdownText((next_->utc - now) * SecondsPerDay);
    }
    t.rotator = !rotator.used ? "not used" : rotator.connected ? "connected" : "not connected";
    t.rotatorFault = RotatorState(rotator) == "fault";
    if (rotator.position) t.rotatorAt = AzEl(rotator.position->azimuthDeg, rotator.position->elevationDeg);
    if (rotator.waiting) t.moonDown = "waiting: " + rotator.message;
    // Comes after the waiting text so that a park position just sent replaces it.
    if (latest_->event == TrackingEvent::Park && rotator.sent) t.moonDown = "parked";
    if (!radio.used) {
        t.radio = "not used";
    } else if (!radio.connected) {
        t.radio = "not connected";
    } else {
        t.radio = radio.transmitting && !radio.sentRxHz && !radio.sentTxHz ? "connected, transmitting: not changed"
                                                                           : "connected";
    }
    t.radioFault = RadioState(radio) == "fault";
    if (radio.used && (radio.offsets.rxHz != 0 || radio.offsets.txHz != 0)) {
        t.offset = "rx " + SignedHertz(radio.offsets.rxHz) + ", tx " + SignedHertz(radio.offsets.txHz);
    }
    if (radio.noSplit) {
        t.noSplit = "no split: set the transmit frequency by hand";
        // A transmit frequency already set in this session stays on show.
        if (!sentTxHz_) t.transmit = "no split";
    } else if (radio.noSatMode) {
        t.noSplit = "no satellite mode: the Sub and Main VFOs are set without it";
    }
    return t;
}

}  // namespace velnori
