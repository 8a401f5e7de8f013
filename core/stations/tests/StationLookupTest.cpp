/*
 * Checks how a station is made from the list or from a place: its position, its extras and its
 * index. The tests that need a list write it as a small CSV text, which ListOf parses into the
 * table, and then look stations up by index or name. Positions read from the table are compared
 * with ClassicReading by exact equality, so a conversion that rounds differently in the last bit
 * fails. The last two tests need no table: one takes decimal degrees, the other a station built by
 * hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "DataFiles.h"
#include "StationFile.h"
#include "StationLookup.h"

using namespace velnori;

namespace {

// The table's reading of a position text, as the station list's format describes it and
// the classic table has always computed it: the number at the start of the text (blanks
// skipped, 0 when there is none), then whole degrees truncated toward zero plus the
// fraction times 100 / 60. Written out here on its own, to hold the conversion to the bit.
double ClassicReading(double number) {
    // Truncation toward zero gives the fraction the sign of the number, so south and west work
    // alike: -33.52 is -33 and -0.52, which reads as -33.8667. The fraction is not limited to 59
    // minutes: 35.75 reads as 36.25.
    const double whole = std::trunc(number);
    return whole + (number - whole) * 100.0 / 60.0;
}

// Takes just the records of the parse, so a list text that parses badly shows up as a failed
// lookup in the test that uses it.
DataFiles ListOf(const std::string& text) {
    DataFiles data;
    SetStationTable(data, ParseStationFile(text).file.records);
    return data;
}

TEST(StationOfList, GivesThePositionTheTableReadsToTheBit) {
    const struct {
        const char* text;
        double number;  // the number the table reads from the text
    } cases[] = {
        {"35.40", 35.40}, {"35.4", 35.4},    {"-33.52", -33.52}, {"139.45", 139.45},  {"-0.30", -0.30},
        {"35.75", 35.75}, {" 35.05", 35.05}, {"+12.5", 12.5},    {"35.40abc", 35.40}, {"35.40 N", 35.40},
        {"", 0.0},        {"north", 0.0},    {"-", 0.0},         {".5", 0.5},         {"0.0000001", 0.0000001},
    };
    for (const auto& c : cases) {
        // The same text fills both columns, so one case checks both coordinates. The quotes mark
        // where the field starts and ends, which matters for the empty text and the one with a
        // leading blank.
        const DataFiles data = ListOf(std::string("NAME,LAT,LON\r\nA,\"") + c.text + "\",\"" + c.text + "\"\r\n");
        const auto station = StationOfList(data, 0);
        ASSERT_TRUE(station) << c.text;
        EXPECT_EQ(station->position.latitudeDeg, ClassicReading(c.number)) << '"' << c.text << '"';
        EXPECT_EQ(station->position.longitudeDeg, ClassicReading(c.number)) << '"' << c.text << '"';
        EXPECT_TRUE(PositionComputes(*station)) << c.text;
        // The texts stay as the file holds them.
        EXPECT_EQ(data.StationTable[0].LatitudeText(), c.text);
    }
}

TEST(StationOfList, APositionTooLargeForANumberDoesNotCompute) {
    // 400 nines lie far beyond the largest double (about 1.8e308), so the longitude is not finite.
    // The station is still found and its latitude still computed; PositionComputes is what tells a
    // caller not to use the position.
    const DataFiles data = ListOf("NAME,LAT,LON\r\nA,35.40," + std::string(400, '9') + "\r\n");
    const auto station = StationOfList(data, 0);
    ASSERT_TRUE(station);
    EXPECT_EQ(station->position.latitudeDeg, ClassicReading(35.40));
    EXPECT_FALSE(std::isfinite(station->position.longitudeDeg));
    EXPECT_FALSE(PositionComputes(*station));
}

TEST(StationOfList, TakesTheExtrasKeptUnderTheNameAndOnlyListedIndices) {
    const DataFiles data = ListOf("NAME,LAT,LON\r\nHome,35.40,139.45\r\nRemote,-33.52,151.12\r\n");
    StationExtrasByName extras;
    extras["Remote"].minimumElevationDeg = 5.0;
    extras["Remote"].zone = "Australia/Sydney";
    extras["Remote"].heightM = 120.0;
    // Kept under a name the list does not have, so it must turn up at neither station.
    extras["Elsewhere"].minimumElevationDeg = 9.0;

    const auto remote = StationOfList(data, 1, extras);
    ASSERT_TRUE(remote);
    EXPECT_EQ(remote->name, "Remote");
    EXPECT_EQ(remote->listIndex, 1);
    EXPECT_EQ(remote->extras.minimumElevationDeg, 5.0);
    EXPECT_EQ(remote->extras.zone, "Australia/Sydney");
    EXPECT_EQ(HeightM(*remote), 120.0);

    const auto home = StationOfList(data, 0, extras);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->extras.minimumElevationDeg, 0.0) << "no extras kept: the defaults";
    EXPECT_FALSE(home->extras.heightM);
    EXPECT_EQ(HeightM(*home), 0.0);

    // Record 2 is empty but lies in the table: only the listed ones are stations.
    for (const int index : {-1, 2, 2000, 2001}) EXPECT_FALSE(StationOfList(data, index)) << index;
}

TEST(StationNamed, FindsTheFirstOfExactlyThatName) {
    // Record 2 repeats the name of record 0 at another position, so the latitude below shows which
    // was taken: 35.6667 for the first, -1 for the repeat.
    const DataFiles data = ListOf("NAME,LAT,LON\r\nHome,35.40,139.45\r\nhome,1,2\r\nHome,-1,-2\r\n\"Home \",3,4\r\n");
    EXPECT_EQ(ListIndexOfName(data, "Home"), 0);
    EXPECT_EQ(ListIndexOfName(data, "home"), 1) << "letter case counts";
    EXPECT_EQ(ListIndexOfName(data, "Home "), 3) << "blanks count";
    EXPECT_EQ(ListIndexOfName(data, "Hom"), -1);
    EXPECT_EQ(ListIndexOfName(data, ""), -1) << "the empty records after the list are no stations";

    const auto home = StationNamed(data, "Home");
    ASSERT_TRUE(home);
    EXPECT_EQ(home->listIndex, 0);
    EXPECT_EQ(home->position.latitudeDeg, ClassicReading(35.40));
    EXPECT_FALSE(StationNamed(data, "Nowhere"));
}

TEST(StationOfPlace, IsNoStationOfTheListButTakesTheExtrasOfItsName) {
    StationExtrasByName extras;
    extras["JO65MR"].minimumElevationDeg = 3.0;
    // The position is already in decimal degrees and must not pass through the table's reading,
    // which would turn 55.7292 into 56.2153.
    const Station station = StationOfPlace("JO65MR", {55.7292, 13.0417}, extras);
    EXPECT_EQ(station.listIndex, -1);
    EXPECT_EQ(station.position.latitudeDeg, 55.7292);
    EXPECT_EQ(station.extras.minimumElevationDeg, 3.0);
}

TEST(PrecisePosition, IsTheExactOneWhenKeptElseTheLists) {
    // The position the table would read from 35.40 and 139.45. With no exact position kept,
    // PrecisePosition has to hand back these same values.
    Station station{"Home", {35.0 + 40.0 / 60.0, 139.75}, {}};
    EXPECT_EQ(PrecisePosition(station).latitudeDeg, station.position.latitudeDeg);
    EXPECT_EQ(PrecisePosition(station).longitudeDeg, 139.75);
    station.extras.exactPosition = GeoPoint{35.6712, 139.7571};
    EXPECT_EQ(PrecisePosition(station).latitudeDeg, 35.6712);
    EXPECT_EQ(PrecisePosition(station).longitudeDeg, 139.7571);
    EXPECT_EQ(station.position.latitudeDeg, 35.0 + 40.0 / 60.0) << "the list's position stays for the table";
}

}  // namespace
