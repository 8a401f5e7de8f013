/*
 * Reads the system clock as fractional days since 1899-12-30, once through the machine's time zone
 * and once as UTC.
 */
#include "Clock.h"

#include <chrono>
#include <ctime>

#include "Calendar.h"

namespace velnori {

Moment SystemClock::LocalNow() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // time_t and tm hold whole seconds only, so the part below a second is kept aside and added
    // back; 18:00:00.5 gives the day number plus 64800.5 / 86400.
    const auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    const double fraction = std::chrono::duration<double>(sinceSecond).count();
    std::tm local{};
    localtime_r(&seconds, &local);
    const double daySeconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
    return static_cast<Moment>(DayNumber(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday)) +
           daySeconds / SecondsPerDay;
}

Moment SystemClock::UtcNow() const {
    constexpr double UnixEpoch = 25569.0;  // 1970-01-01 00:00 in days since 1899-12-30
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return UnixEpoch + std::chrono::duration<double>(now).count() / SecondsPerDay;
}

}  // namespace velnori
