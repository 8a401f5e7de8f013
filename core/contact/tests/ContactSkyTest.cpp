#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Calendar.h"
#include "ClassicSky.h"
#include "ContactSky.h"
#include "EmeConstants.h"
#include "PreciseSky.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

const PreciseSky Precise{SkyOptions{}};

constexpr double Rad = 3.14159265358979323846 / 180.0;

// Home and Remote of the example station list, 35 deg 40' N 139 deg 45' E and 33 deg 52' S
// 151 deg 12' E.
const Station Home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 40.0}, 0.0);
const Station Remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 0.0);
const Moment June2 = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;  // 22:00 UTC, the example table's start

// Three stations and moments of testdata/sky/reference.csv, with what JPL's DE405 gives
// there (through Skyfield; see make_reference.py).
struct Reference {
    double moment, latitude, longitude, heightM, ut1MinusUtc;
    double moonAz, moonEl, rangeKm, rangeRateMps, moonDec, moonHa, sunAz, sunEl;
};
const Reference References[] = {
    {38959.33819444444, -32.688897, 76.341894, 0.0, 0.0, 87.434153429, 45.462588245, 393341.689115, -313.865378,
     -21.010397496, -48.640058170, 334.583375800, 44.941341701},
    {54268.22222222222, -32.227877, -90.874241, 1886.8, 0.0, 68.813831783, 23.077622486, 379566.044652, -254.392231,
     4.141371195, -59.321098306, 222.484473090, -72.309452566},
    {50898.646527777775, 18.127903, 162.262154, 0.0, -0.5292, 226.038227001, 42.965158911, 353426.820237, 217.141964,
     -15.706267886, 33.172313999, 47.048093616, -40.082606906},
};

double Separation(double az1, double el1, double az2, double el2) {
    const double c = std::sin(el1 * Rad) * std::sin(el2 * Rad) +
                     std::cos(el1 * Rad) * std::cos(el2 * Rad) * std::cos((az1 - az2) * Rad);
    return std::acos(std::fmin(1.0, c)) / Rad;
}

// One station alone at 10368 MHz against DE405: the places within the model's bounds
// (0.005 degree, 12 km, 0.07 m/s), and the echo's figures as the reference's range and
// range rate give them: -2 f rdot / c, 2 R / c, the parallactic angle of the reference's
// hour angle and declination (Meeus, Astronomical Algorithms, eq. 14.1), the Sun's distance
// from the Moon between the reference's two directions.
TEST(ContactSkyAt, OneStationAgreesWithJplDe405) {
    constexpr double FrequencyMHz = 10368.0;
    for (const Reference& r : References) {
        const Station station = StationAtSite("reference", {r.latitude, r.longitude, r.heightM}, 0.0);
        const auto sky = ContactSkyAt({&station, 1}, FrequencyMHz, PreciseSky(SkyOptions{r.ut1MinusUtc}), r.moment);
        ASSERT_TRUE(sky) << sky.error().message;
        ASSERT_EQ(sky->stations.size(), 1u);
        EXPECT_FALSE(sky->pair);
        EXPECT_EQ(sky->utc, r.moment);
        const StationAtMoment& s = sky->stations[0];
        EXPECT_LT(Separation(s.sky.moon.azimuthDeg, s.sky.moon.elevationDeg, r.moonAz, r.moonEl), 0.005);
        EXPECT_NEAR(s.sky.moon.rangeKm, r.rangeKm, 12.0);
        EXPECT_NEAR(s.sky.moon.rangeRateMps, r.rangeRateMps, 0.07);
        EXPECT_LT(Separation(s.sky.sun.azimuthDeg, s.sky.sun.elevationDeg, r.sunAz, r.sunEl), 0.003);

        const double hzPerMps = 2.0 * FrequencyMHz * 1e6 / SpeedOfLightMetresPerSecond;
        EXPECT_NEAR(s.figures.echoDopplerHz, -hzPerMps * r.rangeRateMps, hzPerMps * 0.07);
        EXPECT_NEAR(s.figures.echoDelaySeconds, 2.0 * r.rangeKm / SpeedOfLightKmPerSecond, 1e-4);
        const double phi = r.latitude * Rad, h = r.moonHa * Rad, d = r.moonDec * Rad;
        const double q = std::atan2(std::sin(h), std::tan(phi) * std::cos(d) - std::sin(d) * std::cos(h)) / Rad;
        EXPECT_NEAR(s.figures.parallacticAngleDeg, q, 0.02);
        EXPECT_NEAR(s.figures.sunDistanceDeg, Separation(r.sunAz, r.sunEl, r.moonAz, r.moonEl), 0.01);
    }
}

// A pair holds each station as it stands alone, station 1 first; swapping the stations
// swaps their figures and turns the polarisation offset the other way, while the DX
// Doppler and the path loss are the same both ways.
TEST(ContactSkyAt, APairIsItsTwoStationsAndTheirFigures) {
    const Station pair[] = {Home, Remote};
    const Station swapped[] = {Remote, Home};
    const auto both = ContactSkyAt(pair, 144.1, Precise, June2);
    const auto back = ContactSkyAt(swapped, 144.1, Precise, June2);
    const auto home = ContactSkyAt({&Home, 1}, 144.1, Precise, June2);
    const auto remote = ContactSkyAt({&Remote, 1}, 144.1, Precise, June2);
    ASSERT_TRUE(both && back && home && remote);
    ASSERT_EQ(both->stations.size(), 2u);
    ASSERT_TRUE(both->pair && back->pair);

    const auto same = [](const StationAtMoment& a, const StationAtMoment& b) {
        EXPECT_EQ(a.sky.moon.azimuthDeg, b.sky.moon.azimuthDeg);
        EXPECT_EQ(a.sky.moon.rangeRateMps, b.sky.moon.rangeRateMps);
        EXPECT_EQ(a.sky.sun.elevationDeg, b.sky.sun.elevationDeg);
        EXPECT_EQ(a.figures.echoDopplerHz, b.figures.echoDopplerHz);
        EXPECT_EQ(a.figures.parallacticAngleDeg, b.figures.parallacticAngleDeg);
    };
    same(both->stations[0], home->stations[0]);
    same(both->stations[1], remote->stations[0]);
    same(back->stations[0], remote->stations[0]);
    EXPECT_EQ(both->pair->station1.echoDopplerHz, home->stations[0].figures.echoDopplerHz);
    EXPECT_EQ(both->pair->station2.echoDopplerHz, remote->stations[0].figures.echoDopplerHz);

    const PairFigures& p = *both->pair;
    EXPECT_EQ(p.doppler2To1Hz, back->pair->doppler1To2Hz);
    EXPECT_EQ(p.doppler1To2Hz, back->pair->doppler2To1Hz);
    EXPECT_EQ(p.spread2To1Hz, back->pair->spread1To2Hz);
    EXPECT_DOUBLE_EQ(p.pathLossDb, back->pair->pathLossDb);
    EXPECT_NEAR(p.polarisationOffsetDeg, -back->pair->polarisationOffsetDeg, 1e-9);
    // At the example table's first row both see the Moon (its golden row is marked).
    EXPECT_TRUE(p.moonSeenByBoth);
    EXPECT_EQ(p.moonDeclinationDeg, both->moonDeclinationDeg);
    // The other's signal is shifted by about the mean of the two echoes' shifts: its legs
    // are heard at other moments than the echoes', less than 0.1 m/s apart (0.4 Hz here).
    const double mean = (p.station1.echoDopplerHz + p.station2.echoDopplerHz) / 2.0;
    EXPECT_NEAR(p.doppler2To1Hz, mean, 0.45);
    EXPECT_NEAR(p.doppler1To2Hz, mean, 0.45);
}

// The same station twice: no polarisation offset, and the other's signal is one's own echo.
TEST(ContactSkyAt, TheSameStationTwice) {
    const Station twice[] = {Home, Home};
    for (const Moment utc : {June2, June2 + 0.3, June2 + 11.7}) {
        const auto sky = ContactSkyAt(twice, 1296.0, Precise, utc);
        ASSERT_TRUE(sky && sky->pair);
        EXPECT_EQ(sky->pair->polarisationOffsetDeg, 0.0);
        EXPECT_EQ(sky->pair->polarisationLossDb, 0.0);
        EXPECT_EQ(sky->pair->doppler2To1Hz, sky->stations[0].figures.echoDopplerHz);
        EXPECT_EQ(sky->pair->doppler1To2Hz, sky->stations[0].figures.echoDopplerHz);
        EXPECT_EQ(sky->pair->spread2To1Hz, sky->stations[0].figures.echoSpreadHz);
        EXPECT_EQ(sky->pair->moonSeenByBoth, sky->stations[0].sky.moon.elevationDeg > 0.0);
    }
}

// A station's minimum elevation counts for the pair's second mark only.
TEST(ContactSkyAt, MinimumElevations) {
    Station high = Home;
    high.extras.minimumElevationDeg = 60.0;  // the Moon stands at 56.7 degrees at Home
    const Station pair[] = {high, Remote};
    const auto sky = ContactSkyAt(pair, 144.1, Precise, June2);
    ASSERT_TRUE(sky && sky->pair);
    EXPECT_TRUE(sky->pair->moonSeenByBoth);
    EXPECT_FALSE(sky->pair->moonSeenByBothAboveMinimums);
    high.extras.minimumElevationDeg = 50.0;
    const Station lower[] = {high, Remote};
    EXPECT_TRUE(ContactSkyAt(lower, 144.1, Precise, June2)->pair->moonSeenByBothAboveMinimums);
}

// Over the 144 moments of a table, in any order, each moment as ContactSkyAt gives it to
// within the span's interpolation; a few moments spread over decades are evaluated one by
// one, with the same result.
TEST(ContactSkyOver, EachMomentAsContactSkyAtGivesIt) {
    const Station pair[] = {Home, Remote};
    std::vector<Moment> table;
    for (int i = 0; i < 144; ++i) table.push_back(June2 + i * 10.0 / MinutesPerDay);
    std::vector<Moment> backward(table.rbegin(), table.rend());
    const std::vector<Moment> decades = {June2 + 3650.0, June2, June2 - 7300.25, June2 + 0.5};

    for (const auto& moments : {table, backward, decades}) {
        const auto over = ContactSkyOver(pair, 432.1, Precise, moments);
        ASSERT_TRUE(over) << over.error().message;
        ASSERT_EQ(over->size(), moments.size());
        for (std::size_t i = 0; i < moments.size(); ++i) {
            const auto at = ContactSkyAt(pair, 432.1, Precise, moments[i]);
            ASSERT_TRUE(at);
            const ContactSky& o = (*over)[i];
            EXPECT_EQ(o.utc, moments[i]);
            for (std::size_t s = 0; s < 2; ++s) {
                const MoonAtSite& a = at->stations[s].sky.moon;
                const MoonAtSite& b = o.stations[s].sky.moon;
                EXPECT_LT(Separation(a.azimuthDeg, a.elevationDeg, b.azimuthDeg, b.elevationDeg), 1e-4);
                EXPECT_NEAR(a.rangeKm, b.rangeKm, 0.01);
                EXPECT_NEAR(at->stations[s].figures.echoDopplerHz, o.stations[s].figures.echoDopplerHz, 0.01);
            }
            EXPECT_NEAR(at->pair->polarisationOffsetDeg, o.pair->polarisationOffsetDeg, 1e-3);
            EXPECT_NEAR(at->pair->doppler2To1Hz, o.pair->doppler2To1Hz, 0.01);
            EXPECT_NEAR(at->pair->spread2To1Hz, o.pair->spread2To1Hz, 0.01);
        }
    }
    const auto none = ContactSkyOver(pair, 432.1, Precise, std::vector<Moment>{});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// A sky evaluated once for its moment, shared with other users, gives the same contact.
TEST(ContactSkyIn, AnEvaluatedSkyGivesWhatTheMomentGives) {
    const Station pair[] = {Home, Remote};
    const Moment utc = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;
    const auto sky = GeocentricAt(utc, SkyOptions{});
    ASSERT_TRUE(sky);
    const auto shared = ContactSkyIn(*sky, pair, 1296.0, Precise);
    const auto alone = ContactSkyAt(pair, 1296.0, Precise, utc);
    ASSERT_TRUE(shared);
    ASSERT_TRUE(alone);
    EXPECT_EQ(shared->pair->doppler2To1Hz, alone->pair->doppler2To1Hz);
    EXPECT_EQ(shared->pair->polarisationOffsetDeg, alone->pair->polarisationOffsetDeg);
    EXPECT_EQ(shared->stations[1].sky.moon.azimuthDeg, alone->stations[1].sky.moon.azimuthDeg);
    EXPECT_FALSE(ContactSkyIn(*sky, pair, 0.0, Precise)) << "a frequency of 0 is refused as before";
}

// The classic formulas have no range rate, declination or hour angle: a contact in the
// classic sky has the precise model's figures, with the sky's own UT1 - UTC, at a moment
// and over a table's moments alike.
TEST(ContactSky, TheClassicSkysFiguresAreThePreciseModels) {
    const Station pair[] = {Home, Remote};
    const SkyOptions turned{-0.4};
    EphemerisState state;
    InitConstants(state);
    const ClassicSky classic(state, turned);
    const PreciseSky precise(turned);
    const auto inClassic = ContactSkyAt(pair, 1296.0, classic, June2);
    const auto inPrecise = ContactSkyAt(pair, 1296.0, precise, June2);
    const auto unturned = ContactSkyAt(pair, 1296.0, Precise, June2);
    ASSERT_TRUE(inClassic && inPrecise && unturned);
    EXPECT_EQ(inClassic->stations[0].sky.moon.azimuthDeg, inPrecise->stations[0].sky.moon.azimuthDeg);
    EXPECT_EQ(inClassic->pair->doppler2To1Hz, inPrecise->pair->doppler2To1Hz);
    EXPECT_NE(inClassic->stations[0].sky.moon.azimuthDeg, unturned->stations[0].sky.moon.azimuthDeg);

    std::vector<Moment> moments;
    for (int i = 0; i < 144; ++i) moments.push_back(June2 + i * 10.0 / MinutesPerDay);
    const auto overClassic = ContactSkyOver(pair, 1296.0, classic, moments);
    const auto overPrecise = ContactSkyOver(pair, 1296.0, precise, moments);
    ASSERT_TRUE(overClassic && overPrecise);
    for (std::size_t i = 0; i < moments.size(); ++i) {
        EXPECT_EQ((*overClassic)[i].stations[1].sky.moon.elevationDeg,
                  (*overPrecise)[i].stations[1].sky.moon.elevationDeg);
        EXPECT_EQ((*overClassic)[i].pair->polarisationOffsetDeg, (*overPrecise)[i].pair->polarisationOffsetDeg);
    }
}

TEST(ContactSky, RefusesNamingTheInput) {
    Station pole = Remote;
    pole.position.latitudeDeg = -95.0;
    Station aloft = Home;
    aloft.extras.heightM = 200000.0;
    Station keen = Home;
    keen.extras.minimumElevationDeg = 91.0;
    struct Case {
        const char* name;
        std::vector<Station> stations;
        double frequencyMHz;
        double ut1MinusUtc;
        Moment utc;
        ContactInput input;
        const char* says;
    };
    const Moment year3000 = *MomentOfDate(3000, 1, 1);
    const Case cases[] = {
        {"no station", {}, 144.1, 0.0, June2, ContactInput::Stations, "one or two stations, not 0"},
        {"three stations", {Home, Remote, Home}, 144.1, 0.0, June2, ContactInput::Stations, "not 3"},
        {"no frequency", {Home}, 0.0, 0.0, June2, ContactInput::Frequency, "The frequency 0 MHz"},
        {"a negative frequency", {Home, Remote}, -144.1, 0.0, June2, ContactInput::Frequency, "-144.1 MHz"},
        {"above 1 THz", {Home}, 1e6 + 1.0, 0.0, June2, ContactInput::Frequency, "at most 1000000 MHz"},
        {"not a frequency", {Home}, std::nan(""), 0.0, June2, ContactInput::Frequency, "nan MHz"},
        {"station 2 beyond the pole",
         {Home, pole},
         144.1,
         0.0,
         June2,
         ContactInput::Station2,
         "Station 2 (\"Remote\"): The latitude holds -95"},
        {"station 1 in orbit",
         {aloft, Remote},
         144.1,
         0.0,
         June2,
         ContactInput::Station1,
         "Station 1 (\"Home\"): The height holds"},
        {"a minimum above the zenith",
         {keen},
         144.1,
         0.0,
         June2,
         ContactInput::Station1,
         "the minimum elevation 91 degrees"},
        {"UT1-UTC of hours", {Home}, 144.1, 5000.0, June2, ContactInput::Ut1MinusUtc, "UT1-UTC setting holds 5000"},
        {"the year 3000", {Home}, 144.1, 0.0, year3000, ContactInput::UtcMoment, "The moment 3000-01-01T00:00:00Z"},
        {"no moment", {Home}, 144.1, 0.0, std::nan(""), ContactInput::UtcMoment, "is not a time"},
    };
    for (const Case& c : cases) {
        const auto at = ContactSkyAt(c.stations, c.frequencyMHz, PreciseSky(SkyOptions{c.ut1MinusUtc}), c.utc);
        ASSERT_FALSE(at) << c.name;
        EXPECT_EQ(at.error().input, c.input) << c.name;
        EXPECT_NE(at.error().message.find(c.says), std::string::npos) << c.name << ": " << at.error().message;

        const Moment moments[] = {June2, c.utc};
        const auto over = ContactSkyOver(c.stations, c.frequencyMHz, PreciseSky(SkyOptions{c.ut1MinusUtc}), moments);
        ASSERT_FALSE(over) << c.name;
        EXPECT_EQ(over.error().message, at.error().message) << c.name;
    }
}

}  // namespace
