/*
 * Turns a UTC moment into the time scales and Earth orientation that the sky model needs.
 * SkyTimesOf checks the options and then the moment, and only after that builds TT from the leap
 * seconds, TDB from TT, and UT1 from whichever source takes precedence.
 */
#include "SkyTime.h"

#include <erfa.h>

#include <cmath>
#include <numbers>

#include "Calendar.h"
#include "EarthOrientation.h"
#include "ShownNumber.h"

namespace velnori {
namespace {

constexpr double TtMinusTaiSeconds = 32.184;
constexpr double MaxUt1MinusUtcSeconds = 3600.0;

}  // namespace

std::optional<SkyError> CheckSkyOptions(const SkyOptions& options) {
    const double dut1 = options.ut1MinusUtcSeconds;
    // Written as a negated comparison so that NaN, which fails every comparison, is refused too.
    if (!(std::fabs(dut1) <= MaxUt1MinusUtcSeconds)) {
        return SkyError{SkyInput::Ut1MinusUtc, "The UT1-UTC setting " + ShownNumber(dut1) +
                                                   ". Give the seconds UT1 is ahead of UTC, within -3600 to 3600 "
                                                   "(0 takes UT1 as UTC)."};
    }
    return std::nullopt;
}

double TaiMinusUtcSeconds(Moment utc) {
    // floor, unlike truncation, keeps the fraction within 0 to 1 for moments before 1899-12-30 as
    // well: -20000.25 gives day -20001 and fraction 0.75.
    const double day = std::floor(utc);
    const CalendarFields date = FieldsOf(day);
    double seconds = 0.0;
    // Status 1 ("dubious year": before 1960, where it gives 0, or long after the table)
    // still gives the value the contract names.
    if (eraDat(static_cast<int>(date.year), date.month, date.day, utc - day, &seconds) < 0) return 0.0;
    return seconds;
}

double TdbOf(double tt) {
    // The Earth's mean anomaly, radians (357.53 degrees at J2000, 0.98560028 a day).
    const double days = tt + MomentEpochJd - 2451545.0;
    const double g = (357.53 + 0.98560028 * days) * (std::numbers::pi / 180.0);
    return tt + (0.001657 * std::sin(g) + 0.000014 * std::sin(2.0 * g)) / SecondsPerDay;
}

Expected<SkyTimes, SkyError> SkyTimesOf(Moment utc, const SkyOptions& options) {
    if (auto error = CheckSkyOptions(options)) return *error;
    // Must come before TaiMinusUtcSeconds, which needs a finite moment.
    if (!(utc >= FirstSkyMoment && utc < EndSkyMoment)) {
        return SkyError{SkyInput::UtcMoment, "The moment " + ShownNumber(utc) +
                                                 " (days since 1899-12-30). The precise model takes moments from "
                                                 "1000-01-01 up to 3000-01-01 UTC."};
    }
    SkyTimes times;
    // On 2017-01-01 this adds 37 + 32.184 = 69.184 s.
    times.tt = utc + (TaiMinusUtcSeconds(utc) + TtMinusTaiSeconds) / SecondsPerDay;
    times.tdb = TdbOf(times.tt);
    times.ut1MinusUtcSeconds = options.ut1MinusUtcSeconds;
    times.ut1Source = options.ut1FromOption ? Ut1Source::Option : Ut1Source::Setting;
    if (options.earthOrientation) {
        if (const auto file = options.earthOrientation->At(utc)) {
            // An option given for UT1 holds back only the file's UT1; the pole still comes from
            // the file.
            if (!options.ut1FromOption) {
                times.ut1MinusUtcSeconds = file->ut1MinusUtcSeconds;
                times.ut1Source = Ut1Source::File;
            }
            times.poleXRad = file->poleXRad;
            times.poleYRad = file->poleYRad;
        }
    }
    // Computed last, so that it uses the file's value where that replaced the setting.
    times.ut1 = utc + times.ut1MinusUtcSeconds / SecondsPerDay;
    return times;
}

}  // namespace velnori
