#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "Clock.h"
#include "Moment.h"
#include "ZoneRule.h"

namespace velnori {

// The station boxes' edit texts, as the real-time window shows them.
struct StationNames {
    std::string station1;
    std::string station2;
};

// The real-time window's labels that change, as the tick leaves them.
struct RealTimeLabels {
    std::string local = "";           // Label3
    std::string utc = "";             // Label10
    std::string station1 = "Label8";  // Label8, what it shows from the window's creation
    std::string station2 = "Label9";  // Label9
};

// What one tick asks the window to do.
struct RealTimeTickResult {
    bool newSecond = false;  // the clock and name labels were rewritten
    bool recompute = false;  // both stations are to be recomputed, station 1 first
};

// The decisions of the real-time window's 100 ms tick. The clock and the names change at
// the first tick of each new second; the Moon is recomputed when the tens digit of the
// seconds changes and at the first new second after a station box's text changed. Every
// comparison is with the previous tick. A new ticker starts with nothing kept, so its
// first tick fills every label and recomputes.
class RealTimeTicker {
public:
    // names gives the station boxes' edit texts; it is asked only in a new second. The
    // clock is read anew for the tick's time, for the local label and for the UTC label.
    RealTimeTickResult Tick(const Clock& clock, const std::function<StationNames()>& names);

    const RealTimeLabels& labels() const { return labels_; }

private:
    RealTimeLabels labels_;
    std::string tickTimeText_;
    std::string lastTickTimeText_;
    std::string lastStation1Name_;
    std::string lastStation2Name_;
};

// The line under the real-time window's figures for a station whose time zone is known:
// its name, its local time at the UTC moment (days since 1899-12-30) by the zone's offset in
// force then, and the zone's name: "Remote: local 24/06/02 Sun 08:00:00 (Australia/Sydney)".
std::string StationLocalTimeText(const std::string& name, const ZoneRule& zone, Moment utc);

}  // namespace velnori
