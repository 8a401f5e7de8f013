/*
 * Checks the calendar arithmetic and the date patterns together: moments are built from calendar
 * fields, formatted, and compared with the text expected. A moment is a count of days whose
 * fraction is the time of day, with 0 at 1899/12/30 00:00. Separate tests cover which dates exist,
 * extreme values and the weekday names.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Calendar.h"
#include "DatePattern.h"

using namespace velnori;

namespace {

// The date must exist, since the result of MomentOfDate is dereferenced unchecked. Seconds may
// have a fraction, which the rounding cases rely on.
Moment At(int y, int mo, int d, int h, int mi, double s) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / SecondsPerDay;
}

struct RoundingCase {
    const char* name;
    Moment moment;
    const char* expected;  // "yyyy/mm/dd ddd hh:nn:ss"
};

class Rounding : public testing::TestWithParam<RoundingCase> {};

// Rounding has to come before the split into fields, so that a carry reaches all of them:
// 2023/12/31 23:59:59.6 becomes Monday 2024/01/01 00:00:00, not a second of 60 on the old day.
TEST_P(Rounding, FieldsAreTakenAfterRoundingToTheNearestSecond) {
    EXPECT_EQ(FormatMoment(GetParam().moment, "yyyy/mm/dd ddd hh:nn:ss"), GetParam().expected);
}

// Each case's name becomes part of its test's name, so GoogleTest needs the names to be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Calendar, Rounding,
    testing::Values(
        RoundingCase{"SecondsKept", At(2024, 6, 1, 22, 0, 29), "2024/06/01 Sat 22:00:29"},
        RoundingCase{"LessThanHalfBefore", At(2024, 6, 1, 22, 0, 0) - 0.4 / SecondsPerDay, "2024/06/01 Sat 22:00:00"},
        RoundingCase{"MoreThanHalfGoesUp", At(2024, 6, 1, 22, 0, 0) + 0.6 / SecondsPerDay, "2024/06/01 Sat 22:00:01"},
        RoundingCase{"CarryIntoNewYear", At(2023, 12, 31, 23, 59, 59.6), "2024/01/01 Mon 00:00:00"},
        RoundingCase{"LeapDay", At(2024, 2, 29, 12, 0, 0), "2024/02/29 Thu 12:00:00"},
        RoundingCase{"CenturyNotLeap", At(1900, 3, 1, 0, 0, 0), "1900/03/01 Thu 00:00:00"},
        RoundingCase{"Epoch", 0.0, "1899/12/30 Sat 00:00:00"},
        RoundingCase{"BeforeEpoch", -0.25, "1899/12/29 Fri 18:00:00"},
        RoundingCase{"NotANumberReadsAsEpoch", std::numeric_limits<double>::quiet_NaN(), "1899/12/30 Sat 00:00:00"},
        RoundingCase{"SmallYearPadded", At(987, 7, 4, 1, 2, 3), "0987/07/04 Wed 01:02:03"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Calendar, DatesOfTheCalendar) {
    EXPECT_TRUE(IsCalendarDate(2024, 2, 29));
    EXPECT_TRUE(IsCalendarDate(2000, 2, 29));
    EXPECT_FALSE(IsCalendarDate(1900, 2, 29));
    EXPECT_FALSE(IsCalendarDate(2023, 2, 29));
    EXPECT_FALSE(IsCalendarDate(2024, 4, 31));
    EXPECT_FALSE(IsCalendarDate(2024, 13, 1));
    EXPECT_FALSE(IsCalendarDate(2024, 0, 1));
    EXPECT_FALSE(IsCalendarDate(2024, 1, 0));
    // Two days apart because 29 February 2024 lies between them; the next line crosses a year's
    // end.
    EXPECT_EQ(DayNumber(2024, 3, 1) - DayNumber(2024, 2, 28), 2);
    EXPECT_EQ(DayNumber(2000, 1, 1) - DayNumber(1999, 12, 31), 1);
}

TEST(Calendar, HugeMomentsStayWithinTheCalendar) {
    // No overflow and a well-formed year, also at the ends of the double range.
    for (double m : {1e300, -1e300, std::numeric_limits<double>::infinity()}) {
        const CalendarFields f = FieldsOf(m);
        EXPECT_GE(f.month, 1);
        EXPECT_LE(f.month, 12);
        EXPECT_GE(f.day, 1);
        EXPECT_LE(f.day, 31);
    }
}

// "mm" is the month and "nn" the minute, while the "00" in "hh:nn:00" is copied as it stands,
// which is why the 9 seconds do not show.
TEST(DatePattern, EveryPatternInUse) {
    const Moment m = At(2024, 6, 2, 7, 5, 9);
    EXPECT_EQ(FormatMoment(m, "yyyy/mm/dd"), "2024/06/02");
    EXPECT_EQ(FormatMoment(m, "hh:nn"), "07:05");
    EXPECT_EQ(FormatMoment(m, "hh:nn:ss"), "07:05:09");
    EXPECT_EQ(FormatMoment(m, "hh:nn:00"), "07:05:00");
    EXPECT_EQ(FormatMoment(m, "mmdd ddd hh:nn"), "0602 Sun 07:05");
    EXPECT_EQ(FormatMoment(m, " mmdd ddd hh:nn "), " 0602 Sun 07:05 ");
    EXPECT_EQ(FormatMoment(m, "mmdd hh:nn"), "0602 07:05");
    EXPECT_EQ(FormatMoment(m, "yy/mm/dd ddd hh:nn:ss"), "24/06/02 Sun 07:05:09");
    EXPECT_EQ(FormatMoment(At(2009, 1, 1, 0, 0, 0), "yy"), "09");
}

TEST(DatePattern, WeekdayNames) {
    const char* names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(WeekdayName(i), names[i]);
        // 2 June 2024 is a Sunday, so i from 0 to 6 walks that week up to Saturday 8 June and
        // matches the index order of WeekdayName.
        EXPECT_EQ(FormatMoment(At(2024, 6, 2 + i, 0, 0, 0), "ddd"), names[i]);
    }
}

}  // namespace
