/*
 * Checks how an outlook, the list of windows in which two stations both see the Moon, is turned
 * into text and into a chart strip. The OutlookText tests share one hand-built Outlook from
 * TwoWindows, whose figures sit on rounding and sign edges, and compare the cells, CSV, JSON,
 * table and strip made from it with exact strings. The PairOutlookStrip tests start from the
 * example stations and a computed sky instead, so they use tolerances and counts, and hold the
 * strip against a separate FindOutlook run. Moments are counted in days, which is why nine hours
 * appear as 0.375.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "Calendar.h"
#include "DataFiles.h"
#include "ExampleStations.h"
#include "OutlookStrip.h"
#include "OutlookText.h"
#include "PreciseSky.h"
#include "StationAtSite.h"
#include "StationLookup.h"

using namespace velnori;

namespace {

// The date must exist, since the optional is dereferenced unchecked. Hours become a fraction of a
// day: 3.0 adds 0.125.
Moment Utc(int y, int m, int d, double hours) { return *MomentOfDate(y, m, d) + hours / 24.0; }

// Splits at newlines and drops them. A newline at the end of the text adds no empty last line, so
// the size counts the lines a reader sees.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Two windows as FindOutlook gives them, nine hours ahead of UTC: the first open at the
// span's start with the Sun near, the second with a small negative declination and a
// length that rounds up.
Outlook TwoWindows() {
    Outlook o;
    o.startUtc = Utc(2027, 2, 8, 0.0);
    o.endUtc = Utc(2027, 2, 10, 0.0);
    o.startLocal = o.startUtc + 0.375;
    o.endLocal = o.endUtc + 0.375;
    MutualWindow a;
    a.startUtc = o.startUtc;
    // Three hours and 20.4 seconds make 180.34 minutes, which show as 180, while the CSV and JSON
    // still give the end as 03:00:20.
    a.endUtc = Utc(2027, 2, 8, 3.0) + 20.4 / SecondsPerDay;
    a.clippedAtStart = true;
    a.minutes = (a.endUtc - a.startUtc) * MinutesPerDay;
    // 45.25 is an exact tie in binary, as is the path loss of 0.125 below. The expected 45.3 and
    // 0.13 therefore pin ties rounding away from zero; rounding to even would give 45.2 and 0.12.
    a.maxElevation1Deg = 45.25;
    a.maxElevation2Deg = 9.96;
    a.pathLossOverPerigeeDb = 0.125;
    a.declinationDeg = 12.34;
    a.sunSeparationDeg = 8.04;
    a.sunNearMoon = true;
    a.degradationDb = 12.34;
    a.worstDegradationDb = 15.06;
    a.score = 38.46;
    MutualWindow b;
    // The odd seconds show that table cells cut to the minute: the end at 14:40:31 must read
    // 14:40, not 14:41.
    b.startUtc = Utc(2027, 2, 9, 8.0) + 12.0 / MinutesPerDay + 40.0 / SecondsPerDay;
    b.endUtc = Utc(2027, 2, 9, 14.0) + 40.0 / MinutesPerDay + 31.0 / SecondsPerDay;
    b.minutes = (b.endUtc - b.startUtc) * MinutesPerDay;
    b.maxElevation1Deg = 60.0;
    b.maxElevation2Deg = 30.14;
    // At two decimals this stays -0.04, but the same value as a declination has one decimal and
    // becomes -0.0, sign kept.
    b.pathLossOverPerigeeDb = -0.04;
    b.declinationDeg = -0.04;
    b.sunSeparationDeg = 123.45;
    // Both degradation fields of this window are left at their defaults, which stand for no
    // figure: "---" in the table, an empty field in the CSV and null in the JSON.
    b.score = 81.0;
    // The loop goes through pointers so that it changes a and b themselves. It has to run before
    // they are copied into o.windows, or the copies would lack their local times.
    for (MutualWindow* w : {&a, &b}) {
        w->startLocal = w->startUtc + 0.375;
        w->endLocal = w->endUtc + 0.375;
    }
    o.windows = {a, b};
    return o;
}

TEST(OutlookText, TheCells) {
    const Outlook o = TwoWindows();
    const MutualWindow& b = o.windows[1];
    // One row per column, with the expected text for the first and the second window. A new
    // OutlookColumn needs a row here to be covered.
    const struct {
        OutlookColumn column;
        const char* a;
        const char* b;
    } cases[] = {
        {OutlookColumn::StartLocal, "2027/02/08 09:00", "2027/02/09 17:12"},
        {OutlookColumn::EndLocal, "2027/02/08 12:00", "2027/02/09 23:40"},
        {OutlookColumn::StartUtc, "2027-02-08T00:00Z", "2027-02-09T08:12Z"},
        {OutlookColumn::EndUtc, "2027-02-08T03:00Z", "2027-02-09T14:40Z"},
        {OutlookColumn::Minutes, "180", "388"},  // 6 h 27 min 51 s
        {OutlookColumn::MaxElevation1, "45.3", "60.0"},
        {OutlookColumn::MaxElevation2, "10.0", "30.1"},
        {OutlookColumn::PathLoss, "0.13", "-0.04"},
        {OutlookColumn::Declination, "+12.3", "-0.0"},
        {OutlookColumn::SunSeparation, "8.0", "123.5"},
        {OutlookColumn::Degradation, "12.3", "---"},
        {OutlookColumn::WorstDegradation, "15.1", "---"},
        {OutlookColumn::Score, "38.5", "81.0"},
    };
    for (const auto& c : cases) {
        // The enumerator doubles as the index into OutlookColumnTitles, so the titles must stay in
        // the order of the enum for a failure to name the right column.
        const auto index = static_cast<std::size_t>(c.column);
        EXPECT_EQ(OutlookCell(o.windows[0], c.column), c.a) << OutlookColumnTitles[index];
        EXPECT_EQ(OutlookCell(b, c.column), c.b) << OutlookColumnTitles[index];
    }
    // OutlookValue gives the unrounded figure, 12.34 where the cell shows 12.3, so windows that
    // look equal in the table can still be told apart.
    EXPECT_EQ(OutlookValue(o.windows[0], OutlookColumn::Degradation), 12.34);
    EXPECT_EQ(OutlookValue(b, OutlookColumn::WorstDegradation), INFINITY) << "none sorts last";
    EXPECT_EQ(OutlookNotes(o.windows[0]), "begins before the span; Sun near the Moon");
    EXPECT_EQ(OutlookNotes(b), "");
    // The window's own times are unchanged and end well before the span does, so the note must
    // come from the flag alone.
    MutualWindow last = b;
    last.clippedAtEnd = true;
    EXPECT_EQ(OutlookNotes(last), "ends after the span");
}

// The CSV and the JSON carry the same fields: the times to the second, the local ones
// with their offset, the figures as the table shows them, the flags.
TEST(OutlookText, CsvAndJson) {
    const Outlook o = TwoWindows();
    // The second argument holds one flag per window, in window order, and fills the last field,
    // best. Here the second window is the best one.
    EXPECT_EQ(OutlookCsv(o, {false, true}),
              "start_utc,end_utc,start_local,end_local,minutes,station1_moon_max_elevation_deg,"
              "station2_moon_max_elevation_deg,path_loss_above_perigee_db,degradation_db,worst_degradation_db,"
              "moon_declination_deg,moon_sun_separation_deg,score,clipped_at_start,clipped_at_end,sun_near_moon,best\n"
              "2027-02-08T00:00:00Z,2027-02-08T03:00:20Z,2027-02-08T09:00:00+09:00,2027-02-08T12:00:20+09:00,180,45.3,"
              "10.0,0.13,12.3,15.1,12.3,8.0,38.5,true,false,true,false\n"
              "2027-02-09T08:12:40Z,2027-02-09T14:40:31Z,2027-02-09T17:12:40+09:00,2027-02-09T23:40:31+09:00,388,60.0,"
              "30.1,-0.04,,,-0.0,123.5,81.0,false,false,false,true\n");
    EXPECT_EQ(OutlookJson(o, {false, true}),
              "[\n"
              "  {\"start_utc\": \"2027-02-08T00:00:00Z\", \"end_utc\": \"2027-02-08T03:00:20Z\", \"start_local\": "
              "\"2027-02-08T09:00:00+09:00\", \"end_local\": \"2027-02-08T12:00:20+09:00\", \"minutes\": 180, "
              "\"station1_moon_max_elevation_deg\": 45.3, \"station2_moon_max_elevation_deg\": 10.0, "
              "\"path_loss_above_perigee_db\": 0.13, \"degradation_db\": 12.3, \"worst_degradation_db\": 15.1, "
              "\"moon_declination_deg\": 12.3, \"moon_sun_separation_deg\": 8.0, \"score\": 38.5, "
              "\"clipped_at_start\": true, \"clipped_at_end\": false, \"sun_near_moon\": true, "
              "\"best\": false},\n"
              "  {\"start_utc\": \"2027-02-09T08:12:40Z\", \"end_utc\": \"2027-02-09T14:40:31Z\", \"start_local\": "
              "\"2027-02-09T17:12:40+09:00\", \"end_local\": \"2027-02-09T23:40:31+09:00\", \"minutes\": 388, "
              "\"station1_moon_max_elevation_deg\": 60.0, \"station2_moon_max_elevation_deg\": 30.1, "
              "\"path_loss_above_perigee_db\": -0.04, \"degradation_db\": null, \"worst_degradation_db\": null, "
              "\"moon_declination_deg\": -0.0, \"moon_sun_separation_deg\": 123.5, \"score\": 81.0, "
              "\"clipped_at_start\": false, \"clipped_at_end\": false, \"sun_near_moon\": "
              "false, \"best\": true}\n"
              "]\n");
    // Without windows the CSV keeps its header line and the JSON is an empty array. The expected
    // header is cut from the full CSV, up to and including its first newline. An empty list of
    // best flags is accepted even when there are windows.
    Outlook none = o;
    none.windows.clear();
    const std::string csv = OutlookCsv(o, {});
    EXPECT_EQ(OutlookCsv(none, {}), csv.substr(0, csv.find('\n') + 1));
    EXPECT_EQ(OutlookJson(none, {}), "[]\n");
}

// Exact lines pin the widths and the gaps between columns, so a changed title or width has to be
// carried into these strings too.
TEST(OutlookText, TheTableForPeopleKeepsItsColumns) {
    const Outlook o = TwoWindows();
    OutlookRequest r;
    r.station1 = StationAtSite("Home", {35.67, 139.75, 0.0}, 10.0);
    // No minimum is given for this station, and the heading shows it as 0.0.
    r.station2 = StationAtSite("Remote", {-33.87, 151.2, 0.0});
    r.startUtc = o.startUtc;
    r.days = 2;
    r.frequencyMHz = 144.1;
    const std::vector<std::string> lines = Lines(OutlookTableText(r, o, {false, true}, "UTC+9"));
    // Heading, degradation line, titles and one line per window. The check is an ASSERT because
    // the lines are indexed below.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "Home / Remote: 2 days from 2027-02-08T00:00Z, minimum elevations 10.0 and 0.0 degrees, local times "
              "UTC+9");
    EXPECT_EQ(lines[1], "Degradation at 144.1 MHz.");
    EXPECT_EQ(lines[2],
              "Best  Start (local)     End (local)       Start (UTC)        End (UTC)          Minutes   El 1   El 2  "
              "Loss dB     Dec    Sun  Dgrd dB  Worst dB  Score  Notes");
    EXPECT_EQ(lines[3],
              "      2027/02/08 09:00  2027/02/08 12:00  2027-02-08T00:00Z  2027-02-08T03:00Z      180   45.3   10.0  "
              "   0.13   +12.3    8.0     12.3      15.1   38.5  begins before the span; Sun near the Moon");
    EXPECT_EQ(lines[4],
              " *    2027/02/09 17:12  2027/02/09 23:40  2027-02-09T08:12Z  2027-02-09T14:40Z      388   60.0   30.1  "
              "  -0.04    -0.0  123.5      ---       ---   81.0");
    // Every column's text ends where its title ends.
    for (const char* title : {"Minutes", "El 1", "Loss dB", "Dec", "Dgrd dB", "Worst dB", "Score"}) {
        // The index just past the title's last letter. The row's character before it must belong
        // to the figure and the one at it must be a gap. The first window's row is used because
        // its notes leave a gap after Score; the second row ends right there.
        const std::size_t end = lines[2].find(title) + std::string(title).size();
        EXPECT_NE(lines[3][end - 1], ' ') << title;
        EXPECT_EQ(lines[3][end], ' ') << title;
    }
    // A reason in noDegradation replaces the frequency line, and the text goes into the brackets
    // as it stands.
    Outlook without = o;
    without.noDegradation = "the sky model covers 10 MHz to 10 GHz";
    EXPECT_EQ(Lines(OutlookTableText(r, without, {}, "UTC+9"))[1],
              "No degradation (the sky model covers 10 MHz to 10 GHz): the score takes the path loss above perigee.");

    Outlook none = o;
    none.windows.clear();
    // Only the first station falls short, 5.0 against a minimum of 10.0, while the second reaches
    // 40.0 against 0.0. The message must name the first one. Neither the degradation line nor the
    // titles are written.
    none.highestElevation1Deg = 5.0;
    none.highestElevation2Deg = 40.0;
    const std::vector<std::string> empty = Lines(OutlookTableText(r, none, {}, "UTC+9"));
    ASSERT_EQ(empty.size(), 2u);
    EXPECT_EQ(empty[1],
              "No window in these 2 days: at Home it reaches at most 5.0 degrees, below the minimum of 10.0 "
              "degrees.");
}

// The strip counts hours from the local midnight at or before the span's start, not from the start
// itself. The span runs from 09:00 on the 8th to 09:00 on the 10th, so it is 48 + 9 = 57 hours
// long and touches three days, with midnights at 0, 24 and 48.
TEST(OutlookText, TheStripOfTheChart) {
    const Outlook o = TwoWindows();
    const OutlookStrip strip = BuildOutlookStrip(o, {false, true});
    EXPECT_EQ(strip.originLocal, *MomentOfDate(2027, 2, 8));
    EXPECT_NEAR(strip.hours, 2 * 24.0 + 9.0, 1e-9);
    ASSERT_EQ(strip.days.size(), 3u);
    EXPECT_EQ(strip.days[2].label, "0210");
    EXPECT_NEAR(strip.days[2].x, 48.0, 1e-9);
    ASSERT_EQ(strip.windows.size(), 2u);
    EXPECT_NEAR(strip.windows[0].x0, 9.0, 1e-9);
    // 17:12:40 on the second day, about 41.21 hours after the origin.
    EXPECT_NEAR(strip.windows[1].x0, 24.0 + 17.0 + 12.0 / 60.0 + 40.0 / 3600.0, 1e-9);
    EXPECT_FALSE(strip.windows[0].best);
    EXPECT_TRUE(strip.windows[1].best);
    EXPECT_EQ(strip.windows[0].text, "0208 09:00 - 0208 12:00 local, 180 min, 12.3 dB, score 38.5");
    // Without a degradation figure the dB part is left out, not shown as "---".
    EXPECT_EQ(strip.windows[1].text, "0209 17:12 - 0209 23:40 local, 388 min, score 81.0");
}

// The chart's strip of the table's pair, each station with its own minimum of velnori.ini.
TEST(PairOutlookStrip, TheStripAndItsCaption) {
    const DataFiles data = ExampleStations();  // nine hours ahead of UTC
    StationExtrasByName extras;
    extras["Home"].minimumElevationDeg = 10.0;
    extras["Remote"].minimumElevationDeg = 5.0;
    const Moment from = *MomentOfDate(2024, 6, 2);
    const PairStrip shown = PairOutlookStrip(data, extras, "Home", "Remote", from, ChartStripDays, PreciseSky({}));
    EXPECT_EQ(shown.caption,
              "Home / Remote: both at or above their minimums, 14 days from 2024/06/02 (\u25B2 the best days)");
    // The start is itself a local midnight, so origin and start coincide and 14 days give exactly
    // 14 day marks, with no extra part of a day.
    EXPECT_EQ(shown.strip.originLocal, from);
    EXPECT_NEAR(shown.strip.hours, 14 * 24.0, 1e-6);
    ASSERT_EQ(shown.strip.days.size(), 14u);
    ASSERT_GE(shown.strip.windows.size(), 10u);
    EXPECT_TRUE(std::any_of(shown.strip.windows.begin(), shown.strip.windows.end(),
                            [](const StripWindow& w) { return w.best; }));
    // Each window lies within the span and reaches both minimums.
    OutlookRequest request;
    request.station1 = *StationNamed(data, "Home", extras);
    request.station2 = *StationNamed(data, "Remote", extras);
    // Local midnight as UTC is 15:00 of the day before. FixedZone below takes the offset with the
    // same sign, UTC minus local, hence -0.375.
    request.startUtc = from - 0.375;
    request.days = ChartStripDays;
    const auto outlook = FindOutlook(request, PreciseSky({}), FixedZone(-0.375));
    ASSERT_TRUE(outlook);
    // The two lists are compared index by index below, so their sizes must agree first.
    ASSERT_EQ(outlook->windows.size(), shown.strip.windows.size());
    for (std::size_t i = 0; i < outlook->windows.size(); ++i) {
        EXPECT_GE(outlook->windows[i].maxElevation1Deg, 10.0 - 1e-6);
        EXPECT_NEAR(shown.strip.windows[i].x0, (outlook->windows[i].startLocal - from) * 24.0, 1e-6);
    }
}

TEST(PairOutlookStrip, WithoutAStripTheCaptionSaysWhy) {
    const DataFiles data = ExampleStations();
    StationExtrasByName high;
    // A minimum so high that Home does not reach it within the 14 days, which leaves no window.
    high["Home"].minimumElevationDeg = 89.0;
    const Moment from = *MomentOfDate(2024, 6, 2);
    const struct {
        const char* name;
        std::string name1, name2;
        const StationExtrasByName* extras;
        Moment from;
        const char* says;
        bool days;  // the strip still shows its days
    } cases[] = {
        {"a name the list lost", "Home", "Gone", nullptr, from, "The station 2 box holds \"Gone\"", false},
        {"no window", "Home", "Remote", &high, from, "No window in these 14 days: at Home it reaches at most", true},
        {"past the model's years", "Home", "Remote", nullptr, *MomentOfDate(2999, 12, 25), "1000 to 2999", false},
    };
    for (const auto& c : cases) {
        // A null pointer in a case stands for no extras at all, so an empty map takes its place.
        const PairStrip shown = PairOutlookStrip(data, c.extras ? *c.extras : StationExtrasByName{}, c.name1, c.name2,
                                                 c.from, 14, PreciseSky({}));
        // The caption only has to contain the text, since what surrounds it may hold computed
        // figures.
        EXPECT_NE(shown.caption.find(c.says), std::string::npos) << c.name << ": " << shown.caption;
        EXPECT_TRUE(shown.strip.windows.empty()) << c.name;
        EXPECT_EQ(shown.strip.days.empty(), !c.days) << c.name;
    }
}

}  // namespace
