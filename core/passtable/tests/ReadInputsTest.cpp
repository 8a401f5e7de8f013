/*
 * Checks how box texts and station entries become numbers for the calculation, and how bad ones
 * are refused. ReadInputs fills a CalcInputs for the station of one box and returns an error
 * naming the offending box, or nothing on success, which is why the good cases assert false.
 * StationOfBox finds a single station by its list index or by typed text and returns it with its
 * extras or an error. The refusal tests look for a piece of the message as well as the box, so
 * rewording a message can break them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Calendar.h"
#include "DegreesMinutes.h"
#include "Fixtures.h"
#include "ReadInputs.h"
#include "TextDecoding.h"

using namespace velnori;

namespace {

// The digits after the point are minutes, not a decimal fraction: 35.30 is 35 + 30/60 = 35.5.
// Cutting toward zero keeps degrees and minutes on the same sign: -139.45 is -139 - 45/60 =
// -139.75, where rounding down would start from -140. In -0.30 the whole part is zero, so the sign
// has to survive in the minutes.
TEST(DegreesFromDegreesMinutes, WholePartTruncatedTowardZero) {
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(35.30), 35.5);
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(35.40), 35.0 + 40.0 / 60.0);
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(35.05), 35.0 + 5.0 / 60.0);
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(-139.45), -139.75);
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(-0.30), -0.5);
    EXPECT_DOUBLE_EQ(DegreesFromDegreesMinutes(35.75), 36.25);  // 75 minutes are not refused
}

TEST(ReadInputs, FillsTheInputsOfOneStation) {
    const DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    boxes.station1 = 2;
    CalcInputs in;
    ASSERT_FALSE(ReadInputs(boxes, InputBox::Station1, data, in));
    EXPECT_DOUBLE_EQ(in.latitude, 35.5);
    EXPECT_DOUBLE_EQ(in.longitude, -139.75);
    EXPECT_EQ(in.step, 10);
    // The nine hours are 9/24 = 0.375 of a day, taken off the local moment.
    EXPECT_EQ(in.frequency, 1296.0);
    // 07:00 local, nine hours ahead of UTC: 22:00 UTC the day before.
    EXPECT_DOUBLE_EQ(in.moment, *MomentOfDate(2024, 6, 2) + 7.0 / 24.0 - 0.375);

    boxes.station2 = 2;  // the same station read through the other box
    CalcInputs in2;
    // The InputBox argument decides which of the two station boxes is read, so the same list index
    // has to give the same position through either.
    ASSERT_FALSE(ReadInputs(boxes, InputBox::Station2, data, in2));
    EXPECT_DOUBLE_EQ(in2.latitude, 35.5);
    EXPECT_DOUBLE_EQ(in2.longitude, -139.75);
}

// Halves go to the even neighbour, so 7.5 gives 8 while 6.5 gives 6. Leading spaces are accepted,
// negative steps are kept, and 32767 is the largest step that fits in 16 bits.
TEST(ReadInputs, StepRoundsHalfToEven) {
    const DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    const struct {
        const char* text;
        int step;
    } cases[] = {{"7.5", 8}, {"6.5", 6}, {"2.5", 2}, {" 10", 10}, {"-10", -10}, {"60", 60}, {"32767", 32767}};
    for (const auto& c : cases) {
        boxes.step = c.text;
        CalcInputs in;
        ASSERT_FALSE(ReadInputs(boxes, InputBox::Station1, data, in)) << c.text;
        EXPECT_EQ(in.step, c.step) << c.text;
    }
}

// The frequency is taken as typed and keeps its fraction, where the step is rounded to whole
// minutes.
TEST(ReadInputs, ATypedFrequencyCounts) {
    const DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    boxes.frequency = "10368.1";
    CalcInputs in;
    ASSERT_FALSE(ReadInputs(boxes, InputBox::Station1, data, in));
    EXPECT_EQ(in.frequency, 10368.1);
}

// Text that is no number in the station list is read as 0 without an error. A number too large to
// hold is treated differently and refused, as the PositionTooLarge case shows.
TEST(ReadInputs, APositionThatIsNotANumberReadsAsZero) {
    DataFiles data = ExampleStations();
    data.StationTable[0] = {"Home", "north", "139.45"};
    CalcInputs in;
    ASSERT_FALSE(ReadInputs(ExampleBoxes(), InputBox::Station1, data, in));
    EXPECT_EQ(in.latitude, 0.0);
}

TEST(ReadInputs, ABoxTextIsQuotedInWholeCharacters) {
    // A date box of 41 bytes, "20" and thirteen kanji: its first 40 bytes would end inside
    // the last one; the message quotes the twelve before it.
    const std::string kanji =
        "\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xB1\xE4\xBA\xAC\xE6\x9D\xB1"
        "\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC\xE6\x9D\xB1\xE4\xBA\xAC";
    InputBoxes boxes = ExampleBoxes();
    boxes.date = "20" + kanji + "\xE6\x8B\x9E";
    CalcInputs in;
    const auto error = ReadInputs(boxes, InputBox::Station1, ExampleStations(), in);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->box, InputBox::Date);
    // The first two characters and twelve kanji take 2 + 12 * 3 = 38 bytes; a thirteenth would
    // reach 41, past the limit of 40. A cut at exactly 40 bytes would leave two bytes of a
    // character behind and fail this check.
    EXPECT_TRUE(IsValidUtf8(error->message)) << error->message;
    EXPECT_NE(error->message.find("\"20" + kanji + "...\""), std::string::npos) << error->message;
}

// One way to spoil good boxes or data, with the box that must be blamed. The spoil member is a
// plain function pointer, so the lambdas given for it cannot capture anything.
struct BadCase {
    const char* name;
    void (*spoil)(InputBoxes&, DataFiles&);
    InputBox box;
    const char* says = "";  // a piece of the message
};

class BadBox : public testing::TestWithParam<BadCase> {};

TEST_P(BadBox, IsNamedAndNothingIsFilled) {
    DataFiles data = ExampleStations();
    InputBoxes boxes = ExampleBoxes();
    GetParam().spoil(boxes, data);
    CalcInputs in;
    // A value that the example boxes do not give, since their step is 10. If ReadInputs wrote the
    // step before finding the fault, the check at the end would no longer see 77.
    in.step = 77;
    const auto error = ReadInputs(boxes, InputBox::Station1, data, in);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->box, GetParam().box);
    EXPECT_FALSE(error->message.empty());
    EXPECT_NE(error->message.find(GetParam().says), std::string::npos) << error->message;
    EXPECT_EQ(in.step, 77);
}

// Each case spoils one thing in boxes that are otherwise good, so the box named can only come from
// that fault. Some sit right at an edge: 2023 has no 29 February, a step of 0.5 rounds to the even
// 0 and is refused like a typed 0, and 400 nines are beyond the range of a double. The last lambda
// turns the case names into test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    ReadInputs, BadBox,
    testing::Values(
        BadCase{"DateNotOfTheCalendar", [](InputBoxes& b, DataFiles&) { b.date = "2023/02/29"; }, InputBox::Date},
        BadCase{"DateEmpty", [](InputBoxes& b, DataFiles&) { b.date = ""; }, InputBox::Date},
        BadCase{"TimePastTheDay", [](InputBoxes& b, DataFiles&) { b.time = "24:00"; }, InputBox::Time},
        BadCase{"TimeWithoutMinutes", [](InputBoxes& b, DataFiles&) { b.time = "7"; }, InputBox::Time},
        BadCase{"StepZero", [](InputBoxes& b, DataFiles&) { b.step = "0"; }, InputBox::Step},
        BadCase{"StepRoundsToZero", [](InputBoxes& b, DataFiles&) { b.step = "0.5"; }, InputBox::Step},
        BadCase{"StepNotANumber", [](InputBoxes& b, DataFiles&) { b.step = "ten"; }, InputBox::Step},
        BadCase{"StepBeyond16Bits", [](InputBoxes& b, DataFiles&) { b.step = "40000"; }, InputBox::Step,
                "a number from -32768 to 32767 other than 0, rounded to whole minutes"},
        BadCase{"FrequencyZero", [](InputBoxes& b, DataFiles&) { b.frequency = "0"; }, InputBox::Frequency},
        BadCase{"FrequencyEmpty", [](InputBoxes& b, DataFiles&) { b.frequency = ""; }, InputBox::Frequency},
        BadCase{"FrequencyTooLarge", [](InputBoxes& b, DataFiles&) { b.frequency = std::string(400, '9'); },
                InputBox::Frequency},
        BadCase{"NoStationSelected", [](InputBoxes& b, DataFiles&) { b.station1 = -1; }, InputBox::Station1,
                "No station 1 is picked"},
        BadCase{"TypedNameMatchesNoStation",
                [](InputBoxes& b, DataFiles&) {
                    // Without a list index the text decides, and the message quotes it as typed,
                    // with its trailing space.
                    b.station1 = -1;
                    b.station1Text = "Anchorage ";
                },
                InputBox::Station1, "The station 1 box holds \"Anchorage \", which matches no station of the list"},
        BadCase{"IndexPastTheList", [](InputBoxes& b, DataFiles&) { b.station1 = 3; }, InputBox::Station1},
        BadCase{"PositionTooLarge",
                [](InputBoxes&, DataFiles& d) {
                    // Only the longitude is spoiled; the latitude stays good, so both numbers need
                    // the check.
                    d.StationTable[0] = {"Home", "35.40", std::string(400, '9')};
                },
                InputBox::Station1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(StationOfBox, AStationOfTheListWithItsExtras) {
    DataFiles data;
    data.StationTable[0] = {"Home", "35.40", "139.45"};
    // A 1 with 400 zeros is far beyond the largest double, about 1.8e308.
    data.StationTable[1] = {"Huge", "1" + std::string(400, '0'), "0"};
    data.StationCount = 2;
    StationExtrasByName extras;
    // Extras are kept by station name, not by list index, so they reach the station through the
    // name in its list entry.
    extras["Home"].minimumElevationDeg = 12.5;
    const auto home = StationOfBox(data, 0, "Home", InputBox::Station1, extras);
    ASSERT_TRUE(home);
    EXPECT_EQ(home->name, "Home");
    EXPECT_NEAR(home->position.latitudeDeg, 35.0 + 40.0 / 60.0, 1e-12);
    EXPECT_NEAR(home->position.longitudeDeg, 139.75, 1e-12);
    EXPECT_EQ(home->extras.minimumElevationDeg, 12.5);
    EXPECT_EQ(home->listIndex, 0);
    const struct {
        int index;
        const char* text;
        const char* says;
    } refused[] = {
        {-1, "", "No station 2 is picked"},
        {-1, "Mars", "\"Mars\", which matches no station"},
        {2, "Gone", "which matches no station"},
        {1, "Huge", "too large to be degrees and minutes"},
    };
    // The index 2 equals the station count and so lies just past the list; it is answered like a
    // text that fits nothing. "Huge" is found but refused for its position. The error has to name
    // the box passed in, here station 2.
    for (const auto& c : refused) {
        const auto station = StationOfBox(data, c.index, c.text, InputBox::Station2);
        ASSERT_FALSE(station) << c.text;
        EXPECT_EQ(station.error().box, InputBox::Station2);
        EXPECT_NE(station.error().message.find(c.says), std::string::npos) << station.error().message;
    }
}

// A box whose text was typed has no list index (it is stale until the list is picked
// from): the text finds the station by its name or callsign, else the one name holding it.
TEST(StationOfBox, ATypedTextFindsTheStationByNameOrCallsign) {
    DataFiles data;
    data.StationTable[0] = {"Home", "35.40", "139.45"};
    data.StationTable[1] = {"Remote", "-33.52", "151.12"};
    data.StationTable[2] = {"K1JT", "40.21", "-74.39"};
    data.StationTable[3] = {"K1JT/P", "40.00", "-74.00"};
    data.StationCount = 4;
    // Case is ignored, and a full match goes before a partial one: "k1jt" finds K1JT although
    // K1JT/P holds it too. "1jt" is a full match of neither and fits both, so it is refused with
    // the two names listed. A text of blanks alone counts as no pick. With a valid index the text
    // is not consulted, so index 0 wins over "Remote".
    const struct {
        int index;
        const char* text;
        int found;         // -1 when refused
        const char* says;  // in the refusal
    } cases[] = {
        {-1, "Remote", 1, ""},
        {-1, "rem", 1, ""},
        {-1, "k1jt", 2, ""},
        {-1, "/p", 3, ""},
        {0, "Remote", 0, ""},  // a picked entry counts as picked
        {-1, "1jt", -1, "which fits 2 stations of the list (\"K1JT\", \"K1JT/P\"). Type more of the name"},
        {-1, "Mars", -1, "which matches no station of the list"},
        {-1, "  ", -1, "No station 1 is picked"},
    };
    for (const auto& c : cases) {
        const auto station = StationOfBox(data, c.index, c.text, InputBox::Station1);
        if (c.found >= 0) {
            ASSERT_TRUE(station) << c.text << ": " << station.error().message;
            EXPECT_EQ(station->listIndex, c.found) << c.text;
        } else {
            ASSERT_FALSE(station) << c.text;
            EXPECT_NE(station.error().message.find(c.says), std::string::npos) << station.error().message;
        }
    }
}

}  // namespace
