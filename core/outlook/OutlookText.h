#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "Outlook.h"

namespace velnori {

// The columns of an outlook as the tool prints them and the window lists them.
enum class OutlookColumn {
    StartLocal,
    EndLocal,
    StartUtc,
    EndUtc,
    Minutes,
    MaxElevation1,
    MaxElevation2,
    PathLoss,
    Declination,
    SunSeparation,
    Degradation,
    WorstDegradation,
    Score,
};
inline constexpr std::size_t OutlookColumnCount = 13;

// The columns' titles: "Start (local)", "End (local)", "Start (UTC)", "End (UTC)",
// "Minutes", "El 1", "El 2", "Loss dB", "Dec", "Sun", "Dgrd dB", "Worst dB", "Score".
extern const std::array<std::string_view, OutlookColumnCount> OutlookColumnTitles;

// A local moment to the minute (seconds dropped after rounding to the second), as
// "2027/02/08 17:12".
std::string LocalMinuteText(Moment local);

// A window's text in a column: times to the minute (local "2027/02/08 17:12", UTC
// "2027-02-08T08:12Z"), the minutes rounded to whole ones, elevations, declination (with
// its sign) and the Sun's distance in degrees to a tenth, the loss in dB to a hundredth,
// the mean and worst degradation in dB to a tenth ("---" where there is none), the score
// to a tenth.
std::string OutlookCell(const MutualWindow& window, OutlookColumn column);

// The number a column shows, unrounded, for sorting: the moment (days) of a time column,
// else the figure; a degradation there is none of sorts last, as infinity.
double OutlookValue(const MutualWindow& window, OutlookColumn column);

// What a window's numbers do not say: "begins before the span", "ends after the span",
// "Sun near the Moon", joined by "; ". Empty for none.
std::string OutlookNotes(const MutualWindow& window);

// What the windows' degradation is: "Degradation at 144.1 MHz." or, when there is none,
// "No degradation (<why>): the score takes the path loss above perigee."
std::string OutlookDegradationText(const OutlookRequest& request, const Outlook& outlook);

// The outlook for people: a title line naming the pair, the span (UTC), the minimum
// elevations and the zone of the local times, OutlookDegradationText's line, the column
// header, then one line per window
// in fixed-pitch columns, "*" in front of the best (BestWindows' flags, one per window) and
// the notes at the end. No window: the title and NoWindowText's sentence instead of the
// header and the lines.
std::string OutlookTableText(const OutlookRequest& request, const Outlook& outlook, const std::vector<bool>& best,
                             std::string_view zoneName);

// The fields of a window in CSV and JSON, in the names of velnori-sky's JSON (a station's
// figures flattened as station1_moon_..., the Moon's without a station as moon_...):
//   start_utc,end_utc,start_local,end_local,minutes,station1_moon_max_elevation_deg,
//   station2_moon_max_elevation_deg,path_loss_above_perigee_db,degradation_db,
//   worst_degradation_db,moon_declination_deg,moon_sun_separation_deg,score,
//   clipped_at_start,clipped_at_end,sun_near_moon,best
// The times as RFC 3339 to the second, UTC "2027-02-08T08:12:37Z" and local with the
// zone's offset "2027-02-08T17:12:37+09:00" (IsoLocalText); the figures as OutlookCell
// gives them (the declination without its "+"; the mean and worst degradation empty in
// CSV and null in JSON where there is none); the flags true or false.
inline constexpr std::size_t OutlookFieldCount = 17;
extern const std::array<std::string_view, OutlookFieldCount> OutlookFieldNames;

// The outlook as CSV: the header row of OutlookFieldNames, then one row per window, `best`
// its flag of BestWindows; lines ended by "\n". No window: the header alone.
std::string OutlookCsv(const Outlook& outlook, const std::vector<bool>& best);

// The outlook as JSON: a list with one object per window holding the same fields, the
// times as texts, the figures as numbers, the flags as true or false. No window: an empty
// list, "[]".
std::string OutlookJson(const Outlook& outlook, const std::vector<bool>& best);

}  // namespace velnori
