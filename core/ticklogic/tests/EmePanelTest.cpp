#include <gtest/gtest.h>

#include <cmath>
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
    const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Remote");
    const PairFigures& p = *sky->pair;
    EXPECT_EQ(t.dxDoppler, (p.doppler2To1Hz >= 0 ? "+" : "") + FormatFixed(p.doppler2To1Hz, 0) + " Hz");
    EXPECT_EQ(t.polarisationOffset.substr(t.polarisationOffset.size() - 2), "\xC2\xB0");
    ASSERT_EQ(t.lines.size(), 11u);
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
    EXPECT_EQ(t.lines[10].second, "yes") << "both see the Moon at this moment";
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
        const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Remote");
        const double u = sky->pair->doppler2To1UncertaintyHz;
        EXPECT_EQ(t.dxDoppler.find("\xC2\xB1") != std::string::npos, c.shown) << c.locator << ": " << t.dxDoppler;
        EXPECT_EQ(c.shown, u > 1.0) << c.locator << ": " << u << " Hz";
        if (c.shown) {
            EXPECT_EQ(t.dxDoppler.substr(t.dxDoppler.find("\xC2\xB1")),
                      "\xC2\xB1" + FormatFixed(std::ceil(u), 0) + " Hz");
        }
    }
}

TEST(EmePanel, TheSameStationTwiceHasNoOffsetAndHearsItsOwnEcho) {
    const auto sky = Sky({Home, Home});
    ASSERT_TRUE(sky);
    const EmePanelTexts t = EmePanelTextsOf(sky, "Home", "Home");
    EXPECT_EQ(t.polarisationOffset, "+0.0\xC2\xB0");
    const std::string echo = t.lines[0].second.substr(5, t.lines[0].second.find(" Hz") - 5);
    EXPECT_EQ(t.dxDoppler, echo + " Hz");
}

TEST(EmePanel, WhatCannotBeComputedShowsDashesAndWhy) {
    Station nowhere = Remote;
    nowhere.position.latitudeDeg = 95.0;
    const EmePanelTexts t = EmePanelTextsOf(Sky({Home, nowhere}), "Home", "Nowhere");
    EXPECT_EQ(t.dxDoppler, "---");
    EXPECT_EQ(t.polarisationOffset, "---");
    ASSERT_EQ(t.lines.size(), 1u);
    EXPECT_NE(t.lines[0].second.find("latitude"), std::string::npos) << t.lines[0].second;
}

}  // namespace
