#include <gtest/gtest.h>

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
    EXPECT_EQ(t.dxDoppler, (p.dxDopplerHz >= 0 ? "+" : "") + FormatFixed(p.dxDopplerHz, 0) + " Hz");
    EXPECT_EQ(t.polarisationOffset.substr(t.polarisationOffset.size() - 2), "\xC2\xB0");
    ASSERT_EQ(t.lines.size(), 8u);
    EXPECT_EQ(t.lines[0].first, "Own echo Doppler");
    EXPECT_NE(t.lines[0].second.find("Home "), std::string::npos);
    EXPECT_NE(t.lines[0].second.find("Remote "), std::string::npos);
    EXPECT_EQ(t.lines[7].second, "yes") << "both see the Moon at this moment";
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
