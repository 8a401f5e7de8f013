#include "TrackLines.h"

#include <charconv>
#include <cmath>

#include "FrequencyText.h"
#include "HamlibPort.h"

namespace velnori {
namespace {

std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "?";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string AzEl(double azimuthDeg, double elevationDeg) {
    return "az " + Fixed(azimuthDeg, 2) + " el " + Fixed(elevationDeg, 2);
}

std::string RotatorPart(const RotatorStatus& r) {
    if (!r.used) return "no rotator";
    if (!r.connected) return "rotator not connected";
    if (r.sent) return "rotator sent " + AzEl(r.sent->azimuthDeg, r.sent->elevationDeg);
    if (!r.error.empty()) return "rotator refused";
    if (r.moonDown) return "rotator waits: Moon below the minimum elevation";
    return "rotator holds";
}

std::string RadioPart(const RadioStatus& r) {
    if (!r.used) return "no radio";
    if (!r.connected) return "radio not connected";
    if (r.transmitting) return "radio transmitting, not changed";
    if (!r.error.empty() || !r.doppler) return "radio refused";
    std::string part = "radio rx " + MegahertzText(r.doppler->rxHz) + " MHz";
    if (r.noSplit) {
        part += ", no split: tx " + MegahertzText(r.doppler->txHz) + " MHz by hand";
    } else {
        part += ", tx " + MegahertzText(r.doppler->txHz) + " MHz";
    }
    if (!r.sentRxHz && !r.sentTxHz) part += " (unchanged)";
    return part;
}

std::string DevicePart(const char* kind, int model, const std::string& device) {
    if (model == 0) return std::string("no ") + kind;
    return DeviceName(kind, model, device) + (model == 2 ? "" : " (Hamlib model " + std::to_string(model) + ")");
}

std::string Place(const Station& s) {
    return s.name + " (" + Fixed(s.position.latitudeDeg, 4) + ", " + Fixed(s.position.longitudeDeg, 4) + ")";
}

}  // namespace

std::string TrackHeadingLine(const TrackRun& run, const std::string& logPath) {
    const TrackingSettings& s = run.settings;
    std::string line = "Tracking the Moon at " + Place(run.station1);
    if (run.station2) line += " with " + Place(run.station2.value());
    line += "; " + DevicePart("rotator", s.rotator.model, s.rotator.device) + ", minimum elevation " +
            Fixed(s.rotator.minimumElevationDeg, 1) + " deg, step " + Fixed(s.rotator.stepDeg, 2) + " deg";
    line += "; " + DevicePart("radio", s.radio.model, s.radio.device) + ", Doppler " +
            std::string(DopplerModeName(s.radio.doppler));
    if (TunesRadio(s.radio.doppler)) line += " on " + MegahertzText(s.radio.frequencyHz) + " MHz";
    return line + "; every " + Fixed(s.intervalSeconds, 1) + " s; log " + logPath;
}

std::string UpdateLine(const TrackingReport& report) {
    return UtcText(report.utc) + "  Moon " + AzEl(report.moon.azimuthDeg, report.moon.elevationDeg) + " | " +
           RotatorPart(report.rotator) + " | " + RadioPart(report.radio);
}

FaultLines::FaultLines(std::string rotatorName, std::string radioName) {
    rotator_.name = std::move(rotatorName);
    radio_.name = std::move(radioName);
}

void FaultLines::Compare(Device& device, bool used, bool connected, const std::string& error, const std::string& when,
                         std::vector<std::string>& lines) {
    if (!used) return;
    if (!error.empty() && error != device.error) lines.push_back(when + " " + error);
    if (connected && device.lost) lines.push_back(when + " " + device.name + " answers again");
    device.error = error;
    device.lost = !connected;
}

std::vector<std::string> FaultLines::Changes(const TrackingReport& report) {
    std::vector<std::string> lines;
    const std::string when = UtcText(report.utc);
    Compare(rotator_, report.rotator.used, report.rotator.connected, report.rotator.error, when, lines);
    Compare(radio_, report.radio.used, report.radio.connected, report.radio.error, when, lines);
    return lines;
}

}  // namespace velnori
