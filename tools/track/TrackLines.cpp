/*
 * Turns a tracking run's settings and reports into lines of text for people. TrackHeadingLine
 * describes the run once from its settings, UpdateLine puts one report on a line by joining the
 * rotator's and the radio's parts, and neither keeps any state. FaultLines does: it remembers each
 * device's last error and connection, so its Changes has to be given every report in order.
 */
#include "TrackLines.h"

#include <charconv>
#include <cmath>

#include "FrequencyText.h"
#include "HamlibPort.h"

namespace velnori {
namespace {

// to_chars writes a decimal point whatever the locale is. A value that is not finite, or too long
// for the buffer, becomes "?".
std::string Fixed(double value, int decimals) {
    if (!std::isfinite(value)) return "?";
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string AzEl(double azimuthDeg, double elevationDeg) {
    return "az " + Fixed(azimuthDeg, 2) + " el " + Fixed(elevationDeg, 2);
}

// The first case that holds wins, so the order matters: a position that was sent is shown even
// when there is an error or a message beside it.
std::string RotatorPart(const RotatorStatus& r) {
    if (!r.used) return "no rotator";
    if (!r.connected) return "rotator not connected";
    if (r.sent)
        return "rotator sent " + AzEl(r.sent->azimuthDeg, r.sent->elevationDeg) +
               (r.message.empty() ? "" : " (" + r.message + ")");
    if (!r.error.empty()) return "rotator refused";
    if (r.waiting) return "rotator waits: " + r.message;
    return r.message.empty() ? "rotator holds" : "rotator " + r.message;
}

std::string RadioPart(const RadioStatus& r) {
    if (!r.used) return "no radio";
    if (!r.connected) return "radio not connected";
    // Applies only when nothing was set; a radio changed while it transmits is shown with its
    // frequencies further down.
    if (r.transmitting && !r.sentRxHz && !r.sentTxHz) return "radio transmitting, not changed";
    // A report without Doppler figures ends here too, which is why the lines below can use them
    // unchecked.
    if (!r.error.empty() || !r.doppler) return "radio refused";
    std::string part = "radio rx " + MegahertzText(r.doppler->rxHz) + " MHz";
    if (r.noSplit) {
        part += ", no split: tx " + MegahertzText(r.doppler->txHz) + " MHz by hand";
    } else {
        part += ", tx " + MegahertzText(r.doppler->txHz) + " MHz";
    }
    // Both frequencies were already near enough, so nothing was sent in this update.
    if (!r.sentRxHz && !r.sentTxHz) part += " (unchanged)";
    if (r.offsets.rxHz != 0 || r.offsets.txHz != 0) {
        part += ", operator's offset rx " + std::to_string(r.offsets.rxHz) + " Hz, tx " +
                std::to_string(r.offsets.txHz) + " Hz";
    }
    return part;
}

// Model 0 is no device. Model 2 is a daemon at a network address, which the device's name already
// tells, so only the other models get their number added.
std::string DevicePart(const char* kind, int model, const std::string& device) {
    if (model == 0) return std::string("no ") + kind;
    return DeviceName(kind, model, device) + (model == 2 ? "" : " (Hamlib model " + std::to_string(model) + ")");
}

std::string Place(const Station& s) {
    return s.name + " (" + Fixed(s.position.latitudeDeg, 4) + ", " + Fixed(s.position.longitudeDeg, 4) + ")";
}

}  // namespace

std::string TrackHeadingLine(const TrackRun& run, const std::string& logPath,
                             const std::optional<ColdSkyChoice>& chosen) {
    const TrackingSettings& s = run.settings;
    const RotatorSettings& r = s.rotator;
    std::string target = TargetPhrase(s.target.kind);
    // A point chosen for this run takes the place of the one in the settings.
    if (chosen) {
        target += " (" + ColdSkyChoiceText(*chosen) + ")";
    } else if (TargetOf(s.target.kind).needs == TargetNeeds::Point) {
        target += " at RA " + Fixed(s.target.rightAscensionHours, 3) + " h, Dec " + Fixed(s.target.declinationDeg, 2) +
                  " deg";
    }
    std::string line = "Tracking " + target + " at " + Place(run.station1);
    if (run.station2) line += " with " + Place(run.station2.value());
    line += "; " + DevicePart("rotator", r.model, r.device);
    if (r.model != 0) {
        line += ", minimum elevation " + Fixed(r.minimumElevationDeg, 1) + " deg, deadband " +
                Fixed(RotatorDeadband(r), 2) + " deg";
        if (r.azimuthRange) {
            line +=
                ", azimuth " + Fixed(r.azimuthRange->minDeg, 1) + " to " + Fixed(r.azimuthRange->maxDeg, 1) + " deg";
        }
        if (r.minimumMoveIntervalS > 0.0) line += ", moves at least " + Fixed(r.minimumMoveIntervalS, 1) + " s apart";
        if (!r.horizon.empty()) line += ", horizon " + HorizonText(r.horizon);
        if (r.azimuthOffsetDeg != 0.0 || r.elevationOffsetDeg != 0.0) {
            line += ", offsets az " + Fixed(r.azimuthOffsetDeg, 2) + " el " + Fixed(r.elevationOffsetDeg, 2) + " deg";
        }
        // The park position is reached at the end of the run in either case; parkWhenSet adds the
        // target's setting.
        if (r.park) {
            line += ", park at " + AzEl(r.park->azimuthDeg, r.park->elevationDeg) +
                    (r.parkWhenSet ? " at the end and when it sets" : " at the end");
        }
    }
    line += "; " + DevicePart("radio", s.radio.model, s.radio.device);
    if (s.radio.model != 0) {
        line += ", Doppler " + std::string(DopplerModeName(s.radio.doppler));
        // A radio can have a Doppler mode that tunes it and still be left alone because of the
        // target, which the line then says.
        if (TracksRadio(s)) {
            line +=
                " on " + MegahertzText(s.radio.frequencyHz) + " MHz, " + std::string(RadioProfileName(s.radio.profile));
            if (s.radio.changeWhileTransmitting) line += ", also while transmitting";
        } else if (TunesRadio(s.radio.doppler)) {
            line += " (left alone: the target is not " + TargetsTheRadioFollows() + ")";
        }
    }
    line += "; every " + Fixed(s.intervalSeconds, 1) + " s";
    if (run.fromUtc)
        line += "; dry run from " + UtcText(*run.fromUtc) + " at " + Fixed(run.speed, 1) + " times as fast";
    return line + "; log " + logPath;
}

std::string UpdateLine(const TrackingReport& report) {
    // A park with a radio in use falls through to the full line, so the radio's state is not lost.
    if (report.event == TrackingEvent::Park && !report.radio.used) {
        return UtcText(report.utc) + "  park | " + RotatorPart(report.rotator);
    }
    return UtcText(report.utc) + "  " + TargetTitle(report.target) + " " +
           AzEl(report.targetAt.azimuthDeg, report.targetAt.elevationDeg) + " | " + RotatorPart(report.rotator) +
           " | " + RadioPart(report.radio);
}

FaultLines::FaultLines(std::string rotatorName, std::string radioName) {
    rotator_.name = std::move(rotatorName);
    radio_.name = std::move(radioName);
}

// Reports only what changed since the last call, then stores the new state. With the errors "",
// "x", "x", "", "x" in turn, "x" is told at the second and the fifth call: the empty error in
// between clears the memory.
void FaultLines::Compare(Device& device, bool used, bool connected, const std::string& error, const std::string& when,
                         std::vector<std::string>& lines) {
    // A device not in use leaves the stored state untouched.
    if (!used) return;
    if (!error.empty() && error != device.error) lines.push_back(when + " " + error);
    // lost starts as false, so a device that answers from the beginning is not announced.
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
