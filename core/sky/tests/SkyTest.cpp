// The sky interface: the one list of the models, the choice made once, and what each model
// gives behind the interface where the tables do not reach (the real-time Moon, the places
// velnori-sky shows, the observer state the step buttons read).
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Calendar.h"
#include "ClassicSky.h"
#include "De405.h"
#include "EphemerisState.h"
#include "NumberPattern.h"
#include "PreciseSky.h"
#include "Sky.h"
#include "SkyModels.h"

using namespace velnori;

namespace {

const Site Home{35.0 + 40.0 / 60.0, 139.75, 0.0};
const Site Remote{-(33.0 + 52.0 / 60.0), 151.2, 0.0};
const Moment June2 = *MomentOfDate(2024, 6, 1) + 22.0 / 24.0;  // 22:00 UTC, 07:00 at Home

CalcInputs InputsAt(const Site& site, std::int16_t step = 10) {
    CalcInputs in;
    in.step = step;
    in.latitude = site.latitudeDeg;
    in.longitude = site.longitudeDeg;
    in.frequency = 1296.0;
    return in;
}

EphemerisState FreshState() {
    EphemerisState state;
    InitConstants(state);
    return state;
}

TEST(SkyModels, EachModelHasOneEntryFoundByItsExactName) {
    std::set<std::string_view> names;
    std::set<std::string_view> menuNames;
    for (const SkyModelEntry& entry : SkyModels) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
        EXPECT_TRUE(menuNames.insert(entry.menuName).second) << entry.menuName;
        EXPECT_EQ(SkyModelNamed(entry.name), entry.model) << entry.name;
        EXPECT_EQ(&SkyModelEntryOf(entry.model), &entry);
        EphemerisState state = FreshState();
        EXPECT_EQ(MakeSky(entry.model, state, {})->Model(), entry.model) << entry.name;
    }
    EXPECT_EQ(SkyModelNamed("classic"), SkyModelChoice::Classic);
    EXPECT_EQ(SkyModelNamed("precise"), SkyModelChoice::Precise);
    for (const char* other : {"", "Classic", "precise ", "jpl"}) EXPECT_FALSE(SkyModelNamed(other)) << other;
    EXPECT_FALSE(SkyModelEntryOf(DefaultTableModel).ownFigures);
    EXPECT_TRUE(SkyModelEntryOf(DefaultFiguresModel).ownFigures);
}

// The titles name the ephemeris the precise model was given; the classic model's stay its own.
TEST(Sky, TheTitlesNameTheEphemeris) {
    EphemerisState state = FreshState();
    const auto withDe405 = MakeSky(SkyModelChoice::Precise, state, WithDe405());
    EXPECT_EQ(withDe405->GivenEphemeris(), EphemerisSource::Jpl);
    EXPECT_EQ(withDe405->CaptionMark(), "  [precise sky, JPL DE405]");
    EXPECT_EQ(withDe405->LiveTitle(), "Real Time Moon (precise sky, JPL DE405)");
    EXPECT_EQ(withDe405->HeaderMark(), "  (precise model, JPL DE405)");
    const auto series = MakeSky(SkyModelChoice::Precise, state, {});
    EXPECT_EQ(series->GivenEphemeris(), EphemerisSource::Series);
    EXPECT_EQ(series->LiveTitle(), "Real Time Moon (precise sky, ERFA Moon98/Epv00)");
    const auto classic = MakeSky(SkyModelChoice::Classic, state, WithDe405());
    EXPECT_EQ(classic->CaptionMark(), "");
    EXPECT_EQ(classic->LiveTitle(), "Real Time Moon");
    EXPECT_EQ(classic->HeaderMark(), "");

    // A table's marks name what its rows take: DE405 ends 2060-01-30 00:00 TDB (about
    // 23:58:51 UTC the day before); a table from 2070 takes the series though DE405 was given.
    const Moment end = *MomentOfDate(2060, 1, 30);
    const struct {
        Moment first, last;
        const char* name;
    } tables[] = {
        {June2, June2 + 1.0, "JPL DE405"},
        {*MomentOfDate(2070, 6, 1), *MomentOfDate(2070, 6, 2), "ERFA Moon98/Epv00"},
        {end - 1.0, end - 0.5 / 24.0, "JPL DE405"},
        {end - 1.0, end, "JPL DE405 and ERFA Moon98/Epv00"},
        {end + 0.5, end - 0.5, "JPL DE405 and ERFA Moon98/Epv00"},
        {*MomentOfDate(1959, 12, 1), *MomentOfDate(1959, 12, 2), "ERFA Moon98/Epv00"},
        {*MomentOfDate(3000, 1, 1), *MomentOfDate(3000, 1, 2), "ERFA Moon98/Epv00"},
    };
    for (const auto& table : tables) {
        EXPECT_EQ(withDe405->EphemerisOver(table.first, table.last), table.name) << table.first;
        EXPECT_EQ(withDe405->HeaderMark(table.first, table.last), std::string("  (precise model, ") + table.name + ")");
        EXPECT_EQ(series->EphemerisOver(table.first, table.last), "ERFA Moon98/Epv00");
        EXPECT_EQ(classic->HeaderMark(table.first, table.last), "");
    }
    EXPECT_EQ(withDe405->CaptionMark(*MomentOfDate(2070, 6, 1), *MomentOfDate(2070, 6, 2)),
              "  [precise sky, ERFA Moon98/Epv00]");
}

// Both models give the figures' observer-free sky of the precise model with their own
// options, at a moment and over a span.
TEST(Sky, TheFiguresSkyIsThePreciseModelsInEveryModel) {
    const SkyOptions turned{0.6};
    const auto expected = GeocentricAt(June2, turned);
    ASSERT_TRUE(expected);
    for (const SkyModelEntry& entry : SkyModels) {
        SCOPED_TRACE(entry.name);
        EphemerisState state = FreshState();
        const auto sky = MakeSky(entry.model, state, turned);
        EXPECT_EQ(sky->Options().ut1MinusUtcSeconds, 0.6);
        const auto at = sky->GeocentricAt(June2);
        ASSERT_TRUE(at);
        EXPECT_EQ(at->moonKm, expected->moonKm);
        EXPECT_EQ(at->celestialToTerrestrial, expected->celestialToTerrestrial);
        const auto span = sky->SpanOver(June2, June2 + 1.0);
        ASSERT_TRUE(span);
        const auto inSpan = span->At(June2 + 0.5);
        const auto direct = SkySpan::Over(June2, June2 + 1.0, turned)->At(June2 + 0.5);
        EXPECT_EQ(inSpan->moonKm, direct->moonKm);
        EXPECT_FALSE(sky->GeocentricAt(*MomentOfDate(3000, 1, 1)));
    }
}

// velnori-sky's places: the classic formulas' own, without what they do not have; the
// precise model's are its figures' as they are.
TEST(Sky, EachModelsOwnPlaces) {
    const auto geocentric = GeocentricAt(June2, {});
    const auto site = PrepareSite(Home);
    ASSERT_TRUE(geocentric && site);
    const SkyAtSite seen = SeenFrom(*geocentric, *site);

    EphemerisState state = FreshState();
    const ClassicSky classic(state, {});
    Station home;
    home.position = {Home.latitudeDeg, Home.longitudeDeg};
    home.extras.exactPosition = GeoPoint{Home.latitudeDeg + 1.0, Home.longitudeDeg};  // not the classic formulas'
    const ModelPlaces own = classic.PlacesAt(home, June2, seen);
    const ClassicSkyAtSite formulas = ClassicSkyAt(Home.latitudeDeg, Home.longitudeDeg, June2);
    EXPECT_EQ(own.moonAzimuthDeg, formulas.moonAzimuthDeg);
    EXPECT_EQ(own.moonElevationDeg, 56.7);  // the golden table's first row
    EXPECT_EQ(own.moonRangeKm, formulas.moonRangeKm);
    EXPECT_EQ(own.sunElevationDeg, formulas.sunElevationDeg);
    EXPECT_FALSE(own.moonRangeRateMps || own.moonDeclinationDeg || own.moonHourAngleDeg);
    EXPECT_EQ(state.LatitudeDeg, 0.0) << "the program's state plays no part";

    const PreciseSky precise({});
    const ModelPlaces places = precise.PlacesAt(home, June2, seen);
    EXPECT_EQ(places.moonAzimuthDeg, seen.moon.azimuthDeg);
    EXPECT_EQ(places.moonRangeRateMps, seen.moon.rangeRateMps);
    EXPECT_EQ(places.moonHourAngleDeg, seen.moon.hourAngleDeg);
    EXPECT_EQ(places.sunAzimuthDeg, seen.sun.azimuthDeg);
}

// The real-time Moon: the classic step's texts on the program's state, which keeps the
// station as its observer with its step; the precise model's to hundredths from the
// present's sky, setting the observer too unless the present could not be evaluated.
TEST(Sky, TheRealTimeMoonOfEachModel) {
    const auto present = GeocentricAt(June2, {});
    ASSERT_TRUE(present);

    EphemerisState classicState = FreshState();
    ClassicSky classic(classicState, {});
    const MoonTexts one = classic.RealTimeMoon(InputsAt(Home, 30), June2, -0.375, present);
    EXPECT_EQ(one.azimuth, " 162.2");
    EXPECT_EQ(one.elevation, "   56.7");
    EXPECT_EQ(classicState.StepMinutes, 30.0);
    EXPECT_EQ(classicState.Texts.LocalText, " 0602 Sun 07:00 ");
    const MoonTexts two = classic.RealTimeMoon(InputsAt(Remote), June2, -0.375, present);
    EXPECT_EQ(two.azimuth, " 356.8");
    EXPECT_EQ(two.elevation, "   51.3");
    EXPECT_EQ(classicState.LatitudeDeg, Remote.latitudeDeg) << "the last station is the observer";

    EphemerisState preciseState = FreshState();
    PreciseSky precise({}, &preciseState);
    const MoonTexts shown = precise.RealTimeMoon(InputsAt(Home, 30), June2, -0.375, present);
    const MoonAtSite moon = SeenFrom(*present, *PrepareSite(Home)).moon;
    EXPECT_EQ(shown.azimuth, RightAligned(FormatFixed(moon.azimuthDeg, 2), 7));
    EXPECT_EQ(shown.elevation, RightAligned(FormatFixed(moon.elevationDeg, 2), 7));
    EXPECT_EQ(preciseState.StepMinutes, 30.0);
    EXPECT_EQ(preciseState.CurrentMoment, 0.0) << "the precise model makes no classic step";

    const MoonTexts beyond = precise.RealTimeMoon(InputsAt({95.0, 10.0, 0.0}), June2, -0.375, present);
    EXPECT_EQ(beyond.azimuth, "---");
    EXPECT_EQ(beyond.elevation, "---");

    EphemerisState untouched = FreshState();
    PreciseSky none({}, &untouched);
    const auto refused = GeocentricAt(*MomentOfDate(3000, 1, 1), {});
    const MoonTexts dashes = none.RealTimeMoon(InputsAt(Home, 30), June2, -0.375, refused);
    EXPECT_EQ(dashes.azimuth, "---");
    EXPECT_EQ(untouched.StepMinutes, 0.0) << "no present: nothing is set";
}

// The precise table's refusals name what they are about and change nothing; a table taken
// sets station 1 as the observer with the table's step.
TEST(Sky, ThePreciseTableRefusesNamingTheInput) {
    const FixedZone zone(-0.375);
    const TableSkyRun run{June2, 10, 1296.0, Home, Remote, &zone};
    const struct {
        const char* name;
        TableSkyRun run;
        SkyOptions options;
        TableSkyInput input;
    } cases[] = {
        {"UT1-UTC of hours", run, {5000.0}, TableSkyInput::Options},
        {"station 1 past the pole", {June2, 10, 1296.0, {95.0, 0.0, 0.0}, Remote, &zone}, {}, TableSkyInput::Station1},
        {"station 2 past the pole", {June2, 10, 1296.0, Home, {-91.0, 0.0, 0.0}, &zone}, {}, TableSkyInput::Station2},
        {"rows past 2999",
         {*MomentOfDate(2999, 12, 31) + 23.0 / 24.0, 10, 1296.0, Home, Remote, &zone},
         {},
         TableSkyInput::Moments},
    };
    for (const auto& c : cases) {
        EphemerisState state = FreshState();
        PreciseSky sky(c.options, &state);
        const auto rows = sky.TableSkyOver(c.run);
        ASSERT_FALSE(rows) << c.name;
        EXPECT_EQ(rows.error().input, c.input) << c.name;
        EXPECT_FALSE(rows.error().error.message.empty()) << c.name;
        EXPECT_EQ(state.StepMinutes, 0.0) << c.name;
    }
    EphemerisState state = FreshState();
    PreciseSky sky({}, &state);
    const auto rows = sky.TableSkyOver(run);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 144u);
    EXPECT_EQ(state.StepMinutes, 10.0);
    EXPECT_EQ(state.LatitudeDeg, Home.latitudeDeg);
    EXPECT_EQ(state.FrequencyMHz, 1296.0);
}

}  // namespace
