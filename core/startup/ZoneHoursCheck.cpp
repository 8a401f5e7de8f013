#include "ZoneHoursCheck.h"

#include <charconv>
#include <cmath>

namespace velnori {
namespace {

constexpr double MinutesPerDay = 1440.0;

// The hours of a number of days, to the minute.
double HoursToTheMinute(double days) { return std::round(days * MinutesPerDay) / 60.0; }

// "1 hour", "5.5 hours".
std::string HoursSpan(double hours) { return HoursText(hours) + (hours == 1.0 ? " hour" : " hours"); }

// What the program takes as UTC with these hours, as a clause: "UTC is local time less 1
// hour", "UTC is local time itself".
std::string UtcOf(double hours) {
    if (hours == 0.0) return "UTC is local time itself";
    return std::string("UTC is local time ") + (hours < 0 ? "less " : "plus ") + HoursSpan(std::fabs(hours));
}

// A span of time in whole hours and minutes: "1 hour", "7 hours", "15 minutes", "1 hour 1 minute".
std::string OffSpan(double hours) {
    const long minutes = std::lround(std::fabs(hours) * 60.0);
    const long whole = minutes / 60;
    const long rest = minutes % 60;
    std::string text;
    if (whole > 0) text = std::to_string(whole) + (whole == 1 ? " hour" : " hours");
    if (rest > 0) text += (text.empty() ? "" : " ") + std::to_string(rest) + (rest == 1 ? " minute" : " minutes");
    return text;
}

}  // namespace

std::string HoursText(double hours) {
    // A billionth of an hour is no part of what the file wrote: hours as days and back hold
    // a binary error.
    const double shown = std::round(hours * 1e9) / 1e9;
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, shown == 0.0 ? 0.0 : shown).ptr;
    return std::string(text, end);
}

std::optional<HoursMismatch> HoursAgainstComputer(double fileOffsetDays, const Clock& computer) {
    const double computerDays = computer.UtcNow() - computer.LocalNow();
    const double computerHours = HoursToTheMinute(computerDays);
    const double fileHours = std::round(fileOffsetDays * 24.0 * 1e9) / 1e9;
    if (!std::isfinite(fileHours) || std::fabs(fileHours - computerHours) * 60.0 < 0.5) return std::nullopt;
    HoursMismatch m;
    m.fileHours = fileHours;
    m.computerHours = computerHours;
    const std::string computerClock = computerHours == 0.0 ? std::string("keeps UTC")
                                                           : "is " + HoursSpan(std::fabs(computerHours)) +
                                                                 (computerHours < 0 ? " ahead of" : " behind") +
                                                                 " UTC (" + UtcOf(computerHours) + ")";
    m.text = "time-zone.txt holds " + HoursText(fileHours) + " (" + UtcOf(fileHours) + "), but this computer's clock " +
             computerClock + ": the UTC column, the real-time window and tracking are " +
             OffSpan(fileHours - computerHours) + " off.";
    return m;
}

std::optional<HoursMismatch> ProgramZoneAgainstComputer(const DataFiles& data, const Clock& computer) {
    if (!data.TimeZoneName.empty()) return std::nullopt;
    return HoursAgainstComputer(data.TimeZoneOffset, computer);
}

std::string ToolHoursWarning(const HoursMismatch& mismatch, const std::string& computerZone) {
    const std::string zones = computerZone.empty()
                                  ? std::string("system (this computer's zone) or a zone such as Europe/London")
                                  : computerZone + " (this computer's zone) or system";
    return mismatch.text + " Write " + zones +
           " into time-zone.txt, or pick one in the window's Settings \u2192 Time zone...; its Keep " +
           HoursText(mismatch.fileHours) + " says this no more.";
}

bool IsKept(const HoursMismatch& mismatch, const KeptHours& kept) {
    return kept.kept && std::fabs(kept.fileHours - mismatch.fileHours) < 1e-6 &&
           std::fabs(kept.computerHours - mismatch.computerHours) < 1e-6;
}

KeptHours KeptOf(const HoursMismatch& mismatch) { return {true, mismatch.fileHours, mismatch.computerHours}; }

}  // namespace velnori
