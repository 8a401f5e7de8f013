#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "Calendar.h"
#include "DatabaseZone.h"

using namespace velnori;

namespace {

Moment At(int y, int mo, int d, int h, int mi) { return *MomentOfDate(y, mo, d) + (h * 60 + mi) / 1440.0; }

constexpr double Hour = 1.0 / 24.0;  // days

// What `read` gives while TZ names the given zone; TZ is put back after.
template <class Read>
auto UnderTz(const char* tz, Read read) {
    const char* before = std::getenv("TZ");
    const std::string kept = before ? before : "";
    ::setenv("TZ", tz, 1);
    ::tzset();
    auto value = read();
    if (before)
        ::setenv("TZ", kept.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    return value;
}

// The rule of "system" made while TZ names the given zone.
std::shared_ptr<const ZoneRule> SystemZoneUnder(const char* tz) {
    return UnderTz(tz, [] { return ZoneNamed("system"); });
}

struct OffsetCase {
    const char* zone;
    Moment utc;
    double offsetHours;  // hours to add to local time to give UTC
};

// The changes of 2027 as the zone laws give them: Europe/London from GMT to BST on the last
// Sunday of March at 01:00 UTC and back on the last Sunday of October at 01:00 UTC;
// America/New_York on the second Sunday of March at 07:00 UTC and the first Sunday of
// November at 06:00 UTC; Australia/Sydney (southern summer) from AEDT back to AEST on the
// first Sunday of April at 03:00 local (16:00 UTC the day before), forward on the first
// Sunday of October at 02:00 local (16:00 UTC the day before).
const OffsetCase Offsets[] = {
    {"Europe/London", At(2027, 3, 28, 0, 59), 0.0},
    {"Europe/London", At(2027, 3, 28, 1, 0), -1.0},
    {"Europe/London", At(2027, 10, 31, 0, 59), -1.0},
    {"Europe/London", At(2027, 10, 31, 1, 0), 0.0},
    {"America/New_York", At(2027, 3, 14, 6, 59), 5.0},
    {"America/New_York", At(2027, 3, 14, 7, 0), 4.0},
    {"America/New_York", At(2027, 11, 7, 5, 59), 4.0},
    {"America/New_York", At(2027, 11, 7, 6, 0), 5.0},
    {"Australia/Sydney", At(2027, 4, 3, 15, 59), -11.0},
    {"Australia/Sydney", At(2027, 4, 3, 16, 0), -10.0},
    {"Australia/Sydney", At(2027, 10, 2, 15, 59), -10.0},
    {"Australia/Sydney", At(2027, 10, 2, 16, 0), -11.0},
    {"UTC", At(2027, 7, 1, 12, 0), 0.0},
    {"Asia/Tokyo", At(2027, 7, 1, 12, 0), -9.0},
};

TEST(DatabaseZone, TheOffsetInForceAcrossBothChangesOfAYear) {
    for (const OffsetCase& c : Offsets) {
        const auto zone = ZoneNamed(c.zone);
        ASSERT_NE(zone, nullptr) << c.zone;
        EXPECT_NEAR(zone->OffsetAtUtc(c.utc), c.offsetHours * Hour, 1e-12) << c.zone << " " << c.utc;
        EXPECT_EQ(zone->Name(), c.zone);
    }
}

TEST(DatabaseZone, ALocalTimeAsTypedAroundTheChanges) {
    const auto london = ZoneNamed("Europe/London");
    ASSERT_NE(london, nullptr);
    // An ordinary summer reading, and one of winter.
    EXPECT_NEAR(london->OffsetForLocal(At(2027, 7, 1, 12, 0)), -Hour, 1e-12);
    EXPECT_NEAR(london->OffsetForLocal(At(2027, 1, 1, 12, 0)), 0.0, 1e-12);
    // 01:30 on 2027-03-28 does not exist in London: read with winter's offset, it is
    // 01:30 UTC, which the clocks show as 02:30 BST.
    EXPECT_NEAR(london->OffsetForLocal(At(2027, 3, 28, 1, 30)), 0.0, 1e-12);
    // 01:30 on 2027-10-31 happens twice: the first, in summer time, is taken.
    EXPECT_NEAR(london->OffsetForLocal(At(2027, 10, 31, 1, 30)), -Hour, 1e-12);
    // In the south the same, half a year apart: Sydney's 02:30 on 2027-04-04 happens twice.
    const auto sydney = ZoneNamed("Australia/Sydney");
    EXPECT_NEAR(sydney->OffsetForLocal(At(2027, 4, 4, 2, 30)), -11.0 * Hour, 1e-12);
    EXPECT_NEAR(sydney->OffsetForLocal(At(2027, 10, 3, 2, 30)), -10.0 * Hour, 1e-12) << "skipped";
}

TEST(DatabaseZone, TheSystemZoneFollowsTz) {
    const auto zone = SystemZoneUnder("America/New_York");
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->Name(), "system (America/New_York)");
    EXPECT_NEAR(zone->OffsetAtUtc(At(2027, 1, 5, 6, 0)), 5.0 * Hour, 1e-12);
}

// A zone the computer names but the database lacks: its clock runs in UTC, and so does
// the program's "system".
TEST(DatabaseZone, TheSystemZoneOfAComputerThatNamesNoneIsUtc) {
    const auto zone = SystemZoneUnder("Nowhere/Bogus");
    ASSERT_NE(zone, nullptr);
    EXPECT_NE(zone->Name().find("UTC"), std::string::npos) << zone->Name();
    EXPECT_EQ(zone->OffsetAtUtc(At(2027, 7, 1, 12, 0)), 0.0);
}

// The computer's zone by its name, to offer in place of hours that contradict it; none
// for a name the database lacks.
TEST(DatabaseZone, TheComputersZoneByName) {
    EXPECT_EQ(UnderTz("Europe/Berlin", ComputerZoneName), "Europe/Berlin");
    EXPECT_EQ(UnderTz("Etc/UTC", ComputerZoneName), "UTC") << "a computer set to UTC, as Debian names it";
    EXPECT_EQ(UnderTz("Nowhere/Bogus", ComputerZoneName), "");
}

TEST(DatabaseZone, UnknownNamesAndFixedHours) {
    for (const char* bad : {"", "Europe/Lodnon", "Mars/Olympus", "europe/london ", "-9", "Etc/Bogus"}) {
        EXPECT_EQ(ZoneNamed(bad), nullptr) << bad;
    }
    // The Etc zones, outside the list by place: Etc/GMT-9 is nine hours ahead, as tz writes it.
    for (const auto& [name, hours] : {std::pair{"Etc/UTC", 0.0}, std::pair{"Etc/GMT-9", -9.0}}) {
        const auto zone = ZoneNamed(name);
        ASSERT_NE(zone, nullptr) << name;
        EXPECT_EQ(zone->Name(), name);
        EXPECT_EQ(zone->OffsetAtUtc(At(2027, 1, 1, 0, 0)), hours / 24.0) << name;
    }
    EXPECT_EQ(FixedZone(-0.375).Name(), "UTC+9");
    EXPECT_EQ(FixedZone(5.5 / 24.0).Name(), "UTC-5.5");
    EXPECT_EQ(FixedZone(-5.75 / 24.0).OffsetAtUtc(At(2027, 1, 1, 0, 0)), -5.75 / 24.0);
    const auto names = ZoneNames();
    EXPECT_TRUE(std::binary_search(names.begin(), names.end(), std::string("Europe/London")));
}

}  // namespace
