#include <gtest/gtest.h>

#include "Calendar.h"
#include "ClockHighlight.h"
#include "Fixtures.h"

using namespace velnori;

namespace {

Moment Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

TEST(CurrentRow, TheLastRowNotLaterThanThePresentMinute) {
    const PassTable table = ExampleTable("2024/06/02", "07:00");
    const struct {
        Moment now;
        std::optional<int> row;
    } cases[] = {
        {Local(2024, 6, 2, 8, 5), 6},                                                 // between 08:00 and 08:10
        {Local(2024, 6, 2, 8, 10), 7},                                                // the row's own minute
        {Local(2024, 6, 2, 8, 10, 59), 7},                                            // seconds do not count
        {Local(2024, 6, 2, 7, 0), 0},      {Local(2024, 6, 2, 6, 59), std::nullopt},  // before the table
        {Local(2024, 6, 10, 0, 0), 143},                                              // after the table
    };
    for (const auto& c : cases) EXPECT_EQ(CurrentRow(table, NowRowText(c.now)), c.row) << NowRowText(c.now);
}

TEST(CurrentRow, TheYearTakesNoPartAcrossNewYear) {
    const PassTable table = ExampleTable("2024/12/31", "12:00");  // runs into 2025/01/01
    EXPECT_EQ(std::string(table.rows[143].Field(Column::Local)).substr(0, 4), "0101");
    // On December 31 the January rows compare as earlier: the last row is highlighted.
    EXPECT_EQ(CurrentRow(table, NowRowText(Local(2024, 12, 31, 13, 0))), 143);
    // From January 1 on, the right row.
    EXPECT_EQ(CurrentRow(table, NowRowText(Local(2025, 1, 1, 0, 5))), 72);
}

}  // namespace
