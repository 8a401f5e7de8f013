/*
 * Decides on each tick of the real-time window what has to be rewritten or recomputed. Tick
 * compares the current time text and names with those the previous call kept, so one ticker must
 * see the ticks in order; StationLocalTimeText stands apart and keeps no state between calls.
 */
#include "RealTimeTick.h"

#include "DatePattern.h"

namespace velnori {
namespace {

std::string_view LastTwo(std::string_view s) { return s.size() >= 2 ? s.substr(s.size() - 2) : s; }

}  // namespace

RealTimeTickResult RealTimeTicker::Tick(const Clock& clock, const std::function<StationNames()>& names) {
    static const DatePattern seconds("hh:nn:ss");
    static const DatePattern full("yy/mm/dd ddd hh:nn:ss");
    RealTimeTickResult result;
    // 1
    seconds.AssignTo(tickTimeText_, FieldsOf(clock.LocalNow()));
    // 2: within one second a tick shows nothing new.
    if (LastTwo(tickTimeText_) != LastTwo(lastTickTimeText_)) {
        result.newSecond = true;
        // 3, 4
        labels_.local = "Local  ";
        full.AppendTo(labels_.local, FieldsOf(clock.LocalNow()));
        labels_.utc = "UTC    ";
        full.AppendTo(labels_.utc, FieldsOf(clock.UtcNow()));
        // 5
        StationNames boxes = names();
        labels_.station1 = std::move(boxes.station1);
        labels_.station2 = std::move(boxes.station2);
        // 6: a changed name, or else a new tens digit of the seconds (an empty kept time
        // has no seventh character, which counts as different).
        const bool namesChanged = labels_.station1 != lastStation1Name_ || labels_.station2 != lastStation2Name_;
        // Character 6 of "hh:nn:ss" is the tens digit of the seconds: 12:34:56 to 12:34:57 keeps
        // the 5, while 12:34:59 to 12:35:00 changes it to 0.
        const bool tensChanged =
            lastTickTimeText_.size() < 7 || tickTimeText_.size() < 7 || tickTimeText_[6] != lastTickTimeText_[6];
        result.recompute = namesChanged || tensChanged;
    }
    // 8
    lastTickTimeText_ = tickTimeText_;
    lastStation1Name_ = labels_.station1;
    lastStation2Name_ = labels_.station2;
    return result;
}

std::string StationLocalTimeText(const std::string& name, const ZoneRule& zone, Moment utc) {
    static const DatePattern full("yy/mm/dd ddd hh:nn:ss");
    std::string text = name + ": local ";
    // The offset is UTC minus local time in days, hence the subtraction: ten hours east is -10/24,
    // so 22:00 UTC becomes 08:00 the next day.
    full.AppendTo(text, FieldsOf(utc - zone.OffsetAtUtc(utc)));
    text += " (" + zone.Name() + ")";
    return text;
}

}  // namespace velnori
