#include <gtest/gtest.h>

#include <string>

#include "DegreesMinutes.h"
#include "StationPosition.h"

using namespace velnori;

namespace {

// Degrees and minutes as the station list writes them: 35.40 is 35 degrees 40 minutes
// (the list's own format, as the sample myqth.txt and the table read it).
struct MinutesCase {
    const char* typed;
    Axis axis;
    ArcMinutes minutes;
    const char* written;
};

const MinutesCase DegreesMinutesCases[] = {
    {"35.40", Axis::Latitude, 35 * 60 + 40, "35.40"},
    {"35.4", Axis::Latitude, 35 * 60 + 40, "35.40"},
    {" -33.52 ", Axis::Latitude, -(33 * 60 + 52), "-33.52"},
    {"+139.45", Axis::Longitude, 139 * 60 + 45, "139.45"},
    {"35", Axis::Latitude, 35 * 60, "35.00"},
    {"35.", Axis::Latitude, 35 * 60, "35.00"},
    {"-0.30", Axis::Longitude, -30, "-0.30"},
    {"0.05", Axis::Longitude, 5, "0.05"},
    {"-0.00", Axis::Latitude, 0, "0.00"},
    // A fraction of a minute rounds to the nearest minute, a half away from zero, carrying
    // into the degrees.
    {"35.405", Axis::Latitude, 35 * 60 + 41, "35.41"},
    {"35.4049", Axis::Latitude, 35 * 60 + 40, "35.40"},
    {"-35.405", Axis::Latitude, -(35 * 60 + 41), "-35.41"},
    {"35.595", Axis::Latitude, 36 * 60, "36.00"},
    {"90.00", Axis::Latitude, 90 * 60, "90.00"},
    {"-180.00", Axis::Longitude, -180 * 60, "-180.00"},
};

TEST(StationPosition, DegreesAndMinutesReadAndWrittenAsTheListWritesThem) {
    for (const MinutesCase& c : DegreesMinutesCases) {
        SCOPED_TRACE(c.typed);
        const auto read = ReadDegreesMinutes(c.typed, c.axis);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, c.minutes);
        EXPECT_EQ(DegreesMinutesText(*read), c.written);
    }
}

TEST(StationPosition, DecimalDegreesRoundToTheMinute) {
    const MinutesCase cases[] = {
        {"35.6667", Axis::Latitude, 35 * 60 + 40, "35.40"},
        {"-33.8667", Axis::Latitude, -(33 * 60 + 52), "-33.52"},
        {"139.75", Axis::Longitude, 139 * 60 + 45, "139.45"},
        {" -0.5", Axis::Longitude, -30, "-0.30"},
        {"90", Axis::Latitude, 90 * 60, "90.00"},
        {"-21.9333", Axis::Longitude, -(21 * 60 + 56), "-21.56"},
    };
    for (const MinutesCase& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = ReadDecimalDegrees(c.typed, c.axis);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(*read, c.minutes);
        EXPECT_EQ(DegreesMinutesText(*read), c.written);
    }
}

TEST(StationPosition, MalformedPositionsAreRefusedSayingTheForm) {
    const struct {
        const char* typed;
        Axis axis;
        bool degreesMinutes;
        const char* says;
    } cases[] = {
        {"35.60", Axis::Latitude, true, "has 60 minutes"},
        {"35.75", Axis::Latitude, true, "has 75 minutes"},
        {"90.01", Axis::Latitude, true, "beyond 90 degrees"},
        {"180.01", Axis::Longitude, true, "beyond 180 degrees"},
        {"", Axis::Latitude, true, "is empty"},
        {"north", Axis::Latitude, true, "not degrees and minutes"},
        {"35,40", Axis::Latitude, true, "not degrees and minutes"},
        {"35.40N", Axis::Latitude, true, "not degrees and minutes"},
        {"1234.00", Axis::Longitude, true, "not degrees and minutes"},
        {"-", Axis::Longitude, true, "not degrees and minutes"},
        {"35.4.0", Axis::Latitude, true, "not degrees and minutes"},
        {"90.5", Axis::Latitude, false, "beyond 90 degrees"},
        {"-181", Axis::Longitude, false, "beyond 180 degrees"},
        {"35.6667N", Axis::Latitude, false, "not decimal degrees"},
        {"", Axis::Longitude, false, "is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const auto read = c.degreesMinutes ? ReadDegreesMinutes(c.typed, c.axis) : ReadDecimalDegrees(c.typed, c.axis);
        ASSERT_FALSE(read);
        const std::string& message = read.error();
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
        EXPECT_NE(message.find(c.axis == Axis::Latitude ? "The latitude" : "The longitude"), std::string::npos)
            << message;
        // Each says the form expected, with an example.
        const char* example = c.degreesMinutes ? (c.axis == Axis::Latitude ? "35.40 is" : "139.45 is")
                                               : (c.axis == Axis::Latitude ? "35.6667 is" : "139.75 is");
        EXPECT_NE(message.find(example), std::string::npos) << message;
    }
}

// Centres worked by hand from the grid's steps (field 20 x 10 degrees, square 2 x 1,
// subsquare 5' x 2.5', extended square 30" x 15"), then rounded to the minute; FN31pr is
// the ARRL's headquarters in Newington, Connecticut, published as 41.7292 N, 72.7083 W.
struct LocatorCase {
    const char* typed;
    const char* locator;
    const char* latitude;
    const char* longitude;
};

const LocatorCase Locators[] = {
    {"JO65MR", "JO65mr", "55.44", "13.03"},      // 55 43.75' N, 13 02.5' E
    {" jo65mr ", "JO65mr", "55.44", "13.03"},    //
    {"FN31pr", "FN31pr", "41.44", "-72.43"},     // 41 43.75' N, 72 42.5' W: the half minute goes west
    {"QF56od", "QF56od", "-33.51", "151.13"},    // 33 51.25' S, 151 12.5' E
    {"GG66", "GG66", "-23.30", "-47.00"},        // 23 30' S, 47 W
    {"JO65mr42", "JO65mr42", "55.43", "13.02"},  // 55 43.125' N, 13 02.25' E
    {"AA00aa", "AA00aa", "-89.59", "-179.58"},   // 89 58.75' S, 179 57.5' W
    {"RR99xx", "RR99xx", "89.59", "179.58"},     // 89 58.75' N, 179 57.5' E
};

TEST(StationPosition, ALocatorGivesItsSquaresCentreToTheMinute) {
    for (const LocatorCase& c : Locators) {
        SCOPED_TRACE(c.typed);
        const auto place = ReadLocator(c.typed);
        ASSERT_TRUE(place) << place.error();
        EXPECT_EQ(place->locator, c.locator);
        EXPECT_EQ(DegreesMinutesText(place->latitude), c.latitude);
        EXPECT_EQ(DegreesMinutesText(place->longitude), c.longitude);
        // Rounded to the minute, the place of a 4- or 6-character square stays inside it.
        const std::string locator = c.locator;
        if (locator.size() <= 6) {
            EXPECT_EQ(LocatorOfDegrees(DegreesOfListText(c.latitude), DegreesOfListText(c.longitude),
                                       static_cast<int>(locator.size())),
                      locator);
        }
    }
    for (const char* bad : {"JO65M", "JS65", "JO65MR4", ""}) {
        const auto place = ReadLocator(bad);
        ASSERT_FALSE(place) << bad;
        EXPECT_NE(place.error().find("4, 6 or 8 characters"), std::string::npos) << place.error();
    }
}

TEST(StationPosition, NearestArcMinutesTakesAHalfAwayFromZero) {
    EXPECT_EQ(NearestArcMinutes(13.0 + 2.5 / 60.0), 783);
    EXPECT_EQ(NearestArcMinutes(-(72.0 + 42.5 / 60.0)), -4363);
    EXPECT_EQ(NearestArcMinutes(35.0 + 40.4999 / 60.0), 2140);
    EXPECT_EQ(NearestArcMinutes(-0.004), 0);
    EXPECT_EQ(DegreesMinutesText(NearestArcMinutes(-0.004)), "0.00") << "no minus sign on nothing";
}

TEST(StationPosition, TheRowShowsTheListsTextsTheTablesDegreesAndTheLocator) {
    StationExtras none;
    // 35 40' N, 139 45' E lies in PM95vq, worked from the grid's steps: it is the south-west
    // corner of that subsquare, 35 40' its south edge and 139 45' its west edge.
    StationRowTexts row = RowTextsOf({"Home", "35.40", "139.45"}, none);
    EXPECT_EQ(row.latitudeList, "35.40");
    EXPECT_EQ(row.longitudeList, "139.45");
    EXPECT_EQ(row.latitudeDeg, "35.6667");
    EXPECT_EQ(row.longitudeDeg, "139.7500");
    EXPECT_EQ(row.locator, "PM95vq");
    EXPECT_EQ(row.minimumElevationDeg, "0.0");
    EXPECT_EQ(row.zone, "");
    EXPECT_EQ(row.receiverTemperatureK, "50");
    EXPECT_EQ(row.beamwidthDeg, "") << "no beam";

    StationExtras remote{"QF56od", 7.5, "Australia/Sydney"};
    remote.receiverTemperatureK = 42.5;
    remote.beamwidthDeg = 6.0;
    row = RowTextsOf({"Remote", "-33.52", "151.12"}, remote);
    EXPECT_EQ(row.latitudeDeg, "-33.8667");
    EXPECT_EQ(row.locator, "QF56od") << "the locator the user gave";
    EXPECT_EQ(row.minimumElevationDeg, "7.5");
    EXPECT_EQ(row.zone, "Australia/Sydney");
    EXPECT_EQ(row.receiverTemperatureK, "42.5");
    EXPECT_EQ(row.beamwidthDeg, "6.0");

    // What the table makes of texts that are no plain position: a text without a number
    // computes as 0, one too large cannot be computed.
    row = RowTextsOf({"Odd", "north", std::string(400, '9')}, none);
    EXPECT_EQ(row.latitudeList, "north");
    EXPECT_EQ(row.latitudeDeg, "0.0000");
    EXPECT_EQ(row.longitudeDeg, "---");
    EXPECT_EQ(row.locator, "");
}

}  // namespace
