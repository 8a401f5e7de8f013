/*
 * Checks the ISO time functions in both directions: texts read into UTC moments, and moments
 * written as UTC or as local time with an offset. Reading is tested against a list of accepted
 * forms and a list of refused ones, and the local texts are read back to show that they still name
 * the same instant.
 */
#include <gtest/gtest.h>

#include "Calendar.h"
#include "IsoTime.h"

using namespace velnori;

namespace {

TEST(IsoTime, TheFormsTheToolsTake) {
    const Moment jan5 = *MomentOfDate(2027, 1, 5);
    // A quarter of a day is 06:00. Most of the accepted texts name this instant through different
    // offsets: 07:00 at +01:00 and 00:30 at -05:30 are both 06:00 UTC.
    const Moment six = jan5 + 0.25;
    struct Case {
        const char* text;
        Moment utc;
    };
    for (const Case& c : {
             Case{"2027-01-05T06:00:00Z", six},
             Case{"2027-01-05T06:00Z", six},
             Case{"2027-01-05T06:00:30+00:00", six + 30 / 86400.0},
             Case{"2027-01-05", jan5},
             Case{"2024-02-29T23:59:59Z", *MomentOfDate(2024, 2, 29) + 86399 / 86400.0},
             // RFC 3339: offsets east and west, fractions, small letters, a blank for the T.
             Case{"2027-01-05T07:00:00+01:00", six},
             Case{"2027-01-05T00:30:00-05:30", six},
             Case{"2027-01-05T06:00:00-00:00", six},
             Case{"2027-01-06T05:59:00+23:59", six},
             Case{"2027-01-04T06:01:00-23:59", six},
             Case{"2027-01-05T07:00+01:00", six},
             Case{"2027-01-05T06:00:00.5Z", six + 0.5 / 86400.0},
             Case{"2027-01-05T06:00:00.123456789+00:00", six + 0.123456789 / 86400.0},
             Case{"2027-01-05T06:00:59.999Z", six + 59.999 / 86400.0},
             Case{"2027-01-05t06:00:00z", six},
             Case{"2027-01-05 06:00:00Z", six},
         }) {
        SCOPED_TRACE(c.text);
        const auto m = ReadIsoUtc(c.text);
        // ASSERT ends the test here on a refused text, before the next line would dereference a
        // result without a value.
        ASSERT_TRUE(m) << m.error();
        // The tolerance is in days, about 0.09 ms, so the nine-digit fraction is checked to that
        // precision and not to its last digit.
        EXPECT_NEAR(*m, c.utc, 1e-9);
    }
    // Near misses of the accepted forms. A time needs "Z" or an offset with a colon, though a date
    // alone passes as midnight UTC; a fraction needs whole seconds before it and a point, not a
    // comma; second 60, hour 24 and blanks at either end are refused.
    for (const char* bad : {"",
                            "2027-01-05T06:00:00",
                            "2027-01-05T06:00:00+24:00",
                            "2027-01-05T06:00:00+01:60",
                            "2027-01-05T06:00:00+0100",
                            "2027-01-05T06:00:00+01",
                            "2027-01-05T06:00:00 +01:00",
                            "2027-01-05T06:00:00.Z",
                            "2027-01-05T06:00.5Z",
                            "2027-01-05T06:00:00,5Z",
                            "2027-01-05T06:00:00.5x5Z",
                            "2027-01-05T23:59:60Z",
                            "2027/01/05T06:00Z",
                            "2023-02-29",
                            "2027-01-05T24:00Z",
                            "2027-1-5",
                            "2027-01-05T6:00Z",
                            "2027-01-05X06:00Z",
                            "2027-01-05T06:00:00Z ",
                            " 2027-01-05",
                            "2027-01-05T",
                            "now"}) {
        SCOPED_TRACE(bad);
        const auto m = ReadIsoUtc(bad);
        ASSERT_FALSE(m);
        // A refusal has to show the user both forms, one in UTC and one with an offset.
        EXPECT_NE(m.error().find("2027-01-05T06:00:00Z"), std::string::npos);
        EXPECT_NE(m.error().find("2027-01-05T07:00:00+01:00"), std::string::npos);
    }
}

TEST(IsoTime, WrittenToTheSecondOrTheMinute) {
    const Moment m = *MomentOfDate(2027, 2, 8) + (8 * 3600 + 12 * 60 + 59.6) / 86400.0;
    EXPECT_EQ(IsoUtcText(m), "2027-02-08T08:13:00Z") << "rounded to the nearest second first";
    EXPECT_EQ(IsoUtcMinuteText(m), "2027-02-08T08:13Z");
    // One second earlier is 08:12:58.6, which rounds to 08:12:59 and then loses its seconds,
    // giving 08:12.
    EXPECT_EQ(IsoUtcMinuteText(m - 1.0 / 86400.0), "2027-02-08T08:12Z") << "seconds dropped, not rounded";
    EXPECT_EQ(IsoUtcText(*MomentOfDate(2026, 12, 31) + 86399.6 / 86400.0), "2027-01-01T00:00:00Z");
}

// A local time carries its offset, and the text is always the same instant as the UTC one.
TEST(IsoTime, LocalTimesCarryTheirOffset) {
    const Moment utc = *MomentOfDate(2027, 1, 5) + (6 * 3600 + 59.6) / 86400.0;  // 06:00:59.6
    const struct {
        double offsetHours;
        const char* text;
    } cases[] = {
        {9.0, "2027-01-05T15:01:00+09:00"},
        {-5.5, "2027-01-05T00:31:00-05:30"},
        {5.75, "2027-01-05T11:46:00+05:45"},
        {0.0, "2027-01-05T06:01:00+00:00"},
        {-9.0, "2027-01-04T21:01:00-09:00"},
        {23.0, "2027-01-06T05:01:00+23:00"},
        {9.0 + 20 / 3600.0, "2027-01-05T15:01:00+09:00"},  // an offset of odd seconds: to the minute
        {-1e-10, "2027-01-05T06:01:00+00:00"},             // a hair below zero is no "-00:00"
    };
    for (const auto& c : cases) {
        // The offset is passed as the difference between the two moments. With 9 hours and 20
        // seconds the local moment is 15:01:19.6, yet the text says 15:01:00+09:00: the time
        // written must agree with the offset written, or it would name another instant.
        const std::string text = IsoLocalText(utc, utc + c.offsetHours / 24.0);
        EXPECT_EQ(text, c.text) << c.offsetHours;
        const auto back = ReadIsoUtc(text);
        ASSERT_TRUE(back) << back.error();
        // Half a second is allowed because the text holds whole seconds: 06:00:59.6 comes back as
        // 06:01:00, 0.4 s later.
        EXPECT_NEAR(*back, utc, 0.5 / 86400.0) << text;
    }
}

}  // namespace
