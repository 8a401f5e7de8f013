#include "OutlookStrip.h"

#include <cmath>

#include "DatePattern.h"
#include "OutlookText.h"

namespace velnori {

OutlookStrip BuildOutlookStrip(const Outlook& outlook, const std::vector<bool>& best) {
    OutlookStrip strip;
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
                 " local, " + OutlookCell(w, OutlookColumn::Minutes) + " min, score " +
                 OutlookCell(w, OutlookColumn::Score);
        strip.windows.push_back(s);
    }
    return strip;
}

}  // namespace velnori
