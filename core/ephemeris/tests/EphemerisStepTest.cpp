#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Calendar.h"
#include "DatePattern.h"
#include "EphemerisState.h"
#include "NumberText.h"

using namespace velnori;

namespace {

struct Observer {
    double latitude, longitude, frequency;
    int step;
    double timeZoneOffset;  // days
};

// The station of the worked examples: 35 degrees 40 minutes north, 139 degrees 45 east,
// nine hours ahead of UTC.
constexpr Observer Tokyo{35.6667, 139.75, 1296.0, 10, -0.375};

CalcInputs InputsOf(const Observer& o) {
    CalcInputs in;
    in.latitude = o.latitude;
    in.longitude = o.longitude;
    in.frequency = o.frequency;
    in.step = static_cast<std::int16_t>(o.step);
    return in;
}

Moment Utc(int y, int mo, int d, int h, int mi = 0, double s = 0) {
    return *MomentOfDate(y, mo, d) + (h * 3600 + mi * 60 + s) / SecondsPerDay;
}

// A step as the pass table makes it: preceded by a step one StepMinutes earlier.
EphemerisState StepAfterPriming(const Observer& o, Moment moment) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(o));
    EphemerisStep(st, moment - o.step / MinutesPerDay, o.timeZoneOffset);
    EphemerisStep(st, moment, o.timeZoneOffset);
    return st;
}

std::string Row(const RowTexts& t) {
    return t.LocalText + "|" + t.UtcText + "|" + t.SunAzimuthText + "|" + t.SunElevationText + "|" + t.MoonAzimuthText +
           "|" + t.MoonElevationText + "|" + t.RangeText + "|" + t.FluxText + "|" + t.DopplerText;
}

TEST(SetObserver, PlacesTheObserverOnTheEllipsoid) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(Tokyo));
    EXPECT_NEAR(st.GeocentricLatitude, 0.6193229, 5e-8);
    EXPECT_NEAR(st.Rho, 0.9988765, 5e-8);
    EXPECT_NEAR(st.ObserverX, -0.6207803, 5e-8);
    EXPECT_NEAR(st.ObserverY, 0.5255294, 5e-8);
    EXPECT_NEAR(st.ObserverZ, 0.5798318, 5e-8);
    EXPECT_NEAR(st.Wavelength, 0.2314815, 5e-8);
    EXPECT_EQ(st.StepMinutes, 10.0);
}

struct RowCase {
    const char* name;
    Observer observer;
    Moment utc;
    const char* row;
};

class WorkedExample : public testing::TestWithParam<RowCase> {};

TEST_P(WorkedExample, GivesTheRowToTheCharacter) {
    const RowCase& c = GetParam();
    EXPECT_EQ(Row(StepAfterPriming(c.observer, c.utc).Texts), c.row);
}

// Rows of the almanac examples worked by hand from the low-precision formulas.
INSTANTIATE_TEST_SUITE_P(
    EphemerisStep, WorkedExample,
    testing::Values(RowCase{"JuneMorning", Tokyo, Utc(2024, 6, 1, 22),
                            " 0602 Sun 07:00 |0601 22:00|  82.1|   28.7| 162.2|   56.7|  362363| 1.12|   0.66"},
                    RowCase{"NovemberNoonThirdQuadrant", Tokyo, Utc(2024, 11, 27, 3),
                            " 1127 Wed 12:00 |1127 03:00| 188.6|   32.6| 239.7|   21.8|  402255| 0.91|  -2.46"},
                    RowCase{"WestOfGreenwichAtNight", Observer{40.0, -75.0, 144.0, 5, 5.0 / 24.0}, Utc(2024, 11, 27, 3),
                            " 1126 Tue 22:00 |1127 03:00| 301.3|  -60.4|  33.6|  -55.0|  409885| 0.87|   0.11"},
                    RowCase{"LastCentury", Tokyo, Utc(1997, 11, 27, 3),
                            " 1127 Thu 12:00 |1127 03:00| 188.7|   32.7| 229.5|   30.5|  396043| 0.94|  -1.75"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(EphemerisStep, FirstStepOfTheProgramGivesDoppler100) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(Tokyo));
    EphemerisStep(st, Utc(2024, 6, 1, 22), Tokyo.timeZoneOffset);
    const EphemerisState primed = StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22));
    EXPECT_EQ(st.Texts.DopplerText, " 100.00");
    st.Texts.DopplerText = primed.Texts.DopplerText;
    EXPECT_EQ(Row(st.Texts), Row(primed.Texts));
}

TEST(EphemerisStep, SecondsDoNotCountAndAreRoundedFirst) {
    const std::string at2200 = Row(StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22)).Texts);
    EXPECT_EQ(Row(StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22, 0, 29)).Texts), at2200);
    EXPECT_EQ(Row(StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22) - 0.4 / SecondsPerDay).Texts), at2200);
    EXPECT_NE(Row(StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22) - 0.6 / SecondsPerDay).Texts), at2200);
}

TEST(EphemerisStep, PreviousRangeBelow300000KmGivesDoppler100) {
    EphemerisState st = StepAfterPriming(Tokyo, Utc(2024, 6, 1, 21, 50));
    const double range = st.Range;
    st.PreviousRange = 299999.99;
    EphemerisStep(st, Utc(2024, 6, 1, 22), Tokyo.timeZoneOffset);
    EXPECT_EQ(st.Doppler, 100.0);
    st.PreviousRange = 300000.0;
    EphemerisStep(st, Utc(2024, 6, 1, 22), Tokyo.timeZoneOffset);
    EXPECT_NE(st.Doppler, 100.0);
    EXPECT_EQ(st.PreviousRange, st.Range);
    EXPECT_NE(range, st.Range);
}

TEST(EphemerisStep, PreviousRangeIsCarriedOverWhateverTheObserver) {
    // A step for the other end of the path leaves its range, and the next step of this
    // observer forms its Doppler against it, exactly as against that range put in by hand.
    const Observer sydney{-33.8667, 151.2, 1296.0, 10, -0.375};
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(sydney));
    EphemerisStep(st, Utc(2024, 6, 1, 21, 50), -0.375);
    const double otherRange = st.Range;
    SetObserver(st, InputsOf(Tokyo));
    EXPECT_EQ(st.PreviousRange, otherRange);
    EphemerisStep(st, Utc(2024, 6, 1, 22), -0.375);

    EphemerisState byHand;
    InitConstants(byHand);
    SetObserver(byHand, InputsOf(Tokyo));
    byHand.PreviousRange = otherRange;
    EphemerisStep(byHand, Utc(2024, 6, 1, 22), -0.375);
    EXPECT_EQ(st.Doppler, byHand.Doppler);
    // Against Tokyo's own range ten minutes before, the worked example's 0.66 kHz.
    EXPECT_NE(st.Texts.DopplerText, "   0.66");
    EXPECT_EQ(StepAfterPriming(Tokyo, Utc(2024, 6, 1, 22)).Texts.DopplerText, "   0.66");
}

TEST(EphemerisStep, ThePartsOfAStepGiveTheWorkedRow) {
    // The worked June morning at Tokyo: the sky of the moment alone, then the Moon and the
    // range seen from the observer, as the table takes them for its second station.
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(Tokyo));
    const MomentSky sky = SkyAtMoment(st, Utc(2024, 6, 1, 22));
    const Horizon moon = MoonFromObserver(st, sky);
    char text[RowTextCapacity];
    EXPECT_EQ(std::string(text, WriteAzimuthText(text, TruncatedDegrees(st, moon.azimuth))), " 162.2");
    EXPECT_EQ(std::string(text, WriteElevationText(text, TruncatedDegrees(st, moon.elevation))), "   56.7");
    EXPECT_EQ(std::string(text, WriteRangeText(text, RangeFromObserver(st, sky))), "  362363");
    EXPECT_EQ(std::string(text, WriteUtcText(text, sky.utc)), "0601 22:00");
    EXPECT_EQ(std::string(text, WriteLocalText(text, sky.moment - Tokyo.timeZoneOffset)), " 0602 Sun 07:00 ");
}

TEST(EphemerisStep, ATextLongerThanItsFieldStandsWhole) {
    // At 1,296,000 MHz with a far previous range the Doppler needs more than 7 characters.
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(Observer{35.6667, 139.75, 1296000.0, 1, -0.375}));
    st.PreviousRange = 400000.0;
    EphemerisStep(st, Utc(2024, 6, 1, 22), -0.375);
    EXPECT_GT(st.Texts.DopplerText.size(), 7u);
    EXPECT_NE(st.Texts.DopplerText.front(), ' ');
    EXPECT_NEAR(NumberValue(st.Texts.DopplerText), st.Doppler, 0.005);
}

TEST(RowTexts, TheDateTextsFollowTheirPatterns) {
    // Written field by field, as the date patterns " mmdd ddd hh:nn " and "mmdd hh:nn"
    // write them: at midnight, at the end of a year and of a leap February, a second before
    // a minute that rounding carries into, every weekday, and far from our years.
    const Moment moments[] = {Utc(2024, 6, 1, 22),  Utc(2023, 12, 31, 23, 59, 59.6), Utc(2024, 2, 29, 23, 59, 30),
                              Utc(2024, 3, 1, 0),   Utc(1, 1, 1, 0, 0, 1),           Utc(9999, 12, 31, 23, 59),
                              Utc(1899, 12, 30, 0), Utc(2100, 2, 28, 12, 34, 29.4)};
    char text[RowTextCapacity];
    for (const Moment m : moments) {
        for (int day = 0; day < 7; ++day) {
            EXPECT_EQ(std::string(text, WriteLocalText(text, m + day)), FormatMoment(m + day, " mmdd ddd hh:nn "));
            EXPECT_EQ(std::string(text, WriteUtcText(text, FieldsOf(m + day))), FormatMoment(m + day, "mmdd hh:nn"));
        }
    }
}

TEST(RowTexts, NumbersAtTheEdgeOfTheirFields) {
    // Decimal rounding worked by hand: a carry that fills the field exactly, one that makes
    // the text one longer than its field, small negatives that keep their sign.
    const struct {
        char* (*write)(char*, double);
        double value;
        const char* text;
    } cases[] = {
        {WriteAzimuthText, 359.9, " 359.9"},      {WriteAzimuthText, 0.0, "   0.0"},
        {WriteElevationText, -90.0, "  -90.0"},   {WriteElevationText, -0.1, "   -0.1"},
        {WriteRangeText, 99999999.4, "99999999"}, {WriteRangeText, 99999999.5, "100000000"},
        {WriteFluxText, 9.999, "10.00"},          {WriteFluxText, 99.999, "100.00"},
        {WriteDopplerText, -99.999, "-100.00"},   {WriteDopplerText, -999.999, "-1000.00"},
        {WriteDopplerText, -0.004, "  -0.00"},    {WriteDopplerText, 100.0, " 100.00"},
    };
    char text[RowTextCapacity];
    for (const auto& c : cases) EXPECT_EQ(std::string(text, c.write(text, c.value)), c.text) << c.value;
}

TEST(DayCount, EveryFourthYearIsALeapYear) {
    EphemerisState st;
    InitConstants(st);
    EXPECT_EQ(DayCount(st, 2024, 2, 29), 45350);
    EXPECT_EQ(DayCount(st, 2024, 3, 1), 45351);
    EXPECT_EQ(DayCount(st, 2000, 1, 1), 36525);
    EXPECT_EQ(DayCount(st, 1900, 1, 1), 0);
    EXPECT_EQ(DayCount(st, 2100, 3, 1), 73110);  // one more than the calendar
    EXPECT_EQ(DayCount(st, 2100, 2, 28), 73108);
}

TEST(TruncatedDegrees, TruncatesTowardMinusInfinityToATenth) {
    EphemerisState st;
    InitConstants(st);
    EXPECT_EQ(TruncatedDegrees(st, -0.04 * st.DEG), -0.1);
    EXPECT_EQ(TruncatedDegrees(st, 0.04 * st.DEG), 0.0);
    EXPECT_EQ(TruncatedDegrees(st, 359.97 * st.DEG), 359.9);
    EXPECT_EQ(TruncatedDegrees(st, 12.39 * st.DEG), 12.3);
    EXPECT_EQ(TruncatedDegrees(st, st.PI / 2.0), 90.0);
    EXPECT_EQ(TruncatedDegrees(st, st.PI), 180.0);
}

TEST(HorizonFromEquatorial, DegenerateGeometryHasExactAnswers) {
    EphemerisState st;
    InitConstants(st);
    SetObserver(st, InputsOf(Observer{0.0, 0.0, 144.0, 10, 0.0}));
    // At the equator an object on the celestial equator six hours east stands exactly east
    // (c = 0), six hours west exactly west.
    Horizon east = HorizonFromEquatorial(st, -st.PI / 2.0, 0.0);
    Horizon west = HorizonFromEquatorial(st, st.PI / 2.0, 0.0);
    EXPECT_EQ(TruncatedDegrees(st, east.azimuth), 90.0);
    EXPECT_EQ(TruncatedDegrees(st, west.azimuth), 270.0);

    // An object at the zenith: elevation exactly 90.0, azimuth north.
    SetObserver(st, InputsOf(Tokyo));
    Horizon zenith = HorizonFromEquatorial(st, 0.0, st.LatitudeRad);
    EXPECT_EQ(TruncatedDegrees(st, zenith.elevation), 90.0);
    EXPECT_EQ(zenith.azimuth, 0.0);
    Horizon nadir = HorizonFromEquatorial(st, st.PI, -st.LatitudeRad);
    EXPECT_EQ(TruncatedDegrees(st, nadir.elevation), -90.0);

    // On the meridian: south of the zenith due south, north of it due north.
    Horizon south = HorizonFromEquatorial(st, 0.0, 0.1);
    EXPECT_NEAR(south.azimuth, st.PI, 1e-6);
    Horizon north = HorizonFromEquatorial(st, 0.0, 1.2);
    EXPECT_TRUE(north.azimuth < 1e-6 || north.azimuth > 2 * st.PI - 1e-6);

    // An hour angle many turns out is brought back, also one far beyond any real one.
    Horizon wrapped = HorizonFromEquatorial(st, -1.217 + 2.0 * 2.0 * st.PI, 0.4);
    Horizon direct = HorizonFromEquatorial(st, -1.217, 0.4);
    EXPECT_NEAR(wrapped.azimuth, direct.azimuth, 1e-12);
    Horizon far = HorizonFromEquatorial(st, 1e200, 0.4);
    EXPECT_TRUE(std::isfinite(far.azimuth) && std::isfinite(far.elevation));
}

bool WellFormed(const RowTexts& t) {
    for (const std::string* s : {&t.LocalText, &t.UtcText, &t.SunAzimuthText, &t.SunElevationText, &t.MoonAzimuthText,
                                 &t.MoonElevationText, &t.RangeText, &t.FluxText, &t.DopplerText}) {
        if (s->find("nan") != std::string::npos || s->find("inf") != std::string::npos ||
            s->find("---") != std::string::npos)
            return false;
    }
    return true;
}

TEST(EphemerisStep, DegenerateInputsGiveWellFormedRows) {
    const Observer cases[] = {
        {35.6667, 139.75, 0.0, 10, -0.375},    // frequency 0
        {35.6667, 139.75, 1296.0, 0, -0.375},  // step 0
        {90.0, 0.0, 1296.0, 10, 0.0},          // north pole
        {-90.0, 45.0, 1296.0, 10, 0.0},        // south pole
        {0.0, 0.0, 144.0, -10, 0.0},           // time running backward
    };
    for (const Observer& o : cases) {
        EphemerisState st;
        InitConstants(st);
        SetObserver(st, InputsOf(o));
        for (int i = 0; i < 145; ++i) {
            EphemerisStep(st, Utc(2024, 6, 1, 0) + i * o.step / MinutesPerDay, o.timeZoneOffset);
            ASSERT_TRUE(WellFormed(st.Texts)) << Row(st.Texts) << " at latitude " << o.latitude;
        }
    }
}

TEST(EphemerisStep, AtThePolesTheSunStandsAtItsDeclination) {
    // From the north pole the Sun's elevation is its declination, about 22 degrees on
    // June 1, whatever the hour; from the south pole it is below the horizon as much.
    EphemerisState st = StepAfterPriming(Observer{90.0, 0.0, 1296.0, 10, 0.0}, Utc(2024, 6, 1, 0));
    EXPECT_NEAR(st.SunElevation, 22.0, 0.3);
    st = StepAfterPriming(Observer{-90.0, 0.0, 1296.0, 10, 0.0}, Utc(2024, 6, 1, 12));
    EXPECT_NEAR(st.SunElevation, -22.0, 0.3);
}

}  // namespace
