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
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string Degrees(double value) { return std::isfinite(value) ? Fixed(value, 3) : "null"; }

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (const char ch : text) {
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

std::string RotatorLog(const RotatorStatus& r) {
    if (!r.used) return "not used";
    std::vector<std::string> parts;
    if (r.sent) {
        parts.push_back("sent az " + Degrees(r.sent->azimuthDeg) + " el " + Degrees(r.sent->elevationDeg));
    } else if (r.moonDown) {
        parts.push_back("Moon below the minimum elevation, not moved");
    } else if (r.error.empty()) {
        parts.push_back("unchanged");
    }
    if (!r.error.empty()) parts.push_back(r.error);
    return Joined(parts);
}

std::string RadioLog(const RadioStatus& r) {
    if (!r.used) return "not used";
    std::vector<std::string> parts;
    std::string sent;
    if (r.sentRxHz) sent = "rx " + std::to_string(*r.sentRxHz) + " Hz";
    if (r.sentTxHz) sent += (sent.empty() ? "" : ", ") + std::string("split tx ") + std::to_string(*r.sentTxHz) + " Hz";
    if (!sent.empty()) parts.push_back(sent);
    if (r.transmitting) {
        parts.push_back("transmitting, not changed");
    } else if (sent.empty() && r.error.empty()) {
        parts.push_back("unchanged");
    }
    if (r.noSplit && !r.transmitting) parts.push_back("no split: receive frequency only");
    if (!r.error.empty()) parts.push_back(r.error);
    return Joined(parts);
}

}  // namespace

std::string UtcText(Moment utc) {
    const CalendarFields f = FieldsOf(utc);
    char text[48];
    std::snprintf(text, sizeof text, "%04lld-%02d-%02dT%02d:%02d:%02dZ", static_cast<long long>(f.year), f.month, f.day,
                  f.hour, f.minute, f.second);
    return text;
}

std::string ReportJsonLine(const TrackingReport& report) {
    const auto& doppler = report.radio.doppler;
    std::string line = "{\"utc\": \"" + UtcText(report.utc) + "\"";
    line += ", \"azimuth_deg\": " + Degrees(report.moon.azimuthDeg);
    line += ", \"elevation_deg\": " + Degrees(report.moon.elevationDeg);
    line += ", \"rx_hz\": " + (doppler ? std::to_string(doppler->rxHz) : std::string("null"));
    line += ", \"tx_hz\": " + (doppler ? std::to_string(doppler->txHz) : std::string("null"));
    line += ", \"rotator\": " + JsonString(DeviceWord(report.rotator.used, report.rotator.error));
    line += ", \"rig\": " + JsonString(DeviceWord(report.radio.used, report.radio.error));
    return line + "}";
}

std::string ReportLogLine(const TrackingReport& report) {
    return UtcText(report.utc) + " Moon az " + Degrees(report.moon.azimuthDeg) + " el " +
           Degrees(report.moon.elevationDeg) + " | rotator: " + RotatorLog(report.rotator) +
           " | radio: " + RadioLog(report.radio);
}

}  // namespace velnori
