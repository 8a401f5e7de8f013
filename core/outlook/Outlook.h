#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Expected.h"
#include "Moment.h"
#include "Sky.h"
#include "SkyModel.h"
#include "Station.h"
#include "StationSite.h"
#include "ZoneRule.h"

namespace velnori {

// What an outlook is asked for: a pair, the first moment and the number of days.
struct OutlookRequest {
    Station station1;  // at its precise position (SiteOf), the Moon at or above its minimum elevation
    Station station2;
    Moment startUtc = 0.0;  // days since 1899-12-30 00:00 UTC: the span's first moment
    int days = 30;          // 1 to 366: the span ends at startUtc + days
    // MHz, the frequency the windows' degradation is worked at; none: no degradation, and
    // the score takes the path loss alone
    std::optional<double> frequencyMHz;
};

inline constexpr int LeastOutlookDays = 1;
inline constexpr int MostOutlookDays = 366;

// A mutual window: a stretch of time in which the Moon stands at or above station 1's
// minimum elevation at station 1 and at or above station 2's at station 2.
struct MutualWindow {
    Moment startUtc = 0.0;  // days since 1899-12-30, UTC, to within a second
    Moment endUtc = 0.0;
    Moment startLocal = 0.0;  // the same moments in the zone the outlook was made for
    Moment endLocal = 0.0;
    bool clippedAtStart = false;    // the Moon was already up at both: the window began before the span
    bool clippedAtEnd = false;      // it is still up at both when the span ends
    double minutes = 0.0;           // the length within the span, minutes
    double maxElevation1Deg = 0.0;  // degrees, the Moon's highest at station 1 within the window
    double maxElevation2Deg = 0.0;  // degrees, at station 2
    // At the window's middle:
    double pathLossOverPerigeeDb = 0.0;  // dB, the path loss less its value with both ranges at perigee
    double declinationDeg = 0.0;         // degrees, the Moon's geocentric declination
    double sunSeparationDeg = 0.0;       // degrees, the Sun's distance from the Moon, the nearer of the two skies
    bool sunNearMoon = false;            // the Sun near the Moon at a station (SunNearLimitDeg)
    // Over the window: the pair's degradation (dB; core/eme/Degradation.h) averaged over
    // its time and at its largest; none without the sky noise model at the frequency
    std::optional<double> degradationDb;
    std::optional<double> worstDegradationDb;
    double score = 0.0;  // 0 to 100, see WindowScore
};

// The windows of a span, in time order, and what explains an empty list.
struct Outlook {
    std::vector<MutualWindow> windows;
    Moment startUtc = 0.0;  // the span, UTC
    Moment endUtc = 0.0;
    Moment startLocal = 0.0;  // the span in the zone's local time
    Moment endLocal = 0.0;
    // When there is no window: the Moon's highest elevation over the span at each station,
    // degrees (NaN while there are windows, where it is not worked out).
    double highestElevation1Deg = 0.0;
    double highestElevation2Deg = 0.0;
    std::size_t skyEvaluations = 0;  // moments at which the sky was interpolated
    std::string noDegradation;       // why the windows have no degradation; empty when they have
};

// Which part of a request an outlook error is about.
enum class OutlookInput { Station1, Station2, Start, Days, Sky };

// A request the outlook cannot be made from, and a sentence naming the part and what it
// must be.
struct OutlookError {
    OutlookInput input;
    std::string message;
};

// The most a station's Moon elevation can change, degrees per day, at a geodetic latitude
// (degrees). The elevation e of a direction d seen from the station's up vector u obeys
// sin e = u.d, so cos e de/dt = (w x u).d + u.d'. The first term is w cos(lat) cos e sin(az)
// with w the Earth's rotation; the second is at most cos e |d'|, since d' is perpendicular
// to d. So |de/dt| <= w cos(lat) + |d'|. |d'| is the Moon's angular rate in an inertial
// frame seen from the station: its velocity relative to the station across the line of
// sight over its range, at most (1.09 km/s of the Moon at perigee + 0.47 km/s of a station
// 100 km above the equator) / 349500 km = 0.93 degree per hour, taken as 1 (24 per day).
// w is 360.9856 degrees per day. A latitude that is not a number gives NaN.
double ElevationRateBoundDegPerDay(double latitudeDeg);

// The coarse step of the window search, days: the time in which the faster of the two
// stations' Moons can change its elevation by CoarseStepChangeDeg (2.5 degrees), at
// least a minute and at most 30 minutes (9.3 minutes on the equator).
inline constexpr double CoarseStepChangeDeg = 2.5;
double CoarseStepDays(double latitude1Deg, double latitude2Deg);

// The degradation of a window is worked at moments at least this far apart (the coarse
// samples, thinned: 20 to 40 minutes): the sky behind the Moon moves by half a degree at
// most meanwhile, against the model's 5 degrees, and the mean comes within 0.001 dB of a
// minute-by-minute one.
inline constexpr double DegradationStepMinutes = 20.0;

// The mutual windows of a pair over `days` days from `startUtc`, in the sky's observer-free
// sky of the figures (sky.SpanOver over the span, SeenFrom each station; the precise
// model's in every model today), and the zone's local times of them. The sky is only read,
// so a worker thread may take it while it lives.
//
// How they are found: g(t) = min(e1 - m1, e2 - m2), with e the Moon's elevation at a
// station and m its minimum, is at or above 0 exactly in the windows, and changes at most
// R = the larger ElevationRateBoundDegPerDay of the two stations. g is sampled at the
// coarse step (CoarseStepDays, the span divided into equal steps). Between two moments a
// and b, g stays below (g(a) + g(b) + R (b - a)) / 2 and above (g(a) + g(b) - R (b - a)) / 2;
// an interval whose ends are both below 0 and whose bound stays below 0, or both at or
// above 0 and whose bound stays at or above 0, holds no rise or set. Every other interval
// is halved, and its halves tested the same way, down to a second; where the sign changes
// between two moments a second apart there is a rise or a set. So every window and every
// gap between windows longer than a second is found, however much shorter than the coarse
// step it is; a window whose ends are within a second of each other may be missed. A
// window's start and end are its first and last moments found inside it (within a second
// of the true rise and set), clipped to the span and said so.
// The highest elevation at each station: each coarse sample within the window that stands
// at least as high as its neighbours (the window's ends and middle count as samples) is
// refined by golden-section search to a second. At the window's middle: the path loss over
// perigee of the two topocentric ranges (PathLossOverPerigeeDb), the Moon's geocentric
// declination, and the Sun's angular distance from the Moon (AngularDistanceDeg), the
// nearer of the two stations' values; the Sun is near when it stands within a station's
// own SunNearLimitDeg at either. The degradation, with the request's frequency and the
// sky's sky noise model (Background), each station's receiver temperature and beamwidth:
// the pair's path loss above perigee and both stations' noise rises (the sky toward the
// Moon from each, MoonDirectionFrom) at the window's start, end and moments between at
// least DegradationStepMinutes apart (the coarse samples within it, thinned), averaged
// over time by trapezoids and at its largest. The score is WindowScore's of the mean
// degradation, or of the path loss at the middle where there is none.
// When no window is found, the highest elevation each station's Moon reaches over the span
// is worked out the same way (for NoWindowText).
// Refused, naming the part: a station whose site PrepareSite refuses or whose minimum is
// outside -5 to 90 degrees; days outside 1 to 366; a span outside the model's years
// (1000 to 2999); the sky's options CheckSkyOptions refuses. A 30-day outlook takes about
// 6000 interpolated moments (under 10 ms; see velnori-bench, Outlook30Days).
Expected<Outlook, OutlookError> FindOutlook(const OutlookRequest& request, const Sky& sky, const ZoneRule& zone);

// Sets the local times of an outlook's span and windows from their UTC moments by the
// zone's offsets in force then (LocalOfUtc); FindOutlook ends with it, and a caller that
// found the windows in another zone, or on another thread, can set them anew.
void SetLocalTimes(Outlook& outlook, const ZoneRule& zone);

// The local moment of a UTC moment under the offset in force then (days added to local
// time to give UTC): every local time of an outlook is made here.
Moment LocalOfUtc(Moment utc, double offsetInForceDays);
// The UTC moment of a local moment under the offset in force then (ZoneRule's
// OffsetForLocal): the other way round.
Moment UtcOfLocal(Moment local, double offsetInForceDays);

// The first moment (UTC) of an outlook that starts on a local date: from the present
// minute when the date is the present local day, so no window that is already over is
// listed and one under way shows from now (clipped at the start); else from the date's
// local midnight. utcNow is the present UTC moment, the zone the program's. None for a date
// that is not one of the calendar.
std::optional<Moment> OutlookStartUtc(int year, int month, int day, Moment utcNow, const ZoneRule& zone);

// The present minute, UTC: an outlook with no start given starts there.
Moment PresentMinute(Moment utcNow);

// A sentence saying why an outlook of the request has no window: which station's Moon
// never reaches its minimum (with the highest it reaches), or that both reach theirs but
// never at the same time. Empty when the outlook has windows.
std::string NoWindowText(const OutlookRequest& request, const Outlook& outlook);

}  // namespace velnori
