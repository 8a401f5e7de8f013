#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Moment.h"

namespace velnori {

// A time zone as the program uses it: the days to add to local time to give UTC, as in
// force at a moment. A fixed number of hours (time-zone.txt's old form) is one rule; a
// named zone with its daylight-saving changes is another, which the window layer supplies
// from the zone database.
class ZoneRule {
public:
    virtual ~ZoneRule() = default;

    // The offset in force at a UTC moment: local = utc - offset (days).
    virtual double OffsetAtUtc(Moment utc) const = 0;
    // The offset for a local date and time as the user types it: utc = local + offset. A
    // local time that a change skips (spring forward) or gives twice (fall back) takes the
    // offset the zone database picks for it, and says so in its contract.
    virtual double OffsetForLocal(Moment local) const = 0;
    // The zone's name as the user gave it ("Europe/London", "system (Europe/Berlin)",
    // "UTC-9").
    virtual std::string Name() const = 0;
};

// A zone of fixed hours: the same offset at every moment.
class FixedZone final : public ZoneRule {
public:
    explicit FixedZone(double offsetDays) : offset_(offsetDays) {}
    double OffsetAtUtc(Moment) const override { return offset_; }
    double OffsetForLocal(Moment) const override { return offset_; }
    std::string Name() const override;

private:
    double offset_;  // days added to local time to give UTC
};

// The zone database as the core is handed it: the rule of a named zone (an IANA name such
// as "Europe/London", or "system" for the computer's own), or nothing when the database
// does not know the name. The io layer supplies it (ZoneNamed).
using ZoneFinder = std::function<std::shared_ptr<const ZoneRule>(std::string_view name)>;

}  // namespace velnori
