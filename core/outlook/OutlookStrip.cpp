/*
 * Goes from two station names to a drawable strip with its caption, and lays an outlook's windows
 * along an axis of local hours. PairOutlookStrip resolves both stations, finds the outlook and
 * hands the flags of BestWindows to BuildOutlookStrip. The first failing step ends it, its message
 * returned as the caption over an empty strip.
 */
#include "OutlookStrip.h"

#include <cmath>

#include "DatePattern.h"
#include "OutlookScore.h"
#include "OutlookText.h"
#include "ProgramZone.h"
#include "ReadInputs.h"
#include "StationLookup.h"

namespace velnori {

OutlookStrip BuildOutlookStrip(const Outlook& outlook, const std::vector<bool>& best) {
    OutlookStrip strip;
    // The whole part of a moment is its midnight: a start at 100.75 gives origin 100, and a window
    // starting then sits at x = 18.
    strip.originLocal = std::floor(outlook.startLocal);
    strip.hours = (outlook.endLocal - strip.originLocal) * HoursPerDay;
    auto hoursOf = [&](Moment local) { return (local - strip.originLocal) * HoursPerDay; };
    for (Moment day = strip.originLocal; day < outlook.endLocal; day += 1.0) {
        strip.days.push_back({hoursOf(day), FormatMoment(day, "mmdd")});
    }
    for (std::size_t i = 0; i < outlook.windows.size(); ++i) {
        const MutualWindow& w = outlook.windows[i];
        StripWindow s;
        s.x0 = hoursOf(w.startLocal);
        s.x1 = hoursOf(w.endLocal);
        s.score = w.score;
        s.best = i < best.size() && best[i];
        s.text = FormatMoment(w.startLocal, "mmdd hh:nn") + " - " + FormatMoment(w.endLocal, "mmdd hh:nn") +
                 " local, " + OutlookCell(w, OutlookColumn::Minutes) + " min, ";
        // Skipped without a value, so the line never shows the cell's dashes.
        if (w.degradationDb) s.text += OutlookCell(w, OutlookColumn::Degradation) + " dB, ";
        s.text += "score " + OutlookCell(w, OutlookColumn::Score);
        strip.windows.push_back(s);
    }
    return strip;
}

PairStrip PairOutlookStrip(const DataFiles& data, const StationExtrasByName& extras, const std::string& name1,
                           const std::string& name2, Moment fromLocal, int days, const Sky& sky,
                           std::optional<double> frequencyMHz) {
    auto one = StationOfBox(data, ListIndexOfName(data, name1), name1, InputBox::Station1, extras);
    auto two = StationOfBox(data, ListIndexOfName(data, name2), name2, InputBox::Station2, extras);
    // Both names have been looked up by now; when both fail, station 1's message is the one shown.
    if (!one) return {{}, one.error().message};
    if (!two) return {{}, two.error().message};
    OutlookRequest request;
    request.station1 = std::move(*one);
    request.station2 = std::move(*two);
    const std::shared_ptr<const ZoneRule> zone = ProgramZone(data);
    // The offset is asked for by the local moment, as the UTC one is known only once it is
    // applied.
    request.startUtc = UtcOfLocal(fromLocal, zone->OffsetForLocal(fromLocal));
    request.days = days;
    request.frequencyMHz = frequencyMHz;
    const auto outlook = FindOutlook(request, sky, *zone);
    if (!outlook) return {{}, outlook.error().message};
    PairStrip shown;
    shown.strip = BuildOutlookStrip(*outlook, BestWindows(outlook->windows));
    // An outlook without windows is no failure: the strip keeps its days and the caption gives the
    // reason.
    shown.caption = outlook->windows.empty()
                        ? NoWindowText(request, *outlook)
                        : name1 + " / " + name2 + ": both at or above their minimums, " + std::to_string(days) +
                              " days from " + FormatMoment(fromLocal, "yyyy/mm/dd") + " (\u25B2 the best days)";
    return shown;
}

}  // namespace velnori
