#include <gtest/gtest.h>

#include "Calendar.h"
#include "Clock.h"
#include "ZoneHoursCheck.h"

using namespace velnori;

namespace {

// time-zone.txt's hours against the computer's own offset (its UTC less its local time),
// both read the way round the file means them: -9 for nine hours ahead of UTC.
TEST(HoursAgainstComputer, SaysWhenTheFileAndTheComputerDisagree) {
    const Moment local = *MomentOfDate(2024, 6, 2) + 7.0 / 24.0;
    const struct {
        double fileHours;
        double computerHours;  // the computer's UTC less its local time
        const char* says;      // empty: they agree
    } cases[] = {
        {-9, -9, ""},
        {5.5, 5.5, ""},
        {-9, -9 + 0.4 / 60, ""},  // a clock read between two instants: within half a minute
        {-1, 0,
         "time-zone.txt holds -1 (UTC is local time less 1 hour), but this computer's clock keeps UTC: the UTC "
         "column, the real-time window and tracking are 1 hour off."},
        {-9, -2,
         "time-zone.txt holds -9 (UTC is local time less 9 hours), but this computer's clock is 2 hours ahead of UTC "
         "(UTC is local time less 2 hours): the UTC column, the real-time window and tracking are 7 hours off."},
        {5, 4,
         "this computer's clock is 4 hours behind UTC (UTC is local time plus 4 hours): the UTC column, the "
         "real-time window and tracking are 1 hour off."},
        {-5.5, -5.75, "holds -5.5 (UTC is local time less 5.5 hours)"},
        {-5.5, -5.75, "are 15 minutes off."},
        {-9, -9 + 1.0 / 60, "are 1 minute off."},  // a minute is a minute off
        {3, 1.75, "are 1 hour 15 minutes off."},
    };
    for (const auto& c : cases) {
        const SetClock computer(local, c.computerHours / 24.0);
        const auto mismatch = HoursAgainstComputer(c.fileHours / 24.0, computer);
        if (*c.says == '\0') {
            EXPECT_FALSE(mismatch) << c.fileHours << " against " << c.computerHours << ": " << mismatch->text;
            continue;
        }
        ASSERT_TRUE(mismatch) << c.fileHours << " against " << c.computerHours;
        EXPECT_NE(mismatch->text.find(c.says), std::string::npos) << mismatch->text;
        EXPECT_DOUBLE_EQ(mismatch->fileHours, c.fileHours);
    }
}

TEST(ProgramZoneAgainstComputer, ANamedZoneTakesTheComputersUtcAndIsNeverOff) {
    const SetClock computer(*MomentOfDate(2024, 6, 2), 0.0);
    DataFiles data;
    data.TimeZoneOffset = -0.375;
    ASSERT_TRUE(ProgramZoneAgainstComputer(data, computer));
    data.TimeZoneName = "Asia/Tokyo";
    EXPECT_FALSE(ProgramZoneAgainstComputer(data, computer));
}

// A tool names what to write into time-zone.txt instead: the computer's zone when the zone
// database knows it, else system and an example.
TEST(ToolHoursWarning, NamesTheZonesToWriteInstead) {
    const auto mismatch = HoursAgainstComputer(-1.0 / 24.0, SetClock(*MomentOfDate(2024, 6, 2), 0.0));
    ASSERT_TRUE(mismatch);
    EXPECT_EQ(ToolHoursWarning(*mismatch, "UTC"),
              mismatch->text +
                  " Write UTC (this computer's zone) or system into time-zone.txt, or pick one in the window's "
                  "Settings \u2192 Time zone...; its Keep -1 says this no more.");
    EXPECT_NE(ToolHoursWarning(*mismatch, "")
                  .find(" Write system (this computer's zone) or a zone such as "
                        "Europe/London into time-zone.txt"),
              std::string::npos);
}

// Kept hours are said no more while both sides stand; a change of either says it again.
TEST(KeptHours, HoldOnlyWhileBothSidesStand) {
    const Moment local = *MomentOfDate(2024, 6, 2);
    const auto mismatch = HoursAgainstComputer(-1.0 / 24.0, SetClock(local, 0.0));
    ASSERT_TRUE(mismatch);
    const KeptHours kept = KeptOf(*mismatch);
    EXPECT_TRUE(IsKept(*mismatch, kept));
    EXPECT_FALSE(IsKept(*mismatch, KeptHours{}));
    EXPECT_FALSE(IsKept(*HoursAgainstComputer(-2.0 / 24.0, SetClock(local, 0.0)), kept)) << "the file changed";
    EXPECT_FALSE(IsKept(*HoursAgainstComputer(-1.0 / 24.0, SetClock(local, 1.0 / 24.0)), kept))
        << "the computer's zone changed";
}

}  // namespace
