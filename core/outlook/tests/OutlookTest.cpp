#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Calendar.h"
#include "ContactSky.h"
#include "Outlook.h"
#include "OutlookScore.h"
#include "PreciseSky.h"
#include "SkySpan.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

const PreciseSky Precise{SkyOptions{}};

constexpr double TenSeconds = 10.0 / SecondsPerDay;
constexpr double OneSecond = 1.0 / SecondsPerDay;

const Station Home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 0.0);
const Station Remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 0.0);
const Station Dortmund = StationAtSite("Dortmund", {51.51, 7.47, 100.0}, 0.0);
const Station Alert = StationAtSite("Alert", {82.5, -62.35, 30.0}, 0.0);
const Station Svalbard = StationAtSite("Svalbard", {78.22, 15.65, 10.0}, 0.0);
const Station McMurdo = StationAtSite("McMurdo", {-77.85, 166.67, 20.0}, 0.0);
const Station Reykjavik = StationAtSite("Reykjavik", {64.15, -21.93, 0.0}, 0.0);

Station WithMinimum(Station s, double minimumDeg) {
    s.extras.minimumElevationDeg = minimumDeg;
    return s;
}

Moment Utc(int y, int m, int d, double hours = 0.0) { return *MomentOfDate(y, m, d) + hours / 24.0; }

OutlookRequest Request(const Station& one, const Station& two, Moment start, int days) {
    OutlookRequest r;
    r.station1 = one;
    r.station2 = two;
    r.startUtc = start;
    r.days = days;
    return r;
}

// The pair's sky the plain way: the precise model at every 10 s of the span, either
// evaluated in full at each moment or interpolated over the span.
class BruteSky {
public:
    BruteSky(const OutlookRequest& r, bool fullModel) : r_(r), full_(fullModel) {
        site1_ = *PrepareSite(SiteOf(r.station1));
        site2_ = *PrepareSite(SiteOf(r.station2));
        if (!full_) span_.emplace(*SkySpan::Over(r.startUtc, r.startUtc + r.days, SkyOptions{}));
    }
    std::pair<double, double> Elevations(Moment utc) const {
        const GeocentricSky sky = full_ ? *GeocentricAt(utc, SkyOptions{}) : *span_->At(utc);
        return {SeenFrom(sky, site1_).moon.elevationDeg, SeenFrom(sky, site2_).moon.elevationDeg};
    }

private:
    OutlookRequest r_;
    bool full_;
    PreparedSite site1_, site2_;
    std::optional<SkySpan> span_;
};

struct BruteWindow {
    Moment start = 0.0;  // the first and last 10-second moments inside
    Moment end = 0.0;
    bool clippedAtStart = false;
    bool clippedAtEnd = false;
};

std::vector<BruteWindow> BruteWindows(const OutlookRequest& r, const BruteSky& sky) {
    std::vector<BruteWindow> windows;
    const auto steps = static_cast<long>(std::lround(r.days / TenSeconds));
    bool open = false;
    for (long k = 0; k <= steps; ++k) {
        const Moment t = r.startUtc + r.days * static_cast<double>(k) / static_cast<double>(steps);
        const auto [e1, e2] = sky.Elevations(t);
        const bool inside = e1 >= r.station1.extras.minimumElevationDeg && e2 >= r.station2.extras.minimumElevationDeg;
        if (inside && !open) windows.push_back({t, t, k == 0, false});
        if (inside) windows.back().end = t;
        open = inside;
    }
    if (open) windows.back().clippedAtEnd = true;
    return windows;
}

// The highest elevation at each station within a window: the 10-second moments inside
// it and its own ends.
std::pair<double, double> BruteHighest(const OutlookRequest& r, const BruteSky& sky, const MutualWindow& w) {
    auto [best1, best2] = sky.Elevations(w.startUtc);
    auto take = [&](Moment t) {
        const auto [e1, e2] = sky.Elevations(t);
        best1 = std::max(best1, e1);
        best2 = std::max(best2, e2);
    };
    const double first = std::ceil((w.startUtc - r.startUtc) / TenSeconds);
    for (Moment t = r.startUtc + first * TenSeconds; t < w.endUtc; t += TenSeconds) take(t);
    take(w.endUtc);
    return {best1, best2};
}

void ExpectAsBruteForce(const OutlookRequest& r, bool fullModel) {
    const auto outlook = FindOutlook(r, Precise, FixedZone(0.0));
    ASSERT_TRUE(outlook) << outlook.error().message;
    const BruteSky sky(r, fullModel);
    const std::vector<BruteWindow> brute = BruteWindows(r, sky);
    ASSERT_EQ(outlook->windows.size(), brute.size());
    for (std::size_t i = 0; i < brute.size(); ++i) {
        const MutualWindow& w = outlook->windows[i];
        const BruteWindow& b = brute[i];
        SCOPED_TRACE("window " + std::to_string(i));
        // The true rise lies within 10 s before the brute start, and within 1 s before the
        // found one; likewise the set after the ends.
        EXPECT_NEAR(w.startUtc, b.start, TenSeconds + OneSecond);
        EXPECT_NEAR(w.endUtc, b.end, TenSeconds + OneSecond);
        EXPECT_EQ(w.clippedAtStart, b.clippedAtStart);
        EXPECT_EQ(w.clippedAtEnd, b.clippedAtEnd);
        if (w.clippedAtStart) {
            EXPECT_EQ(w.startUtc, r.startUtc);
        }
        if (w.clippedAtEnd) {
            EXPECT_EQ(w.endUtc, r.startUtc + r.days);
        }
        EXPECT_NEAR(w.minutes, (w.endUtc - w.startUtc) * MinutesPerDay, 1e-9);
        const auto [high1, high2] = BruteHighest(r, sky, w);
        EXPECT_NEAR(w.maxElevation1Deg, high1, 1e-4);
        EXPECT_NEAR(w.maxElevation2Deg, high2, 1e-4);
        EXPECT_GE(w.maxElevation1Deg, r.station1.extras.minimumElevationDeg - 1e-6);
        EXPECT_GE(w.maxElevation2Deg, r.station2.extras.minimumElevationDeg - 1e-6);
    }
    // The window search did not go through the span minute by minute.
    EXPECT_LT(outlook->skyEvaluations, static_cast<std::size_t>(r.days * MinutesPerDay / 4.0));
}

// Against the precise model every 10 s (interpolated over the span, which the sky tests
// hold to the full model within 0.00001 degree): the same windows, each end within the
// 10 s of the sampling and the second of the search, the same highest elevations.
TEST(Outlook, FindsTheWindowsOfTheModelSampledEveryTenSeconds) {
    const struct {
        const char* name;
        OutlookRequest request;
    } cases[] = {
        {"Home and Remote, a month", Request(Home, Remote, Utc(2024, 6, 1), 30)},
        {"Home and Dortmund with their own limits, across the year's end",
         Request(WithMinimum(Home, 10.0), WithMinimum(Dortmund, 5.0), Utc(2024, 12, 24, 13.5), 14)},
        {"two polar stations, the Moon up for days", Request(WithMinimum(Alert, 5.0), Svalbard, Utc(2025, 3, 1), 30)},
        {"an Antarctic station with one of its own hemisphere",
         Request(McMurdo, WithMinimum(Remote, 10.0), Utc(2024, 12, 1), 20)},
        {"the same station twice, two limits", Request(Home, WithMinimum(Home, 20.0), Utc(2024, 6, 1), 10)},
        {"a limit above what the Moon reaches: none",
         Request(WithMinimum(Reykjavik, 70.0), Dortmund, Utc(2025, 1, 1), 7)},
        {"limits below the horizon",
         Request(WithMinimum(Reykjavik, -5.0), WithMinimum(Dortmund, -2.5), Utc(2031, 7, 3), 7)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectAsBruteForce(c.request, false);
    }
}

// A day against the model evaluated in full at every 10 s.
TEST(Outlook, FindsTheWindowsOfTheFullModel) {
    ExpectAsBruteForce(Request(Home, Remote, Utc(2024, 6, 2, 6.0), 1), true);
}

// The Moon circumpolar at Alert for more than a week in March 2025: a span within it is
// one window, begun before the span and ending after it; a span over the month has a
// window of days.
TEST(Outlook, APolarStationWhereTheMoonStaysUp) {
    const auto month = FindOutlook(Request(Alert, Alert, Utc(2025, 3, 1), 30), Precise, FixedZone(0.0));
    ASSERT_TRUE(month);
    const auto longest = std::max_element(month->windows.begin(), month->windows.end(),
                                          [](const auto& a, const auto& b) { return a.minutes < b.minutes; });
    ASSERT_NE(longest, month->windows.end());
    EXPECT_GT(longest->minutes, 5 * MinutesPerDay);
    EXPECT_FALSE(longest->clippedAtStart || longest->clippedAtEnd);

    const Moment inside = longest->startUtc + 1.0;
    const auto within = FindOutlook(Request(Alert, Alert, inside, 2), Precise, FixedZone(0.0));
    ASSERT_TRUE(within);
    ASSERT_EQ(within->windows.size(), 1u);
    const MutualWindow& w = within->windows[0];
    EXPECT_TRUE(w.clippedAtStart);
    EXPECT_TRUE(w.clippedAtEnd);
    EXPECT_EQ(w.startUtc, inside);
    EXPECT_EQ(w.endUtc, inside + 2.0);
    EXPECT_DOUBLE_EQ(w.minutes, 2 * MinutesPerDay);
    EXPECT_EQ(w.maxElevation1Deg, w.maxElevation2Deg) << "one station twice";
}

// A window far shorter than the coarse step: the limit 0.0005 degree under the Moon's
// highest in a day, so the Moon stands above it for about two minutes.
TEST(Outlook, AWindowShorterThanTheCoarseStep) {
    const Moment start = Utc(2024, 6, 2);
    OutlookRequest r = Request(Home, Home, start, 1);
    const BruteSky sky(r, false);
    double highest = -90.0;
    Moment culmination = start;
    for (Moment t = start; t <= start + 1.0; t += OneSecond) {
        const double e = sky.Elevations(t).first;
        if (e > highest) {
            highest = e;
            culmination = t;
        }
    }
    r.station2.extras.minimumElevationDeg = highest - 0.0005;
    const auto outlook = FindOutlook(r, Precise, FixedZone(0.0));
    ASSERT_TRUE(outlook);
    ASSERT_EQ(outlook->windows.size(), 1u);
    const MutualWindow& w = outlook->windows[0];
    EXPECT_LT(w.minutes, CoarseStepDays(Home.position.latitudeDeg, Home.position.latitudeDeg) * MinutesPerDay / 2.0);
    EXPECT_GT(w.minutes, 0.5);
    EXPECT_LT(w.startUtc, culmination);
    EXPECT_GT(w.endUtc, culmination);
    EXPECT_NEAR(w.maxElevation2Deg, highest, 1e-5);
    // Raised above the top, the window is gone and the top is told.
    r.station2.extras.minimumElevationDeg = highest + 0.0005;
    const auto none = FindOutlook(r, Precise, FixedZone(0.0));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->windows.empty());
    EXPECT_NEAR(none->highestElevation2Deg, highest, 1e-5);
}

// A two-minute window between a setting and a rising Moon, where the elevations change
// fastest: the Moon sets at Home while it climbs at Dortmund, and the limits are its
// elevations a minute either side of that moment. Between coarse samples the pair is
// well out of the window, so only the bound keeps the search looking there.
TEST(Outlook, ATwoMinuteWindowBetweenFastElevations) {
    const Moment start = Utc(2024, 6, 2);
    OutlookRequest r = Request(Home, Dortmund, start, 1);
    const BruteSky sky(r, false);
    constexpr double Minute = 1.0 / MinutesPerDay;
    Moment crossing = 0.0;
    for (Moment t = start + Minute; t < start + 1.0 - Minute; t += Minute) {
        const auto [before1, before2] = sky.Elevations(t - Minute);
        const auto [after1, after2] = sky.Elevations(t + Minute);
        if (before1 - after1 > 0.3 && after2 - before2 > 0.15 && after1 > 0.0 && before2 > 0.0) {
            crossing = t;
            r.station1.extras.minimumElevationDeg = after1;
            r.station2.extras.minimumElevationDeg = before2;
            break;
        }
    }
    ASSERT_NE(crossing, 0.0) << "no moment where the Moon sets at Home and climbs at Dortmund";
    ExpectAsBruteForce(r, false);
    const auto outlook = FindOutlook(r, Precise, FixedZone(0.0));
    ASSERT_TRUE(outlook);
    const auto w = std::find_if(outlook->windows.begin(), outlook->windows.end(),
                                [&](const MutualWindow& x) { return x.startUtc < crossing && x.endUtc > crossing; });
    ASSERT_NE(w, outlook->windows.end());
    EXPECT_NEAR(w->startUtc, crossing - Minute, OneSecond);
    EXPECT_NEAR(w->endUtc, crossing + Minute, OneSecond);
}

// The bound of the elevation's rate holds for the model, with little to spare at the
// equator, where it matters most: the largest change over a minute in a month of minutes.
TEST(Outlook, TheElevationRateBoundHolds) {
    const struct {
        Site site;
        double leastShare;  // of the bound the fastest minute reaches at least
    } cases[] = {
        {{0.0, 0.0, 0.0}, 0.85},          {{0.3, -78.5, 2800.0}, 0.85},  {{35.67, 139.75, 0.0}, 0.7},
        {{64.15, -21.93, 0.0}, 0.3},      {{-77.85, 166.67, 20.0}, 0.1}, {{89.9, 0.0, 0.0}, 0.0},
        {{-33.87, 151.2, 100000.0}, 0.7},
    };
    const Moment start = Utc(2025, 1, 1);
    const auto span = SkySpan::Over(start, start + 30.0, {});
    ASSERT_TRUE(span);
    for (const auto& c : cases) {
        const auto site = PrepareSite(c.site);
        ASSERT_TRUE(site);
        const double bound = ElevationRateBoundDegPerDay(c.site.latitudeDeg) / MinutesPerDay;  // per minute
        double fastest = 0.0;
        double previous = SeenFrom(*span->At(start), *site).moon.elevationDeg;
        for (int minute = 1; minute <= 30 * 1440; ++minute) {
            const double e = SeenFrom(*span->At(start + minute / MinutesPerDay), *site).moon.elevationDeg;
            fastest = std::max(fastest, std::fabs(e - previous));
            previous = e;
        }
        EXPECT_LE(fastest, bound) << c.site.latitudeDeg;
        EXPECT_GE(fastest, c.leastShare * bound) << c.site.latitudeDeg;
    }
    EXPECT_NEAR(CoarseStepDays(0.0, 35.0) * MinutesPerDay, 2.5 / (360.9856 + 24.0) * MinutesPerDay, 1e-9);
    EXPECT_DOUBLE_EQ(CoarseStepDays(89.9, -89.9) * MinutesPerDay, 30.0);
}

TEST(Outlook, NoWindowIsSaidSo) {
    // Reykjavik's Moon stands at most about 54 degrees high (90 - 64.15 + 28.6 of the
    // standstill of 2025); Home's antipode shares no Moon with Home.
    const OutlookRequest high = Request(WithMinimum(Reykjavik, 70.0), Dortmund, Utc(2025, 1, 1), 30);
    const auto none = FindOutlook(high, Precise, FixedZone(0.0));
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->windows.empty());
    EXPECT_GT(none->highestElevation1Deg, 50.0);
    EXPECT_LT(none->highestElevation1Deg, 56.0);
    const std::string text = NoWindowText(high, *none);
    EXPECT_NE(text.find("at Reykjavik it reaches at most 5"), std::string::npos) << text;
    EXPECT_NE(text.find("below the minimum of 70.0 degrees"), std::string::npos) << text;
    EXPECT_EQ(text.find("Dortmund"), std::string::npos) << text;

    const OutlookRequest both = Request(WithMinimum(Reykjavik, 70.0), WithMinimum(Home, 90.0), Utc(2025, 1, 1), 3);
    const auto neither = FindOutlook(both, Precise, FixedZone(0.0));
    ASSERT_TRUE(neither);
    const std::string text2 = NoWindowText(both, *neither);
    EXPECT_NE(text2.find("Reykjavik"), std::string::npos) << text2;
    EXPECT_NE(text2.find("at Home it reaches at most"), std::string::npos) << text2;

    const Station antipode =
        StationAtSite("Antipode", {-Home.position.latitudeDeg, Home.position.longitudeDeg - 180.0, 0.0}, 1.0);
    const OutlookRequest apart = Request(WithMinimum(Home, 1.0), antipode, Utc(2025, 1, 1), 30);
    const auto never = FindOutlook(apart, Precise, FixedZone(0.0));
    ASSERT_TRUE(never);
    EXPECT_TRUE(never->windows.empty());
    EXPECT_NE(NoWindowText(apart, *never).find("but never at both at once"), std::string::npos);

    const auto some = FindOutlook(Request(Home, Remote, Utc(2024, 6, 1), 2), Precise, FixedZone(0.0));
    ASSERT_TRUE(some);
    EXPECT_EQ(NoWindowText(Request(Home, Remote, Utc(2024, 6, 1), 2), *some), "");
}

TEST(Outlook, WindowFiguresAndLocalTimes) {
    const auto outlook = FindOutlook(Request(Home, Remote, Utc(2024, 6, 1), 30), Precise, FixedZone(-0.375));
    ASSERT_TRUE(outlook);
    ASSERT_FALSE(outlook->windows.empty());
    EXPECT_DOUBLE_EQ(outlook->startLocal, Utc(2024, 6, 1, 9.0));
    for (const MutualWindow& w : outlook->windows) {
        EXPECT_DOUBLE_EQ(w.startLocal, w.startUtc + 0.375);
        EXPECT_DOUBLE_EQ(w.endLocal, w.endUtc + 0.375);
        // Both ranges between the nearest perigee and the farthest apogee, less and more an
        // Earth radius: -0.35 to 2.6 dB.
        EXPECT_GT(w.pathLossOverPerigeeDb, -0.35);
        EXPECT_LT(w.pathLossOverPerigeeDb, 2.6);
        EXPECT_LE(std::fabs(w.declinationDeg), 29.0);
        EXPECT_EQ(w.sunNearMoon, w.sunSeparationDeg <= 5.0) << "neither station has a beamwidth";
        EXPECT_DOUBLE_EQ(w.score, WindowScore(w.minutes, w.pathLossOverPerigeeDb, w.sunSeparationDeg));
    }
    // New Moon of 2024-06-06 12:38 UTC (the Sun and the Moon within a few degrees), full
    // Moon of 2024-06-22 01:08 UTC (USNO, Phases of the Moon).
    auto nearest = [&](Moment utc) {
        return *std::min_element(outlook->windows.begin(), outlook->windows.end(), [&](const auto& a, const auto& b) {
            return std::fabs((a.startUtc + a.endUtc) / 2 - utc) < std::fabs((b.startUtc + b.endUtc) / 2 - utc);
        });
    };
    const MutualWindow newMoon = nearest(Utc(2024, 6, 6, 12.6));
    EXPECT_LT(newMoon.sunSeparationDeg, 15.0);
    const MutualWindow fullMoon = nearest(Utc(2024, 6, 22, 1.1));
    EXPECT_GT(fullMoon.sunSeparationDeg, 165.0);
}

// A zone whose offset changes at a moment, as daylight-saving time begins: local times
// take the offset in force at their own moments.
class ChangingZone final : public ZoneRule {
public:
    explicit ChangingZone(Moment change) : change_(change) {}
    double OffsetAtUtc(Moment utc) const override { return utc < change_ ? -1.0 / 24 : -2.0 / 24; }
    double OffsetForLocal(Moment local) const override { return OffsetAtUtc(local + 1.0 / 24); }
    std::string Name() const override { return "changing"; }

private:
    Moment change_;
};

TEST(Outlook, LocalTimesTakeTheOffsetInForceAtTheirMoments) {
    const OutlookRequest r = Request(Home, Remote, Utc(2024, 6, 1), 10);
    const Moment change = Utc(2024, 6, 5, 12.0);
    auto outlook = FindOutlook(r, Precise, ChangingZone(change));
    ASSERT_TRUE(outlook);
    EXPECT_DOUBLE_EQ(outlook->startLocal, r.startUtc + 1.0 / 24);
    EXPECT_DOUBLE_EQ(outlook->endLocal, r.startUtc + r.days + 2.0 / 24);
    for (const MutualWindow& w : outlook->windows) {
        EXPECT_DOUBLE_EQ(w.startLocal, w.startUtc + (w.startUtc < change ? 1.0 : 2.0) / 24);
        EXPECT_DOUBLE_EQ(w.endLocal, w.endUtc + (w.endUtc < change ? 1.0 : 2.0) / 24);
    }
    // Set anew in another zone, as the outlook window does after its worker.
    SetLocalTimes(*outlook, FixedZone(-0.375));
    for (const MutualWindow& w : outlook->windows) EXPECT_DOUBLE_EQ(w.startLocal, w.startUtc + 0.375);
}

// An outlook of today starts at the present minute, one of another day at its local
// midnight, in the zone's offset of that moment.
TEST(OutlookStartUtc, TodayFromThePresentMinuteElseFromLocalMidnight) {
    const FixedZone tokyo(-0.375);
    const Moment now = Utc(2024, 6, 1, 22.0 + 17.5 / 60.0);  // 07:17:30 of June 2 in Tokyo
    const struct {
        int y, m, d;
        const ZoneRule& zone;
        Moment start;
    } cases[] = {
        {2024, 6, 2, tokyo, Utc(2024, 6, 1, 22.0 + 17.0 / 60.0)},  // today there: the present minute
        {2024, 6, 1, tokyo, Utc(2024, 5, 31, 15.0)},               // yesterday there, though today in UTC
        {2024, 6, 3, tokyo, Utc(2024, 6, 2, 15.0)},
        {2024, 6, 1, FixedZone(0.0), Utc(2024, 6, 1, 22.0 + 17.0 / 60.0)},  // today in UTC
        // A zone one hour ahead of UTC until 2024-03-31 01:00 UTC, then two: its midnight of
        // April 1 is two hours ahead, that of March 30 one.
        {2024, 4, 1, ChangingZone(Utc(2024, 3, 31, 1.0)), Utc(2024, 3, 31, 22.0)},
        {2024, 3, 30, ChangingZone(Utc(2024, 3, 31, 1.0)), Utc(2024, 3, 29, 23.0)},
    };
    for (const auto& c : cases) {
        const auto start = OutlookStartUtc(c.y, c.m, c.d, now, c.zone);
        ASSERT_TRUE(start) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_NEAR(*start, c.start, 1e-9) << c.y << "-" << c.m << "-" << c.d;
    }
    EXPECT_FALSE(OutlookStartUtc(2024, 2, 30, now, tokyo));
    EXPECT_NEAR(PresentMinute(Utc(2024, 6, 1, 1.0)), Utc(2024, 6, 1, 1.0), 1e-12) << "a whole minute stays";
}

TEST(Outlook, RefusesWhatItCannotTake) {
    const Moment start = Utc(2024, 6, 1);
    const struct {
        const char* name;
        OutlookRequest request;
        OutlookInput input;
        const char* says;
    } cases[] = {
        {"no day", Request(Home, Remote, start, 0), OutlookInput::Days, "1 to 366 days"},
        {"more than a year", Request(Home, Remote, start, 367), OutlookInput::Days, "367 days"},
        {"a limit below -5", Request(WithMinimum(Home, -5.1), Remote, start, 3), OutlookInput::Station1,
         "-5.1: it must be from -5 to 90 degrees"},
        {"a limit above 90", Request(Home, WithMinimum(Remote, 90.5), start, 3), OutlookInput::Station2,
         "station 2 (\"Remote\")"},
        {"a limit that is no number", Request(Home, WithMinimum(Remote, NAN), start, 3), OutlookInput::Station2,
         "not a number"},
        {"a latitude beyond the pole", Request(StationAtSite("Far", {91.0, 0.0, 0.0}), Remote, start, 3),
         OutlookInput::Station1, "The place of station 1 (\"Far\")"},
        {"after the model's years", Request(Home, Remote, Utc(2999, 12, 20), 30), OutlookInput::Start, "1000 to 2999"},
        {"no moment", Request(Home, Remote, NAN, 3), OutlookInput::Start, "1000 to 2999"},
    };
    for (const auto& c : cases) {
        const auto outlook = FindOutlook(c.request, Precise, FixedZone(0.0));
        ASSERT_FALSE(outlook) << c.name;
        EXPECT_EQ(outlook.error().input, c.input) << c.name;
        EXPECT_NE(outlook.error().message.find(c.says), std::string::npos) << c.name << ": " << outlook.error().message;
    }
    const auto refused = FindOutlook(Request(Home, Remote, start, 3), PreciseSky(SkyOptions{4000.0}), FixedZone(0.0));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error().input, OutlookInput::Sky);
    // The edges are taken.
    EXPECT_TRUE(
        FindOutlook(Request(WithMinimum(Home, -5.0), WithMinimum(Remote, 90.0), start, 1), Precise, FixedZone(0.0)));
    EXPECT_TRUE(FindOutlook(Request(Home, Remote, start, 366), Precise, FixedZone(0.0)));
}

const SkyBackground& SkyNoise() {
    static const SkyBackground background = SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin");
    return background;
}

// The degradation of the windows at 144 MHz over the last days of 2024, when the Moon
// passes the galactic centre (Home sees it 0.05 degree from Sgr A* on 2024-12-29 22:15
// UTC): each window's worst is its largest at the moments taken, its start among them (the
// contact's pair degradation there, ContactSky in the full model, within 0.01 dB); the mean
// lies between the least and the worst; the windows on the centre are some 25 dB worse
// than those of the cold sky a week before; the score is WindowScore's of the mean.
TEST(Outlook, EachWindowsDegradation) {
    PreciseSky sky{SkyOptions{}};
    sky.SetBackground(SkyNoise());
    OutlookRequest r = Request(WithMinimum(Home, 5.0), WithMinimum(Remote, 5.0), Utc(2024, 12, 19), 14);
    r.frequencyMHz = 144.0;
    const auto outlook = FindOutlook(r, sky, FixedZone(0.0));
    ASSERT_TRUE(outlook) << outlook.error().message;
    ASSERT_GE(outlook->windows.size(), 10u);
    EXPECT_EQ(outlook->noDegradation, "");
    double quietest = 1e9, hottest = 0.0;
    for (const MutualWindow& w : outlook->windows) {
        ASSERT_TRUE(w.degradationDb && w.worstDegradationDb);
        EXPECT_LE(*w.degradationDb, *w.worstDegradationDb + 1e-12);
        EXPECT_GT(*w.degradationDb, w.pathLossOverPerigeeDb) << "the sky is warmer than its coldest";
        const Station pair[] = {r.station1, r.station2};
        const auto atStart = ContactSkyAt(pair, 144.0, sky, w.startUtc);
        ASSERT_TRUE(atStart && atStart->degradationDb);
        EXPECT_GE(*w.worstDegradationDb, *atStart->degradationDb - 0.01);
        EXPECT_DOUBLE_EQ(w.score, WindowScore(w.minutes, *w.degradationDb, w.sunSeparationDeg));
        quietest = std::min(quietest, *w.degradationDb);
        hottest = std::max(hottest, *w.worstDegradationDb);
    }
    EXPECT_LT(quietest, 6.0);
    EXPECT_GT(hottest, quietest + 20.0);
}

// Each window's mean and worst degradation against the pair's degradation of the contact
// (ContactSkyAt, the full model at each moment rather than the span's interpolation) at
// every minute of the window, averaged by trapezoids: within 0.01 dB and 0.02 dB (0.001 dB
// found), though the window takes the sky only every 20 to 40 minutes. Over the
// galactic centre at the end of 2024 (the sky changes fastest there), and for two stations
// near the pole (Svalbard and Alert), whose coarse samples stand 30 minutes apart.
TEST(Outlook, TheWindowsDegradationFollowsTheContactsMinuteByMinute) {
    PreciseSky sky{SkyOptions{}};
    sky.SetBackground(SkyNoise());
    const struct {
        const char* name;
        OutlookRequest request;
    } cases[] = {
        {"Home and Remote", Request(WithMinimum(Home, 5.0), WithMinimum(Remote, 5.0), Utc(2024, 12, 26), 5)},
        {"Svalbard and Alert", Request(Svalbard, Alert, Utc(2024, 12, 8), 4)},
    };
    for (const auto& c : cases) {
        OutlookRequest r = c.request;
        r.frequencyMHz = 144.0;
        const auto outlook = FindOutlook(r, sky, FixedZone(0.0));
        ASSERT_TRUE(outlook) << c.name << ": " << outlook.error().message;
        ASSERT_FALSE(outlook->windows.empty()) << c.name;
        const Station pair[] = {r.station1, r.station2};
        for (const MutualWindow& w : outlook->windows) {
            ASSERT_TRUE(w.degradationDb && w.worstDegradationDb) << c.name;
            const int minutes = static_cast<int>(std::floor(w.minutes));
            double area = 0.0, worst = -1e9, previous = NAN;
            Moment previousUtc = w.startUtc;
            for (int k = 0; k <= minutes + 1; ++k) {
                const Moment utc = k > minutes ? w.endUtc : w.startUtc + k / MinutesPerDay;
                const auto contact = ContactSkyAt(pair, 144.0, sky, utc);
                ASSERT_TRUE(contact && contact->degradationDb) << c.name;
                const double d = *contact->degradationDb;
                if (k > 0) area += (utc - previousUtc) * (d + previous) / 2.0;
                worst = std::max(worst, d);
                previous = d;
                previousUtc = utc;
            }
            const double mean = area / (w.endUtc - w.startUtc);
            EXPECT_NEAR(*w.degradationDb, mean, 0.01) << c.name << ", the window from " << w.startUtc;
            EXPECT_NEAR(*w.worstDegradationDb, worst, 0.02) << c.name << ", the window from " << w.startUtc;
        }
    }
}

// Without a frequency, outside the model's 10 MHz to 10 GHz or without the model, the
// windows have no degradation, the outlook says why, and the score takes the path loss.
TEST(Outlook, NoDegradationSaysWhy) {
    PreciseSky withModel{SkyOptions{}};
    withModel.SetBackground(SkyNoise());
    const struct {
        std::optional<double> mhz;
        const Sky* sky;
        const char* why;
    } cases[] = {{std::nullopt, &withModel, "no frequency was given"},
                 {24048.0, &withModel, "the sky model covers 10 MHz to 10 GHz"},
                 {144.0, &Precise, "no sky noise model was loaded"}};
    for (const auto& c : cases) {
        OutlookRequest r = Request(Home, Remote, Utc(2024, 6, 1), 3);
        r.frequencyMHz = c.mhz;
        const auto outlook = FindOutlook(r, *c.sky, FixedZone(0.0));
        ASSERT_TRUE(outlook);
        EXPECT_EQ(outlook->noDegradation, c.why);
        ASSERT_FALSE(outlook->windows.empty());
        for (const MutualWindow& w : outlook->windows) {
            EXPECT_FALSE(w.degradationDb || w.worstDegradationDb) << c.why;
            EXPECT_DOUBLE_EQ(w.score, WindowScore(w.minutes, w.pathLossOverPerigeeDb, w.sunSeparationDeg));
        }
    }
}

// The Sun counts as near within 5 degrees of the Moon, or within three beamwidths of a
// station that has one: around the new Moon of 2024-06-06 a 10 degree beam flags windows
// whose Sun stands 5 to 30 degrees away.
TEST(Outlook, TheSunNearByEachStationsBeam) {
    OutlookRequest r = Request(Home, Remote, Utc(2024, 6, 3), 6);
    const auto plain = FindOutlook(r, Precise, FixedZone(0.0));
    r.station2.extras.beamwidthDeg = 10.0;
    const auto beamed = FindOutlook(r, Precise, FixedZone(0.0));
    ASSERT_TRUE(plain && beamed);
    ASSERT_EQ(plain->windows.size(), beamed->windows.size());
    int flaggedByTheBeam = 0;
    for (std::size_t i = 0; i < plain->windows.size(); ++i) {
        const MutualWindow& w = beamed->windows[i];
        EXPECT_EQ(plain->windows[i].sunNearMoon, w.sunSeparationDeg <= 5.0);
        if (w.sunSeparationDeg > 5.0 && w.sunSeparationDeg <= 20.0) {
            // The two stations' Sun distances differ by their parallax, a degree or two.
            EXPECT_TRUE(w.sunNearMoon) << w.sunSeparationDeg << " degrees, within Remote's 30";
            flaggedByTheBeam += w.sunNearMoon && !plain->windows[i].sunNearMoon;
        }
        if (w.sunSeparationDeg > 40.0) {
            EXPECT_FALSE(w.sunNearMoon);
        }
    }
    EXPECT_GT(flaggedByTheBeam, 0);
}

// The score's parts, worked by hand from its definition:
// 100 * min(10^(-D / 10), 1) * (1 + min(minutes, 360) / 360) / 2 * min(sun, 20) / 20, with
// 3.0103 dB = 10 log10 2 halving the signal.
TEST(OutlookScore, DegradationLengthAndSun) {
    const double half = 10.0 * std::log10(2.0);
    const struct {
        double minutes, degradationDb, sunDeg, score;
    } cases[] = {
        {360.0, 0.0, 90.0, 100.0}, {720.0, -0.3, 20.0, 100.0},  {180.0, 0.0, 90.0, 75.0}, {360.0, half, 90.0, 50.0},
        {360.0, 10.0, 90.0, 10.0}, {360.0, 20.0, 90.0, 1.0},    {0.0, 0.0, 90.0, 50.0},   {360.0, 0.0, 10.0, 50.0},
        {360.0, 0.0, 0.0, 0.0},    {90.0, half, 15.0, 23.4375}, {-5.0, 0.0, 90.0, 50.0},  {NAN, 0.0, 90.0, 0.0},
        {360.0, NAN, 90.0, 0.0},   {360.0, 0.0, NAN, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WindowScore(c.minutes, c.degradationDb, c.sunDeg), c.score, 1e-9)
            << c.minutes << " min, " << c.degradationDb << " dB, " << c.sunDeg << " deg";
    }
    // A window 3 dB worse ranks below one twice as short.
    EXPECT_LT(WindowScore(360.0, 3.5, 90.0), WindowScore(180.0, 0.5, 90.0));
}

MutualWindow Scored(double localStart, double score) {
    MutualWindow w;
    w.startLocal = localStart;
    w.score = score;
    return w;
}

// Each day's best window stands for its day; the top fifth of the days, rounded up, are
// marked.
TEST(OutlookScore, TheBestDays) {
    const Moment d = Utc(2024, 6, 1);
    const struct {
        const char* name;
        std::vector<MutualWindow> windows;
        std::vector<bool> best;
    } cases[] = {
        {"none", {}, {}},
        {"one window", {Scored(d + 0.5, 10.0)}, {true}},
        {"two on one day: its better one", {Scored(d + 0.1, 40.0), Scored(d + 0.9, 60.0)}, {false, true}},
        {"six days: the top two",
         {Scored(d + 0.5, 50.0), Scored(d + 1.5, 90.0), Scored(d + 1.7, 95.0), Scored(d + 2.5, 10.0),
          Scored(d + 3.5, 80.0), Scored(d + 4.5, 85.0), Scored(d + 5.5, 20.0)},
         {false, false, true, false, false, true, false}},
        {"five days: one, and a tie marked too",
         {Scored(d + 0.5, 70.0), Scored(d + 1.5, 70.0), Scored(d + 2.5, 10.0), Scored(d + 3.5, 20.0),
          Scored(d + 4.5, 30.0)},
         {true, true, false, false, false}},
        {"a day by its local date: 23:59 and 00:01 apart",
         {Scored(d + 1.0 - 1.0 / 1440, 50.0), Scored(d + 1.0 + 1.0 / 1440, 60.0)},
         {false, true}},
    };
    for (const auto& c : cases) EXPECT_EQ(BestWindows(c.windows), c.best) << c.name;
}

}  // namespace
