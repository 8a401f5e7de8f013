#include "TrackingDisplay.h"

#include <charconv>
#include <cmath>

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

}  // namespace

void TrackingDisplay::Start() { *this = TrackingDisplay{}; }

void TrackingDisplay::Take(const TrackingReport& report, const std::string& logError) {
    latest_ = report;
    ++updates_;
    if (report.rotator.sent) sentPosition_ = report.rotator.sent;
    if (report.radio.sentRxHz) sentRxHz_ = report.radio.sentRxHz;
    if (report.radio.sentTxHz) sentTxHz_ = report.radio.sentTxHz;
    const std::string when = UtcText(report.utc) + ": ";
    if (!report.rotator.error.empty()) rotatorError_ = when + report.rotator.error;
    if (!report.radio.error.empty()) radioError_ = when + report.radio.error;
    logError_ = logError;
}

TrackingTexts TrackingDisplay::Texts(TrackingPhase phase) const {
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
    t.rotator = t.radio = Nothing;
    t.rotatorSent = sentPosition_ ? AzEl(sentPosition_->azimuthDeg, sentPosition_->elevationDeg) : Nothing;
    t.receive = Megahertz(sentRxHz_);
    t.transmit = Megahertz(sentTxHz_);
    t.rotatorError = rotatorError_;
    t.radioError = radioError_;
    t.log = logError_;
    if (!latest_) return t;

    const RotatorStatus& rotator = latest_->rotator;
    const RadioStatus& radio = latest_->radio;
    t.moon = AzEl(latest_->moon.azimuthDeg, latest_->moon.elevationDeg);
    t.rotator = !rotator.used ? "not used" : rotator.connected ? "connected" : "not connected";
    if (rotator.moonDown) t.moonDown = "Moon is down: the rotator waits";
    if (!radio.used) {
        t.radio = "not used";
    } else if (!radio.connected) {
        t.radio = "not connected";
    } else {
        t.radio = radio.transmitting ? "connected, transmitting: not changed" : "connected";
    }
    if (radio.noSplit) {
        t.noSplit = "no split: set the transmit frequency by hand";
        if (!sentTxHz_) t.transmit = "no split";
    }
    return t;
}

}  // namespace velnori
