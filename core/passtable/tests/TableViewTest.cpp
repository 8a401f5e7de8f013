/*
 * Checks the pass table's view arithmetic with plain numbers and no window: the steps between text
 * sizes, the placing of headings and list for a client area, and the pause in following the
 * present row after a scroll. The layout tests share one set of font measures and take the
 * design's 9285 by 5295 twips as the base that larger windows, scales and fonts are compared with.
 * The follow test alone depends on call order, since one object carries the last scroll from check
 * to check.
 */
#include <gtest/gtest.h>

#include "TableView.h"

using namespace velnori;

namespace {

TEST(TableScale, StepsThroughTheSizesAndStopsAtTheEnds) {
    const struct {
        int percent, nearest, larger, smaller;
    } cases[] = {
        {100, 100, 115, 90},                      // the designed size
        {80, 80, 90, 80},                         // the smallest stays
        {300, 300, 300, 250},                     // the largest stays
        {107, 100, 115, 90},                      // between two sizes: the nearer, the smaller of two as near
        {108, 115, 130, 100},  {10, 80, 90, 80},  // beyond the ends, as the ends
        {1000, 300, 300, 250},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NearestTableScale(c.percent), c.nearest) << c.percent;
        // The step is taken from the nearest size, not from the percent given: 107 counts as 100,
        // so the smaller one is 90 and not 100, while 108 counts as 115 and gives 130 and 100.
        EXPECT_EQ(LargerTableScale(c.percent), c.larger) << c.percent;
        EXPECT_EQ(SmallerTableScale(c.percent), c.smaller) << c.percent;
    }
}

// The checks are EXPECTs, so one wrong side does not hide the others, and the label tells which
// box failed.
void ExpectBox(const TwipsBox& box, const TwipsBox& expected, const char* what) {
    EXPECT_DOUBLE_EQ(box.left, expected.left) << what;
    EXPECT_DOUBLE_EQ(box.top, expected.top) << what;
    EXPECT_DOUBLE_EQ(box.width, expected.width) << what;
    EXPECT_DOUBLE_EQ(box.height, expected.height) << what;
}

// Fonts as Liberation Sans draws the design's at 96 dots per inch: the group text 288
// pixels, the lines 22 and 17 pixels with their frames.
const TableMeasures Fitting{288 * 15.0, 22 * 15.0, 17 * 15.0};

TEST(MainTableLayout, TheDesignAtItsSizeAndTheTableTakesTheRoomOfALargerWindow) {
    const TableLayout design = MainTableLayout(9285, 5295, 100, Fitting);
    ExpectBox(design.groupHeading, {15, 405, 7455, 360}, "Label3");
    ExpectBox(design.columnHeader, {10, 780, 9260, 255}, "Label2");
    // The height is what remains under the list's top less a margin of 15: 5295 - 1050 - 15 =
    // 4230. The width leaves 25: 9285 - 25 = 9260.
    ExpectBox(design.list, {10, 1050, 9260, 4230}, "List1");
    EXPECT_EQ(design.scale, 1.0);

    const TableLayout wide = MainTableLayout(20000, 12000, 100, Fitting);
    ExpectBox(wide.groupHeading, {15, 405, 7455, 360}, "the group heading stays");
    ExpectBox(wide.columnHeader, {10, 780, 19975, 255}, "the header reaches across");
    ExpectBox(wide.list, {10, 1050, 19975, 10935}, "the list takes the room");
    ExpectBox(MainTableLayout(5000, 3000, 100, Fitting).list, design.list, "never below the design");
}

TEST(MainTableLayout, LargerRowsPushTheListDownAndTheHeadingsGrowWithThem) {
    const TableLayout twice = MainTableLayout(9285, 5295, 200, Fitting);
    EXPECT_EQ(twice.scale, 2.0);
    // The text is 4320 twips wide at 100 percent and would need 8640 at 200, but its box has 7455,
    // so its scale stops at about 1.726 while the rows reach 2.
    EXPECT_NEAR(twice.groupScale, 7455.0 / (288 * 15.0), 1e-12) << "only as far as its text fits";
    ExpectBox(twice.groupHeading, {15, 405, 7455, 360 * twice.groupScale}, "Label3");
    const double headerTop = 405 + 360 * twice.groupScale + 15;
    ExpectBox(twice.columnHeader, {10, headerTop, 9260, 510}, "Label2");
    // 525 is the doubled header line, 510, and a gap of 15 that does not scale.
    ExpectBox(twice.list, {10, headerTop + 525, 9260, 5295 - (headerTop + 525) - 15}, "List1");
    const TableLayout smaller = MainTableLayout(9285, 5295, 80, Fitting);
    EXPECT_EQ(smaller.scale, 0.8);
    EXPECT_EQ(smaller.groupScale, 0.8);
    EXPECT_DOUBLE_EQ(smaller.columnHeader.height, 204);
    // A header font taller than its designed line gets its line: no text is cut.
    const TableLayout tall = MainTableLayout(9285, 5295, 100, {288 * 15.0, 400, 300});
    EXPECT_DOUBLE_EQ(tall.groupHeading.height, 400);
    // 405 + 400 + 15: the taller group line pushes the header down, and the list then starts at
    // 820 + 300 + 15 = 1135.
    EXPECT_DOUBLE_EQ(tall.columnHeader.top, 820);
    EXPECT_DOUBLE_EQ(tall.columnHeader.height, 300);
    EXPECT_DOUBLE_EQ(tall.list.top, 1135);
}

TEST(MainTableLayout, TheWidthThatShowsTheRowsWhole) {
    EXPECT_EQ(ClientWidthForRows(8000), 9285) << "the design's at least";
    // The 25 twips are those the layout takes off the client width for the list, so rows of 18000
    // get a list of exactly 18000.
    EXPECT_EQ(ClientWidthForRows(18000), 18025);
}

TEST(PresentRowFollow, HoldsTheViewForAMinuteAfterTheUsersScroll) {
    const Moment scrolled = 45000.5;
    const double second = 1.0 / 86400.0;
    PresentRowFollow follow;
    EXPECT_TRUE(follow.MayFollow(scrolled)) << "nobody scrolled yet";
    follow.UserScrolled(scrolled);
    const struct {
        double seconds;
        bool follows;
    } cases[] = {{0, false}, {1, false}, {59.5, false}, {60, true}, {3600, true}, {-5, true}};
    // At exactly 60 seconds the view follows again, though the sum is rounded to a double whose
    // steps near 45000.5 days are about 0.6 microseconds. A moment before the scroll, as after a
    // clock set back, does not hold the view.
    for (const auto& c : cases) EXPECT_EQ(follow.MayFollow(scrolled + c.seconds * second), c.follows) << c.seconds;
    follow.UserScrolled(scrolled + 50 * second);  // a later scroll holds it anew
    // 100 seconds after the first scroll but only 50 after the second, so the latest one counts.
    EXPECT_FALSE(follow.MayFollow(scrolled + 100 * second));
    follow.Forget();
    EXPECT_TRUE(follow.MayFollow(scrolled + 100 * second)) << "a new table";
}

}  // namespace
