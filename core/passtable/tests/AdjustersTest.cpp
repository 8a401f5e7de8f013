/*
 * Tests the buttons beside the step, date and time boxes. The step buttons change the number they
 * are given and return its text, while the date and minute buttons read the boxes and write the
 * new text only on success. An empty result means no error, which is why success is asserted with
 * ASSERT_FALSE.
 */
#include <gtest/gtest.h>

#include "Adjusters.h"
#include "Calendar.h"
#include "Fixtures.h"

using namespace velnori;

namespace {

TEST(StepButtons, HoldTheStepWithinOneToSixty) {
    double step = 60;
    EXPECT_EQ(StepUp(step), " 60");
    EXPECT_EQ(step, 60);
    step = 1;
    // The text is a space and then the number set right in two places: 1 gets two spaces before
    // it, and 100 simply runs longer.
    EXPECT_EQ(StepDown(step), "  1");
    EXPECT_EQ(step, 1);
    step = 10;
    EXPECT_EQ(StepUp(step), " 11");
    EXPECT_EQ(StepDown(step), " 10");
    step = 59;
    EXPECT_EQ(StepUp(step), " 60");
    // Outside the range the step is not pulled in.
    step = 100;
    // Each button minds only its own end of the range: at 100 up does nothing and down gives 99,
    // at -5 down does nothing and up gives -4.
    EXPECT_EQ(StepUp(step), " 100");
    EXPECT_EQ(StepDown(step), " 99");
    step = -5;
    EXPECT_EQ(StepDown(step), " -5");
    EXPECT_EQ(StepUp(step), " -4");
}

TEST(DateButtons, MoveByADayKeepingTheTime) {
    // Into and out of a leap day, and over a year's end in both directions.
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
        // The last second of the day: a shift that rounded the moment upward would show the
        // following date.
        boxes.time = "23:59:59";
        std::string text;
        ASSERT_FALSE(ShiftDate(boxes, c.days, text)) << c.date;
        EXPECT_EQ(text, c.result) << c.date;
    }
}

TEST(MinuteButtons, MoveByAMinuteDroppingTheSeconds) {
    // The seconds go before the minute is moved: 12:34:45 one minute back is 12:33:00, not
    // 12:33:45. Over midnight the time simply wraps.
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

TEST(DateButtons, StopAtTheCalendarsEnds) {
    const struct {
        const char* date;
        int days;
        const char* says;
    } cases[] = {{"9999/12/31", 1, "last day, 9999/12/31"}, {"0001/01/01", -1, "first day, 0001/01/01"}};
    for (const auto& c : cases) {
        InputBoxes boxes = ExampleBoxes();
        boxes.date = c.date;
        // Filled beforehand to show that a refused shift leaves the text alone.
        std::string text = "kept";
        const auto error = ShiftDate(boxes, c.days, text);
        ASSERT_TRUE(error) << c.date;
        EXPECT_EQ(error->box, InputBox::Date);
        EXPECT_NE(error->message.find(c.says), std::string::npos) << error->message;
        EXPECT_EQ(text, "kept");
        ASSERT_FALSE(ShiftDate(boxes, -c.days, text)) << "the other way is open";
    }
}

// A date shift is refused for an unreadable time, and a minute shift for an unreadable date, since
// both start from the full moment of the two boxes.
TEST(DateAndMinuteButtons, NeedBothBoxes) {
    InputBoxes boxes = ExampleBoxes();
    boxes.time = "7 o'clock";
    std::string text = "kept";
    auto error = ShiftDate(boxes, 1, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->box, InputBox::Time);
    EXPECT_EQ(text, "kept");
    boxes = ExampleBoxes();
    boxes.date = "tomorrow";
    error = ShiftMinute(boxes, 1, text);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->box, InputBox::Date);
}

}  // namespace
