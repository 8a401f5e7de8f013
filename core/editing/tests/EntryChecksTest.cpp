/*
 * Checks what may be typed for a frequency, for the hours to add to local time and for a time
 * zone. Accepted frequencies and hours come back without the blanks around them but otherwise as
 * typed, and refusals are checked by fragments of their sentences. The zone test goes further: it
 * saves each entry in a temporary folder, loads the program from there, and requires the same zone
 * from both ways.
 */
#include <gtest/gtest.h>

#include <string>

#include "Calendar.h"
#include "Clock.h"
#include "DatabaseZone.h"
#include "EntryChecks.h"
#include "LoadedProgram.h"
#include "TempFolder.h"
#include "TimeZoneFile.h"

using namespace velnori;

namespace {

TEST(FrequencyEntry, ANumberOfMHzAboveZeroAndNothingElse) {
    // Only the first element names std::pair; the list takes its type from it, and the other
    // braces are converted to it.
    for (const auto& [typed, entry] : {std::pair{"1296", "1296"},
                                       {" 144.1 ", "144.1"},
                                       {"10368.1", "10368.1"},
                                       {"0.1357", "0.1357"},
                                       {"+50.1", "+50.1"}}) {
        const auto read = FrequencyEntry(typed);
        ASSERT_TRUE(read) << typed << ": " << read.error().message;
        EXPECT_EQ(*read, entry);
    }
    // Zero is refused however it is written, and so are an exponent, a thousands comma and a unit
    // after the number.
    for (const char* bad : {"", "0", "0.000", "-144.1", "abc", "144 MHz", "1e3", "1,296"}) {
        const auto read = FrequencyEntry(bad);
        ASSERT_FALSE(read) << bad;
        EXPECT_NE(read.error().message.find("in MHz"), std::string::npos) << read.error().message;
        EXPECT_NE(read.error().message.find("1296"), std::string::npos) << "an example";
    }
}

TEST(HoursEntry, TheHoursToAddToLocalTimeOtherThanZero) {
    for (const auto& [typed, entry] :
         {std::pair{"-9", "-9"}, {" 5 ", "5"}, {"-5.5", "-5.5"}, {"+1", "+1"}, {"24", "24"}, {"-24", "-24"}}) {
        const auto read = HoursEntry(typed);
        ASSERT_TRUE(read) << typed << ": " << read.error().message;
        EXPECT_EQ(*read, entry);
    }
    // A day either way is the limit and 24 itself still passes above. A zone name is no number
    // here, though ZoneOfEntry accepts one.
    const struct {
        const char* typed;
        const char* says;
    } refused[] = {{"0", "read as -9"},       {"0.0", "read as -9"},       {"", "empty"},
                   {"nine", "not a number"},  {"-9h", "not a number"},     {"Europe/London", "not a number"},
                   {"25", "more than a day"}, {"-24.5", "more than a day"}};
    for (const auto& c : refused) {
        const auto read = HoursEntry(c.typed);
        ASSERT_FALSE(read) << c.typed;
        EXPECT_NE(read.error().message.find(c.says), std::string::npos) << read.error().message;
        EXPECT_NE(read.error().message.find("-9 where clocks are nine hours ahead of UTC"), std::string::npos)
            << "the sign explained";
    }
}

// Moments count days, so the hour is a fraction of one; dividing by 24.0 and not 24 keeps integer
// division from making it 0. The date must exist, as the result is used unchecked.
Moment At(int y, int mo, int d, int h) { return *MomentOfDate(y, mo, d) + h / 24.0; }

// An entry gives the zone that start-up makes of time-zone.txt holding it.
TEST(ZoneOfEntry, AnEntryMeansWhatTheFileWithItMeansAtStartUp) {
    // A set clock keeps the start-up independent of the day the test runs.
    const SetClock clock(At(2024, 6, 2, 7));
    for (const char* entry : {"-9", "5.5", "-5.75", "UTC", "Europe/London", "system"}) {
        SCOPED_TRACE(entry);
        const auto zone = ZoneOfEntry(entry, ZoneNamed);
        ASSERT_TRUE(zone) << zone.error().message;
        TempFolder folder;
        ASSERT_TRUE(SaveTimeZoneFile(folder.path(), entry).saved);
        const LoadedProgram loaded = LoadProgram(folder.path(), clock);
        const DataFiles& started = loaded.folder.data;
        EXPECT_EQ(zone->offset, started.TimeZoneOffset);
        EXPECT_EQ(zone->name, started.TimeZoneName);
        // Checks only that both have a rule or neither has; what the rules do is compared through
        // the offsets below.
        ASSERT_EQ(zone->rule == nullptr, started.Zone == nullptr);
        DataFiles data;
        UseZone(data, *zone);
        // One moment in each half of the year, so a difference in summer time shows up.
        const Moment winter = At(2024, 1, 15, 12);
        const Moment summer = At(2024, 7, 15, 12);
        for (const Moment utc : {winter, summer}) EXPECT_EQ(OffsetAtUtc(data, utc), OffsetAtUtc(started, utc));
        EXPECT_EQ(EntryOf(data), entry);
    }
    // Europe/London: GMT in January, BST (one hour ahead) in July.
    DataFiles london;
    UseZone(london, *ZoneOfEntry("Europe/London", ZoneNamed));
    EXPECT_EQ(OffsetAtUtc(london, At(2024, 1, 15, 12)), 0.0);
    // The offset is what is added to local time to get UTC, so a clock one hour ahead gives minus
    // one twenty-fourth of a day.
    EXPECT_EQ(OffsetAtUtc(london, At(2024, 7, 15, 12)), -1.0 / 24.0);
    DataFiles nine;
    UseZone(nine, *ZoneOfEntry("-9", ZoneNamed));
    // -9 / 24 is exactly -0.375 in binary, so an exact comparison holds.
    EXPECT_EQ(nine.TimeZoneOffset, -0.375);
    EXPECT_EQ(nine.Zone, nullptr);

    for (const char* bad : {"Mars/Base", "say \"what\", now"}) {
        const auto zone = ZoneOfEntry(bad, ZoneNamed);
        ASSERT_FALSE(zone) << bad;
        EXPECT_NE(zone.error().message.find("time zone"), std::string::npos) << zone.error().message;
    }
}

}  // namespace
