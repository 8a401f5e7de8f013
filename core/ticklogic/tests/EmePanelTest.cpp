#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Calendar.h"
#include "EmePanel.h"
#include "NumberPattern.h"
#include "PreciseSky.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

const Station Home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 0.0);
const Station Remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 0.0);

Expected<ContactSky, ContactError> Sky(const std::vector<Station>& stations) {
    return ContactSkyAt(stations, 1296.0, PreciseSky(SkyOptions{}), *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
}

TEST(EmePanel, TheFiguresOfThePairAsTheOperatorReadsThem) {
    const auto sky = Sky({Home, Remote});
    ASSERT_TRUE(sky);
    const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Remote", 1296.0);
    const PairFigures& p = *sky->pair;
    EXPECT_EQ(t.dxDoppler, (p.doppler2To1Hz >= 0 ? "+" : "") + FormatFixed(p.doppler2To1Hz, 0) + " Hz");
    EXPECT_EQ(t.polarisationOffset.substr(t.polarisationOffset.size() - 2), "\xC2\xB0");
    ASSERT_EQ(t.lines.size(), 13u);
    EXPECT_EQ(t.lines[0].first, "Own echo Doppler");
    EXPECT_NE(t.lines[0].second.find("Home "), std::string::npos);
    EXPECT_NE(t.lines[0].second.find("Remote "), std::string::npos);
    EXPECT_EQ(t.lines[1].first, "Doppler 1 to 2");
    EXPECT_EQ(t.lines[1].second,
              "Remote hears " + std::string(p.doppler1To2Hz >= 0 ? "+" : "") + FormatFixed(p.doppler1To2Hz, 0) + " Hz");
    EXPECT_EQ(t.lines[2].second, "Home " + FormatFixed(p.station1.echoSpreadHz, 1) + " Hz, Remote " +
                                     FormatFixed(p.station2.echoSpreadHz, 1) + " Hz");
    EXPECT_EQ(t.lines[3].second,
              "2 to 1 " + FormatFixed(p.spread2To1Hz, 1) + " Hz, 1 to 2 " + FormatFixed(p.spread1To2Hz, 1) + " Hz");
    EXPECT_EQ(t.lines[12].first, "Both see the Moon");
    EXPECT_EQ(t.lines[12].second, "yes") << "both see the Moon at this moment";
}

// A station known only by its locator makes the other's Doppler uncertain: shown after it
// where it exceeds 1 Hz, rounded up; a station known exactly shows none.
TEST(EmePanel, TheUncertaintyOfAStationKnownByItsSquare) {
    struct Case {
        const char* locator;  // station 2's, "" for its exact place
        bool shown;
    };
    const Case cases[] = {{"", false}, {"QF56od", true}, {"QF56od42", false}};
    for (const Case& c : cases) {
        Station remote = Remote;
        remote.extras.locator = c.locator;
        const auto sky = Sky({Home, remote});
        ASSERT_TRUE(sky);
        const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Remote", 1296.0);
        const double u = sky->pair->doppler2To1UncertaintyHz;
        EXPECT_EQ(t.dxDoppler.find("\xC2\xB1") != std::string::npos, c.shown) << c.locator << ": " << t.dxDoppler;
        EXPECT_EQ(c.shown, u > 1.0) << c.locator << ": " << u << " Hz";
        if (c.shown) {
            EXPECT_EQ(t.dxDoppler.substr(t.dxDoppler.find("\xC2\xB1")),
                      "\xC2\xB1" + FormatFixed(std::ceil(u), 0) + " Hz");
        }
    }
}

std::string LineOf(const EmePanelTexts& t, const std::string& label) {
    for (const auto& [name, value] : t.lines) {
        if (name == label) return value;
    }
    ADD_FAILURE() << "no line " << label;
    return {};
}

bool Alert(const EmePanelTexts& t, const std::string& label) {
    for (const std::size_t i : t.alertLines) {
        if (t.lines.at(i).first == label) return true;
    }
    return false;
}

// The sky behind the Moon at both stations and the pair's degradation, in the warning
// colour above 3 dB: on 2024-12-29 22:15 UTC the Moon stands on the galactic centre (over
// 4000 K at 144 MHz, some 28 dB for the pair behind 50 K receivers); at 1296 MHz on
// 2024-06-01 the sky is quiet and the degradation is the path's (under 3 dB). Without the
// sky noise model the lines say why. The Sun, 12.5 degrees from the Moon then, is near
// only for a station with a beamwidth of 10 degrees (three beamwidths).
TEST(EmePanel, TheSkyBehindTheMoonAndTheDegradation) {
    auto sky = std::make_shared<PreciseSky>(SkyOptions{});
    sky->SetBackground(SkyBackgroundOf(std::string(VELNORI_DATA) + "/gsm2016-sky.bin"));
    const Moment onTheCentre = *MomentOfDate(2024, 12, 29) + (22.0 + 15.0 / 60.0) / 24.0;
    const std::vector<Station> pair = {Home, Remote};

    EmePanelTexts t = EmePanelTextsOf(ContactSkyAt(pair, 144.0, *sky, onTheCentre), "Home", "Remote", 144.0);
    const auto centre = ContactSkyAt(pair, 144.0, *sky, onTheCentre);
    EXPECT_EQ(LineOf(t, "Sky temperature"), "Home " + FormatFixed(*centre->stations[0].noise.skyTemperatureK, 0) +
                                                " K, Remote " +
                                                FormatFixed(*centre->stations[1].noise.skyTemperatureK, 0) + " K");
    EXPECT_GT(*centre->stations[0].noise.skyTemperatureK, 4000.0);
    const auto centre1296 = ContactSkyAt(pair, 1296.0, *sky, onTheCentre);
    EXPECT_EQ(LineOf(EmePanelTextsOf(centre1296, "Home", "Remote", 1296.0), "Sky temperature"),
              "Home " + FormatFixed(*centre1296->stations[0].noise.skyTemperatureK, 1) + " K, Remote " +
                  FormatFixed(*centre1296->stations[1].noise.skyTemperatureK, 1) + " K")
        << "a tenth below 100 K";
    EXPECT_EQ(LineOf(t, "Degradation"), FormatFixed(*centre->degradationDb, 1) + " dB; own echoes " +
                                            FormatFixed(*centre->stations[0].noise.degradationDb, 1) + " dB, " +
                                            FormatFixed(*centre->stations[1].noise.degradationDb, 1) + " dB");
    EXPECT_TRUE(Alert(t, "Degradation"));
    EXPECT_EQ(t.alertLines.size(), 1u);
    EXPECT_EQ(LineOf(t, "Sun from the Moon").find("Sun near"), std::string::npos) << "5 degrees without a beam";

    Station beamed = Remote;
    beamed.extras.beamwidthDeg = 10.0;
    t = EmePanelTextsOf(ContactSkyAt(std::vector<Station>{Home, beamed}, 144.0, *sky, onTheCentre), "Home", "Remote",
                        144.0);
    EXPECT_NE(LineOf(t, "Sun from the Moon").find("(Sun near)"), std::string::npos) << LineOf(t, "Sun from the Moon");

    const auto quiet = ContactSkyAt(pair, 1296.0, *sky, *MomentOfDate(2024, 6, 1) + 22.0 / 24.0);
    t = EmePanelTextsOf(quiet, "Home", "Remote", 144.0);
    ASSERT_TRUE(quiet->degradationDb);
    EXPECT_LT(*quiet->degradationDb, 3.0);
    EXPECT_FALSE(Alert(t, "Degradation"));
    EXPECT_TRUE(t.alertLines.empty());

    t = EmePanelTextsOf(Sky({Home, Remote}), "Home", "Remote", 1296.0);
    EXPECT_EQ(LineOf(t, "Sky temperature"), "--- (no sky noise model was loaded)");
    EXPECT_EQ(LineOf(t, "Degradation"), "--- (no sky noise model was loaded)");
    EXPECT_TRUE(t.alertLines.empty());
}

TEST(EmePanel, TheSameStationTwiceHasNoOffsetAndHearsItsOwnEcho) {
    const auto sky = Sky({Home, Home});
    ASSERT_TRUE(sky);
    const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Home", 1296.0);
    EXPECT_EQ(t.polarisationOffset, "+0.0\xC2\xB0");
    const std::string echo = t.lines[0].second.substr(5, t.lines[0].second.find(" Hz") - 5);
    EXPECT_EQ(t.dxDoppler, echo + " Hz");
}

// Not computed, the panel keeps its lines, each with a dash, so the window keeps its
// layout; the reason is said beside them.
TEST(EmePanel, WhatCannotBeComputedShowsDashesAndWhy) {
    Station nowhere = Remote;
    nowhere.position.latitudeDeg = 95.0;
    const EmePanelTexts shown = EmePanelTextsOf(Sky({Home, Remote}), "Home", "Remote", 1296.0);
    const EmePanelTexts t = EmePanelTextsOf(Sky({Home, nowhere}), "Home", "Nowhere", 1296.0);
    EXPECT_EQ(t.dxDoppler, "---");
    EXPECT_EQ(t.polarisationOffset, "---");
    ASSERT_EQ(t.lines.size(), shown.lines.size());
    for (std::size_t i = 0; i < t.lines.size(); ++i) {
        EXPECT_EQ(t.lines[i].first, shown.lines[i].first);
        EXPECT_EQ(t.lines[i].second, "---") << t.lines[i].first;
    }
    EXPECT_NE(t.problem.find("latitude"), std::string::npos) << t.problem;
    EXPECT_TRUE(shown.problem.empty());
    EXPECT_EQ(EmePanelTextsOf(Sky({Home}), "Home", "", 1296.0).problem, "two stations are needed");
}

// The panel names the frequency its Dopplers and spreads are for, as it was typed.
TEST(EmePanel, TheFrequencyTheFiguresAreFor) {
    const struct {
        double mhz;
        const char* text;
    } cases[] = {{1296.0, "1296 MHz"},
                 {10368.1, "10368.1 MHz"},
                 {144.05, "144.05 MHz"},
                 {432.000001, "432.000001 MHz"},
                 {0.0, "---"},
                 {-5.0, "---"},
                 {NAN, "---"}};
    for (const auto& c : cases) EXPECT_EQ(FrequencyText(c.mhz), c.text) << c.mhz;
    EXPECT_EQ(EmePanelTextsOf(Sky({Home, Remote}), "Home", "Remote", 10368.1).frequency, "10368.1 MHz");
}

}  // namespace
