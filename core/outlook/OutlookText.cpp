/*
 * Writes an outlook's windows as single cells, a fixed-width table, CSV and JSON. OutlookCell does
 * the rounding for the table and for most exported fields, so the forms agree on a window's
 * numbers, while OutlookValue gives the same columns unrounded. Titles, widths and cells are tied
 * together by the order of OutlookColumn, and the exported names and texts by their position in
 * two parallel arrays. The best flags come from the caller and are matched to windows by index, a
 * missing one counting as not best.
 */
#include "OutlookText.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "DatePattern.h"
#include "IsoTime.h"
#include "NumberPattern.h"

namespace velnori {
namespace {

// Widths of the fixed-pitch columns, in the order of OutlookColumn.
constexpr std::array<std::size_t, OutlookColumnCount> Widths = {16, 16, 17, 17, 7, 5, 5, 7, 6, 5, 7, 8, 5};
constexpr std::size_t MarkWidth = 4;  // "Best"

std::string Number(double value, int decimals) { return FormatFixed(value, decimals); }

// The sign is read from the formatted text, not from the value, so a plus is never put before a
// minus that FormatFixed wrote: 12.34 at one decimal gives "+12.3".
std::string Signed(double value, int decimals) {
    const std::string text = FormatFixed(value, decimals);
    return text.front() == '-' ? text : "+" + text;
}

std::string Decibels(const std::optional<double>& db) { return db ? FormatFixed(*db, 1) : "---"; }

// Text wider than its column is returned whole: the row shifts, but no digit is lost. The width
// counts bytes, so columns line up only for single-byte characters. "3.2" in a width of 7,
// right-aligned, gets four spaces before it.
std::string Pad(std::string_view text, std::size_t width, bool left) {
    if (text.size() >= width) return std::string(text);
    const std::string fill(width - text.size(), ' ');
    return left ? std::string(text) + fill : fill + std::string(text);
}

// Relies on the time columns coming first in OutlookColumn: everything up to EndUtc is
// left-aligned, the numbers after it right-aligned so that their digits line up.
bool LeftAligned(std::size_t column) { return column <= static_cast<std::size_t>(OutlookColumn::EndUtc); }

}  // namespace

// Looked up by the column's number, so a new column needs its entry here and in Widths at the same
// position as in the enum.
const std::array<std::string_view, OutlookColumnCount> OutlookColumnTitles = {
    "Start (local)", "End (local)", "Start (UTC)", "End (UTC)", "Minutes",  "El 1",  "El 2",
    "Loss dB",       "Dec",         "Sun",         "Dgrd dB",   "Worst dB", "Score",
};

// In these patterns mm is the month and nn the minute.
std::string LocalMinuteText(Moment local) { return FormatMoment(local, "yyyy/mm/dd hh:nn"); }

std::string OutlookCell(const MutualWindow& w, OutlookColumn column) {
    switch (column) {
        case OutlookColumn::StartLocal: return LocalMinuteText(w.startLocal);
        case OutlookColumn::EndLocal: return LocalMinuteText(w.endLocal);
        case OutlookColumn::StartUtc: return IsoUtcMinuteText(w.startUtc);
        case OutlookColumn::EndUtc: return IsoUtcMinuteText(w.endUtc);
        case OutlookColumn::Minutes: return Number(w.minutes, 0);
        case OutlookColumn::MaxElevation1: return Number(w.maxElevation1Deg, 1);
        case OutlookColumn::MaxElevation2: return Number(w.maxElevation2Deg, 1);
        case OutlookColumn::PathLoss: return Number(w.pathLossOverPerigeeDb, 2);
        case OutlookColumn::Declination: return Signed(w.declinationDeg, 1);
        case OutlookColumn::SunSeparation: return Number(w.sunSeparationDeg, 1);
        case OutlookColumn::Degradation: return Decibels(w.degradationDb);
        case OutlookColumn::WorstDegradation: return Decibels(w.worstDegradationDb);
        case OutlookColumn::Score: return Number(w.score, 1);
    }
    // Reached only by a value that matches no case. With no default in the switch, a compiler can
    // warn of a column left out.
    return {};
}

double OutlookValue(const MutualWindow& w, OutlookColumn column) {
    switch (column) {
        case OutlookColumn::StartLocal: return w.startLocal;
        case OutlookColumn::EndLocal: return w.endLocal;
        case OutlookColumn::StartUtc: return w.startUtc;
        case OutlookColumn::EndUtc: return w.endUtc;
        case OutlookColumn::Minutes: return w.minutes;
        case OutlookColumn::MaxElevation1: return w.maxElevation1Deg;
        case OutlookColumn::MaxElevation2: return w.maxElevation2Deg;
        case OutlookColumn::PathLoss: return w.pathLossOverPerigeeDb;
        case OutlookColumn::Declination: return w.declinationDeg;
        case OutlookColumn::SunSeparation: return w.sunSeparationDeg;
        // Infinity compares greater than every finite degradation, so in ascending order a window
        // without one comes after those that have one; a NaN would have no place in an order.
        case OutlookColumn::Degradation: return w.degradationDb.value_or(INFINITY);
        case OutlookColumn::WorstDegradation: return w.worstDegradationDb.value_or(INFINITY);
        case OutlookColumn::Score: return w.score;
    }
    return 0.0;
}

std::string OutlookNotes(const MutualWindow& w) {
    std::string notes;
    // The separator goes in only before a second or later note, as in "ends after the span; Sun
    // near the Moon".
    auto add = [&](const char* note) { notes += (notes.empty() ? "" : "; ") + std::string(note); };
    if (w.clippedAtStart) add("begins before the span");
    if (w.clippedAtEnd) add("ends after the span");
    if (w.sunNearMoon) add("Sun near the Moon");
    return notes;
}

std::string OutlookDegradationText(const OutlookRequest& request, const Outlook& outlook) {
    if (!outlook.noDegradation.empty()) {
        return "No degradation (" + outlook.noDegradation + "): the score takes the path loss above perigee.";
    }
    // The fallback keeps an empty optional from being dereferenced; such a request would read 0
    // MHz.
    return "Degradation at " + ShortestText(request.frequencyMHz.value_or(0.0)) + " MHz.";
}

std::string OutlookTableText(const OutlookRequest& request, const Outlook& outlook, const std::vector<bool>& best,
                             std::string_view zoneName) {
    std::string text = request.station1.name + " / " + request.station2.name + ": " + std::to_string(request.days) +
                       (request.days == 1 ? " day" : " days") + " from " + IsoUtcMinuteText(outlook.startUtc) +
                       ", minimum elevations " + Number(request.station1.extras.minimumElevationDeg, 1) + " and " +
                       Number(request.station2.extras.minimumElevationDeg, 1) + " degrees, local times " +
                       std::string(zoneName) + "\n";
    // The heading is still written, but the reason takes the place of the degradation line and the
    // columns.
    if (outlook.windows.empty()) return text + NoWindowText(request, outlook) + "\n";
    text += OutlookDegradationText(request, outlook) + "\n";
    std::string line = Pad("Best", MarkWidth, true);
    for (std::size_t c = 0; c < OutlookColumnCount; ++c) {
        // Titles and cells go through the same widths, alignment and two-space gap; changing one
        // loop without the other puts the table out of line.
        line += "  " + Pad(OutlookColumnTitles[c], Widths[c], LeftAligned(c));
    }
    text += line + "  Notes\n";
    for (std::size_t i = 0; i < outlook.windows.size(); ++i) {
        const MutualWindow& w = outlook.windows[i];
        line = Pad(i < best.size() && best[i] ? " *" : "", MarkWidth, true);
        for (std::size_t c = 0; c < OutlookColumnCount; ++c) {
            line += "  " + Pad(OutlookCell(w, static_cast<OutlookColumn>(c)), Widths[c], LeftAligned(c));
        }
        const std::string notes = OutlookNotes(w);
        // The notes come last and unpadded, so their length cannot disturb a column.
        if (!notes.empty()) line += "  " + notes;
        text += line + "\n";
    }
    return text;
}

// These serve as both the CSV header and the JSON keys, so renaming one changes both outputs. The
// order must stay that of the texts FieldTexts returns.
const std::array<std::string_view, OutlookFieldCount> OutlookFieldNames = {
    "start_utc",
    "end_utc",
    "start_local",
    "end_local",
    "minutes",
    "station1_moon_max_elevation_deg",
    "station2_moon_max_elevation_deg",
    "path_loss_above_perigee_db",
    "degradation_db",
    "worst_degradation_db",
    "moon_declination_deg",
    "moon_sun_separation_deg",
    "score",
    "clipped_at_start",
    "clipped_at_end",
    "sun_near_moon",
    "best",
};

namespace {

// OutlookJson quotes only fields below this index and writes the others bare. A new text field
// therefore belongs among the first ones, with this count raised.
constexpr std::size_t TimeFieldCount = 4;  // the first fields, texts in JSON

// A window's fields in the order of OutlookFieldNames, as CSV writes them.
std::array<std::string, OutlookFieldCount> FieldTexts(const MutualWindow& w, bool best) {
    // Lower-case words, which JSON takes unquoted as booleans.
    auto flag = [](bool value) { return std::string(value ? "true" : "false"); };
    // A missing degradation is an empty text here, not the table's "---", which could not stand
    // bare in JSON. The declination goes through Number instead of its cell because a JSON number
    // may not begin with a plus.
    return {IsoUtcText(w.startUtc),
            IsoUtcText(w.endUtc),
            IsoLocalText(w.startUtc, w.startLocal),
            IsoLocalText(w.endUtc, w.endLocal),
            OutlookCell(w, OutlookColumn::Minutes),
            OutlookCell(w, OutlookColumn::MaxElevation1),
            OutlookCell(w, OutlookColumn::MaxElevation2),
            OutlookCell(w, OutlookColumn::PathLoss),
            w.degradationDb ? Decibels(w.degradationDb) : std::string(),
            w.worstDegradationDb ? Decibels(w.worstDegradationDb) : std::string(),
            Number(w.declinationDeg, 1),
            OutlookCell(w, OutlookColumn::SunSeparation),
            OutlookCell(w, OutlookColumn::Score),
            flag(w.clippedAtStart),
            flag(w.clippedAtEnd),
            flag(w.sunNearMoon),
            flag(best)};
}

bool IsBest(const std::vector<bool>& best, std::size_t i) { return i < best.size() && best[i]; }

}  // namespace

// Fields are joined without quoting, so none may contain a comma, a quote or a line break. An
// outlook without windows gives the header line alone.
std::string OutlookCsv(const Outlook& outlook, const std::vector<bool>& best) {
    std::string text;
    for (std::size_t f = 0; f < OutlookFieldCount; ++f) {
        if (f > 0) text += ',';
        text += OutlookFieldNames[f];
    }
    text += '\n';
    for (std::size_t i = 0; i < outlook.windows.size(); ++i) {
        const auto fields = FieldTexts(outlook.windows[i], IsBest(best, i));
        for (std::size_t f = 0; f < OutlookFieldCount; ++f) {
            if (f > 0) text += ',';
            text += fields[f];
        }
        text += '\n';
    }
    return text;
}

std::string OutlookJson(const Outlook& outlook, const std::vector<bool>& best) {
    if (outlook.windows.empty()) return "[]\n";
    std::string json = "[\n";
    for (std::size_t i = 0; i < outlook.windows.size(); ++i) {
        const auto fields = FieldTexts(outlook.windows[i], IsBest(best, i));
        json += "  {";
        for (std::size_t f = 0; f < OutlookFieldCount; ++f) {
            const std::string& value = fields[f];
            json += (f ? ", \"" : "\"") + std::string(OutlookFieldNames[f]) + "\": ";
            // A time is quoted, an empty text becomes null and the rest is copied as it stands: a
            // degradation of 3.2 is written 3.2, a missing one null, where CSV leaves the field
            // empty.
            json += f < TimeFieldCount ? "\"" + value + "\"" : value.empty() ? "null" : value;
        }
        // JSON allows no comma after the last element, so the final window closes without one.
        json += i + 1 < outlook.windows.size() ? "},\n" : "}\n";
    }
    return json + "]\n";
}

}  // namespace velnori
