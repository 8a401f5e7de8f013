#include <gtest/gtest.h>

#include "Calendar.h"
#include "ClockHighlight.h"
#include "Fixtures.h"

using namespace velnori;

namespace {

Moment Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

std::optional<int> Highlighted(const PassTable& table, Moment localNow) {
    return CurrentRow(RowMinutes(table), MinuteOf(localNow));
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
        {Local(2024, 6, 3, 6, 50), 143},   {Local(2024, 6, 10, 0, 0), 143},           // its last row and after
    };
    for (const auto& c : cases) EXPECT_EQ(Highlighted(table, c.now), c.row) << NowRowText(c.now);
}

// The year counts: a table that starts next week or next year has no present row yet, and
// one running into January is read in the right order on December 31.
TEST(CurrentRow, WholeMomentsYearIncluded) {
    const PassTable newYear = ExampleTable("2024/12/31", "12:00");  // runs into 2025/01/01
    EXPECT_EQ(std::string(newYear.rows[143].Field(Column::Local)).substr(0, 4), "0101");
    EXPECT_EQ(Highlighted(newYear, Local(2024, 12, 31, 13, 0)), 6);
    EXPECT_EQ(Highlighted(newYear, Local(2025, 1, 1, 0, 5)), 72);
    EXPECT_EQ(Highlighted(newYear, Local(2024, 12, 31, 11, 59)), std::nullopt);
    const PassTable nextWeek = ExampleTable("2024/06/09", "07:00");
    EXPECT_EQ(Highlighted(nextWeek, Local(2024, 6, 2, 8, 0)), std::nullopt);
    const PassTable lastYear = ExampleTable("2023/06/02", "07:00");
    EXPECT_EQ(Highlighted(lastYear, Local(2024, 6, 2, 8, 0)), 143);
    EXPECT_EQ(Highlighted(ExampleTable("2025/06/02", "07:00"), Local(2024, 6, 2, 8, 0)), std::nullopt);
}

TEST(CurrentRow, ARowsMinuteIsWhatItsTextShows) {
    EXPECT_EQ(MinuteOf(Local(2024, 6, 2, 8, 10, 59) + 0.6 / 86400.0), MinuteOf(Local(2024, 6, 2, 8, 11)));
    const PassTable table = ExampleTable("2024/06/02", "07:00");
    const auto minutes = RowMinutes(table);
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        EXPECT_EQ(NowRowText(static_cast<double>(minutes[i]) / 1440.0), std::string(table.rows[i].text.substr(1, 14)));
    }
}

}  // namespace
