/*
 * Checks the logic behind the main window with plain values: which table row is current, what the
 * step, date and minute buttons produce, and what the boxes hold at start-up. The row tests build
 * a whole table through ExampleTable, while the button tests start from ExampleBoxes and overwrite
 * the boxes they are about. Results are compared as exact texts, so leading spaces and seconds
 * count as well.
 */
#include <gtest/gtest.h>

#include "Calendar.h"
#include "Fixtures.h"
#include "MainWindowLogic.h"

using namespace velnori;

namespace {

// A Moment counts in days, so the time of day is added as a fraction: 12:00:00 adds 43200 / 86400
// = 0.5. The date must exist, because the result of MomentOfDate is dereferenced unchecked.
Moment Local(int y, int mo, int d, int h, int mi, int s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / 86400.0;
}

TEST(CurrentRow, TheLastRowNotLaterThanThePresentMinute) {
    // With the fixture's step of 10 minutes, row n stands at 07:00 plus n * 10 minutes, so 08:10
    // is row 7 and the last row, 143, is 06:50 the next day.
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
    // 143 steps of 10 minutes after 12:00 end at 11:50 on January 1. The row's text opens with
    // month and day, which is why "0101" sorts before "1231"; row 72, twelve hours in, is the
    // first of the new year.
    EXPECT_EQ(std::string(table.rows[143].Field(Column::Local)).substr(0, 4), "0101");
    // On December 31 the January rows compare as earlier: the last row is highlighted.
    EXPECT_EQ(CurrentRow(table, NowRowText(Local(2024, 12, 31, 13, 0))), 143);
    // From January 1 on, the right row.
    EXPECT_EQ(CurrentRow(table, NowRowText(Local(2025, 1, 1, 0, 5))), 72);
}

TEST(StepButtons, HoldTheStepWithinOneToSixty) {
    // The buttons change the variable passed in and return the box's text: a space, then the
    // number padded to two characters, so 1 gives "  1" and 60 gives " 60".
    double step = 60;
    EXPECT_EQ(StepUp(step), " 60");
    EXPECT_EQ(step, 60);
    step = 1;
    EXPECT_EQ(StepDown(step), "  1");
    EXPECT_EQ(step, 1);
    step = 10;
    EXPECT_EQ(StepUp(step), " 11");
    EXPECT_EQ(StepDown(step), " 10");
    step = 59;
    EXPECT_EQ(StepUp(step), " 60");
    // Outside the range the step is not pulled in.
    step = 100;
    // Each button checks only the limit it moves toward: up leaves 100 alone but down takes it to
    // 99, and down leaves -5 alone but up takes it to -4.
    EXPECT_EQ(StepUp(step), " 100");
    EXPECT_EQ(StepDown(step), " 99");
    step = -5;
    EXPECT_EQ(StepDown(step), " -5");
    EXPECT_EQ(StepUp(step), " -4");
}

TEST(DateButtons, MoveByADayKeepingTheTime) {
    const struct {
        const char* date;
        int days;
        const char* result;
    } cases[] = {{"2024/02/28", 1, "2024/02/29"},
                 {"2024/02/29", 1, "2024/03/01"},
                 {"2000/01/01", -1, "1999/12/31"},
                 {"2023/12/31", 1, "2024/01/01"}};
    for (const auto& c : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.date = c.date;
        // One second before midnight, a result even a second too late would already show the wrong
        // date.
        boxes.time = "23:59:59";
        std::string text;
        ASSERT_FALSE(ShiftDate(boxes, c.days, text)) << c.date;
        EXPECT_EQ(text, c.result) << c.date;
    }
}

// The seconds go before the minute is moved: 12:34:45 less one minute is 12:33:00, not 12:33:45.
// Past midnight the time wraps round, and the result has seconds even when the box had none.
TEST(MinuteButtons, MoveByAMinuteDroppingTheSeconds) {
    const struct {
        const char* time;
        int minutes;
        const char* result;
    } cases[] = {{"23:59", 1, "00:00:00"},
                 {"00:00", -1, "23:59:00"},
                 {"12:34:45", 1, "12:35:00"},
                 {"12:34:45", -1, "12:33:00"},
                 {"07:05:00", 1, "07:06:00"}};
    for (const auto& c : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.time = c.time;
        std::string text;
        ASSERT_FALSE(ShiftMinute(boxes, c.minutes, text)) << c.time;
        EXPECT_EQ(text, c.result) << c.time;
    }
}

TEST(DateAndMinuteButtons, NeedBothBoxes) {
    InputBoxes boxes = ExampleBoxes();
    boxes.time = "7 o'clock";
    std::string text = "kept";
    // Moving the date still needs a readable time. On failure the error names the box at fault and
    // the output text keeps what it held.
    auto error = ShiftDate(boxes, 1, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->box, InputBox::Time);
    EXPECT_EQ(text, "kept");
    // Fresh boxes clear the bad time, so the date is the only box left to complain about.
    boxes = ExampleBoxes();
    boxes.date = "tomorrow";
    error = ShiftMinute(boxes, 1, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->box, InputBox::Date);
}

TEST(FillControls, TheBoxesAtStartUp) {
    SettingsSlots slots;
    slots[SettingsSlots::Step] = 5;
    slots[SettingsSlots::Frequency] = 3;
    slots[SettingsSlots::Station1] = 0;
    slots[SettingsSlots::Station2] = 7;  // past the list: nothing selected
    // With 4 frequencies and 3 stations, index 3 is the last valid frequency while station 7 is
    // out of range and becomes -1. The clock shows seconds, the time box does not.
    const FilledControls f = FillControlsValues(slots, 4, 3, Local(2024, 6, 2, 7, 5, 40));
    EXPECT_EQ(f.clockText, "07:05:40");
    EXPECT_EQ(f.dateText, "2024/06/02");
    EXPECT_EQ(f.timeText, "07:05");
    EXPECT_EQ(f.stepText, "  5");
    EXPECT_EQ(f.frequencyIndex, 3);
    EXPECT_EQ(f.station1Index, 0);
    EXPECT_EQ(f.station2Index, -1);
    slots[SettingsSlots::Step] = 10;
    slots[SettingsSlots::Frequency] = -1;
    const FilledControls g = FillControlsValues(slots, 4, 3, 0.0);
    EXPECT_EQ(g.stepText, " 10");
    EXPECT_EQ(g.frequencyIndex, -1);
}

}  // namespace
