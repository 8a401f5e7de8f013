#include <gtest/gtest.h>

#include "Calendar.h"
#include "IsoTime.h"

using namespace velnori;

namespace {

TEST(IsoTime, TheFormsTheToolsTake) {
    const Moment jan5 = *MomentOfDate(2027, 1, 5);
    struct Case {
        const char* text;
        Moment utc;
    };
    for (const Case& c : {Case{"2027-01-05T06:00:00Z", jan5 + 0.25}, Case{"2027-01-05T06:00Z", jan5 + 0.25},
                          Case{"2027-01-05T06:00:30+00:00", jan5 + 0.25 + 30 / 86400.0}, Case{"2027-01-05", jan5},
                          Case{"2024-02-29T23:59:59Z", *MomentOfDate(2024, 2, 29) + 86399 / 86400.0}}) {
        SCOPED_TRACE(c.text);
        const auto m = ReadIsoUtc(c.text);
        ASSERT_TRUE(m) << m.error();
        EXPECT_NEAR(*m, c.utc, 1e-9);
    }
    for (const char* bad : {"", "2027-01-05T06:00:00", "2027-01-05T06:00:00+01:00", "2027/01/05T06:00Z", "2023-02-29",
                            "2027-01-05T24:00Z", "2027-1-5", "2027-01-05T6:00Z", "now"}) {
        SCOPED_TRACE(bad);
        const auto m = ReadIsoUtc(bad);
        ASSERT_FALSE(m);
        EXPECT_NE(m.error().find("2027-01-05T06:00:00Z"), std::string::npos);
    }
}

TEST(IsoTime, WrittenToTheSecondOrTheMinute) {
    const Moment m = *MomentOfDate(2027, 2, 8) + (8 * 3600 + 12 * 60 + 59.6) / 86400.0;
    EXPECT_EQ(IsoUtcText(m), "2027-02-08T08:13:00Z") << "rounded to the nearest second first";
    EXPECT_EQ(IsoUtcMinuteText(m), "2027-02-08T08:13Z");
    EXPECT_EQ(IsoUtcMinuteText(m - 1.0 / 86400.0), "2027-02-08T08:12Z") << "seconds dropped, not rounded";
    EXPECT_EQ(IsoUtcText(*MomentOfDate(2026, 12, 31) + 86399.6 / 86400.0), "2027-01-01T00:00:00Z");
}

}  // namespace
