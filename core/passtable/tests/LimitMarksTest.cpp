/*
 * Checks the two-station limit test and the row tooltip against rows of the example table. Both
 * tests build the same table and hold row 0 fixed while the limits move around its elevations.
 */
#include <gtest/gtest.h>

#include "Fixtures.h"
#include "LimitMarks.h"

using namespace velnori;

namespace {

TEST(LimitMarks, AtOrAboveEachStationsOwnLimit) {
    const PassTable table = ExampleTable("2024/06/02", "07:00");
    // Row 0: the Moon at 56.7 degrees at Home and 51.3 at Remote.
    const PassRow& row = table.rows[0];
    ASSERT_EQ(row.Field(Column::Moon1Elevation), "56.7");
    ASSERT_EQ(row.Field(Column::Moon2Elevation), "51.3");
    const struct {
        double limit1, limit2;
        bool above;
    } cases[] = {{0, 0, true}, {56.7, 51.3, true}, {56.8, 0, false}, {0, 51.4, false}, {-5, 90, false}};
    // A limit equal to the shown elevation still passes: 56.7 against 56.7 is above, against 56.8
    // is not. One failing station is enough for false.
    for (const auto& c : cases)
        EXPECT_EQ(AboveBothLimits(row, c.limit1, c.limit2), c.above) << c.limit1 << " " << c.limit2;
}

TEST(LimitMarks, TheRowsTooltipSaysWhatTheMarkDoesNot) {
    const PassTable table = ExampleTable("2024/06/02", "07:00");
    const PassRow& row = table.rows[0];
    ASSERT_TRUE(row.marked);
    EXPECT_EQ(RowLimitsText(row, "Home", 10, "Remote", 5),
              "0602 Sun 07:00 local, 0601 22:00 UTC\nBoth stations see the Moon above their own limits (Home "
              "10\xC2\xB0, Remote 5\xC2\xB0).");
    EXPECT_EQ(RowLimitsText(row, "Home", 60, "Remote", 52.5),
              "0602 Sun 07:00 local, 0601 22:00 UTC\nThe Moon is up at both stations, but below the limit of Home "
              "and Remote (Home 60\xC2\xB0, Remote 52.5\xC2\xB0).");
    // Row 0 shows 56.7 for Home, over its limit of 0, and 51.3 for Remote, under 60, so only
    // Remote is named.
    EXPECT_NE(RowLimitsText(row, "Home", 0, "Remote", 60).find("below the limit of Remote ("), std::string::npos);
    EXPECT_EQ(RowLimitsText(table.rows[100], "Home", 0, "Remote", 0).find('\n'), std::string::npos)
        << "a row without the Moon at both says only its moment";
}

}  // namespace
