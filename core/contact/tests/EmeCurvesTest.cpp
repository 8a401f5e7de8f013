#include <gtest/gtest.h>

#include "ContactSky.h"
#include "EmeCurves.h"
#include "ExampleStations.h"
#include "PreciseTable.h"
#include "StationAtSite.h"

using namespace velnori;

namespace {

TEST(EmeCurves, TheChosenFiguresAtEveryRowsMoment) {
    const DataFiles data = ExampleStations();
    const InputBoxes boxes = ExampleBoxes();
    const auto table = BuildPrecisePassTable(boxes, data, SkyOptions{});
    ASSERT_TRUE(table);
    const auto none = EmeChartCurves(boxes, data, SkyOptions{}, *table, {});
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());

    const auto curves = EmeChartCurves(boxes, data, SkyOptions{}, *table, {true, true});
    ASSERT_TRUE(curves) << curves.error();
    ASSERT_EQ(curves->size(), 2u);
    const ChartCurve& dx = (*curves)[0];
    const ChartCurve& offset = (*curves)[1];
    EXPECT_EQ(dx.name, "DX Doppler");
    EXPECT_EQ(offset.name, "Polarisation offset");
    ASSERT_EQ(dx.values.size(), 144u);
    // Row 100 against the contact computed at that moment on its own.
    const Station home = StationAtSite("Home", {35.0 + 40.0 / 60.0, 139.75, 0.0}, 0.0);
    const Station remote = StationAtSite("Remote", {-(33.0 + 52.0 / 60.0), 151.2, 0.0}, 0.0);
    const auto alone = ContactSkyAt(std::vector<Station>{home, remote}, 1296.0, SkyOptions{}, table->rows[100].utc);
    ASSERT_TRUE(alone);
    EXPECT_EQ(dx.utc[100], table->rows[100].utc);
    EXPECT_NEAR(dx.values[100], alone->pair->dxDopplerHz, 0.01);
    EXPECT_NEAR(offset.values[100], alone->pair->polarisationOffsetDeg, 1e-4);
}

TEST(EmeCurves, ABoxThatCannotBeReadIsSaid) {
    InputBoxes boxes = ExampleBoxes();
    const DataFiles data = ExampleStations();
    const auto table = BuildPrecisePassTable(boxes, data, SkyOptions{});
    ASSERT_TRUE(table);
    boxes.frequency = "0";
    const auto curves = EmeChartCurves(boxes, data, SkyOptions{}, *table, {true, false});
    ASSERT_FALSE(curves);
    EXPECT_NE(curves.error().find("frequency"), std::string::npos) << curves.error();
}

}  // namespace
