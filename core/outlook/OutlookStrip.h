#pragma once

#include <optional>
#include <string>
#include <vector>

#include "DataFiles.h"
#include "Moment.h"
#include "Outlook.h"
#include "Station.h"

namespace velnori {

// One window of an outlook as the chart's strip draws it.
struct StripWindow {
    double x0 = 0.0;  // hours from the strip's origin
    double x1 = 0.0;
    double score = 0.0;  // 0 to 100
    bool best = false;
    std::string text;  // "0208 17:12 - 0208 23:40 local, 388 min, 3.2 dB, score 78.5" (the dB its degradation)
};

// A local day of the strip: where it begins and its label.
struct StripDay {
    double x = 0.0;     // hours from the origin
    std::string label;  // "0208"
};

// The mutual windows of an outlook over its days, laid out along a time axis in local
// hours.
struct OutlookStrip {
    Moment originLocal = 0.0;  // local midnight at or before the span's start, days
    double hours = 0.0;        // from the origin to the span's end, hours
    std::vector<StripWindow> windows;
    std::vector<StripDay> days;  // every local midnight from the origin to before the span's end
};

// The strip of an outlook: each window's local start and end as hours from the local
// midnight at or before the span's start, its score, its best flag (BestWindows' flags,
// one per window; missing ones count as not best) and a line of text; and the days.
OutlookStrip BuildOutlookStrip(const Outlook& outlook, const std::vector<bool>& best);

// The strip under the pass chart and the line over it.
struct PairStrip {
    OutlookStrip strip;   // no windows and no days when the outlook cannot be made
    std::string caption;  // what the strip shows, or why there is none
};

// The days the chart's strip looks ahead.
inline constexpr int ChartStripDays = 14;

// The strip of the pair of stations named (exactly as the list writes them, station 1
// first) over `days` days from a local moment (days since 1899-12-30, the program's local
// time), each station with the extras velnori.ini keeps for it: FindOutlook in the sky and
// the program's zone (ProgramZone) from the UTC of that moment, the degradation at the
// frequency given (none without one), the best days marked
// (BestWindows). The caption says "<name1> / <name2>: both at or above their minimums,
// <days> days from yyyy/mm/dd (\u25B2 the best days)", or why there is no window
// (NoWindowText). When the outlook cannot be made (a name the list does not hold, a
// position that cannot be computed, a span outside the model's years) the strip is empty
// and the caption is the reason, as the station boxes or FindOutlook give it.
PairStrip PairOutlookStrip(const DataFiles& data, const StationExtrasByName& extras, const std::string& name1,
                           const std::string& name2, Moment fromLocal, int days, const Sky& sky,
                           std::optional<double> frequencyMHz = std::nullopt);

}  // namespace velnori
