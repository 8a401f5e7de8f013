/*
 * Puts one tracking report into words: a JSON object for programs, a log line for people, and the
 * short device states that both the JSON and the window use. The functions keep no state and work
 * only from the report given, so the same report gives the same text. ReportJsonLine and
 * ReportLogLine each assemble their line from left to right, with the small helpers deciding the
 * wording when a device is unused, idle, waiting or in error.
 */
#include "TrackingReport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Calendar.h"

namespace velnori {

namespace {

// Fixed-point digits of a finite value, the same in every locale.
std::string Fixed(double value, int decimals) {
    // to_chars reports a value too long for the buffer instead of overrunning it, which then reads
    // "?". It writes no terminating zero, so the string is built up to the returned end.
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

// The bare word null is valid JSON where NaN would not be; the log line shows the same word.
std::string Degrees(double value) { return std::isfinite(value) ? Fixed(value, 3) : "null"; }

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
        // Compared as unsigned: where char is signed, the bytes of a UTF-8 character such as the
        // degree sign would be negative and be escaped as control characters.
        const auto byte = static_cast<unsigned char>(ch);
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += ch;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += ch;
        }
    }
    return out + "\"";
}

std::string JsonOrNull(const std::string& text) { return text.empty() ? "null" : JsonString(text); }

std::string DeviceWord(bool used, const std::string& error) {
    if (!used) return "not used";
    return error.empty() ? "ok" : error;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& p : parts) {
        if (!out.empty()) out += "; ";
        out += p;
    }
    return out;
}

// What the radio's flags and message tell beyond the frequencies.
std::string RadioNotes(const RadioStatus& r) {
    std::vector<std::string> parts;
    if (!r.message.empty()) parts.push_back(r.message);
    if (r.noSplit) parts.push_back("no split: receive frequency only");
    if (r.noSatMode) parts.push_back("no satellite mode: the Sub and Main VFOs set without it");
    return Joined(parts);
}

// The first part tells what was done: sent, waiting, or left alone with the reason if there is
// one. An error goes last, so a position that was sent and then followed by an error shows both.
// With an error and neither sent nor waiting, the error stands alone rather than after
// "unchanged".
std::string RotatorLog(const RotatorStatus& r) {
    if (!r.used) return "not used";
    std::vector<std::string> parts;
    if (r.sent) {
        parts.push_back("sent az " + Degrees(r.sent->azimuthDeg) + " el " + Degrees(r.sent->elevationDeg));
    } else if (r.waiting) {
        parts.push_back("waits: " + r.message);
    } else if (r.error.empty()) {
        parts.push_back(r.message.empty() ? "unchanged" : r.message);
    }
    if (!r.error.empty()) parts.push_back(r.error);
    return Joined(parts);
}

std::string RadioLog(const RadioStatus& r) {
    if (!r.used) return "not used";
    std::vector<std::string> parts;
    std::string sent;
    if (r.sentRxHz) sent = "rx " + std::to_string(*r.sentRxHz) + " Hz";
    // The std::string around "tx " is needed because the conditional yields a plain character
    // pointer, and two pointers cannot be added.
    if (r.sentTxHz) sent += (sent.empty() ? "" : ", ") + std::string("tx ") + std::to_string(*r.sentTxHz) + " Hz";
    if (!sent.empty()) parts.push_back(sent);
    // Transmitting alone is not enough: the settings may allow changes during transmission, and
    // then the frequencies sent tell the story.
    if (r.transmitting && !r.sentRxHz && !r.sentTxHz) {
        parts.push_back("transmitting, not changed");
    } else if (sent.empty() && r.error.empty()) {
        parts.push_back("unchanged");
    }
    if (r.offsets.rxHz != 0 || r.offsets.txHz != 0) {
        parts.push_back("operator's offset rx " + std::to_string(r.offsets.rxHz) + " Hz, tx " +
                        std::to_string(r.offsets.txHz) + " Hz");
    }
    // Notes are left out when transmission kept the radio untouched, as that is already said.
    // Otherwise they follow the frequencies: "rx 10368093083 Hz; no split: receive frequency
    // only".
    if (const std::string notes = RadioNotes(r); !notes.empty() && !(r.transmitting && sent.empty())) {
        parts.push_back(notes);
    }
    if (!r.error.empty()) parts.push_back(r.error);
    return Joined(parts);
}

}  // namespace

std::string RotatorState(const RotatorStatus& r) {
    if (!r.used) return "not used";
    // Tested before waiting, so a rotator that waits but also has an error counts as a fault. A
    // used device that did not answer is a fault even with an empty error.
    if (!r.connected || !r.error.empty()) return "fault";
    return r.waiting ? "waiting" : "ok";
}

std::string RadioState(const RadioStatus& r) {
    if (!r.used) return "not used";
    if (!r.connected || !r.error.empty()) return "fault";
    // Waiting here means that transmission held back both frequencies; if either was set, the
    // state is "ok".
    return r.transmitting && !r.sentRxHz && !r.sentTxHz ? "waiting" : "ok";
}

std::string UtcText(Moment utc) {
    const CalendarFields f = FieldsOf(utc);
    char text[48];
    // The cast makes the year match %lld whatever integer type the field has. Zero padding keeps
    // the fields at fixed widths, so lines with four-digit years sort by time as plain text.
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(f.year), f.month, f.day,
                  f.hour, f.minute, f.second);
    return text;
}

std::string ReportJsonLine(const TrackingReport& report) {
    const auto& doppler = report.radio.doppler;
    // Offsets mean something only on top of a Doppler frequency, so they are null without one. A
    // driven radio with no retune gives 0, which a reader can tell from null.
    const bool tuned = report.radio.used && doppler.has_value();
    const auto& sent = report.rotator.sent;
    std::string rotatorMessage = report.rotator.error;
    // The error takes precedence; the reason for waiting or holding is used only when there is
    // none.
    if (rotatorMessage.empty()) rotatorMessage = report.rotator.message;
    std::string rigMessage = report.radio.error;
    if (rigMessage.empty()) {
        rigMessage = report.radio.transmitting && !report.radio.sentRxHz && !report.radio.sentTxHz
                         ? "transmitting: not changed"
                         : RadioNotes(report.radio);
    }
    std::string line = "{\"utc\": \"" + UtcText(report.utc) + "\"";
    line += ", \"event\": " + std::string(report.event == TrackingEvent::Park ? "\"park\"" : "\"update\"");
    // The name goes between quotes without JsonString, so it must hold no character that JSON
    // needs escaped.
    line += ", \"target\": \"" + std::string(TargetName(report.target)) + "\"";
    // These four keys appear only with a chosen point. The other keys are written in every line,
    // with null where there is no value, so a reader can count on them.
    if (const auto& c = report.chosen) {
        line += ", \"target_ra_h\": " + Fixed(c->rightAscensionHours, 5);
        line += ", \"target_dec_deg\": " + Fixed(c->declinationDeg, 3);
        line += ", \"sky_temperature_k\": " + Fixed(c->skyTemperatureK, 1);
        line += ", \"moon_distance_deg\": " + Fixed(c->moonDistanceDeg, 2);
    }
    line += ", \"azimuth_deg\": " + Degrees(report.targetAt.azimuthDeg);
    line += ", \"elevation_deg\": " + Degrees(report.targetAt.elevationDeg);
    line += ", \"rx_hz\": " + (doppler ? std::to_string(doppler->rxHz) : std::string("null"));
    line += ", \"tx_hz\": " + (doppler ? std::to_string(doppler->txHz) : std::string("null"));
    line += ", \"rx_offset_hz\": " + (tuned ? std::to_string(report.radio.offsets.rxHz) : std::string("null"));
    line += ", \"tx_offset_hz\": " + (tuned ? std::to_string(report.radio.offsets.txHz) : std::string("null"));
    // Both angles hang on the same optional, so they are null together when nothing was sent at
    // this update.
    line += ", \"rotator_azimuth_deg\": " + (sent ? Degrees(sent->azimuthDeg) : std::string("null"));
    line += ", \"rotator_elevation_deg\": " + (sent ? Degrees(sent->elevationDeg) : std::string("null"));
    line += ", \"rotator_state\": " + JsonString(RotatorState(report.rotator));
    // An unused device passes an empty text, which JsonOrNull turns into null even if a message
    // was left in the report.
    line += ", \"rotator_message\": " + JsonOrNull(report.rotator.used ? rotatorMessage : std::string());
    line += ", \"rig_state\": " + JsonString(RadioState(report.radio));
    line += ", \"rig_message\": " + JsonOrNull(report.radio.used ? rigMessage : std::string());
    line += ", \"rotator\": " + JsonString(DeviceWord(report.rotator.used, report.rotator.error));
    line += ", \"rig\": " + JsonString(DeviceWord(report.radio.used, report.radio.error));
    return line + "}";
}

std::string ReportLogLine(const TrackingReport& report) {
    const std::string head = UtcText(report.utc) + (report.event == TrackingEvent::Park ? " park" : "");
    // The leading space belongs to the bracketed text, so a target without a chosen point leaves
    // no double space before "az".
    const std::string chosen = report.chosen ? " (" + ColdSkyChoiceText(*report.chosen) + ")" : "";
    return head + " " + TargetTitle(report.target) + chosen + " az " + Degrees(report.targetAt.azimuthDeg) + " el " +
           Degrees(report.targetAt.elevationDeg) + " | rotator: " + RotatorLog(report.rotator) +
           " | radio: " + RadioLog(report.radio);
}

}  // namespace velnori
