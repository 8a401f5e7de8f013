#pragma once

#include <string>
#include <vector>

#include "Moment.h"
#include "Outlook.h"

namespace velnori {

// One window of an outlook as the chart's strip draws it.
struct StripWindow {
    double x0 = 0.0;  // hours from the strip's origin
    double x1 = 0.0;
    double score = 0.0;  // 0 to 100
    bool best = false;
    std::string text;  // "0208 17:12 - 0208 23:40 local, 388 min, score 78.5"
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

}  // namespace velnori
