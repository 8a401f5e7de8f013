#pragma once

// An instant as a count of days with a fraction. Day 0 begins at 1899-12-30 00:00;
// one hour is 1/24, one minute 1/1440. A moment carries no time zone of its own:
// the same type holds local time and UTC, and the caller knows which.
namespace velnori {

using Moment = double;  // days since 1899-12-30 00:00

inline constexpr double MinutesPerDay = 1440.0;
inline constexpr double SecondsPerDay = 86400.0;
inline constexpr double HoursPerDay = 24.0;

}  // namespace velnori
